#include "gui/QtDialogHost.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <limits>
#include <set>

#include "gui/ControlAdapter.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"

namespace {

constexpr unsigned kAllChanges = ControlChange::kText | ControlChange::kCheck | ControlChange::kState |
                                 ControlChange::kRows | ControlChange::kSelection | ControlChange::kGeometry |
                                 ControlChange::kValue | ControlChange::kEditSelection;
// What a user action may have changed in its own control: shown again after every action, so a refused
// action leaves the widget showing the dialog's state.
constexpr unsigned kUserChanges =
    ControlChange::kText | ControlChange::kCheck | ControlChange::kSelection | ControlChange::kValue;
// Dialog units between a property sheet and the controls moved below it, and between the controls
// and the edge of a window grown to hold them.
constexpr int kSheetGap = 4;
constexpr int kWindowMargin = 7;
// Dialog units a widened control keeps from its neighbours and from the edge of its window or page.
constexpr int kWideningGap = 2;
}  // namespace

// The window: Enter, Escape, Tab and the close box go to the host instead of QDialog's own handling.
class QtDialogWindow : public QDialog {
public:
    QtDialogWindow(QtDialogHost& host, QWidget* parent) : QDialog(parent), m_Host(host) {}

    void reject() override { m_Host.HandleClose(); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // The focus frame shows from the start, wherever the dialog puts the focus (its first field, a
        // combo box after ADD, a check box): styles draw it only once the keyboard has moved the focus,
        // which showing the window forgets, and a person who has not pressed Tab yet would not see where
        // Space or Return goes.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_Host.HandleKey(event->key(), event->modifiers())) QDialog::keyPressEvent(event);
    }
    bool focusNextPrevChild(bool next) override {
        return m_Host.HandleTabKey(next) || QDialog::focusNextPrevChild(next);
    }

private:
    QtDialogHost& m_Host;
};

QtDialogHost::QtDialogHost(Dialog& dialog, QWidget* parent) : m_Dialog(dialog) {
    m_Dialog.StartModal(this);
    Build(parent);
}

QtDialogHost::~QtDialogHost() {
    m_Built = false;
    disconnect(qApp, nullptr, this, nullptr);
    m_Dialog.FinishModal();
    delete m_Window.data();
}

QDialog* QtDialogHost::Window() const {
    return m_Window.data();
}

QWidget* QtDialogHost::WidgetFor(const Dialog& owner, int id) const {
    return WidgetAt(owner, owner.IndexOf(id));
}

QWidget* QtDialogHost::WidgetAt(const Dialog& owner, int index) const {
    const auto it = m_Widgets.find({const_cast<Dialog*>(&owner), index});
    return it == m_Widgets.end() ? nullptr : it->second;
}

int QtDialogHost::Exec() {
    Flush();
    if (!m_Dialog.IsEnded()) m_Window->exec();
    // The window went away without the dialog ending it (its parent closed, say): that is a cancel.
    if (!m_Dialog.IsEnded()) m_Dialog.EndDialog(IDCANCEL);
    return m_Dialog.Result();
}

void QtDialogHost::Build(QWidget* parent) {
    m_Window = new QtDialogWindow(*this, parent);
    const DialogTemplate& dialogTemplate = m_Dialog.Template();
    const QFont font = DialogFont(dialogTemplate);
    m_Window->setFont(font);
    m_Units = BaseUnitsOf(font);
    m_Window->setWindowTitle(m_Dialog.Caption());
    m_Window->setFixedSize(TemplateSize());
    BuildControls(m_Dialog, m_Window);
    m_Built = true;
    m_SheetDirty = true;
    m_FocusDirty = true;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { UserFocusMoved(now); });
    Flush();
}

void QtDialogHost::BuildControls(Dialog& owner, QWidget* container) {
    const ControlAdapter::Host host{m_Units, this};
    for (int i = 0; i < owner.ControlCount(); ++i) {
        const ControlTemplate& tmpl = owner.ControlTemplateAt(i);
        const ControlAdapter& adapter = AdapterFor(tmpl.kind);
        QWidget* widget = adapter.Create(tmpl, container, host);
        widget->setObjectName(QString::number(tmpl.id));
        m_Widgets[{&owner, i}] = widget;
        m_Controls[widget] = {&owner, i};
        m_Dirty[{&owner, i}] = kAllChanges;
        Dialog* dialog = &owner;
        adapter.Connect(widget, {this, dialog, i, tmpl.id, [this, dialog, i](const ControlAdapter::Action& action) {
                                     ActOn(*dialog, i, action);
                                 }});
    }
}

