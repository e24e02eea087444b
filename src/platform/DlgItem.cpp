/*
 * Gives dialog code access to one control of a running dialog through a light handle made of a
 * Dialog pointer and an index. Each method first fetches the control's state: State accepts any
 * kind, while StateFor and Row also check that the operation fits. Setters then write the state
 * and call Changed with the bits that tell the observer what to refresh. No setter here calls
 * Fire, so unlike the user actions in DialogDriver they do not themselves notify the dialog's
 * handlers. On a handle that is not valid, setters do nothing and getters return a neutral value
 * such as 0, -1 or an empty string.
 */
#include "platform/DlgItem.h"

#include <algorithm>

#include "platform/Dialog.h"
#include "platform/DialogObserver.h"

namespace {

// The switch names every kind and has no default, so a compiler can warn when a new kind is added
// without a name. The final return covers a value outside the enumeration.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static:
            return "label";
        case ControlKind::GroupBox:
            return "group box";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::PushButton:
            return "push button";
        case ControlKind::ComboBox:
            return "combo box";
        case ControlKind::ListBox:
            return "list box";
        case ControlKind::ListView:
            return "list view";
        case ControlKind::ProgressBar:
            return "progress bar";
        case ControlKind::DatePicker:
            return "date picker";
    }
    return "control";
}

}  // namespace

// The method is const because the handle does not change, yet the state it returns can be written.
// The pointer leads into the dialog's m_Controls and should not be kept beyond the current
// operation.
ControlState* DlgItem::State() const {
    if (!IsValid()) return nullptr;
    return &m_Dialog->m_Controls[m_Index].state;
}

int DlgItem::Id() const {
    return IsValid() ? m_Dialog->m_Controls[m_Index].tmpl.id : IDC_STATIC;
}

ControlKind DlgItem::Kind() const {
    return IsValid() ? m_Dialog->m_Controls[m_Index].tmpl.kind : ControlKind::Static;
}

// Separates two failures: an invalid handle yields null silently, while a valid control of the
// wrong kind is reported as misuse, with the operation, id and kind in the message. Callers treat
// both alike and fall back to their neutral result.
ControlState* DlgItem::StateFor(std::initializer_list<ControlKind> kinds, const char* operation) const {
    if (!IsValid()) return nullptr;
    const ControlKind kind = Kind();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
        m_Dialog->ReportMisuse(QStringLiteral("%1 on control %2, a %3")
                                   .arg(QLatin1String(operation))
                                   .arg(Id())
                                   .arg(QLatin1String(KindName(kind))));
        return nullptr;
    }
    return State();
}

// A row out of range gives null without a report, so callers may probe with -1, the value
// GetCurSel returns when no row is current. The pointer is valid until rows are inserted or
// erased.
ListRow* DlgItem::Row(std::initializer_list<ControlKind> kinds, int row, const char* operation) const {
    ControlState* state = StateFor(kinds, operation);
    if (!state) return nullptr;
    if (row < 0 || row >= static_cast<int>(state->rows.size())) return nullptr;
    return &state->rows[row];
}

bool DlgItem::IsSorted() const {
    // A list view is left out, so kSorted has no effect on it and its rows are appended.
    return IsValid() && Kind() != ControlKind::ListView && (m_Dialog->m_Controls[m_Index].tmpl.style & Style::kSorted);
}

bool DlgItem::IsMultipleSelection() const {
    if (!IsValid()) return false;
    const unsigned style = m_Dialog->m_Controls[m_Index].tmpl.style;
    // The same bits count differently by kind: kMultipleSel makes a list box multiple but is
    // ignored for a list view, which needs kExtendedSel.
    switch (Kind()) {
        case ControlKind::ListBox:
            return style & (Style::kMultipleSel | Style::kExtendedSel);
        case ControlKind::ListView:
            return style & Style::kExtendedSel;
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Edit:
        case ControlKind::CheckBox:
        case ControlKind::PushButton:
        case ControlKind::ComboBox:
        case ControlKind::ProgressBar:
        case ControlKind::DatePicker:
            return false;
    }
    return false;
}

