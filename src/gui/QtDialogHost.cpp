#include "gui/QtDialogHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "gui/Artwork.h"
#include "platform/Dialog.h"
#include "platform/DialogDriver.h"
#include "platform/ProgramIcon.h"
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
// Tab stops of a list box without stops of its own, in dialog units.
constexpr int kDefaultTabStop = 32;
constexpr int kDefaultTabStopCount = 16;
// Pixels a column of a multi-column list keeps beside its widest row, for the row's margins.
constexpr int kColumnPadding = 8;
// A line edit's limit when the dialog sets none.
constexpr int kUnlimitedLineEdit = 32767;
const QString kDefaultDateFormat = QStringLiteral("dd/MM/yyyy");
// Dialog units between a property sheet and the controls moved below it, and between the controls
// and the edge of a window grown to hold them.
constexpr int kSheetGap = 4;
constexpr int kWindowMargin = 7;
// Dialog units a widened control keeps from its neighbours and from the edge of its window or page.
constexpr int kWideningGap = 2;

Qt::Alignment AlignmentOf(unsigned style) {
    switch (style & Style::kAlignMask) {
        case Style::kCenter:
            return Qt::AlignHCenter;
        case Style::kRight:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// Labels show "&x" as an underlined x and "&&" as one ampersand; a QLabel without a buddy shows the
// marks themselves, so they are taken out.
QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// The picker's format letters (d, M, y, h, H, m, s) read alike in Qt; only the am/pm mark differs.
QString QtDateFormat(const QString& format) {
    if (format.isEmpty()) return kDefaultDateFormat;
    QString qt = format;
    qt.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return qt;
}

QString PlainText(const QString& windowsText) {
    QString text = windowsText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Draws list rows holding tabs with the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetStops(QList<qreal> stops) { m_Stops = std::move(stops); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setTabArray(m_Stops);
        textOption.setWrapMode(QTextOption::NoWrap);
        painter->save();
        painter->setPen(
            item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, text, textOption);
        painter->restore();
    }

private:
    QList<qreal> m_Stops;
};

// A check box two lines high or more breaks its text into lines at the room beside its box, as the
// desktop's multi-line check boxes do; a lower one keeps its text on one line.
QString CheckText(const QCheckBox* check, const QString& text) {
    const QFontMetrics metrics(check->font());
    if (check->height() < 2 * metrics.height() || text.isEmpty()) return text;
    const QStyle* style = check->style();
    const int room = check->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) -
                     2 * style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= room) {
            lines.back() += u' ' + word;
        } else {
            lines << word;
        }
    }
    return lines.join(u'\n');
}

// The width of a row whose tabs move on to the stops given.
int TabbedWidth(const QFontMetrics& metrics, const QString& text, const QList<qreal>& stops) {
    qreal x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            const auto stop = std::find_if(stops.begin(), stops.end(), [x](qreal s) { return s > x; });
            x = stop != stops.end() ? *stop : x + metrics.horizontalAdvance(u' ');
        }
        x += metrics.horizontalAdvance(parts[i]);
    }
    return static_cast<int>(std::ceil(x));
}

// Where a list is scrolled to, to be put back after its rows were filled again.
class ScrollPosition {
public:
    explicit ScrollPosition(QAbstractScrollArea* area)
        : m_Area(area),
          m_Horizontal(area->horizontalScrollBar()->value()),
          m_Vertical(area->verticalScrollBar()->value()) {}

    void Restore() const {
        m_Area->horizontalScrollBar()->setValue(m_Horizontal);
        m_Area->verticalScrollBar()->setValue(m_Vertical);
    }

private:
    QAbstractScrollArea* m_Area;
    int m_Horizontal;
    int m_Vertical;
};

std::vector<int> SelectedRows(QListWidget* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) rows.push_back(i);
    }
    return rows;
}

std::vector<int> SelectedRows(QTreeWidget* tree) {
    std::vector<int> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->isSelected()) rows.push_back(i);
    }
    return rows;
}

}  // namespace

// The window: Enter, Escape, Tab and the close box go to the host instead of QDialog's own handling.
class QtDialogWindow : public QDialog {
public:
    QtDialogWindow(QtDialogHost& host, QWidget* parent) : QDialog(parent), m_Host(host) {}

    void reject() override { m_Host.HandleClose(); }

protected:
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
    std::vector<QWidget*> frames;
    for (int i = 0; i < owner.ControlCount(); ++i) {
        QWidget* widget = CreateWidget(owner, i, container);
        const ControlTemplate& tmpl = owner.ControlTemplateAt(i);
        widget->setObjectName(QString::number(tmpl.id));
        m_Widgets[{&owner, i}] = widget;
        m_Controls[widget] = {&owner, i};
        m_Dirty[{&owner, i}] = kAllChanges;
        ConnectUserActions(owner, i, widget);
        if (tmpl.kind == ControlKind::GroupBox) frames.push_back(widget);
    }
    // Frames stay behind the controls they surround, wherever the template lists them.
    for (QWidget* frame : frames) frame->lower();
}

