/*
 * Puts one team's bowlers in a hand-made order. The list itself is the working state: a row shows
 * a name and carries the bowler's number as item data, Move shifts a row by one place, and OK
 * rebuilds the member list from the rows, top to bottom. The team must be set before the dialog
 * opens; without a league the names are just empty.
 */
#include "admin/CDlg_Team_Resequence.h"

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/LeagueRecords.h"

namespace {

using D = CDlg_Team_Resequence;

const DialogTemplate& ResequenceTemplate() {
    static const DialogTemplate t = DialogTemplate(D::kTemplateId, QStringLiteral("Set Manually"), 200, 130)
                                        .ListBox(D::kIdList, 7, 7, 120, 116, Style::kSorted)
                                        .Button(D::kIdMoveUp, QStringLiteral("Move UP"), 137, 30, 56, 14)
                                        .Button(D::kIdMoveDown, QStringLiteral("Move Down"), 137, 50, 56, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 137, 109, 56, 14);
    return t;
}

// The name a member is listed by; a number naming no bowler shows empty, and keeps its place.
QString MemberName(const LeagueRecords* league, WORD number) {
    const CPlayer* player = league ? league->FindPlayer(number) : nullptr;
    return player ? player->m_FullName : QString();
}

}  // namespace

CDlg_Team_Resequence::CDlg_Team_Resequence() : Dialog(ResequenceTemplate()) {
    OnClicked(kIdMoveUp, [this] { Move(-1); });
    OnClicked(kIdMoveDown, [this] { Move(+1); });
}

void CDlg_Team_Resequence::OnInitDialog() {
    Dialog::OnInitDialog();
    DlgItem list = Item(kIdList);
    list.ResetContent();
    // AddString returns the row the sort chose, and the number has to be attached to that row.
    for (const WORD number : m_pTeam->m_Members) {
        // The list is sorted: the members start in alphabetical order.
        list.SetItemData(list.AddString(MemberName(m_League, number)), number);
    }
    if (list.GetCount() > 0) list.SetCurSel(0);
}

void CDlg_Team_Resequence::Move(int step) {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    const int target = row + step;
    // With nothing selected the row is -1, and a step down would give the valid-looking target 0,
    // so the row is tested too.
    if (row < 0 || target < 0 || target >= list.GetCount()) return;
    const auto number = static_cast<WORD>(list.GetItemData(row));
    // Deleting first keeps the target right both ways: when row 2 moves to 3, old row 3 slides up
    // to 2 and the entry lands after it.
    list.DeleteString(row);
    // Inserted at a place, an entry keeps it even in the sorted list.
    const int inserted = list.InsertString(target, MemberName(m_League, number));
    list.SetItemData(inserted, number);
    list.SetCurSel(inserted);
}

void CDlg_Team_Resequence::OnOK() {
    DlgItem list = Item(kIdList);
    QVector<WORD> members;
    for (int row = 0; row < list.GetCount(); ++row) members.append(static_cast<WORD>(list.GetItemData(row)));
    m_pTeam->m_Members = members;
    EndDialog(IDOK);
}
