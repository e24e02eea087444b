/*
 * Turns simulated user actions into focus moves, state changes and notifications on a running
 * Dialog. An action on a control looks it up by id, checks that its kind fits, and calls Reach to
 * move the focus, which can run the handler of the control being left. After that it writes the
 * new ControlState, calls Changed for the observer and Fire for the dialog's handlers. Handlers
 * can alter the dialog or end it, so state is looked up again after Reach and the end of the
 * dialog is checked before a second notification. Keys start from the root dialog, whichever page
 * the driver was made for.
 */
#include "platform/DialogDriver.h"

#include "platform/Dialog.h"
#include "platform/DialogObserver.h"
#include "platform/PickedYears.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"

namespace {

const QString kNewLine = QStringLiteral("\r\n");

// Keeps ASCII digits and drops everything else, signs and separators included: "-12.5" becomes
// "125".
QString KeepDigits(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') digits += c;
    }
    return digits;
}

QString WithWindowsLineBreaks(QString text) {
    // Existing "\r\n" pairs are folded to "\n" first, or the second replace would turn them into
    // "\r\r\n". So "a\r\nb\nc" passes through "a\nb\nc" and ends as "a\r\nb\r\nc".
    text.replace(kNewLine, QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), kNewLine);
    return text;
}

}  // namespace

// An unknown id counts as a mistake in the calling code and is reported, whereas an action the
// user merely cannot perform returns false without a report. Callers must test for a negative
// result before indexing m_Controls.
int DialogDriver::Index(int id) const {
    const int index = m_Dialog.IndexOf(id);
    if (index < 0) m_Dialog.ReportMisuse(QStringLiteral("a user action on control %1, which it does not have").arg(id));
    return index;
}

bool DialogDriver::Reach(Dialog& owner, int index) {
    // CanTakeFocus is asked first, so a control that cannot be reached leaves the focus where it
    // is and no handler of the old control runs.
    return owner.CanTakeFocus({&owner, index}) && owner.UserMoveFocus({&owner, index});
}

bool DialogDriver::Type(int id, const QString& text) {
    const int index = Index(id);
    if (index < 0) return false;
    const ControlTemplate tmpl = m_Dialog.m_Controls[index].tmpl;
    const bool typeable = (tmpl.kind == ControlKind::Edit && !m_Dialog.m_Controls[index].state.readOnly) ||
                          (tmpl.kind == ControlKind::ComboBox && (tmpl.style & Style::kEditable));
    if (!typeable || !Reach(m_Dialog, index)) return false;

    // Taken after Reach, because a handler run by the focus move may have changed this control's
    // state.
    ControlState& state = m_Dialog.m_Controls[index].state;
    QString value = text;
    // The limit comes last, after the text has its final form. With a limit of 3 in a digits-only
    // edit, "1a2b3" becomes "123"; cutting first would leave "1a2" and then "12". For a multi-line
    // edit the limit counts each line break as two characters.
    if (tmpl.kind == ControlKind::Edit && (tmpl.style & Style::kDigitsOnly)) value = KeepDigits(value);
    if (tmpl.kind == ControlKind::Edit && (tmpl.style & Style::kMultiLine)) value = WithWindowsLineBreaks(value);
    if (state.limit > 0 && value.size() > state.limit) value.truncate(state.limit);
    state.text = value;
    // Typing leaves the caret after the last character typed.
    state.selStart = state.selEnd = static_cast<int>(value.size());
    unsigned changes = ControlChange::kText;
    if (tmpl.kind == ControlKind::ComboBox) {
        // A typed text is no row of the list, even when it reads the same.
        for (ListRow& row : state.rows) row.selected = false;
        state.current = -1;
        changes |= ControlChange::kSelection;
    }
    m_Dialog.Changed(index, changes);
    // Fired once the state is complete, so a handler that reads the control back sees the new text
    // and, for a combo box, no current row.
    m_Dialog.Fire(index, Notification::Changed);
    return true;
}

bool DialogDriver::ClickIndex(Dialog& owner, int index) {
    const ControlTemplate tmpl = owner.m_Controls[index].tmpl;
    if (!Reach(owner, index)) return false;
    switch (tmpl.kind) {
        case ControlKind::CheckBox: {
            ControlState& state = owner.m_Controls[index].state;
            // Any value other than 1 becomes 1, so 0 and 2 both turn into a tick and the next
            // click gives 0.
            state.check = state.check == 1 ? 0 : 1;
            owner.Changed(index, ControlChange::kCheck);
            owner.Fire(index, Notification::Clicked);
            break;
        }
        case ControlKind::PushButton:
            // The dialog's own OK and Cancel apply to a root dialog alone. On a page, which has a
            // parent, a button with either id fires Clicked like any other button.
            if (!owner.m_Parent && tmpl.id == IDOK) {
                owner.OnOK();
            } else if (!owner.m_Parent && tmpl.id == IDCANCEL) {
                owner.Dismiss();
            } else {
                owner.Fire(index, Notification::Clicked);
                // Runs after the click handler, since FocusAfterAdding places the focus for the
                // next entry once the record has been added.
                if (tmpl.style & Style::kAdds) owner.FocusAfterAdding({&owner, index});
            }
            break;
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::ListView:
        case ControlKind::ProgressBar:
        case ControlKind::DatePicker:
            // A click on it only takes the focus.
            break;
    }
    return true;
}

