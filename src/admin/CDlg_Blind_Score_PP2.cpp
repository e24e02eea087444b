/*
 * Edits the incremental deduction settings through pointers to the owner's working copies, which
 * must be set before the page is initialised. Two check boxes and four numbers are bound to those
 * values; the "Player" box has none of its own and shows the opposite of "Team". SetByTeam keeps
 * that pair in step, and Enable opens or locks everything below the main switch.
 */
#include "admin/CDlg_Blind_Score_PP2.h"

#include "admin/LiveEditing.h"

namespace {

using P = CDlg_Blind_Score_PP2;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(170, QStringLiteral("Incremental Blind Scores"), 375, 116);
        d.GroupBox(IDC_STATIC, QStringLiteral("Incremental Blind Scores"), 7, 4, 361, 106);
        d.CheckBox(P::kIdEnable, QStringLiteral("Enable"), 14, 17, 60, 10);
        d.CheckBox(P::kIdTeam, QStringLiteral("Team"), 90, 17, 50, 10);
        d.CheckBox(P::kIdPlayer, QStringLiteral("Player"), 150, 17, 50, 10);
        const std::array<std::pair<int, const char*>, 4> edits{{
            {P::kIdGamesBeforeIncrements, "Blinds games before increments apply."},
            {P::kIdGamesPerStep, "Blind games per step"},
            {P::kIdDeductionPerStep, "Pin deduction per step"},
            {P::kIdMaxDeduction, "Maximum pin deduction"},
        }};
        // The rows come out at 34, 51, 68 and 85.
        for (int i = 0; i < 4; ++i) {
            const int y = 34 + 17 * i;
            d.Edit(edits[i].first, 14, y, 32, 12);
            d.Label(IDC_STATIC, QString::fromLatin1(edits[i].second), 52, y + 2, 200, 8);
        }
        return d;
    }();
    return t;
}

}  // namespace

CDlg_Blind_Score_PP2::CDlg_Blind_Score_PP2() : WorkingCopyPage(PageTemplate()) {}

void CDlg_Blind_Score_PP2::OnInitDialog() {
    // Bindings from an earlier initialisation are removed first, so that reopening the page does
    // not add them twice.
    ClearBindings();
    BindCheck(kIdEnable, m_IncrementalEnabled, [this] { Enable(); });
    BindCheck(kIdTeam, m_IncrementByTeam, [this] { SetByTeam(GetCheck(kIdTeam) != 0); });
    BindNumber(kIdGamesBeforeIncrements, m_BlindGamesBeforeIncrements, kWordMax);
    BindNumber(kIdGamesPerStep, m_BlindGamesPerStep, kWordMax);
    BindNumber(kIdDeductionPerStep, m_PinDeductionPerStep, kWordMax);
    BindNumber(kIdMaxDeduction, m_MaxPinDeduction, kWordMax);
    // Unticking "Player" selects team, and unticking "Team" selects player, so exactly one of the
    // two stays ticked.
    OnClicked(kIdPlayer, [this] { SetByTeam(GetCheck(kIdPlayer) == 0); });
    WorkingCopyPage::OnInitDialog();
    // "Player" has no binding, so its first state is set here.
    SetByTeam(*m_IncrementByTeam != 0);
    Enable();
}

void CDlg_Blind_Score_PP2::SetByTeam(bool byTeam) {
    *m_IncrementByTeam = byTeam ? TRUE : FALSE;
    SetCheck(kIdTeam, byTeam ? 1 : 0);
    SetCheck(kIdPlayer, byTeam ? 0 : 1);
}

void CDlg_Blind_Score_PP2::Enable() {
    const bool on = GetCheck(kIdEnable) != 0;
    for (int id :
         {kIdTeam, kIdPlayer, kIdGamesBeforeIncrements, kIdGamesPerStep, kIdDeductionPerStep, kIdMaxDeduction}) {
        // Locking leaves the numbers as they are, so they are still there when the box is ticked
        // again.
        EnableItem(id, on);
    }
}
