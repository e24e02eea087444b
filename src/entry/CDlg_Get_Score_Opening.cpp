// The score sheet's opening: its texts and columns, the line-ups and lists filled from the match and the
// team, the competitions the match counts in, and the scores the match holds.
#include <vector>

#include "entry/CDlg_Get_Score.h"
#include "entry/RowBowlers.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "platform/Settings.h"
#include "reports/text/BowlerNames.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheet;

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
const QString kDueDateFormat = QStringLiteral("%a %b %d %Y %I:%M %p");

// A team known by its bowler's name (a singles team) gives way in its box's title as the name does on the
// page: the forename goes to the letters that tell the bowler apart ("B.", "Marg."), then the name is cut.
QStringList TeamNameForms(const ShownLeague& league, const CTeam& team) {
    for (WORD number : team.m_Members) {
        const CPlayer* bowler = league.FindPlayer(number);
        if (!bowler || bowler->m_Forename.isEmpty() || bowler->m_Surname.isEmpty()) continue;
        if (team.m_Name != bowler->m_Forename + u' ' + bowler->m_Surname) continue;
        return {ShortForename(*bowler) + u' ' + bowler->m_Surname};
    }
    return {};
}

}  // namespace

void CDlg_Get_Score::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!m_Shown || !m_pFixture) {
        ReportMisuse(QStringLiteral("a score sheet opened without its league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    m_PointsItem.m_Shown = m_Shown;
    m_Figures = MatchFigures{};
    // Until points are worked out the cells are derived in the competition shown.
    m_Match = std::make_unique<EnteredMatch>(*m_Shown, *m_pFixture, Positions(), ShownCompetition(*m_Shown));

    DWORD random = 0;
    RegGetDword(kRegistryKey, kRegRandomScoreGenerator, random, 0);
    if (random == 0) ShowItem(kIdRandom, false);

    SetTexts();
    m_AutoTab = m_Shown->m_OptionFlagBit25;
    ShowGameColumns();

    for (int side : {kA, kB}) m_Match->WriteOpeningLineup(side, m_Variant.takesLastRoundOrder);
    FillCombos(kA);
    FillCombos(kB);

    m_ScoresCompleteA = m_pFixture->AllScoresEntered(TRUE);
    m_ScoresCompleteB = m_pFixture->AllScoresEntered(FALSE);
    DecideCompetitions();
    TakeFixture();
    UpdateData(false);
    DisableRowsOutOfUse();
    SetFocus(kSideA.cell[0][0]);

    // The cells are derived at once, so a blind or vacancy cell shows its score and takes no typing
    // from the start.
    RecalcCells();
    RefreshTotals();
}

void CDlg_Get_Score::SetTexts() {
    SetCaption(QStringLiteral("Score"));
    for (int side : {kA, kB}) {
        const SideIds& ids = IdsOf(side);
        SetItemText(ids.dateLine, QStringLiteral(" "));
        SetItemText(ids.headingHcp, QStringLiteral("Hcp"));
        for (int g = 0; g < kGames; ++g) SetItemText(ids.headingGame[g], QStringLiteral("G%1").arg(g + 1));
        SetItemText(ids.headingSeries, QStringLiteral("Series"));
        SetItemText(ids.played, QStringLiteral("Played"));
        SetItemText(ids.defaultedLabel, QStringLiteral("Defaulted"));
        SetItemText(ids.totalsScrLabel, QStringLiteral("Totals (Scr)"));
        SetItemText(ids.handicapLabel, QStringLiteral("Handicap"));
        SetItemText(ids.totalsHcpLabel, QStringLiteral("Totals (Hcp)"));
        SetItemText(ids.scrLabel, QStringLiteral("Scr"));
        SetItemText(ids.hcpLabel, QStringLiteral("Hcp"));
        SetItemText(ids.scrPoints, QStringLiteral(" "));
        SetItemText(ids.hcpPoints, QStringLiteral(" "));
        SetItemText(ids.pointsBox, QStringLiteral("Points"));
        SetItemText(ids.subs, QStringLiteral("Subs"));
        SetItemText(ids.blinds, QStringLiteral("Blinds"));
        SetItemText(ids.changeDate, QStringLiteral("Change Date Played"));
        SetItemText(ids.exclude, QStringLiteral("Exclude"));
        const CTeam* team = TeamOf(side);
        if (team) {
            Item(ids.box).SetText(team->m_Name, TeamNameForms(*m_Shown, *team));
        } else {
            SetItemText(ids.box, QString());
        }
    }
    SetItemText(kIdAutoTab, QStringLiteral("Auto Tab"));
    SetItemText(kIdAwards, QStringLiteral("Awards"));
    SetItemText(kIdNewPlayer, QStringLiteral("New Player"));
    SetItemText(kIdPoints, QStringLiteral("Points"));
    SetItemText(kIdRandom, QStringLiteral("Random"));
    m_Text = QStringLiteral("%1 %2.  %3 :  %4")
                 .arg(QStringLiteral("Round"))
                 .arg(m_pFixture->m_Round)
                 .arg(QStringLiteral("Due"), m_pFixture->m_DateDue.Format(kDueDateFormat));
    SetItemText(kIdRoundLine, m_Text);
}

void CDlg_Get_Score::ShowGameColumns() {
    const int games = m_Shown ? m_Shown->m_GamesPerMatch : kGames;
    if (games < 1 || games >= kGames) return;
    // The controls of game column g (from 0) of both sides.
    const auto column = [this](int g) {
        std::vector<int> ids;
        for (int side : {kA, kB}) {
            const SideIds& s = IdsOf(side);
            for (int r = 0; r < m_Variant.rows; ++r) ids.push_back(s.cell[r][g]);
            for (int id : {s.totalsScr[g], s.handicapRow[g], s.totalsHcp[g], s.headingGame[g], s.defaulted[g]}) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    for (int g = games; g < kGames; ++g) {
        for (int id : column(g)) {
            EnableItem(id, false);
            ShowItem(id, false);
        }
    }
    if (games != 3) return;
    // Three games spread over the width of four: game 3 takes game 4's place and game 2 moves half a
    // step. The step is measured between the cells, so a second pass finds it 0 and moves nothing.
    const int step = Item(kSideA.cell[0][3]).GetRect().x - Item(kSideA.cell[0][2]).GetRect().x;
    const auto move = [this](int id, int dx) {
        DlgRect rect = Item(id).GetRect();
        rect.x += dx;
        Item(id).Move(rect);
    };
    for (int id : column(2)) move(id, step);
    for (int id : column(1)) move(id, step / 2);
}

void CDlg_Get_Score::FillCombos(int side) {
    for (int r = 0; r < m_Variant.rows; ++r) ShowRowBowlers(side, r);
}

void CDlg_Get_Score::ShowRowBowlers(int side, int row) {
    DlgItem combo = Item(IdsOf(side).combo[row]);
    QString& name = (side == kA ? m_NameA : m_NameB)[row];
    combo.ResetContent();
    name.clear();
    if (row >= Positions()) return;
    if (const CTeam* team = TeamOf(side)) {
        for (WORD number : team->m_Members) {
            const CPlayer* member = m_Shown->FindPlayer(number);
            if (member) combo.SetItemDataPtr(combo.AddString(member->m_FullName), member);
        }
    }
    // The game-1 bowler of the position, found by number: the fixture's pointers are only a cache.
    const WORD number = m_pFixture->PlayerId(0, side, row);
    const CPlayer* bowler = number ? m_Shown->FindPlayer(number) : nullptr;
    if (!bowler) return;
    // A member's own entry is the one chosen while he bowls every game; a row that names others too has
    // an entry of its own, which still carries him, so choosing it gives him every game again.
    const QString text = RowBowlersText(*m_Shown, *m_pFixture, side, row);
    int entry = -1;
    for (int i = 0; i < combo.GetCount() && entry < 0; ++i) {
        if (combo.GetItemDataPtr<const CPlayer>(i)->m_Number == number && combo.GetRowText(i) == text) entry = i;
    }
    if (entry < 0) {
        entry = combo.AddString(text);
        combo.SetItemDataPtr(entry, bowler);
    }
    combo.SetCurSel(entry);
    name = text;
}

void CDlg_Get_Score::DecideCompetitions() {
    m_HandicapMatch = m_Match->CountsInHandicap() ? TRUE : FALSE;
    m_ScratchMatch = m_Match->CountsInScratch() ? TRUE : FALSE;
    if (!m_HandicapMatch) HideHandicapControls();
}

void CDlg_Get_Score::HideHandicapControls() {
    for (int side : {kA, kB}) {
        const SideIds& ids = IdsOf(side);
        std::vector<int> hidden{ids.headingHcp,      ids.handicapLabel, ids.totalsHcpLabel, ids.handicapRowSeries,
                                ids.totalsHcpSeries, ids.hcpLabel,      ids.hcpPoints};
        for (int r = 0; r < m_Variant.rows; ++r) {
            hidden.push_back(ids.handicap[r]);
            hidden.push_back(ids.handicapSeries[r]);
        }
        for (int g = 0; g < kGames; ++g) {
            hidden.push_back(ids.handicapRow[g]);
            hidden.push_back(ids.totalsHcp[g]);
        }
        for (int id : hidden) ShowItem(id, false);
    }
}

void CDlg_Get_Score::TakeFixture() {
    const CFixture& f = *m_pFixture;
    for (int side : {kA, kB}) {
        Scores& scores = ScoresOf(side);
        for (int r = 0; r < m_Variant.rows; ++r) {
            for (int g = 0; g < kGames; ++g) scores[r][g] = r < Positions() ? f.m_Score[g][side][r] : 0;
        }
        std::array<BOOL, kGames>& defaulted = side == kA ? m_DefaultedA : m_DefaultedB;
        for (int g = 0; g < kGames; ++g) defaulted[g] = (f.Defaulted(side) & DefaultedGames::ForGame(g)) ? TRUE : FALSE;
    }
    m_PlayedA = f.m_PlayedA ? TRUE : FALSE;
    m_PlayedB = f.m_PlayedB ? TRUE : FALSE;
}

void CDlg_Get_Score::DisableRowsOutOfUse() {
    // A row past the match's positions, or whose bowler the league does not know, takes nothing.
    for (int side : {kA, kB}) {
        for (int r = 0; r < m_Variant.rows; ++r) {
            if (r < Positions() && m_Shown->FindPlayer(m_pFixture->PlayerId(0, side, r))) continue;
            for (int g = 0; g < kGames; ++g) EnableItem(IdsOf(side).cell[r][g], false);
        }
    }
}