bool DialogDriver::Click(int id) {
    const int index = Index(id);
    return index >= 0 && ClickIndex(m_Dialog, index);
}

bool DialogDriver::Check(int id, bool checked) {
    const int index = Index(id);
    if (index < 0 || m_Dialog.m_Controls[index].tmpl.kind != ControlKind::CheckBox) return false;
    // A box already in the wanted state counts as success without a click: the focus stays put and
    // nothing is fired. A check value of 2 compares as not ticked here.
    if ((m_Dialog.m_Controls[index].state.check == 1) == checked) return true;
    return ClickIndex(m_Dialog, index);
}

bool DialogDriver::SelectRows(int id, int row, bool toggle, bool forceSelected, bool fromDoubleClick) {
    const int index = Index(id);
    if (index < 0) return false;
    const ControlTemplate tmpl = m_Dialog.m_Controls[index].tmpl;
    if (!IsListKind(tmpl.kind) || row < 0 || row >= static_cast<int>(m_Dialog.m_Controls[index].state.rows.size())) {
        return false;
    }
    if (!Reach(m_Dialog, index)) return false;

    const bool multiple = tmpl.kind == ControlKind::ListBox && (tmpl.style & Style::kMultipleSel);
    const bool extended = tmpl.kind != ControlKind::ComboBox && (tmpl.style & Style::kExtendedSel);
    std::vector<int> rows;
    const std::vector<ListRow>& current = m_Dialog.m_Controls[index].state.rows;
    // The new selection is collected in a separate vector because ApplySelection clears every
    // selected flag before setting the new ones. With rows 0 and 2 selected, toggling row 2 gives
    // {0} and toggling row 1 gives {0, 1, 2}. A double click passes forceSelected, so the clicked
    // row stays selected instead of being toggled off.
    if (multiple || (extended && toggle)) {
        for (int i = 0; i < static_cast<int>(current.size()); ++i) {
            const bool selected = i == row ? (forceSelected || !current[i].selected) : current[i].selected;
            if (selected) rows.push_back(i);
        }
    } else {
        rows.push_back(row);
    }
    ApplySelection(index, rows, row);
    // The SelChange handler may have ended the dialog, in which case the second notification is
    // dropped.
    if (fromDoubleClick && !m_Dialog.Root().IsEnded()) m_Dialog.Fire(index, Notification::DoubleClick);
    return true;
}

void DialogDriver::ApplySelection(int index, const std::vector<int>& rows, int current) {
    ControlState& state = m_Dialog.m_Controls[index].state;
    const int count = static_cast<int>(state.rows.size());
    for (ListRow& r : state.rows) r.selected = false;
    for (int r : rows) {
        // Rows out of range are skipped, which also covers a list that a handler shortened while
        // the focus was moving.
        if (r >= 0 && r < count) state.rows[r].selected = true;
    }
    state.current = current >= 0 && current < count ? current : -1;
    unsigned changes = ControlChange::kSelection;
    if (m_Dialog.m_Controls[index].tmpl.kind == ControlKind::ComboBox) {
        // A combo box's field mirrors its current row, so the text changes together with the
        // selection and both bits are reported.
        state.text = state.current >= 0 ? state.rows[state.current].text : QString();
        changes |= ControlChange::kText;
    }
    m_Dialog.Changed(index, changes);
    m_Dialog.Fire(index, Notification::SelChange);
}

bool DialogDriver::Select(int id, int row) {
    return SelectRows(id, row, false, false, false);
}

bool DialogDriver::SelectAlso(int id, int row) {
    return SelectRows(id, row, true, false, false);
}

bool DialogDriver::DoubleClick(int id, int row) {
    const int index = Index(id);
    if (index < 0) return false;
    const ControlState& state = m_Dialog.m_Controls[index].state;
    const bool alreadySelected = IsListKind(m_Dialog.m_Controls[index].tmpl.kind) && row == state.current &&
                                 row < static_cast<int>(state.rows.size()) && state.rows[row].selected;
    // A row not yet selected takes the full path, which reports SelChange and then DoubleClick.
    // The lines below handle the row that the first click already selected and fire DoubleClick
    // alone.
    if (!alreadySelected) return SelectRows(id, row, false, true, true);
    if (!Reach(m_Dialog, index)) return false;
    m_Dialog.Fire(index, Notification::DoubleClick);
    return true;
}

bool DialogDriver::SetSelection(int id, const std::vector<int>& rows, int current) {
    const int index = Index(id);
    if (index < 0 || !IsListKind(m_Dialog.m_Controls[index].tmpl.kind)) return false;
    if (!Reach(m_Dialog, index)) return false;
    ApplySelection(index, rows, current);
    return true;
}