template <typename Action>
void QtDialogHost::Dispatch(Action action) {
    if (m_Syncing || !m_Built) return;
    ++m_Dispatching;
    action();
    --m_Dispatching;
    if (m_Dispatching == 0) Flush();
}

void QtDialogHost::ActOn(Dialog& owner, int index, const std::function<void(DialogDriver&)>& action) {
    Dispatch([this, &owner, index, &action] {
        DialogDriver driver(owner);
        action(driver);
        m_Dirty[{&owner, index}] |= kUserChanges;
    });
}

void QtDialogHost::BuildSheet() {
    PropertySheet* sheet = m_Dialog.Sheet();
    m_Tabs = new QTabWidget(m_Window);
    // Every tab shows whole: no shortened names and no arrows hiding tabs; a sheet whose tabs need more
    // room than its pages grows to the tab bar's width.
    m_Tabs->setElideMode(Qt::ElideNone);
    m_Tabs->tabBar()->setUsesScrollButtons(false);
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        PropertyPage& page = sheet->GetPage(i);
        auto* pageWidget = new QWidget;
        pageWidget->setFixedSize(HorizontalPixels(page.Template().Width(), m_Units),
                                 VerticalPixels(page.Template().Height(), m_Units));
        BuildControls(page, pageWidget);
        m_Tabs->addTab(pageWidget, sheet->TabText(i));
    }
    m_Tabs->move(HorizontalPixels(sheet->X(), m_Units), VerticalPixels(sheet->Y(), m_Units));
    // Pages have a fixed size and no layout, so only the minimum size hint counts them in: the sheet
    // is as large as its largest page plus the tab bar and frame.
    m_Tabs->resize(m_Tabs->sizeHint().expandedTo(m_Tabs->minimumSizeHint()));
    MakeRoomBelowSheet();
    if (m_Window->isVisible()) m_Tabs->show();
    // Ctrl+Tab turns the page from anywhere in the window, before the focused control or the tabs' own
    // handling see the key (some controls keep it), and the page being left is asked first.
    const struct {
        QKeySequence keys;
        bool backwards;
    } turns[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), false},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), true},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), true}};
    for (const auto& turn : turns) {
        auto* shortcut = new QShortcut(turn.keys, m_Window);
        const bool backwards = turn.backwards;
        connect(shortcut, &QShortcut::activated, this,
                [this, backwards] { Dispatch([this, backwards] { DialogDriver(m_Dialog).PressCtrlTab(backwards); }); });
    }
    connect(m_Tabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) { UserTabClicked(index); });
    connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { UserTabChanged(index); });
}

QSize QtDialogHost::TemplateSize() const {
    const DialogTemplate& dialogTemplate = m_Dialog.Template();
    return {HorizontalPixels(dialogTemplate.Width(), m_Units), VerticalPixels(dialogTemplate.Height(), m_Units)};
}

void QtDialogHost::MakeRoomBelowSheet() {
    // The template sized the window for pages drawn with a slimmer tab bar than Qt's: the controls it
    // put below the sheet (OK and Cancel, usually) move down together, as far as the sheet now reaches.
    const QRect sheet = m_Tabs->geometry();
    const int gap = VerticalPixels(kSheetGap, m_Units);
    int firstBelow = std::numeric_limits<int>::max();
    for (int i = 0; i < m_Dialog.ControlCount(); ++i) {
        const QRect rect = ToPixels(m_Dialog.StateAt(i).rect, m_Units);
        const bool besideSheet = rect.right() < sheet.left() || rect.left() > sheet.right();
        if (!besideSheet && rect.top() > sheet.top()) firstBelow = std::min(firstBelow, rect.top());
    }
    if (firstBelow == std::numeric_limits<int>::max() || firstBelow >= sheet.bottom() + gap) return;
    m_ShiftFrom = firstBelow;
    m_ShiftBy = sheet.bottom() + gap - firstBelow;
    for (int i = 0; i < m_Dialog.ControlCount(); ++i) m_Dirty[{&m_Dialog, i}] |= ControlChange::kGeometry;
}

QRect QtDialogHost::PlacedRect(const Dialog& owner, int index, const QWidget* widget) const {
    QRect rect = ToPixels(owner.StateAt(index).rect, m_Units);
    if (&owner == &m_Dialog && rect.top() >= m_ShiftFrom) rect.translate(0, m_ShiftBy);
    return AdapterFor(owner.ControlTemplateAt(index).kind).Placed(rect, widget);
}