QWidget* QtDialogHost::CreateWidget(Dialog& owner, int index, QWidget* container) {
    const ControlTemplate& tmpl = owner.ControlTemplateAt(index);
    switch (tmpl.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(container);
            if (tmpl.id == IDC_PROGRAM_ICON) {
                const QRect rect = ToPixels(tmpl.rect, m_Units);
                label->setPixmap(QPixmap::fromImage(ProgramIcon(std::min(rect.width(), rect.height()))));
                label->setAlignment(Qt::AlignCenter);
                return label;
            }
            label->setWordWrap(true);
            label->setAlignment(AlignmentOf(tmpl.style) | Qt::AlignTop);
            return label;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(container);
        case ControlKind::Edit: {
            if (tmpl.style & Style::kMultiLine) {
                auto* edit = new QPlainTextEdit(container);
                edit->setTabChangesFocus(true);
                if (!(tmpl.style & Style::kWantReturn)) edit->installEventFilter(this);
                return edit;
            }
            auto* edit = new QLineEdit(container);
            edit->setAlignment(AlignmentOf(tmpl.style) | Qt::AlignVCenter);
            if (tmpl.style & Style::kDigitsOnly) {
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            }
            return edit;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(container);
            if (tmpl.style & Style::kLeftText) check->setLayoutDirection(Qt::RightToLeft);
            return check;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(container);
            button->setAutoDefault(false);
            button->setDefault(tmpl.style & Style::kDefaultButton);
            // A focused default button would take Enter itself; the dialog's own Enter decides instead.
            button->installEventFilter(this);
            return button;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(container);
            combo->setEditable(tmpl.style & Style::kEditable);
            combo->setInsertPolicy(QComboBox::NoInsert);
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(container);
            if (tmpl.style & Style::kMultipleSel) {
                list->setSelectionMode(QAbstractItemView::MultiSelection);
            } else if (tmpl.style & Style::kExtendedSel) {
                list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            } else {
                list->setSelectionMode(QAbstractItemView::SingleSelection);
            }
            if (tmpl.style & Style::kMultiColumn) {
                list->setFlow(QListView::TopToBottom);
                list->setWrapping(true);
                list->setResizeMode(QListView::Adjust);
            }
            list->setItemDelegate(new TabStopDelegate(list));
            return list;
        }
        case ControlKind::ListView: {
            auto* tree = new QTreeWidget(container);
            tree->setRootIsDecorated(false);
            tree->setUniformRowHeights(true);
            tree->setAllColumnsShowFocus(true);
            tree->setSelectionMode((tmpl.style & Style::kExtendedSel) ? QAbstractItemView::ExtendedSelection
                                                                      : QAbstractItemView::SingleSelection);
            return tree;
        }
        case ControlKind::ProgressBar: {
            auto* progress = new QProgressBar(container);
            progress->setTextVisible(false);
            return progress;
        }
        case ControlKind::DatePicker: {
            // A date and time editor: a format without time sections shows the date alone.
            auto* date = new QDateTimeEdit(container);
            date->setCalendarPopup(true);
            date->setLocale(QLocale::c());
            return date;
        }
    }
    return new QWidget(container);
}

template <typename Action>
void QtDialogHost::Dispatch(Action action) {
    if (m_Syncing || !m_Built) return;
    ++m_Dispatching;
    action();
    --m_Dispatching;
    if (m_Dispatching == 0) Flush();
}