// Uses m_Dialog without a check, so call it only after State, StateFor or Row has returned a
// pointer.
void DlgItem::Changed(unsigned changes) const {
    m_Dialog->Changed(m_Index, changes);
}

void DlgItem::SetText(const QString& text) {
    ControlState* state = State();
    if (!state) return;
    if (Kind() == ControlKind::ComboBox && !(m_Dialog->m_Controls[m_Index].tmpl.style & Style::kEditable)) {
        // A drop-down list can show nothing but one of its rows, so setting its text means
        // choosing the matching row. A text that matches no row gives -1, which clears both the
        // selection and the field.
        SetCurSel(FindStringExact(text));
        return;
    }
    state->text = text;
    // The shorter forms belonged to the old text and would no longer match. Neither the text limit
    // nor kDigitsOnly is applied here; both act on typing.
    state->shorterForms.clear();
    // A new text puts the caret before its first character, as it does on screen.
    state->selStart = state->selEnd = 0;
    Changed(ControlChange::kText);
}

// Stores alternatives next to the full text of a group box. Text still returns the full text, and
// the next plain SetText drops the alternatives.
void DlgItem::SetText(const QString& text, const QStringList& shorterForms) {
    ControlState* state = StateFor({ControlKind::GroupBox}, "SetText with shorter forms");
    if (!state) return;
    state->text = text;
    state->shorterForms = shorterForms;
    Changed(ControlChange::kText);
}

QStringList DlgItem::ShorterForms() const {
    const ControlState* state = State();
    return state ? state->shorterForms : QStringList();
}

QString DlgItem::Text() const {
    const ControlState* state = State();
    return state ? state->text : QString();
}

void DlgItem::SetInt(int value) {
    SetText(QString::number(value));
}

// Spaces around the number are accepted: " 42 " gives 42. An empty text or "12a" gives 0 with ok
// set to false, so a caller that must tell a real 0 from bad input has to pass ok.
int DlgItem::GetInt(bool* ok) const {
    bool parsed = false;
    const int value = Text().trimmed().toInt(&parsed);
    if (ok) *ok = parsed;
    return parsed ? value : 0;
}

void DlgItem::Enable(bool enable) {
    ControlState* state = State();
    // Setting the value it already has ends here, so repeated calls cause no report to the
    // observer. Show does the same.
    if (!state || state->enabled == enable) return;
    state->enabled = enable;
    Changed(ControlChange::kState);
}

bool DlgItem::IsEnabled() const {
    const ControlState* state = State();
    return state && state->enabled;
}

void DlgItem::Show(bool show) {
    ControlState* state = State();
    if (!state || state->visible == show) return;
    state->visible = show;
    Changed(ControlChange::kState);
}

bool DlgItem::IsVisible() const {
    const ControlState* state = State();
    return state && state->visible;
}

void DlgItem::SetFocus() {
    // Goes through SetFocusSilently and not UserMoveFocus, the call that DialogDriver uses for a
    // person's move.
    if (IsValid()) m_Dialog->SetFocusSilently({m_Dialog, m_Index});
}

DlgRect DlgItem::GetRect() const {
    const ControlState* state = State();
    return state ? state->rect : DlgRect{};
}

void DlgItem::Move(const DlgRect& rect) {
    ControlState* state = State();
    if (!state) return;
    state->rect = rect;
    Changed(ControlChange::kGeometry);
}

void DlgItem::SetCheck(int check) {
    if (ControlState* state = StateFor({ControlKind::CheckBox}, "SetCheck")) {
        state->check = check;
        Changed(ControlChange::kCheck);
    }
}

int DlgItem::GetCheck() const {
    const ControlState* state = StateFor({ControlKind::CheckBox}, "GetCheck");
    return state ? state->check : 0;
}

void DlgItem::SetLimitText(int maxChars) {
    if (ControlState* state = StateFor({ControlKind::Edit, ControlKind::ComboBox}, "SetLimitText")) {
        // A negative limit is stored as 0, which typing treats as no limit. Text already in the
        // control is not shortened.
        state->limit = std::max(0, maxChars);
        Changed(ControlChange::kState);
    }
}

