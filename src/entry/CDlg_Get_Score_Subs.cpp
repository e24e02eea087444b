/*
 * Runs a chooser of two to five buttons through which one side's substitutes are edited position
 * by position. The constructor picks a ready-made template by the number of positions and ties
 * each button to OnPositionButton, which branches on m_SideA and passes the request to
 * m_pScoreDialog. The caller must set m_pScoreDialog, m_League and m_pFixture before the dialog
 * opens, or it reports misuse and closes.
 */
#include "entry/CDlg_Get_Score_Subs.h"

#include <algorithm>

#include "entry/CDlg_Get_Score.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/LeagueRecords.h"

namespace {

// Indexed by positions less one, so 4 positions read index 3, which is 235; the leading 0 is not
// reached because ClampPositions starts at 2.
constexpr std::array<int, CDlg_Get_Score_Subs::kMaxPositions> kTemplateIds{0, 237, 236, 235, 222};

int ClampPositions(int positions) {
    return std::clamp(positions, 2, CDlg_Get_Score_Subs::kMaxPositions);
}

}  // namespace

int CDlg_Get_Score_Subs::TemplateId(int positions) {
    return kTemplateIds[ClampPositions(positions) - 1];
}

const DialogTemplate& CDlg_Get_Score_Subs::ChooserTemplate(int positions) {
    const auto build = [](int n) {
        DialogTemplate d(TemplateId(n), QStringLiteral("Dialog"), 120, 46 + 18 * n);
        d.Label(kIdTeam, QStringLiteral("Static"), 7, 7, 106, 8, Style::kCenter);
        for (int k = 0; k < n; ++k) d.AddButton(kIdPosition[k], QStringLiteral("Button"), 25, 20 + 18 * k, 70, 14);
        d.DefButton(IDOK, QStringLiteral("OK"), 35, 24 + 18 * n, 50, 14);
        return d;
    };
    // Built on the first call and kept, so the reference given to the base constructor stays
    // valid; 2 positions sit at index 0.
    static const std::array<DialogTemplate, 4> templates{build(2), build(3), build(4), build(5)};
    return templates[ClampPositions(positions) - 2];
}

CDlg_Get_Score_Subs::CDlg_Get_Score_Subs(int positions)
    : Dialog(ChooserTemplate(positions)), m_Positions(ClampPositions(positions)) {
    for (int k = 0; k < m_Positions; ++k) OnClicked(kIdPosition[k], [this, k] { OnPositionButton(k + 1); });
}

void CDlg_Get_Score_Subs::OnInitDialog() {
    if (!m_League || !m_pFixture || !m_pScoreDialog) {
        ReportMisuse(QStringLiteral("the substitute chooser opened without its sheet"));
        EndDialog(IDOK);
        return;
    }
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Substitutes"));
    const CTeam* team = m_League->FindTeam(m_SideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
    SetItemText(kIdTeam, team ? team->m_Name : QString());
    for (int k = 0; k < m_Positions; ++k) {
        SetItemText(kIdPosition[k], QStringLiteral("Player #%1").arg(k + 1));
    }
}

void CDlg_Get_Score_Subs::OnPositionButton(int position) {
    m_SideA ? EditSlotA(position) : EditSlotB(position);
}

void CDlg_Get_Score_Subs::EditSlotA(int position) {
    EditSlot(CFixture::kSideA, position - 1);
}

void CDlg_Get_Score_Subs::EditSlotB(int position) {
    EditSlot(CFixture::kSideB, position - 1);
}

void CDlg_Get_Score_Subs::EditSlot(int side, int position) {
    // Positions count from 0 here and from 1 in the public methods, so button 1015 arrives as 0.
    if (position < 0 || position >= m_Positions) return;
    m_pScoreDialog->EditSubstitutes(side, position);
}
