/*
 * Lets the user pick one round of a league from a list. Opening the dialog fills the list with the
 * rounds that pass the caller's filter, and OK or a double-click copies the chosen row's item data
 * into m_Round before closing.
 */
#include "document/CDlg_SelectRound.h"

#include "document/PickerLists.h"
#include "league/CFixture.h"

CDlg_SelectRound::CDlg_SelectRound() : Dialog(SelectRoundTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_SelectRound::SelectRoundTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 236, 150)
                                        .ListBox(kIdList, 7, 7, 222, 114, Style::kMultiColumn)
                                        .DefButton(IDOK, QStringLiteral("OK"), 62, 129, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 124, 129, 50, 14);
    return t;
}

void CDlg_SelectRound::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select Round"));
    DlgItem list = Item(kIdList);
    list.SetColumnWidth(kColumnWidth);
    const auto passes = [this](const CFixture& fixture) {
        if (m_ShowAll) return true;
        // The comparison is with a bool turned into 0 or 1, so any other m_Played lets no match
        // through.
        return !fixture.IsByeMatch() && int(PickerLists::IsFullyEntered(fixture)) == m_Played;
    };
    const int row = m_League ? PickerLists::FillRounds(*m_League, list, passes, m_Round) : -1;
    // A negative row, as when there is no league, falls back to the first entry.
    if (list.GetCount() > 0) list.SetCurSel(row >= 0 ? row : 0);
    SetFocus(kIdList);
}

void CDlg_SelectRound::OnOK() {
    const std::optional<ItemData> round = PickerLists::TakeCurrentOrCancel(*this, kIdList);
    if (!round) return;
    m_Round = static_cast<int>(*round);
    EndDialog(IDOK);
}