void QtDialogHost::FitTexts(const Dialog& owner) {
    const int gap = HorizontalPixels(kWideningGap, m_Units);
    // A control of the dialog itself keeps within the template's width, which the window may outgrow.
    const int parentWidth = &owner == &m_Dialog ? TemplateSize().width() : std::numeric_limits<int>::max();
    for (int i = 0; i < owner.ControlCount(); ++i) {
        const auto found = m_Widgets.find({const_cast<Dialog*>(&owner), i});
        if (found == m_Widgets.end() || found->second->isHidden()) continue;
        if (auto* frame = qobject_cast<QGroupBox*>(found->second)) {
            m_TextFitting.FitTitle(frame, owner.StateAt(i).text, owner.StateAt(i).shorterForms, gap);
            continue;
        }
        m_TextFitting.Fit(found->second, PlacedRect(owner, i, found->second), gap, parentWidth);
    }
}

void QtDialogHost::FitWindow() {
    // Every control the dialog shows lies inside the window: where the controls reach past the
    // template's size, the window grows to hold them with the dialog's usual margin.
    QRect used;
    for (int i = 0; i < m_Dialog.ControlCount(); ++i) {
        if (!m_Dialog.StateAt(i).visible) continue;
        const auto found = m_Widgets.find({&m_Dialog, i});
        if (found != m_Widgets.end()) used |= found->second->geometry();
    }
    if (m_Tabs) used |= m_Tabs->geometry();
    QSize size = TemplateSize();
    const QSize margin(HorizontalPixels(kWindowMargin, m_Units), VerticalPixels(kWindowMargin, m_Units));
    if (used.right() >= size.width()) size.setWidth(used.right() + 1 + margin.width());
    if (used.bottom() >= size.height()) size.setHeight(used.bottom() + 1 + margin.height());
    if (m_Window->size() != size) m_Window->setFixedSize(size);
}

void QtDialogHost::ControlChanged(Dialog& owner, int index, unsigned changes) {
    if (!m_Built) return;
    m_Dirty[{&owner, index}] |= changes;
    ScheduleFlush();
}

void QtDialogHost::CaptionChanged(Dialog& owner) {
    if (&owner != &m_Dialog || !m_Built) return;
    m_CaptionDirty = true;
    ScheduleFlush();
}

void QtDialogHost::FocusChanged() {
    if (!m_Built) return;
    m_FocusDirty = true;
    ScheduleFlush();
}

void QtDialogHost::SheetChanged(PropertySheet&) {
    if (!m_Built) return;
    m_SheetDirty = true;
    ScheduleFlush();
}

void QtDialogHost::DialogEnded(Dialog& dialog) {
    if (&dialog == &m_Dialog && m_Window) m_Window->done(dialog.Result());
}