int DlgItem::GetLimitText() const {
    const ControlState* state = State();
    return state ? state->limit : 0;
}

void DlgItem::SetReadOnly(bool readOnly) {
    if (ControlState* state = StateFor({ControlKind::Edit}, "SetReadOnly")) {
        state->readOnly = readOnly;
        Changed(ControlChange::kState);
    }
}

bool DlgItem::IsReadOnly() const {
    const ControlState* state = State();
    return state && state->readOnly;
}

void DlgItem::SetEditSel(int start, int end) {
    ControlState* state = StateFor({ControlKind::Edit}, "SetEditSel");
    if (!state) return;
    const int length = static_cast<int>(state->text.size());
    // A negative or too large end means the end of the text, and start is then held within 0 and
    // end, so selStart cannot pass selEnd. In a text of 5 characters, (0, -1) selects all 5, (3,
    // 99) gives 3 to 5, and (4, 2) gives an empty selection at 2.
    if (end < 0 || end > length) end = length;
    state->selStart = std::clamp(start, 0, end);
    state->selEnd = end;
    Changed(ControlChange::kEditSelection);
}

std::pair<int, int> DlgItem::GetEditSel() const {
    const ControlState* state = StateFor({ControlKind::Edit}, "GetEditSel");
    if (!state) return {0, 0};
    return {state->selStart, state->selEnd};
}

int DlgItem::AddString(const QString& text) {
    ControlState* state = StateFor(kListKinds, "AddString");
    if (!state) return -1;
    int index = static_cast<int>(state->rows.size());
    if (IsSorted()) {
        // The search returns the place after any equal rows, so duplicates keep the order in which
        // they were added: a second "Cole" in {"Adams", "Cole", "Dunn"} goes to index 2. It relies
        // on the rows already standing in CompareListText order, which InsertString does not
        // enforce.
        const auto at =
            std::upper_bound(state->rows.begin(), state->rows.end(), text,
                             [](const QString& t, const ListRow& row) { return CompareListText(t, row.text) < 0; });
        index = static_cast<int>(at - state->rows.begin());
    }
    return InsertString(index, text);
}

int DlgItem::InsertString(int index, const QString& text) {
    ControlState* state = StateFor(kListKinds, "InsertString");
    if (!state) return -1;
    const int count = static_cast<int>(state->rows.size());
    // An index out of range appends, so -1 is a short way to add at the end even in a sorted list.
    if (index < 0 || index > count) index = count;
    state->rows.insert(state->rows.begin() + index, ListRow{text, {}, 0, false});
    // Keeps the current row on the same entry as it moves down. With current 2, inserting at 1
    // makes it 3 and inserting at 3 leaves it; a current of -1 stays -1.
    if (state->current >= index) ++state->current;
    Changed(ControlChange::kRows | ControlChange::kSelection);
    return index;
}

int DlgItem::DeleteString(int index) {
    ControlState* state = StateFor(kListKinds, "DeleteString");
    if (!state) return -1;
    const int count = static_cast<int>(state->rows.size());
    if (index < 0 || index >= count) return -1;
    state->rows.erase(state->rows.begin() + index);
    // Deleting the current row leaves none current; its neighbour does not take over. Deleting a
    // row above it shifts the index: with current 2, deleting row 1 makes it 1.
    if (state->current == index) {
        state->current = -1;
    } else if (state->current > index) {
        --state->current;
    }
    Changed(ControlChange::kRows | ControlChange::kSelection);
    // The result is the number of rows left, or -1 on failure, so deleting the last remaining row
    // returns 0.
    return count - 1;
}

void DlgItem::ResetContent() {
    ControlState* state = StateFor(kListKinds, "ResetContent");
    if (!state) return;
    state->rows.clear();
    state->current = -1;
    // A combo box loses its field text too, even one typed by the user. The columns of a list view
    // and the tab stops of a list box stay, so the list can be refilled at once.
    if (Kind() == ControlKind::ComboBox) state->text.clear();
    Changed(ControlChange::kRows | ControlChange::kSelection | ControlChange::kText);
}