void QtDialogHost::ConnectUserActions(Dialog& owner, int index, QWidget* widget) {
    Dialog* dialog = &owner;
    const int id = owner.ControlTemplateAt(index).id;
    // Runs the action and shows its control again, whatever the dialog made of it.
    const auto act = [this, dialog, index](auto action) {
        Dispatch([this, dialog, index, action] {
            DialogDriver driver(*dialog);
            action(driver);
            m_Dirty[{dialog, index}] |= kUserChanges;
        });
    };
    switch (owner.ControlTemplateAt(index).kind) {
        case ControlKind::Edit:
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                connect(line, &QLineEdit::textEdited, this,
                        [act, id](const QString& text) { act([&](DialogDriver& d) { d.Type(id, text); }); });
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                connect(plain, &QPlainTextEdit::textChanged, this, [this, act, id, plain] {
                    if (!m_Syncing) act([&](DialogDriver& d) { d.Type(id, plain->toPlainText()); });
                });
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::PushButton:
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [act, id] { act([&](DialogDriver& d) { d.Click(id); }); });
            break;
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            connect(combo, &QComboBox::activated, this,
                    [act, id](int row) { act([&](DialogDriver& d) { d.Select(id, row); }); });
            if (QLineEdit* line = combo->lineEdit()) {
                connect(line, &QLineEdit::textEdited, this,
                        [act, id](const QString& text) { act([&](DialogDriver& d) { d.Type(id, text); }); });
            }
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            connect(list, &QListWidget::itemSelectionChanged, this, [this, act, id, list] {
                if (!m_Syncing)
                    act([&](DialogDriver& d) { d.SetSelection(id, SelectedRows(list), list->currentRow()); });
            });
            connect(list, &QListWidget::itemDoubleClicked, this, [act, id, list](QListWidgetItem* item) {
                act([&](DialogDriver& d) { d.DoubleClick(id, list->row(item)); });
            });
            break;
        }
        case ControlKind::ListView: {
            auto* tree = static_cast<QTreeWidget*>(widget);
            connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, act, id, tree] {
                if (m_Syncing) return;
                const int current = tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
                act([&](DialogDriver& d) { d.SetSelection(id, SelectedRows(tree), current); });
            });
            connect(tree, &QTreeWidget::itemDoubleClicked, this, [act, id, tree](QTreeWidgetItem* item, int) {
                act([&](DialogDriver& d) { d.DoubleClick(id, tree->indexOfTopLevelItem(item)); });
            });
            break;
        }
        case ControlKind::DatePicker:
            connect(static_cast<QDateTimeEdit*>(widget), &QDateTimeEdit::dateTimeChanged, this,
                    [this, act, dialog, index, id, widget](const QDateTime& chosen) {
                        if (m_Syncing) return;
                        // A picker showing only a date keeps the time of day it held; one showing the
                        // time takes the time shown, to the minute its format reaches.
                        const CTime old = dialog->StateAt(index).time;
                        const bool showsTime =
                            static_cast<QDateTimeEdit*>(widget)->displayedSections() & QDateTimeEdit::TimeSections_Mask;
                        const QDate date = chosen.date();
                        const QTime time = chosen.time();
                        const CTime picked = showsTime ? CTime(date.year(), date.month(), date.day(), time.hour(),
                                                               time.minute(), time.second())
                                                       : CTime(date.year(), date.month(), date.day(), old.GetHour(),
                                                               old.GetMinute(), old.GetSecond());
                        act([&](DialogDriver& d) { d.PickDate(id, picked); });
                    });
            break;
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::ProgressBar:
            // Nothing a user can change.
            break;
    }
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
    // A combo box's template height includes its drop-down list.
    if (owner.ControlTemplateAt(index).kind == ControlKind::ComboBox)
        rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    return rect;
}

