/*
 * Keeps a dialog's controls, focus and result as plain state and tells an observer when they
 * change, so a UI host can show or drive it. A run starts in StartModal, goes on through focus
 * moves and handlers until EndDialog fixes the result, and FinishModal then cuts the link to the
 * observer. The focus, the observer and the leaving mark are read from the root dialog, so a
 * property page climbs its parents to reach them. UserMoveFocus fires handlers; SetFocusSilently,
 * used for moves made by code, fires none.
 */
#include "platform/Dialog.h"

#include <set>

#include "platform/DataExchange.h"
#include "platform/DialogObserver.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"

namespace {

bool IsFocusable(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::ProgressBar:
            return false;
        case ControlKind::Edit:
        case ControlKind::CheckBox:
        case ControlKind::PushButton:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::ListView:
        case ControlKind::DatePicker:
            return true;
    }
    return true;
}

}  // namespace

// Gives 0 for texts that differ only in case, such as "Anna" and "ANNA". The order goes by
// character code, not by the locale's sorting rules.
int CompareListText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive);
}

Dialog::Dialog(DialogTemplate dialogTemplate) : m_Template(std::move(dialogTemplate)) {
    ResetControls();
    std::set<int> seen;
    for (const Control& control : m_Controls) {
        // IndexOf returns the first match, so a second control with the same id could not be
        // reached by id. IDC_STATIC is exempt because IndexOf does not look it up.
        if (control.tmpl.id != IDC_STATIC && !seen.insert(control.tmpl.id).second) {
            ReportMisuse(QStringLiteral("control id %1 is used twice").arg(control.tmpl.id));
        }
    }
}

Dialog::~Dialog() = default;

// Works on copies, so the template keeps its opening state and the same dialog object can be run
// again. Handlers are not touched: those registered in a constructor hold for later runs too.
void Dialog::ResetControls() {
    m_Caption = m_Template.Caption();
    m_Controls.clear();
    m_Controls.reserve(m_Template.Controls().size());
    for (const ControlTemplate& tmpl : m_Template.Controls()) {
        ControlState state;
        state.text = tmpl.text;
        state.enabled = !(tmpl.style & Style::kDisabled);
        state.visible = !(tmpl.style & Style::kHidden);
        state.readOnly = tmpl.style & Style::kReadOnly;
        state.rect = tmpl.rect;
        m_Controls.push_back(Control{tmpl, std::move(state)});
    }
}

int Dialog::DoModal() {
    return CurrentUiHost().RunModal(*this);
}

// Everything left from an earlier run is cleared before OnInitDialog, which may itself place the
// focus or end the dialog. The observer is set before it as well, so it hears of the changes made
// there.
void Dialog::StartModal(DialogObserver* observer) {
    ResetControls();
    m_Sheet = nullptr;
    m_Focus = {};
    m_FocusBefore = {};
    m_Ended = false;
    m_Result = 0;
    m_Observer = observer;
    m_Running = true;
    // While this is set, SetFocusSilently notes that the dialog's own code placed the focus, and
    // the choice of a first field below is then skipped.
    m_InInit = true;
    m_FocusPlacedInInit = false;
    OnInitDialog();
    m_InInit = false;
    if (!m_FocusPlacedInInit && !m_Ended) {
        const std::vector<FocusTarget> order = TabOrder();
        if (!order.empty()) {
            const FocusTarget first = FirstFocus(order);
            SetFocusSilently(first);
            // What is typed first replaces the value the field opens with ("No Name"), as after Tab.
            if (first.owner && first.index >= 0 && first.owner->m_Controls[first.index].tmpl.kind == ControlKind::Edit)
                DlgItem(first.owner, first.index).SetEditSel(0, -1);
        }
    }
}

FocusTarget Dialog::FirstFocus(const std::vector<FocusTarget>& order) {
    // A dialog opens on its first field, never on a button: Return on opening presses the default
    // button, not one that adds or opens another dialog ("Player #1"). A sheet opens on its page, not on
    // the controls around it, so Enter and Ctrl+Tab act on the page at once.
    const PropertyPage* page = ActivePage();
    // The tab strip has a negative index, so it must be ruled out before the index is used to look
    // up a control.
    const auto isField = [](const FocusTarget& target) {
        return target.index >= 0 && target.owner->m_Controls[target.index].tmpl.kind != ControlKind::PushButton;
    };
    for (const FocusTarget& target : order) {
        if ((!page || target.owner == page) && isField(target)) return target;
    }
    // Nothing to type into (buttons alone, or a page whose fields are all greyed): the default button,
    // which shows where Return goes and which Return presses.
    const int button = DefaultButtonIndex();
    if (button >= 0 && CanTakeFocus({this, button})) return {this, button};
    if (page) return {this, FocusTarget::kTabStrip};
    return order.front();
}

// The result, the controls' state and the members stay as they are, so the caller can read them
// after the run.
void Dialog::FinishModal() {
    m_Running = false;
    m_Observer = nullptr;
}