void QtDialogHost::ScheduleFlush() {
    // Inside a user action the action's end shows everything at once.
    if (m_Dispatching > 0 || m_FlushQueued) return;
    m_FlushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_FlushQueued = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void QtDialogHost::Flush() {
    if (!m_Built || m_Syncing || !m_Window) return;
    m_Syncing = true;
    if (m_CaptionDirty) m_Window->setWindowTitle(m_Dialog.Caption());
    m_CaptionDirty = false;
    if (m_SheetDirty) SyncSheet();
    m_SheetDirty = false;
    // Syncing a control never dirties another, so the list can be taken whole.
    std::map<ControlKey, unsigned> dirty;
    dirty.swap(m_Dirty);
    bool moved = false;
    std::set<const Dialog*> retexted;
    for (const auto& [key, changes] : dirty) {
        SyncControl(*key.first, key.second, changes);
        moved = moved || (changes & (ControlChange::kGeometry | ControlChange::kState));
        if (changes & (ControlChange::kGeometry | ControlChange::kState | ControlChange::kText))
            retexted.insert(key.first);
    }
    for (const Dialog* owner : retexted) FitTexts(*owner);
    if (moved) FitWindow();
    if (m_FocusDirty) SyncFocus();
    m_FocusDirty = false;
    m_Syncing = false;
}

void QtDialogHost::SyncSheet() {
    PropertySheet* sheet = m_Dialog.Sheet();
    if (!sheet) return;
    if (!m_Tabs) BuildSheet();
    const QSignalBlocker blocker(m_Tabs);
    for (int i = 0; i < sheet->GetPageCount() && i < m_Tabs->count(); ++i) m_Tabs->setTabText(i, sheet->TabText(i));
    m_Tabs->setCurrentIndex(sheet->GetActiveIndex());
}

void QtDialogHost::SyncControl(const Dialog& owner, int index, unsigned changes) {
    const auto found = m_Widgets.find({const_cast<Dialog*>(&owner), index});
    if (found == m_Widgets.end()) return;
    QWidget* widget = found->second;
    const ControlTemplate& tmpl = owner.ControlTemplateAt(index);
    const ControlState& state = owner.StateAt(index);
    const QSignalBlocker blocker(widget);

    if (changes & ControlChange::kGeometry) widget->setGeometry(PlacedRect(owner, index, widget));
    if (changes & ControlChange::kState) {
        widget->setEnabled(state.enabled);
        if (widget->isHidden() == state.visible) widget->setVisible(state.visible);
    }
    AdapterFor(tmpl.kind).Sync(widget, tmpl, state, changes, {m_Units, this});
}

void QtDialogHost::SyncFocus() {
    const FocusTarget focus = m_Dialog.Focus();
    QWidget* target = nullptr;
    if (focus.index == FocusTarget::kTabStrip && m_Tabs) {
        target = m_Tabs->tabBar();
    } else if (focus.owner) {
        const auto found = m_Widgets.find({focus.owner, focus.index});
        if (found != m_Widgets.end()) target = found->second;
    }
    if (!target || !target->isEnabled() || !target->isVisibleTo(m_Window)) return;
    const QWidget* current = QApplication::focusWidget();
    if (current && (current == target || target->isAncestorOf(current))) return;
    // A line edit reached with Tab selects its text, so typing replaces the value, as everywhere else.
    target->setFocus(m_FocusReason);
}

void QtDialogHost::UserFocusMoved(QWidget* now) {
    if (m_Syncing || !m_Built || !now || !m_Window || now->window() != m_Window) return;
    for (const QWidget* widget = now; widget && widget != m_Window; widget = widget->parentWidget()) {
        const auto found = m_Controls.find(widget);
        if (found == m_Controls.end()) continue;
        Dialog* owner = found->second.first;
        const int index = found->second.second;
        if (m_Dialog.Focus() == FocusTarget{owner, index}) return;
        // Qt has moved the focus already; the dialog hears of it now and the widgets show the outcome
        // once this focus event is over.
        ++m_Dispatching;
        DialogDriver(*owner).Focus(owner->ControlTemplateAt(index).id);
        --m_Dispatching;
        m_FocusDirty = true;
        ScheduleFlush();
        return;
    }
}

void QtDialogHost::UserTabClicked(int index) {
    if (m_Syncing) return;
    // Qt changes the page after this signal; the dialog decides first, and the change that follows is
    // put right when the page refused to go.
    m_PendingTabClick = index;
    QMetaObject::invokeMethod(
        this, [this] { m_PendingTabClick = -1; }, Qt::QueuedConnection);
    m_SheetDirty = true;
    Dispatch([this, index] { DialogDriver(m_Dialog).SelectTab(index); });
}

void QtDialogHost::UserTabChanged(int index) {
    if (m_Syncing || !m_Dialog.Sheet() || index == m_Dialog.Sheet()->GetActiveIndex()) return;
    m_SheetDirty = true;
    if (index == m_PendingTabClick) {
        Flush();
        return;
    }
    Dispatch([this, index] { DialogDriver(m_Dialog).SelectTab(index); });
}

bool QtDialogHost::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (m_Syncing || !m_Built) return false;
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
        Dispatch([this] { DialogDriver(m_Dialog).PressEnter(); });
        return true;
    }
    if (key == Qt::Key_Escape && plain) {
        Dispatch([this] { DialogDriver(m_Dialog).PressEscape(); });
        return true;
    }
    return false;
}

bool QtDialogHost::HandleTabKey(bool next) {
    // Qt moves the focus itself when a focused widget is hidden while the dialog's state is shown.
    if (m_Syncing || !m_Built) return false;
    m_FocusReason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    Dispatch([this, next] { DialogDriver(m_Dialog).PressTab(!next); });
    m_FocusReason = Qt::OtherFocusReason;
    return true;
}

void QtDialogHost::HandleClose() {
    if (m_Syncing || !m_Built) return;
    Dispatch([this] { DialogDriver(m_Dialog).Close(); });
}

bool QtDialogHost::eventFilter(QObject* watched, QEvent* event) {
    // A multi-line edit without Style::kWantReturn, and a push button, leave Enter to the dialog.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && HandleKey(key->key(), key->modifiers())) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
