#pragma once

#include <QString>
#include <vector>

#include "platform/CTime.h"

class Dialog;

// Acts on a running dialog (or one of its property pages) as a person does: every action first
// moves the focus where a click or typing would put it, which tells the control left (KillFocus)
// before the action's own notification. Tests drive dialogs with it; the Qt host turns widget events
// into the same calls, so both reach the same handlers.
//
// An action returns false, doing nothing more, when the person could not do it: the control is
// disabled, hidden, on a page not shown, of a kind the action does not fit, or the dialog has ended;
// or when a handler took the focus elsewhere on the way (a refused value keeps the focus), as a click
// whose focus was pulled away never lands.
//
//     host.ExpectDialog<CDlg_Junior_Category_Edit>([](CDlg_Junior_Category_Edit& dlg) {
//         DialogDriver user(dlg);
//         user.Type(CDlg_Junior_Category_Edit::kIdName, "Cadets");
//         user.PressEnter();
//     });
class DialogDriver {
public:
    explicit DialogDriver(Dialog& dialog) : m_Dialog(dialog) {}

    // Replaces the text of an edit, or of an editable combo box's field, as typing does (one Changed).
    // A digits-only edit keeps only the digits, a text limit cuts the rest off, and a multi-line edit
    // takes "\n" as a line break ("\r\n" in its text). A read-only edit takes nothing.
    bool Type(int id, const QString& text);
    // A push button is pressed (IDOK and IDCANCEL of the dialog run OnOK and Dismiss); a check box
    // toggles and reports Clicked; any other control that takes the focus just takes it.
    bool Click(int id);
    // Clicks a check box when its tick differs from checked.
    bool Check(int id, bool checked = true);
    // A click on a row: in a multiple-selection list box it toggles the row, anywhere else it selects
    // that row alone (a combo box shows its text). Reports SelChange.
    bool Select(int id, int row);
    // A ctrl-click: toggles the row in a multiple- or extended-selection list; else as Select.
    bool SelectAlso(int id, int row);
    // Selects the row (without toggling it off) and reports SelChange, unless it is the current row and
    // selected already (the first click of the double click did that); then reports DoubleClick.
    bool DoubleClick(int id, int row);
    // Sets a date picker and reports Changed.
    bool PickDate(int id, const CTime& date);
    // The user left exactly these rows selected with the caret on current (hosts mirroring a list).
    bool SetSelection(int id, const std::vector<int>& rows, int current);
    // Clicks a tab of the dialog's property sheet.
    bool SelectTab(int index);
    // Puts the focus on a control by clicking into it.
    bool Focus(int id);

    // Keys, for the whole window. Enter: a new line in a focused multi-line edit with Style::kWantReturn,
    // a click on a focused push button, else a click on the default button (IDOK when none is marked),
    // so the focused control loses the focus before OK runs. Escape and the close box run Leave:
    // OnCancel, or in a dialog whose cancel button reads "Close" OnOK, which leaves even past a refused
    // value.
    bool PressEnter();
    bool PressEscape();
    bool PressTab(bool backwards = false);
    // Ctrl+Tab (Ctrl+Shift+Tab backwards): the next page of the window's property sheet, round to the
    // first, wherever the focus is; as a click on that tab.
    bool PressCtrlTab(bool backwards = false);
    bool Close() { return PressEscape(); }

private:
    int Index(int id) const;
    // Moves the focus to the control as a click would; false when the user cannot get there or a
    // handler took the focus elsewhere on the way.
    static bool Reach(Dialog& owner, int index);
    bool ClickIndex(Dialog& owner, int index);
    bool SelectRows(int id, int row, bool toggle, bool forceSelected, bool fromDoubleClick);
    // The focus has been moved already: the rows become the user's selection, reported as SelChange.
    void ApplySelection(int index, const std::vector<int>& rows, int current);

    Dialog& m_Dialog;
};