int DlgItem::GetCount() const {
    const ControlState* state = StateFor(kListKinds, "GetCount");
    return state ? static_cast<int>(state->rows.size()) : 0;
}

QString DlgItem::GetRowText(int row) const {
    const ListRow* r = Row(kListKinds, row, "GetRowText");
    return r ? r->text : QString();
}

// Returns the first row that CompareListText finds equal, the same comparison AddString sorts by.
// "Exact" therefore means a match of the whole text under that comparison.
int DlgItem::FindStringExact(const QString& text) const {
    const ControlState* state = StateFor(kListKinds, "FindStringExact");
    if (!state) return -1;
    for (size_t i = 0; i < state->rows.size(); ++i) {
        if (CompareListText(state->rows[i].text, text) == 0) return static_cast<int>(i);
    }
    return -1;
}

void DlgItem::SetItemData(int row, ItemData data) {
    // Item data is for dialog code and is not shown, so no change is reported.
    if (ListRow* r = Row(kListKinds, row, "SetItemData")) r->data = data;
}

ItemData DlgItem::GetItemData(int row) const {
    const ListRow* r = Row(kListKinds, row, "GetItemData");
    return r ? r->data : 0;
}

void DlgItem::SetCurSel(int row) {
    ControlState* state = StateFor(kListKinds, "SetCurSel");
    if (!state) return;
    // Any row out of range means no selection, which makes SetCurSel(-1) the way to clear a list.
    if (row < 0 || row >= static_cast<int>(state->rows.size())) row = -1;
    // Rewrites the flag of every row, so in a multiple-selection list the other selected rows are
    // cleared as well.
    for (size_t i = 0; i < state->rows.size(); ++i) state->rows[i].selected = static_cast<int>(i) == row;
    state->current = row;
    unsigned changes = ControlChange::kSelection;
    if (Kind() == ControlKind::ComboBox) {
        state->text = row >= 0 ? state->rows[row].text : QString();
        changes |= ControlChange::kText;
    }
    Changed(changes);
}

int DlgItem::GetCurSel() const {
    const ControlState* state = StateFor(kListKinds, "GetCurSel");
    return state ? state->current : -1;
}

void DlgItem::SetSel(int row, bool selected) {
    // In a single-selection list this works through the current row. Deselecting any other row
    // does nothing, since that row was not the selected one.
    if (!IsMultipleSelection()) {
        if (selected) {
            SetCurSel(row);
        } else if (row == GetCurSel()) {
            SetCurSel(-1);
        }
        return;
    }
    ControlState* state = State();
    // In a multiple-selection list -1 stands for all rows and leaves the current row as it was. A
    // single row becomes current even when it is being deselected.
    if (row == -1) {
        for (ListRow& r : state->rows) r.selected = selected;
    } else if (ListRow* r = Row(kListKinds, row, "SetSel")) {
        r->selected = selected;
        state->current = row;
    }
    Changed(ControlChange::kSelection);
}

bool DlgItem::GetSel(int row) const {
    const ListRow* r = Row(kListKinds, row, "GetSel");
    return r && r->selected;
}

int DlgItem::GetSelCount() const {
    // Counts the selected flags, so it also works for single-selection lists, where SetCurSel
    // leaves 0 or 1 of them set.
    return static_cast<int>(GetSelItems().size());
}

std::vector<int> DlgItem::GetSelItems() const {
    std::vector<int> rows;
    const ControlState* state = StateFor(kListKinds, "GetSelItems");
    if (!state) return rows;
    for (size_t i = 0; i < state->rows.size(); ++i) {
        if (state->rows[i].selected) rows.push_back(static_cast<int>(i));
    }
    return rows;
}

void DlgItem::SetTabStops(const std::vector<int>& stops) {
    if (ControlState* state = StateFor({ControlKind::ListBox}, "SetTabStops")) {
        state->tabStops = stops;
        // Tab stops and column width change how rows are laid out, so both are reported as kRows.
        Changed(ControlChange::kRows);
    }
}

