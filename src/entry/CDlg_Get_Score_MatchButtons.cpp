// The score sheet's match buttons: substitutes and blinds, which change the match and show it again; a
// new bowler from the player database; random scores for trying a league out; and the buttons that open
// a window of their own and leave the sheet as it was (exclusions, manual awards, points).
#include <algorithm>
#include <memory>

#include "entry/CDlg_Apply_Manual_Awards.h"
#include "entry/CDlg_Display_Points.h"
#include "entry/CDlg_Exclusions.h"
#include "entry/CDlg_Get_Score.h"
#include "entry/CDlg_Get_Score5_Blinds.h"
#include "entry/CDlg_Get_Score_Subs.h"
#include "entry/CDlg_Substitutes.h"
#include "evaluation/Awards.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/DocumentFlows.h"
#include "league/LeagueChange.h"
#include "league/SubstituteLine.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheet;

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
const QString kNoManualAwards = QStringLiteral("No manual awards defined!");
const QString kBothTeamsMustHavePlayed = QStringLiteral("Both teams must have played!");
// "Random" scores spread over this many pins around the bowler's average.
constexpr int kRandomSpread = 80;
constexpr int kRandomBelow = 40;
constexpr int kRandomNoAverage = 130;

}  // namespace

bool CDlg_Get_Score::EditSubstitutes(int side, int row) {
    if (!m_Match || row < 0 || row >= Positions()) return false;
    SubstituteLine line = SubstituteLine::FromFixture(*m_pFixture, side, row);
    if (!RunSubstitutesDialog(*m_Shown, &line)) return false;
    m_Match->WriteSubstitutes(side, row, line);
    ShowPosition(side, row);
    return true;
}

void CDlg_Get_Score::ShowPosition(int side, int row) {
    // The names of every row follow the match: the row changed, and any other whose list held a bowler
    // the substitutes gave a game.
    for (int r = 0; r < Positions(); ++r) ShowRowBowlers(side, r);
    for (int g = 0; g < kGames; ++g) ScoresOf(side)[row][g] = m_pFixture->m_Score[g][side][row];
}

void CDlg_Get_Score::OnSubs(int side) {
    if (!m_Shown || !m_pFixture) return;
    if (m_Variant.rows == 1) {
        if (!EditSubstitutes(side, 0)) return;
    } else {
        CDlg_Get_Score_Subs chooser(m_Variant.rows);
        chooser.m_pScoreDialog = this;
        chooser.m_League = m_Shown;
        chooser.m_pFixture = m_pFixture;
        chooser.m_SideA = side == kA ? TRUE : FALSE;
        chooser.DoModal();
    }
    UpdateData(false);
    Recalculate();
}

void CDlg_Get_Score::OnBlinds(int side) {
    if (!m_Shown || !m_pFixture) return;
    CDlg_Get_Score5_Blinds blinds;
    blinds.m_pFixture = m_pFixture;
    blinds.m_GamesPerMatch = LeagueGames();
    blinds.m_SideA = side == kA ? TRUE : FALSE;
    blinds.DoModal();
    Recalculate();
}

void CDlg_Get_Score::OnNewPlayer() {
    if (!m_Shown || !m_pFixture) return;
    while (m_Flows.AddPlayersFromDatabase() != 0) {
    }
    m_Shown->m_NumFloatingSubs = m_Shown->BuildFloatingSubsTeam();
    // The new bowlers were marked as they joined; the dialog shows them when it fills itself again.
    m_Flows.EndChange(LeagueChange::Figures | LeagueChange::KeepScreen);
    OnInitDialog();
}

void CDlg_Get_Score::OnRandom() {
    if (!m_Match || !m_Random) return;
    const CFixture& f = *m_pFixture;
    for (int side : {kA, kB}) {
        for (int r = 0; r < Positions(); ++r) {
            const CPlayer* bowler = f.m_pPlayer[side][0][r];
            if (!bowler) continue;
            const int average = bowler->m_Average;
            for (int g = 0; g < LeagueGames(); ++g) {
                const int x = m_Random() % kRandomSpread;
                const int score = average != 0 ? average - kRandomBelow + x : kRandomNoAverage + x;
                // Test data the sheet's own checks take.
                const auto kept = static_cast<unsigned>(std::clamp(score, 0, static_cast<int>(MaxScore())));
                m_Match->WriteScore(side, r, g, kept);
                ScoresOf(side)[r][g] = kept;
            }
        }
    }
    UpdateData(false);
    RefreshTotals();
}

void CDlg_Get_Score::OnExclude(int side) {
    if (!m_Shown || !m_pFixture) return;
    // The exclusions count only for the high scores, which the evaluation works out after the sheet.
    CDlg_Exclusions exclusions;
    exclusions.m_League = m_Shown;
    exclusions.m_pFixture = m_pFixture;
    exclusions.m_SideA = side == kA ? TRUE : FALSE;
    exclusions.DoModal();
}

void CDlg_Get_Score::OnAwards() {
    if (!m_Shown || !m_pFixture) return;
    const bool anyManual =
        std::any_of(m_Shown->m_AwardDefinitions.begin(), m_Shown->m_AwardDefinitions.end(),
                    [](const CAwards* category) { return category->m_RuleType == AwardRule::Manual; });
    if (!anyManual) {
        MessageBox(kNoManualAwards, MB_OK);
        return;
    }
    CDlg_Apply_Manual_Awards dlg;
    dlg.m_League = m_Shown;
    dlg.m_pFixture = m_pFixture;
    if (dlg.DoModal() != IDOK || !dlg.m_pAwardCategory || !dlg.m_pPlayer) return;
    // A new id above every issued one: after an award was taken out, the count alone would repeat one.
    WORD highest = 0;
    for (const CAwardData* issued : m_Shown->m_AwardResults) highest = std::max(highest, issued->m_Id);
    auto award = std::make_unique<CAwardData>();
    award->m_Id = static_cast<WORD>(highest + 1);
    award->m_Round = m_pFixture->m_Round;
    award->m_MatchNumber = m_pFixture->m_MatchNumber;
    award->m_AwardId = dlg.m_pAwardCategory->m_Id;
    award->m_PlayerNumber = dlg.m_pPlayer->m_Number;
    award->m_Game = static_cast<WORD>(dlg.m_Game);
    award->m_RuleType = AwardRule::Manual;
    InsertAwardData(*m_Shown, std::move(award));
    // The award is the league's at once: cancelling the sheet puts back only the match.
    m_Shown->MarkModified();
}

void CDlg_Get_Score::OnPoints() {
    if (!m_Shown || !m_pFixture) return;
    if (!m_PlayedA || !m_PlayedB) {
        MessageBox(kBothTeamsMustHavePlayed, MB_OK);
        return;
    }
    CDlg_Display_Points points;
    points.m_pFixture = m_pFixture;
    points.m_Shown = m_Shown;
    points.DoModal();
}
