#include "entry/CDlg_Get_Score.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "entry/BlindGameQuestion.h"
#include "entry/CDlg_Apply_Manual_Awards.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "entry/CDlg_Display_Points.h"
#include "entry/CDlg_Exclusions.h"
#include "entry/CDlg_Get_Score5_Blinds.h"
#include "entry/CDlg_Get_Score_Subs.h"
#include "entry/CDlg_Substitutes.h"
#include "evaluation/AbsentSlots.h"
#include "evaluation/Awards.h"
#include "evaluation/Evaluate.h"
#include "evaluation/Handicaps.h"
#include "evaluation/MatchPoints.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/DocumentFlows.h"
#include "league/LeagueChange.h"
#include "league/SubstituteLine.h"
#include "platform/DataExchange.h"
#include "platform/Settings.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheet;

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr WORD kMaxCellScore = 0xFFFF;  // a fixture's score cell is a WORD
const QString kDueDateFormat = QStringLiteral("%a %b %d %Y %I:%M %p");
const QString kDatePlayedFormat = QStringLiteral("%d %b %y %I:%M%p");
const QString kDuplicatePlayer = QStringLiteral("A player cannot play twice in the same match");
const QString kIncompleteTeam = QStringLiteral("Incomplete Team");
const QString kZeroScore = QStringLiteral("One or more games has a zero score. Select YES if that really is the case.");
const QString kNoManualAwards = QStringLiteral("No manual awards defined!");
const QString kBothTeamsMustHavePlayed = QStringLiteral("Both teams must have played!");
// "Random" scores spread over this many pins around the bowler's average.
constexpr int kRandomSpread = 80;
constexpr int kRandomBelow = 40;
constexpr int kRandomNoAverage = 130;

const SideIds& IdsOf(int side) {
    return *kSideIds[side];
}

}  // namespace

CDlg_Get_Score::CDlg_Get_Score(ScoreSheetVariant variant, DocumentFlows& flows)
    : Dialog(ScoreSheet::Template(variant.rows)), m_Flows(flows), m_Variant(variant) {
    m_Variant.rows = std::clamp(m_Variant.rows, 1, kMaxRows);
    for (int side : {kA, kB}) {
        for (int r = 0; r < m_Variant.rows; ++r) {
            for (int g = 0; g < kGames; ++g) {
                const int id = IdsOf(side).cell[r][g];
                OnChanged(id, [this, side, r, g] { OnScoreChange(side, r, g); });
                OnKillFocus(id, [this, side, r, g] { OnScoreKillFocus(side, r, g); });
                OnSetFocus(id, [this, id] { OnScoreSetFocus(id); });
            }
        }
    }
    OnClicked(kIdAutoTab, [this] { OnAutoTab(); });
    for (int side : {kA, kB}) {
        const SideIds& ids = IdsOf(side);
        for (int r = 0; r < m_Variant.rows; ++r)
            OnSelChange(ids.combo[r], [this, side, r] { OnPlayerSelChange(side, r); });
        for (int g = 0; g < kGames; ++g) OnClicked(ids.defaulted[g], [this, side, g] { OnDefaulted(side, g); });
        OnClicked(ids.subs, [this, side] { OnSubs(side); });
        OnClicked(ids.blinds, [this, side] { OnBlinds(side); });
        OnClicked(ids.played, [this, side] { OnPlayed(side); });
        OnClicked(ids.changeDate, [this, side] { OnChangeDatePlayed(side); });
        OnClicked(ids.exclude, [this, side] { OnExclude(side); });
    }
    OnClicked(kIdAwards, [this] { OnAwards(); });
    OnClicked(kIdPoints, [this] { OnPoints(); });
    OnClicked(kIdNewPlayer, [this] { OnNewPlayer(); });
    OnClicked(kIdRandom, [this] { OnRandom(); });
}

// ---------------------------------------------------------------------------------------------
// Shape of the match

int CDlg_Get_Score::Positions() const {
    int positions = m_pFixture ? m_pFixture->m_PlayersPerTeam : 0;
    if (m_Shown) positions = std::min<int>(positions, m_Shown->m_PlayersPerTeam);
    return std::clamp(positions, 1, m_Variant.rows);
}

int CDlg_Get_Score::LeagueGames() const {
    return std::clamp<int>(m_Shown ? m_Shown->m_GamesPerMatch : kGames, 1, kGames);
}