// The first call wins: a later one returns before it touches the result, so an OK followed by a
// cancel still ends as OK, and the observer is told once. A property page has no result of its
// own, so a call there is reported and ignored.
void Dialog::EndDialog(int result) {
    if (m_Parent) {
        ReportMisuse(QStringLiteral("EndDialog called on a property page"));
        return;
    }
    if (m_Ended) return;
    m_Ended = true;
    m_Result = result;
    if (m_Observer) m_Observer->DialogEnded(*this);
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void Dialog::OnInitDialog() {
    UpdateData(false);
}

// With no calls made on the exchange nothing can be refused, so a dialog without an override
// passes UpdateData and the base OnOK ends it.
void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
    // Leaving by Escape, the values refused kept what their members held; the rest was taken.
    if (UpdateData(true) || IsLeaving()) EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Goes by the button's present text, not the template's. The access mark is dropped first, so
// "&Close" and "Cl&ose" both match, but case counts: "close" does not. Without such a button the
// dialog cancels.
bool Dialog::ClosesAsOk() const {
    const int index = IndexOf(IDCANCEL);
    if (index < 0 || m_Controls[index].tmpl.kind != ControlKind::PushButton) return false;
    QString label = m_Controls[index].state.text;
    label.remove(u'&');
    return label == QStringLiteral("Close");
}

// The empty target takes the focus off every control. If a KillFocus handler puts the focus
// somewhere else or ends the dialog, UserMoveFocus returns false and OnOK is not run.
void Dialog::Dismiss() {
    if (!ClosesAsOk()) {
        OnCancel();
        return;
    }
    // As for a click on OK, the focused control is told it lost the focus before its value is taken.
    if (UserMoveFocus({})) OnOK();
}

void Dialog::Leave() {
    if (!ClosesAsOk()) {
        OnCancel();
        return;
    }
    // Set before the focus moves, so KillFocus handlers already see IsLeaving, and cleared
    // afterwards because an OnOK override or a handler may have kept the dialog open.
    m_Leaving = true;
    if (UserMoveFocus({})) OnOK();
    m_Leaving = false;
}

void Dialog::SetCaption(const QString& caption) {
    m_Caption = caption;
    if (DialogObserver* observer = Observer()) observer->CaptionChanged(*this);
}

int Dialog::IndexOf(int id) const {
    // Several labels may share IDC_STATIC, so it names no single control; without this line a
    // lookup would land on the first of them.
    if (id == IDC_STATIC) return -1;
    for (size_t i = 0; i < m_Controls.size(); ++i) {
        if (m_Controls[i].tmpl.id == id) return static_cast<int>(i);
    }
    return -1;
}

DlgItem Dialog::Item(int id) {
    const int index = IndexOf(id);
    if (index < 0) {
        ReportMisuse(QStringLiteral("no control with id %1").arg(id));
        return DlgItem(nullptr, -1);
    }
    return DlgItem(this, index);
}

void Dialog::ReportMisuse(const QString& what) const {
    CurrentUiHost().ReportProgrammingError(QStringLiteral("Dialog %1: %2").arg(m_Template.Id()).arg(what));
}

Dialog& Dialog::Root() {
    Dialog* dialog = this;
    while (dialog->m_Parent) dialog = dialog->m_Parent;
    return *dialog;
}

const Dialog& Dialog::Root() const {
    const Dialog* dialog = this;
    while (dialog->m_Parent) dialog = dialog->m_Parent;
    return *dialog;
}

PropertyPage* Dialog::ActivePage() const {
    return m_Sheet ? m_Sheet->GetActivePage() : nullptr;
}

// The handler must be callable, as Fire runs it without testing for an empty function.
void Dialog::On(Notification notification, int id, Handler handler) {
    if ((id == IDOK || id == IDCANCEL) && notification == Notification::Clicked && !m_Parent) {
        ReportMisuse(QStringLiteral("a click handler for IDOK or IDCANCEL; override OnOK or OnCancel"));
        return;
    }
    m_Handlers[{id, notification}] = std::move(handler);
}

void Dialog::Changed(int index, unsigned changes) {
    if (DialogObserver* observer = Observer()) observer->ControlChanged(*this, index, changes);
}

// A handler may move the focus or end the dialog, so UserMoveFocus checks both again after firing.
void Dialog::Fire(int index, Notification notification) {
    const auto it = m_Handlers.find({m_Controls[index].tmpl.id, notification});
    if (it == m_Handlers.end()) return;
    // A handler may register handlers; call a copy.
    const Handler handler = it->second;
    handler();
}

bool Dialog::IsShown() const {
    if (!m_Parent) return true;
    return m_Parent->IsShown() && m_Parent->ActivePage() == this;
}

// Comparing roots turns down a target in another window, and once the root has ended every target
// is refused. A control on a page that is not the active one fails through IsShown, even when it
// is enabled and visible itself.
bool Dialog::CanTakeFocus(const FocusTarget& target) const {
    if (!target.owner || &target.owner->Root() != &Root() || Root().m_Ended) return false;
    if (target.index == FocusTarget::kTabStrip) return target.owner->m_Sheet != nullptr;
    if (target.index < 0 || target.index >= target.owner->ControlCount()) return false;
    const Control& control = target.owner->m_Controls[target.index];
    return IsFocusable(control.tmpl.kind) && control.state.enabled && control.state.visible && target.owner->IsShown();
}

void Dialog::SetFocusSilently(const FocusTarget& target) {
    Dialog& root = Root();
    // Noted before the test for an unchanged focus, so code that sets the focus where it already
    // is still counts as having placed it.
    if (root.m_InInit) root.m_FocusPlacedInInit = true;
    if (root.m_Focus == target) return;
    root.m_Focus = target;
    if (root.m_Observer) root.m_Observer->FocusChanged();
}

void Dialog::SetFocus(int id) {
    const int index = IndexOf(id);
    if (index < 0) {
        ReportMisuse(QStringLiteral("no control with id %1").arg(id));
        return;
    }
    SetFocusSilently({this, index});
}

void Dialog::GoToField(int id) {
    SetFocus(id);
    // SetFocus has already reported an unknown id; looking it up here keeps Item from reporting it
    // a second time.
    const int index = IndexOf(id);
    if (index >= 0 && m_Controls[index].tmpl.kind == ControlKind::Edit) Item(id).SetEditSel(0, -1);
}

int Dialog::FocusedId() const {
    const FocusTarget focus = Focus();
    if (focus.owner != this || focus.index < 0) return 0;
    return m_Controls[focus.index].tmpl.id;
}

// The focus moves before KillFocus fires, so a handler can overrule the move. Going from field A
// to field B, if A's handler calls SetFocus on A, the focus is no longer B: B is not told, and
// false stops the action that moved it.
bool Dialog::UserMoveFocus(const FocusTarget& target) {
    Dialog& root = Root();
    const FocusTarget old = root.m_Focus;
    if (old == target) return !root.m_Ended;
    root.m_FocusBefore = old;
    SetFocusSilently(target);
    if (old.owner && old.index >= 0) old.owner->Fire(old.index, Notification::KillFocus);
    if (root.m_Ended || !(root.m_Focus == target)) return false;
    if (target.owner && target.index >= 0) target.owner->Fire(target.index, Notification::SetFocus);
    return !root.m_Ended && root.m_Focus == target;
}

int Dialog::DefaultButtonIndex() const {
    const Dialog& root = Root();
    for (int i = 0; i < root.ControlCount(); ++i) {
        const ControlTemplate& tmpl = root.m_Controls[i].tmpl;
        if (tmpl.kind == ControlKind::PushButton && (tmpl.style & Style::kDefaultButton)) return i;
    }
    return root.IndexOf(IDOK);
}

// Typing in an edit and clicking an adding button makes the edit m_FocusBefore, so the focus
// returns there for the next entry. If the handler moved the focus itself, that choice stands.
void Dialog::FocusAfterAdding(const FocusTarget& button) {
    Dialog& root = Root();
    if (root.m_Ended || !(root.m_Focus == button)) return;
    const FocusTarget before = root.m_FocusBefore;
    const bool typedThere = before.owner && before.index >= 0 && CanTakeFocus(before) &&
                            before.owner->m_Controls[before.index].tmpl.kind != ControlKind::PushButton;
    if (typedThere) {
        SetFocusSilently(before);
        return;
    }
    const int index = root.DefaultButtonIndex();
    if (index >= 0 && CanTakeFocus({&root, index})) SetFocusSilently({&root, index});
}

std::vector<FocusTarget> Dialog::TabOrder() {
    // The dialog's own controls in template order, then its sheet: the tab strip and the active page.
    std::vector<FocusTarget> order;
    Dialog& root = Root();
    const auto addControls = [&order, &root](Dialog& owner) {
        for (int i = 0; i < owner.ControlCount(); ++i) {
            const FocusTarget target{&owner, i};
            if (!(owner.m_Controls[i].tmpl.style & Style::kNoTabStop) && root.CanTakeFocus(target)) {
                order.push_back(target);
            }
        }
    };
    addControls(root);
    if (root.m_Sheet) {
        order.push_back({&root, FocusTarget::kTabStrip});
        if (PropertyPage* page = root.m_Sheet->GetActivePage()) addControls(*page);
    }
    return order;
}

bool Dialog::MoveFocusAlongTabOrder(bool backwards) {
    const std::vector<FocusTarget> order = TabOrder();
    if (order.empty()) return false;
    const FocusTarget current = Focus();
    // Stays -1 when the focus is nowhere or on a control that is no tab stop; Tab then starts at
    // the first stop and a backward move at the last.
    int at = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == current) at = static_cast<int>(i);
    }
    const int count = static_cast<int>(order.size());
    int next;
    if (at < 0) {
        next = backwards ? count - 1 : 0;
    } else {
        // Adding count - 1 steps back without a negative remainder: with 4 stops, back from 0
        // gives (0 + 3) % 4 = 3, and forward from 3 gives 0.
        next = (at + (backwards ? count - 1 : 1)) % count;
    }
    return UserMoveFocus(order[next]);
}

void Dialog::NextDlgCtrl() {
    MoveFocusAlongTabOrder(false);
}