void QtDialogHost::FitTexts(const Dialog& owner) {
    const int gap = HorizontalPixels(kWideningGap, m_Units);
    // A control of the dialog itself keeps within the template's width, which the window may outgrow.
    const int parentWidth = &owner == &m_Dialog ? TemplateSize().width() : std::numeric_limits<int>::max();
    for (int i = 0; i < owner.ControlCount(); ++i) {
        const auto found = m_Widgets.find({const_cast<Dialog*>(&owner), i});
        if (found == m_Widgets.end() || found->second->isHidden()) continue;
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
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setReadOnly(state.readOnly);
            line->setMaxLength(state.limit > 0 ? state.limit : kUnlimitedLineEdit);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setReadOnly(state.readOnly);
        }
    }

    switch (tmpl.kind) {
        case ControlKind::Static:
            if ((changes & ControlChange::kText) && tmpl.id != IDC_PROGRAM_ICON)
                static_cast<QLabel*>(widget)->setText(WithoutMnemonics(state.text));
            break;
        case ControlKind::GroupBox:
            if (changes & ControlChange::kText) static_cast<QGroupBox*>(widget)->setTitle(state.text);
            break;
        case ControlKind::Edit:
            if (changes & ControlChange::kText) {
                if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                    if (line->text() != state.text) line->setText(state.text);
                } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                    if (plain->toPlainText() != PlainText(state.text)) plain->setPlainText(PlainText(state.text));
                }
            }
            if (changes & ControlChange::kEditSelection) {
                // The caret ends at the selection's end, which scrolls it into view.
                if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                    line->setSelection(state.selStart, state.selEnd - state.selStart);
                } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                    QTextCursor cursor = plain->textCursor();
                    // The state counts a line break as two characters, the widget as one.
                    cursor.setPosition(static_cast<int>(PlainText(state.text.left(state.selStart)).size()));
                    cursor.setPosition(static_cast<int>(PlainText(state.text.left(state.selEnd)).size()),
                                       QTextCursor::KeepAnchor);
                    plain->setTextCursor(cursor);
                    plain->ensureCursorVisible();
                }
            }
            break;
        case ControlKind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(widget);
            if (changes & (ControlChange::kText | ControlChange::kGeometry))
                check->setText(CheckText(check, state.text));
            if (changes & ControlChange::kCheck) {
                if (state.check == 2) check->setTristate(true);
                check->setCheckState(state.check == 0   ? Qt::Unchecked
                                     : state.check == 2 ? Qt::PartiallyChecked
                                                        : Qt::Checked);
            }
            break;
        }
        case ControlKind::PushButton:
            if (changes & ControlChange::kText) static_cast<QPushButton*>(widget)->setText(state.text);
            break;
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            const QSignalBlocker lineBlocker(combo->lineEdit());
            if (changes & ControlChange::kRows) {
                combo->clear();
                for (const ListRow& row : state.rows) combo->addItem(row.text);
            }
            if (changes & (ControlChange::kRows | ControlChange::kSelection)) combo->setCurrentIndex(state.current);
            if (combo->isEditable() &&
                (changes & (ControlChange::kRows | ControlChange::kSelection | ControlChange::kText)) &&
                combo->currentText() != state.text) {
                combo->setEditText(state.text);
            }
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            // Rows added, removed or unselected by the dialog leave the list where the user scrolled
            // it, so the row under the mouse stays the one the user sees; only a caret the dialog moved
            // itself is brought into view.
            const ScrollPosition scrolled(list);
            const int caretBefore = list->currentRow();
            if (changes & ControlChange::kRows) {
                list->clear();
                for (const ListRow& row : state.rows) list->addItem(row.text);
                QList<qreal> stops;
                for (int stop : state.tabStops) stops << HorizontalPixels(stop, m_Units);
                for (int i = 1; stops.isEmpty() && i <= kDefaultTabStopCount; ++i) {
                    stops << HorizontalPixels(kDefaultTabStop * i, m_Units);
                }
                static_cast<TabStopDelegate*>(list->itemDelegate())->SetStops(stops);
                if ((tmpl.style & Style::kMultiColumn) && state.columnWidth > 0) {
                    // The dialog gives the column's width in pixels of the font it was drawn for; a larger
                    // font widens it, so no row runs into the next column.
                    int width = state.columnWidth;
                    for (const ListRow& row : state.rows)
                        width = std::max(width, TabbedWidth(list->fontMetrics(), row.text, stops) + kColumnPadding);
                    list->setGridSize(QSize(width, list->fontMetrics().height() + 2));
                }
            }
            if (changes & (ControlChange::kRows | ControlChange::kSelection)) {
                for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(state.rows[i].selected);
                list->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
                if (changes & ControlChange::kRows) list->doItemsLayout();
                scrolled.Restore();
                if (state.current >= 0 && state.current != caretBefore) list->scrollToItem(list->currentItem());
            }
            break;
        }
        case ControlKind::ListView: {
            auto* tree = static_cast<QTreeWidget*>(widget);
            if (changes & ControlChange::kRows) {
                tree->clear();
                QStringList headings;
                for (const ListColumn& column : state.columns) headings << column.heading;
                tree->setColumnCount(std::max<int>(1, static_cast<int>(headings.size())));
                tree->setHeaderLabels(headings);
                for (size_t c = 0; c < state.columns.size(); ++c)
                    tree->setColumnWidth(static_cast<int>(c), state.columns[c].width);
                for (const ListRow& row : state.rows) {
                    auto* item = new QTreeWidgetItem(QStringList{row.text} + row.subItems);
                    for (size_t c = 0; c < state.columns.size(); ++c) {
                        item->setTextAlignment(static_cast<int>(c),
                                               AlignmentOf(state.columns[c].align) | Qt::AlignVCenter);
                    }
                    tree->addTopLevelItem(item);
                }
            }
            if (changes & (ControlChange::kRows | ControlChange::kSelection)) {
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    tree->topLevelItem(i)->setSelected(state.rows[i].selected);
                tree->setCurrentItem(state.current >= 0 ? tree->topLevelItem(state.current) : nullptr, 0,
                                     QItemSelectionModel::NoUpdate);
            }
            break;
        }
        case ControlKind::ProgressBar:
            if (changes & ControlChange::kValue) {
                auto* progress = static_cast<QProgressBar*>(widget);
                progress->setRange(state.rangeMin, state.rangeMax);
                progress->setValue(state.pos);
            }
            break;
        case ControlKind::DatePicker:
            if (changes & ControlChange::kValue) {
                auto* date = static_cast<QDateTimeEdit*>(widget);
                date->setDisplayFormat(QtDateFormat(state.dateFormat));
                date->setDateTime(
                    QDateTime(QDate(state.time.GetYear(), state.time.GetMonth(), state.time.GetDay()),
                              QTime(state.time.GetHour(), state.time.GetMinute(), state.time.GetSecond())));
            }
            break;
    }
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