CTeam* CDlg_Get_Score::TeamOf(int side) const {
    if (!m_Shown || !m_pFixture) return nullptr;
    return m_Shown->FindTeam(side == kA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB);
}

unsigned CDlg_Get_Score::MaxScore() const {
    return m_Shown && m_Shown->m_FivePinRules ? kMaxScoreFivePin : kMaxScore;
}

// ---------------------------------------------------------------------------------------------
// Data exchange

void CDlg_Get_Score::DoDataExchange(DataExchange& dx) {
    // Auto Tab and the Played boxes come first, so a refused cell never holds them back.
    dx.Check(kIdAutoTab, m_AutoTab);
    dx.Check(kSideA.played, m_PlayedA);
    dx.Check(kSideB.played, m_PlayedB);
    const unsigned maxScore = MaxScore();
    for (int side : {kA, kB}) {
        Scores& scores = ScoresOf(side);
        for (int r = 0; r < m_Variant.rows; ++r) {
            for (int g = 0; g < kGames; ++g) dx.Text(IdsOf(side).cell[r][g], scores[r][g], 0, maxScore);
        }
    }
    for (int g = 0; g < kGames; ++g) dx.Check(kSideA.defaulted[g], m_DefaultedA[g]);
    for (int g = 0; g < kGames; ++g) dx.Check(kSideB.defaulted[g], m_DefaultedB[g]);
    for (int r = 0; r < m_Variant.rows; ++r) dx.ComboText(kSideA.combo[r], m_NameA[r]);
    for (int r = 0; r < m_Variant.rows; ++r) dx.ComboText(kSideB.combo[r], m_NameB[r]);
}

// ---------------------------------------------------------------------------------------------
// Opening

void CDlg_Get_Score::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!m_Shown || !m_pFixture) {
        ReportMisuse(QStringLiteral("a score sheet opened without its league or match"));
        EndDialog(IDCANCEL);
        return;
    }
    m_PointsItem.m_Shown = m_Shown;
    m_CellCompetition = ShownCompetition(*m_Shown);

    DWORD random = 0;
    RegGetDword(kRegistryKey, kRegRandomScoreGenerator, random, 0);
    if (random == 0) ShowItem(kIdRandom, false);

    SetTexts();
    m_AutoTab = m_Shown->m_OptionFlagBit25;
    ShowGameColumns();

    FillFreshLineup(kA);
    FillFreshLineup(kB);
    if (m_Variant.takesLastRoundOrder) {
        TakeLastRoundOrder(kA);
        TakeLastRoundOrder(kB);
    }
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
    m_AsOfDateA = m_pFixture->m_DatePlayedA;
    m_AsOfDateB = m_pFixture->m_DatePlayedB;
    CaptureBlindBase();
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
        SetItemText(ids.box, team ? team->m_Name : QString());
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

void CDlg_Get_Score::FillFreshLineup(int side) {
    if (m_pFixture->HasBowled(side)) return;
    const CTeam* team = TeamOf(side);
    for (int i = 0; i < Positions(); ++i) {
        CPlayer* member = team && i < team->m_Members.size() ? m_Shown->FindPlayer(team->m_Members[i]) : nullptr;
        m_pFixture->SlotFlags(side, i) = 0;
        side == kA ? m_pFixture->SetPlayerA(i, member) : m_pFixture->SetPlayerB(i, member);
    }
}

void CDlg_Get_Score::TakeLastRoundOrder(int side) {
    if (m_pFixture->HasBowled(side) || m_pFixture->m_Round <= 1 || !m_Shown->m_RepeatLastRoundOrder) return;
    const BYTE teamNumber = side == kA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB;
    const CFixture* before = m_Shown->FindFixtureByRoundAndTeam(static_cast<BYTE>(m_pFixture->m_Round - 1), teamNumber);
    if (!before) return;
    const int sideThen = before->m_TeamA == teamNumber ? kA : kB;
    const CTeam* team = TeamOf(side);
    for (int i = 0; i < Positions(); ++i) {
        CPlayer* player = m_Shown->FindPlayer(before->PlayerId(0, sideThen, i));
        if (!player && team && i < team->m_Members.size()) player = m_Shown->FindPlayer(team->m_Members[i]);
        side == kA ? m_pFixture->SetPlayerA(i, player) : m_pFixture->SetPlayerB(i, player);
    }
}

