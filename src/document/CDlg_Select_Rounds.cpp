/*
 * Lets the user mark several rounds and returns them as numbers taken from the row data.
 * OnInitDialog fills the list through a filter on fixtures, and OK is enabled or disabled again
 * after each change of selection.
 */
#include "document/CDlg_Select_Rounds.h"

#include "document/PickerLists.h"
#include "league/CFixture.h"

CDlg_Select_Rounds::CDlg_Select_Rounds() : Dialog(SelectRoundsTemplate()) {
    OnSelChange(kIdList, [this] { PickerLists::EnableOkOnSelection(*this, kIdList); });
}

const DialogTemplate& CDlg_Select_Rounds::SelectRoundsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 236, 150)
                                        .ListBox(kIdList, 7, 7, 222, 114, Style::kMultiColumn | Style::kMultipleSel)
                                        .DefButton(IDOK, QStringLiteral("OK"), 62, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 124, 129, 50, 14);
    return t;
}

void CDlg_Select_Rounds::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Round"));
    DlgItem list = Item(kIdList);
    list.SetColumnWidth(kColumnWidth);
    // Both tests must pass, so m_ShowAll does not override m_PlayedOnly: with both set, a BYE
    // match still has to be fully entered. With neither set, every match except a BYE passes.
    const auto passes = [this](const CFixture& fixture) {
        if (!m_ShowAll && fixture.IsByeMatch()) return false;
        return !m_PlayedOnly || PickerLists::IsFullyEntered(fixture);
    };
    if (m_League) PickerLists::FillRounds(*m_League, list, passes, -1);
    // Sets OK for the selection as the list opens, before any change of selection has run the
    // handler.
    PickerLists::EnableOkOnSelection(*this, kIdList);
    SetFocus(kIdList);
}

void CDlg_Select_Rounds::OnOK() {
    DlgItem list = Item(kIdList);
    // Emptied first, so that rounds from an earlier OK are not returned again.
    m_Rounds.clear();
    // Every round selected comes back, in the order of the list, however many a long season offers.
    for (int row = 0; row < list.GetCount(); ++row)
        if (list.GetSel(row)) m_Rounds.push_back(static_cast<int>(list.GetItemData(row)));
    m_RoundCount = static_cast<int>(m_Rounds.size());
    // No round chosen is no answer: the page it leads to would be empty.
    if (m_RoundCount > 0) EndDialog(IDOK);
}