bool DialogDriver::PickDate(int id, const CTime& date) {
    const int index = Index(id);
    if (index < 0 || m_Dialog.m_Controls[index].tmpl.kind != ControlKind::DatePicker) return false;
    if (!Reach(m_Dialog, index)) return false;
    // The date goes through WithinPickedYears before it is stored, so the handler for Changed
    // reads that result and not the raw argument.
    m_Dialog.m_Controls[index].state.time = WithinPickedYears(date);
    m_Dialog.Changed(index, ControlChange::kValue);
    m_Dialog.Fire(index, Notification::Changed);
    return true;
}

bool DialogDriver::SelectTab(int index) {
    // The driver may stand on the dialog that holds the sheet or on one of its pages; from a page
    // the sheet is found through the parent.
    Dialog* holder = m_Dialog.m_Sheet ? &m_Dialog : m_Dialog.m_Parent;
    if (!holder || !holder->m_Sheet) {
        m_Dialog.ReportMisuse(QStringLiteral("a tab clicked in a dialog without a property sheet"));
        return false;
    }
    if (holder->Root().IsEnded()) return false;
    // Leaving the current control comes before the page switch, so when that move fails the old
    // page stays active.
    if (!holder->UserMoveFocus({holder, FocusTarget::kTabStrip})) return false;
    return holder->m_Sheet->SetActivePage(index);
}

bool DialogDriver::PressCtrlTab(bool backwards) {
    Dialog& root = m_Dialog.Root();
    const PropertySheet* sheet = root.m_Sheet;
    if (!sheet || root.IsEnded() || sheet->GetPageCount() == 0) return false;
    const int count = sheet->GetPageCount();
    // Adding count - 1 steps back without a negative operand. With 3 pages, backwards from page 0
    // gives (0 + 2) % 3 = 2, and forwards from page 2 gives 3 % 3 = 0. The check for zero pages
    // above keeps the modulo defined.
    return DialogDriver(root).SelectTab((sheet->GetActiveIndex() + (backwards ? count - 1 : 1)) % count);
}

bool DialogDriver::Focus(int id) {
    const int index = Index(id);
    return index >= 0 && Reach(m_Dialog, index);
}

bool DialogDriver::PressEnter() {
    Dialog& root = m_Dialog.Root();
    if (root.IsEnded()) return false;
    const FocusTarget focus = root.m_Focus;
    if (focus.owner && focus.index >= 0) {
        Dialog& owner = *focus.owner;
        const ControlTemplate& tmpl = owner.m_Controls[focus.index].tmpl;
        ControlState& state = owner.m_Controls[focus.index].state;
        const unsigned newLineStyle = Style::kMultiLine | Style::kWantReturn;
        // Both style bits must be set. A multi-line edit without kWantReturn falls through, and
        // Enter goes on to the default button.
        if (tmpl.kind == ControlKind::Edit && (tmpl.style & newLineStyle) == newLineStyle) {
            // The line break goes in whole or not at all: with a limit of 10 and 9 characters
            // present, 9 + 2 exceeds 10 and Enter does nothing. It does not fall through to the
            // default button either.
            if (state.readOnly || (state.limit > 0 && state.text.size() + kNewLine.size() > state.limit)) return false;
            state.text += kNewLine;
            owner.Changed(focus.index, ControlChange::kText);
            owner.Fire(focus.index, Notification::Changed);
            return true;
        }
        if (tmpl.kind == ControlKind::PushButton) return ClickIndex(owner, focus.index);
    }
    // A page that takes the OK command for itself (a click handler for IDOK) gets Enter while it is
    // shown, and the sheet's default button stays unpressed: the page decides what Enter means there.
    if (PropertyPage* page = root.ActivePage()) {
        Dialog& shown = *page;
        const auto own = shown.m_Handlers.find({IDOK, Notification::Clicked});
        if (own != shown.m_Handlers.end()) {
            // Calling a copy keeps the callable alive even if the handler replaces or removes its
            // own entry in m_Handlers.
            const Dialog::Handler handler = own->second;
            handler();
            return true;
        }
    }
    const int button = root.DefaultButtonIndex();
    // ClickIndex moves the focus to the button first, so the control being left can refuse its
    // value and stop the press.
    if (button >= 0) return ClickIndex(root, button);
    // No button to press: Enter still asks for OK once the focus has left the control.
    if (!root.UserMoveFocus({})) return false;
    root.OnOK();
    return true;
}

bool DialogDriver::PressEscape() {
    Dialog& root = m_Dialog.Root();
    if (root.IsEnded()) return false;
    root.Leave();
    return true;
}

bool DialogDriver::PressTab(bool backwards) {
    Dialog& root = m_Dialog.Root();
    return !root.IsEnded() && root.MoveFocusAlongTabOrder(backwards);
}