void CDlg_Get_Score::FillCombos(int side) {
    const SideIds& ids = IdsOf(side);
    const CTeam* team = TeamOf(side);
    std::array<QString, kMaxRows>& names = side == kA ? m_NameA : m_NameB;
    for (int r = 0; r < m_Variant.rows; ++r) {
        DlgItem combo = Item(ids.combo[r]);
        combo.ResetContent();
        names[r].clear();
        if (r >= Positions()) continue;
        if (team) {
            for (WORD number : team->m_Members) {
                const CPlayer* member = m_Shown->FindPlayer(number);
                if (!member) continue;
                combo.SetItemDataPtr(combo.AddString(member->m_FullName), member);
            }
        }
        // The game-1 bowler of the position, found by number: the fixture's pointers are only a cache.
        const WORD number = m_pFixture->PlayerId(0, side, r);
        const CPlayer* bowler = number ? m_Shown->FindPlayer(number) : nullptr;
        if (!bowler) continue;
        int row = -1;
        for (int i = 0; i < combo.GetCount() && row < 0; ++i) {
            if (combo.GetItemDataPtr<const CPlayer>(i)->m_Number == number) row = i;
        }
        if (row < 0) {
            row = combo.AddString(bowler->m_FullName);
            combo.SetItemDataPtr(row, bowler);
        }
        combo.SetCurSel(row);
        names[r] = bowler->m_FullName;
    }
}