void DlgItem::SetColumnWidth(int pixels) {
    if (ControlState* state = StateFor({ControlKind::ListBox}, "SetColumnWidth")) {
        state->columnWidth = pixels;
        Changed(ControlChange::kRows);
    }
}

int DlgItem::InsertColumn(int column, const QString& heading, int width, unsigned align) {
    ControlState* state = StateFor({ControlKind::ListView}, "InsertColumn");
    if (!state) return -1;
    const int count = static_cast<int>(state->columns.size());
    // A column out of range is appended, and the return value tells where it went. Existing rows
    // are not touched: their cells are stored by position, so a column inserted before others
    // shows the cells already at that position.
    if (column < 0 || column > count) column = count;
    state->columns.insert(state->columns.begin() + column, ListColumn{heading, width, align});
    Changed(ControlChange::kRows);
    return column;
}

int DlgItem::GetColumnCount() const {
    const ControlState* state = StateFor({ControlKind::ListView}, "GetColumnCount");
    return state ? static_cast<int>(state->columns.size()) : 0;
}

// Column 0 is the row's own text and column n is subItems[n - 1]. Missing cells are filled with
// empty strings first: writing column 3 of a fresh row appends three and sets the last. The column
// is not checked against the headings, so cells may be written before their columns exist.
void DlgItem::SetItemText(int row, int column, const QString& text) {
    ListRow* r = Row({ControlKind::ListView}, row, "SetItemText");
    if (!r || column < 0) return;
    if (column == 0) {
        r->text = text;
    } else {
        while (r->subItems.size() < column) r->subItems.append(QString());
        r->subItems[column - 1] = text;
    }
    Changed(ControlChange::kRows);
}

QString DlgItem::GetItemText(int row, int column) const {
    const ListRow* r = Row({ControlKind::ListView}, row, "GetItemText");
    if (!r || column < 0) return QString();
    if (column == 0) return r->text;
    // A cell that was not filled yet reads as empty, as rows hold just as many subitems as were
    // written.
    return column <= r->subItems.size() ? r->subItems[column - 1] : QString();
}

void DlgItem::SetRange(int low, int high) {
    if (ControlState* state = StateFor({ControlKind::ProgressBar}, "SetRange")) {
        state->rangeMin = low;
        // A high below low collapses the range to low, because std::clamp needs ordered bounds.
        // The position is then pulled into the new range: SetRange(10, 5) gives 10 to 10 and moves
        // a position of 0 to 10.
        state->rangeMax = std::max(low, high);
        state->pos = std::clamp(state->pos, state->rangeMin, state->rangeMax);
        Changed(ControlChange::kValue);
    }
}

void DlgItem::SetPos(int pos) {
    if (ControlState* state = StateFor({ControlKind::ProgressBar}, "SetPos")) {
        // Clamped to the current range, so set the range first: with 0 to 100, a position of 150
        // is stored as 100.
        state->pos = std::clamp(pos, state->rangeMin, state->rangeMax);
        Changed(ControlChange::kValue);
    }
}

int DlgItem::GetPos() const {
    const ControlState* state = StateFor({ControlKind::ProgressBar}, "GetPos");
    return state ? state->pos : 0;
}

void DlgItem::SetTime(const CTime& time) {
    if (ControlState* state = StateFor({ControlKind::DatePicker}, "SetTime")) {
        // Stored as given; unlike a date picked by the user in DialogDriver, it does not pass
        // through WithinPickedYears.
        state->time = time;
        Changed(ControlChange::kValue);
    }
}

CTime DlgItem::GetTime() const {
    const ControlState* state = StateFor({ControlKind::DatePicker}, "GetTime");
    return state ? state->time : CTime();
}

QString DlgItem::GetFormat() const {
    const ControlState* state = StateFor({ControlKind::DatePicker}, "GetFormat");
    return state ? state->dateFormat : QString();
}

void DlgItem::SetFormat(const QString& format) {
    if (ControlState* state = StateFor({ControlKind::DatePicker}, "SetFormat")) {
        // Changes how the date is shown and leaves the stored time alone; it shares the kValue bit
        // with SetTime.
        state->dateFormat = format;
        Changed(ControlChange::kValue);
    }
}