void CDlg_Get_Score::DecideCompetitions() {
    const CFixture& f = *m_pFixture;
    const bool fromScratch = f.m_PositionRound && f.m_PositionRoundScratch;
    m_HandicapMatch = m_Shown->m_HandicapLeague && (!fromScratch || m_Shown->m_PositionGamesBoth);
    m_ScratchMatch = m_Shown->m_ScratchLeague && (!f.m_PositionRound || f.m_PositionRoundScratch);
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

// ---------------------------------------------------------------------------------------------
// Cell recalculation

void CDlg_Get_Score::CaptureBlindBase() {
    const CTeam* a = TeamOf(kA);
    const CTeam* b = TeamOf(kB);
    m_BlindBase = {WORD(a ? a->m_BlindGamesH : 0), WORD(a ? a->m_BlindGamesS : 0), WORD(b ? b->m_BlindGamesH : 0),
                   WORD(b ? b->m_BlindGamesS : 0)};
}

void CDlg_Get_Score::RestoreBlindBase() {
    if (CTeam* a = TeamOf(kA)) {
        a->m_BlindGamesH = m_BlindBase[0];
        a->m_BlindGamesS = m_BlindBase[1];
    }
    if (CTeam* b = TeamOf(kB)) {
        b->m_BlindGamesH = m_BlindBase[2];
        b->m_BlindGamesS = m_BlindBase[3];
    }
}

void CDlg_Get_Score::RecomputeAsOf(int side) {
    const bool differ = m_AsOfDateA != m_AsOfDateB && m_AsOfDateA.GetTime() != 0 && m_AsOfDateB.GetTime() != 0;
    if (!m_HandicapMatch || !differ) return;
    RecomputeAt(side == kA ? m_AsOfDateA : m_AsOfDateB, side == kA, side == kB);
}

void CDlg_Get_Score::RecomputeAt(const CTime& date, bool sideA, bool sideB) {
    // The standings are worked out in the handicap competition, which gives the handicaps; the cells
    // are then derived in the competition the caller chose.
    ResetSeasonStatistics(*m_Shown);
    RecalculateAsOfDate(*m_Shown, date, Competition::Handicap);
    if (sideA) CalcNewBowlerHandicapsA(*m_Shown, m_pFixture);
    if (sideB) CalcNewBowlerHandicapsB(*m_Shown, m_pFixture);
    // The recomputation set both teams' counts as they stood before this match.
    CaptureBlindBase();
}

void CDlg_Get_Score::RecalcCells() {
    if (!m_Shown || !m_pFixture) return;
    RestoreBlindBase();
    RecomputeAsOf(kA);
    DeriveCells(kA);
    RecomputeAsOf(kB);
    DeriveCells(kB);
}

void CDlg_Get_Score::DeriveCells(int side) {
    CFixture& f = *m_pFixture;
    CTeam* team = TeamOf(side);
    Scores& scores = ScoresOf(side);
    const DWORD flags[kMaxRows] = {f.SlotFlags(side, 0), f.SlotFlags(side, 1), f.SlotFlags(side, 2),
                                   f.SlotFlags(side, 3), f.SlotFlags(side, 4)};
    const BYTE defaultedByte = f.Defaulted(side);
    // Game by game, row by row: each blind score sees the blind games counted before it.
    for (int g = 0; g < LeagueGames(); ++g) {
        const bool defaulted = defaultedByte & DefaultedGames::ForGame(g);
        const BYTE marker = defaulted ? static_cast<BYTE>(m_Shown->m_PlayRobotIfOpponentsDefault + 1) : 0;
        for (int r = 0; r < Positions(); ++r) {
            const int id = IdsOf(side).cell[r][g];
            const CPlayer* bowler = f.m_pPlayer[side][g][r];
            if (!bowler) {
                EnableItem(id, false);
                continue;
            }
            const bool blind = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g);
            const bool nonQualifying = flags[r] & FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, g);
            int& handicap = f.m_Handicap[g][side][r];
            if (blind) {
                const auto score =
                    static_cast<WORD>(AbsentSlotScore(*m_Shown, &f, side, r, g, marker, m_CellCompetition));
                f.m_Score[g][side][r] = score;
                scores[r][g] = score;
                if (!defaulted && team) {
                    ++team->m_BlindGamesH;
                    ++team->m_BlindGamesS;
                }
                handicap = AbsentSlotHandicap(*m_Shown, &f, side, r, g, marker, m_CellCompetition);
            } else if (defaulted) {
                handicap = 0;
            } else if (!nonQualifying) {
                handicap = bowler->m_Handicap;
            }
            EnableItem(id, !blind && !nonQualifying && !defaulted);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Totals, dates played and points

void CDlg_Get_Score::RefreshTotals() {
    if (!m_Shown || !m_pFixture) return;
    CFixture& f = *m_pFixture;
    AutoPlayed(kA);
    AutoPlayed(kB);
    ShowDatePlayed(kA);
    ShowDatePlayed(kB);
    const bool bothPlayed = f.m_PlayedA && f.m_PlayedB;
    if (m_HandicapMatch && bothPlayed) ComputePoints(TRUE);
    if (m_ScratchMatch && bothPlayed) ComputePoints(FALSE);
    if (m_Shown->m_TeamHandicap) f.AssignHandicaps();
    for (int side : {kA, kB}) {
        ShowRowFigures(side);
        ShowTeamRows(side);
    }
    UpdateData(false);
}

void CDlg_Get_Score::AutoPlayed(int side) {
    CFixture& f = *m_pFixture;
    BOOL& complete = side == kA ? m_ScoresCompleteA : m_ScoresCompleteB;
    BYTE& played = side == kA ? f.m_PlayedA : f.m_PlayedB;
    // Once only while the sheet is open: a side the user has cleared again stays cleared.
    if (complete || played || !f.AllScoresEntered(side == kA)) return;
    played = 1;
    (side == kA ? m_PlayedA : m_PlayedB) = TRUE;
    complete = TRUE;
}

void CDlg_Get_Score::ShowDatePlayed(int side) {
    if (!m_pFixture->HasBowled(side)) return;
    const CTime& date = side == kA ? m_pFixture->m_DatePlayedA : m_pFixture->m_DatePlayedB;
    SetItemText(IdsOf(side).dateLine, date.Format(kDatePlayedFormat));
}

void CDlg_Get_Score::ComputePoints(BOOL handicap) {
    CFixture& f = *m_pFixture;
    CalcNewBowlerHandicapsA(*m_Shown, &f);
    CalcNewBowlerHandicapsB(*m_Shown, &f);
    // The cells are derived in the competition whose points follow, so the sheet shows what the
    // evaluation will give; the competition shown is not the sheet's to change.
    m_CellCompetition = CompetitionOf(handicap);
    RecalcCells();
    if (handicap && m_Shown->m_TeamHandicap) f.AssignHandicaps();
    if (handicap) {
        f.m_HandicapPointsA = f.m_HandicapPointsB = 0;
        f.m_HandicapPointsDone = FALSE;
    } else {
        f.m_ScratchPointsA = f.m_ScratchPointsB = 0;
        f.m_ScratchPointsDone = FALSE;
    }
    f.m_CountedA = f.m_CountedB = TRUE;
    ComputeMatchPoints(*m_Shown, &f, CompetitionOf(handicap));
    const int pointsA = handicap ? f.m_HandicapPointsA : f.m_ScratchPointsA;
    const int pointsB = handicap ? f.m_HandicapPointsB : f.m_ScratchPointsB;
    for (int side : {kA, kB}) {
        m_Text = handicap ? m_PointsItem.FormatHandicapPoints(side == kA ? pointsA : pointsB)
                          : m_PointsItem.FormatScratchPoints(side == kA ? pointsA : pointsB);
        SetItemText(handicap ? IdsOf(side).hcpPoints : IdsOf(side).scrPoints, m_Text);
    }
}

void CDlg_Get_Score::ShowRowFigures(int side) {
    const CFixture& f = *m_pFixture;
    const SideIds& ids = IdsOf(side);
    const int fixtureGames = std::clamp<int>(f.m_GamesPerMatch, 0, kGames);
    for (int r = 0; r < m_Variant.rows; ++r) {
        if (r >= Positions() || !f.m_pPlayer[side][0][r]) {
            for (int id : {ids.series[r], ids.handicapSeries[r], ids.handicap[r]}) SetItemText(id, QString());
            continue;
        }
        int series = 0;
        int handicaps = 0;
        for (int g = 0; g < fixtureGames; ++g) {
            series += f.m_Score[g][side][r];
            handicaps += f.m_Handicap[g][side][r];
        }
        SetItemInt(ids.series[r], series);
        if (m_HandicapMatch) SetItemInt(ids.handicapSeries[r], series + (m_Shown->m_TeamHandicap ? 0 : handicaps));
        SetItemInt(ids.handicap[r], f.m_Handicap[0][side][r]);
    }
}

void CDlg_Get_Score::ShowTeamRows(int side) {
    const CFixture& f = *m_pFixture;
    const SideIds& ids = IdsOf(side);
    int scratchTotal = 0;
    int handicapTotal = 0;
    int withHcpTotal = 0;
    for (int g = 0; g < kGames; ++g) {
        const int scratch = f.GameTotal(side, g, FALSE);
        const int withHcp = f.GameTotal(side, g, TRUE);
        int handicap = 0;
        if (m_Shown->m_TeamHandicap) {
            handicap = side == kA ? f.m_TeamHandicapA[g] : f.m_TeamHandicapB[g];
        } else if (g < LeagueGames()) {
            // The positions in use whose pins go into the team's total.
            for (int r = 0; r < Positions(); ++r) {
                if (f.CountsInGameTotal(side, g, r)) handicap += f.m_Handicap[g][side][r];
            }
        }
        SetItemInt(ids.totalsScr[g], scratch);
        SetItemInt(ids.handicapRow[g], handicap);
        SetItemInt(ids.totalsHcp[g], withHcp);
        scratchTotal += scratch;
        handicapTotal += handicap;
        withHcpTotal += withHcp;
    }
    SetItemInt(ids.totalsScrSeries, scratchTotal);
    SetItemInt(ids.handicapRowSeries, handicapTotal);
    SetItemInt(ids.totalsHcpSeries, withHcpTotal);
}

// ---------------------------------------------------------------------------------------------
// Typing

bool CDlg_Get_Score::IsScoreTyped() const {
    // Every character counts by its distance from "0", so a letter moves on as a large number would.
    int value = 0;
    for (QChar c : m_CellText) value = value * 10 + (c.unicode() - u'0');
    const int threshold = m_Shown && m_Shown->m_FivePinRules ? kAutoTabThresholdFivePin : kAutoTabThreshold;
    return value > threshold;
}

void CDlg_Get_Score::OnScoreChange(int side, int row, int game) {
    if (!m_Shown || !m_Shown->m_OptionFlagBit25) return;
    m_CellText = ItemText(IdsOf(side).cell[row][game]).left(4);
    // Moving on makes the cell lose the focus, which commits it.
    if (IsScoreTyped()) NextDlgCtrl();
}

void CDlg_Get_Score::OnScoreKillFocus(int side, int row, int game) {
    if (!m_pFixture) return;
    UpdateData(true);
    // A score past what a cell holds is kept at the most it holds rather than wrapped round.
    const unsigned score = ScoresOf(side)[row][game];
    m_pFixture->m_Score[game][side][row] = static_cast<WORD>(std::min<unsigned>(score, kMaxCellScore));
    RefreshTotals();
}

void CDlg_Get_Score::OnScoreSetFocus(int id) {
    // Whatever is typed into a cell reached by Tab or a click replaces its score.
    Item(id).SetEditSel(0, -1);
}

void CDlg_Get_Score::OnAutoTab() {
    UpdateData(true);
    if (m_Shown) m_Shown->m_OptionFlagBit25 = m_AutoTab;
}

// ---------------------------------------------------------------------------------------------
// Line-ups, flags, dates and the match buttons

void CDlg_Get_Score::Recalculate() {
    RecalcCells();
    RefreshTotals();
}

void CDlg_Get_Score::OnPlayerSelChange(int side, int row) {
    if (!m_pFixture || row >= Positions()) return;
    DlgItem combo = Item(IdsOf(side).combo[row]);
    const int selected = combo.GetCurSel();
    CPlayer* player = selected >= 0 ? combo.GetItemDataPtr<CPlayer>(selected) : nullptr;
    if (!player) return;
    side == kA ? m_pFixture->SetPlayerA(row, player) : m_pFixture->SetPlayerB(row, player);
    (side == kA ? m_NameA : m_NameB)[row] = player->m_FullName;
    Recalculate();
}

bool CDlg_Get_Score::EditSubstitutes(int side, int row) {
    if (!m_Shown || !m_pFixture || row < 0 || row >= Positions()) return false;
    SubstituteLine line = SubstituteLine::FromFixture(*m_pFixture, side, row);
    if (!RunSubstitutesDialog(*m_Shown, &line)) return false;
    line.WriteTo(*m_Shown, *m_pFixture, side, row);
    ShowPosition(side, row);
    return true;
}

void CDlg_Get_Score::ShowPosition(int side, int row) {
    std::array<QString, kMaxRows>& names = side == kA ? m_NameA : m_NameB;
    for (int r = 0; r < Positions(); ++r) {
        const CPlayer* bowler = m_pFixture->m_pPlayer[side][0][r];
        names[r] = bowler ? bowler->m_FullName : QString();
    }
    for (int g = 0; g < kGames; ++g) ScoresOf(side)[row][g] = m_pFixture->m_Score[g][side][row];
    // The row's list offers the position's game-1 bowler, once, and shows him chosen.
    const CPlayer* bowler = m_pFixture->m_pPlayer[side][0][row];
    if (!bowler) return;
    DlgItem combo = Item(IdsOf(side).combo[row]);
    int entry = -1;
    for (int i = 0; i < combo.GetCount() && entry < 0; ++i) {
        if (combo.GetItemDataPtr<const CPlayer>(i) == bowler) entry = i;
    }
    if (entry < 0) {
        entry = combo.AddString(bowler->m_FullName);
        combo.SetItemDataPtr(entry, bowler);
    }
    combo.SetCurSel(entry);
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

void CDlg_Get_Score::OnDefaulted(int side, int game) {
    if (!m_Shown || !m_pFixture) return;
    // A refused cell has had its message; the box is handled all the same.
    UpdateData(true);
    CFixture& f = *m_pFixture;
    const BOOL ticked = (side == kA ? m_DefaultedA : m_DefaultedB)[game];
    BYTE& defaulted = side == kA ? f.m_DefaultedA : f.m_DefaultedB;
    const BYTE bit = DefaultedGames::ForGame(game);
    defaulted = ticked ? (defaulted | bit) : (defaulted & ~bit);
    const bool robots = m_Shown->m_PlayRobotIfOpponentsDefault;
    const DWORD blind = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, game);
    if (ticked || robots) {
        for (int r = 0; r < m_Variant.rows; ++r) ScoresOf(side)[r][game] = 0;
        for (int p = 0; p < Positions(); ++p) {
            DWORD& flags = f.SlotFlags(side, p);
            if (ticked && robots) {
                flags |= blind;
                continue;
            }
            // Without robots a defaulted game is bowled by nobody; and robot scores taken off again
            // must not stay in the match as if bowled.
            flags &= ~blind;
            f.m_Score[game][side][p] = 0;
            f.m_Handicap[game][side][p] = 0;
        }
    }
    UpdateData(false);
    Recalculate();
}

void CDlg_Get_Score::OnPlayed(int side) {
    if (!m_Shown || !m_pFixture) return;
    UpdateData(true);
    CFixture& f = *m_pFixture;
    BYTE& played = side == kA ? f.m_PlayedA : f.m_PlayedB;
    BOOL& shown = side == kA ? m_PlayedA : m_PlayedB;
    if (played) {
        played = 0;
        shown = FALSE;
        SetItemText(IdsOf(side).dateLine, QStringLiteral(" "));
    } else {
        const bool yes = f.AllScoresEntered(side == kA) || MessageBox(kZeroScore, MB_YESNO) == IDYES;
        played = yes ? 1 : 0;
        shown = yes ? TRUE : FALSE;
    }
    RefreshTotals();
}

void CDlg_Get_Score::OnChangeDatePlayed(int side) {
    if (!m_Shown || !m_pFixture) return;
    CFixture& f = *m_pFixture;
    CTime& date = side == kA ? f.m_DatePlayedA : f.m_DatePlayedB;
    CDlg_Change_Date_Played dlg;
    // A side not yet dated opens on the day the match was due, or on today.
    dlg.m_DatePlayed = date.GetTime() != 0 ? date : f.m_DateDue.GetTime() != 0 ? f.m_DateDue : CTime::GetCurrentTime();
    if (dlg.DoModal() != IDOK) return;
    date = dlg.m_DatePlayed;
    (side == kA ? m_AsOfDateA : m_AsOfDateB) = dlg.m_DatePlayed;
    if (dlg.m_BothTeams) {
        f.m_DatePlayedA = f.m_DatePlayedB = dlg.m_DatePlayed;
        m_AsOfDateA = m_AsOfDateB = dlg.m_DatePlayed;
    }
    // One date for both sides: the standings are worked out once, as of it; two dates are worked out
    // side by side by the cell recalculation.
    if (m_HandicapMatch && m_AsOfDateA == m_AsOfDateB && m_AsOfDateA.GetTime() != 0) {
        RecomputeAt(m_AsOfDateA, true, true);
    }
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
    if (!m_Shown || !m_pFixture || !m_Random) return;
    CFixture& f = *m_pFixture;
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
                f.m_Score[g][side][r] = static_cast<WORD>(kept);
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

// ---------------------------------------------------------------------------------------------
// Closing

QString CDlg_Get_Score::IncompleteTeamMessage() const {
    for (int side : {kA, kB}) {
        for (int r = 0; r < Positions(); ++r) {
            if (m_Shown->FindPlayer(m_pFixture->PlayerId(0, side, r))) continue;
            const CTeam* team = TeamOf(side);
            return QStringLiteral("%1 : %2").arg(team ? team->m_Name : QString(), kIncompleteTeam);
        }
    }
    return QString();
}

void CDlg_Get_Score::OnOK() {
    if (!m_Shown || !m_pFixture) return;
    UpdateData(true);
    const QString incomplete = IncompleteTeamMessage();
    if (!incomplete.isEmpty()) {
        MessageBox(incomplete, MB_OK);
        return;
    }
    if (m_pFixture->HasDuplicatePlayer()) {
        MessageBox(kDuplicatePlayer, MB_OK);
        return;
    }
    if (m_pFixture->CheckBlindLimits(AskToChangeBlindBowler)) return;
    if (!UpdateData(true)) return;
    CommitResults();
    EndDialog(IDOK);
}

void CDlg_Get_Score::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDlg_Get_Score::CommitResults() {
    CFixture& f = *m_pFixture;
    f.m_Played = f.m_PlayedA && f.m_PlayedB ? TRUE : FALSE;
    f.m_DatePlayed = f.m_Played ? std::min(f.m_DatePlayedA, f.m_DatePlayedB) : f.m_DateDue;
    for (int i = 0; i < Positions(); ++i) {
        if (f.m_PlayedA) f.m_PlayerDateA[i] = f.m_DatePlayedA;
        if (f.m_PlayedB) f.m_PlayerDateB[i] = f.m_DatePlayedB;
    }
}
