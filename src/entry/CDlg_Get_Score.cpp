/*
 * Runs the score sheet of one match: what the user enters goes into the match through m_Match, and
 * the figures are then shown again from the match. A score is committed when its cell loses the
 * focus, in OnScoreKillFocus, which ends in RefreshTotals. Changes of bowler, defaulted game or
 * date go through Recalculate, which settles the cells before the totals. The score, name and flag
 * members are the sheet's own copies and reach the screen at the next UpdateData(false). OnOK
 * checks the line-ups and the scores before it has the results written.
 */
#include "entry/CDlg_Get_Score.h"

#include <algorithm>

#include "entry/BlindGameQuestion.h"
#include "entry/CDlg_Change_Date_Played.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "platform/DataExchange.h"
#include "shown/ShownLeague.h"

using namespace ScoreSheet;

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
const QString kDatePlayedFormat = QStringLiteral("%d %b %y %I:%M%p");
const QString kDuplicatePlayer = QStringLiteral("A player cannot play twice in the same match");
const QString kIncompleteTeam = QStringLiteral("Incomplete Team");
const QString kZeroScore = QStringLiteral("One or more games has a zero score. Select YES if that really is the case.");

}  // namespace

CDlg_Get_Score::CDlg_Get_Score(ScoreSheetVariant variant, DocumentFlows& flows)
    : Dialog(ScoreSheet::Template(variant.rows)), m_Flows(flows), m_Variant(variant) {
    // The row count indexes the control id tables here and in every later loop, so it is held to 1
    // to kMaxRows before the first use in this body.
    m_Variant.rows = std::clamp(m_Variant.rows, 1, kMaxRows);
    for (int side : {kA, kB}) {
        for (int r = 0; r < m_Variant.rows; ++r) {
            for (int g = 0; g < kGames; ++g) {
                const int id = IdsOf(side).cell[r][g];
                // Each handler captures its side, row and game by value, because the loop
                // variables are gone by the time an event arrives.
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
    // Takes the smallest of the match's team size, the league's and the sheet's rows, but at least
    // 1: a match of 5 in a league of 4 on a three-row sheet gives 3. Without a match the answer is
    // 1.
    int positions = m_pFixture ? m_pFixture->m_PlayersPerTeam : 0;
    if (m_Shown) positions = std::min<int>(positions, m_Shown->m_PlayersPerTeam);
    return std::clamp(positions, 1, m_Variant.rows);
}

int CDlg_Get_Score::LeagueGames() const {
    // Without a league the sheet assumes all its games. A league value outside the sheet's columns
    // is pulled back to the nearest one.
    return std::clamp<int>(m_Shown ? m_Shown->m_GamesPerMatch : kGames, 1, kGames);
}

CTeam* CDlg_Get_Score::TeamOf(int side) const {
    // Callers must allow for null, which also comes back when the league does not find the team.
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
    // Read once for the whole pass, so every cell is checked against the same upper limit, which
    // depends on the league's rules.
    const unsigned maxScore = MaxScore();
    for (int side : {kA, kB}) {
        Scores& scores = ScoresOf(side);
        for (int r = 0; r < m_Variant.rows; ++r) {
            // Each cell is exchanged with the range 0 to maxScore; a number outside it is refused,
            // and the exchange then remembers that cell's id.
            for (int g = 0; g < kGames; ++g) dx.Text(IdsOf(side).cell[r][g], scores[r][g], 0, maxScore);
        }
    }
    for (int g = 0; g < kGames; ++g) dx.Check(kSideA.defaulted[g], m_DefaultedA[g]);
    for (int g = 0; g < kGames; ++g) dx.Check(kSideB.defaulted[g], m_DefaultedB[g]);
    for (int r = 0; r < m_Variant.rows; ++r) dx.ComboText(kSideA.combo[r], m_NameA[r]);
    for (int r = 0; r < m_Variant.rows; ++r) dx.ComboText(kSideB.combo[r], m_NameB[r]);
}

// ---------------------------------------------------------------------------------------------
// Cell recalculation

void CDlg_Get_Score::RecalcCells() {
    if (!m_Match) return;
    // The recalculated blind scores go into the members only; RefreshTotals has to follow to bring
    // them to the screen.
    ShowCells(m_Match->WriteCells());
}

void CDlg_Get_Score::ShowCells(const MatchFigures& figures) {
    m_Figures = figures;
    for (int side : {kA, kB}) {
        for (int r = 0; r < m_Variant.rows; ++r) {
            for (int g = 0; g < kGames; ++g) {
                const MatchCell& cell = figures.cells[side][r][g];
                // An undecided cell keeps both its score and its enabled state.
                if (!cell.decided) continue;
                // Only a blind's score is replaced by the calculated one; a bowler's cell keeps
                // what was typed.
                if (cell.blind) ScoresOf(side)[r][g] = cell.score;
                EnableItem(IdsOf(side).cell[r][g], cell.takesScore);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Totals, dates played and points

void CDlg_Get_Score::RefreshTotals() {
    if (!m_Shown || !m_pFixture || !m_Match) return;
    CFixture& f = *m_pFixture;
    // Runs before everything else because it can mark a side as played, and both the date lines
    // and the points depend on that.
    AutoPlayed(kA);
    AutoPlayed(kB);
    ShowDatePlayed(kA);
    ShowDatePlayed(kB);
    // Points appear once both sides have played; until then the point fields are not touched.
    const bool bothPlayed = f.m_PlayedA && f.m_PlayedB;
    // Each call also shows the cells as derived for its competition. Where both run, scratch comes
    // second, so its cells are the ones left in m_Figures and on the sheet.
    if (m_HandicapMatch && bothPlayed) ShowPoints(Competition::Handicap);
    if (m_ScratchMatch && bothPlayed) ShowPoints(Competition::Scratch);
    // Has to come before ShowTeamRows, which reads the stored team handicaps.
    m_Match->WriteTeamHandicaps();
    for (int side : {kA, kB}) {
        ShowRowFigures(side);
        ShowTeamRows(side);
    }
    // Everything above that changed members, such as blind scores and the Played ticks, becomes
    // visible here.
    UpdateData(false);
}

void CDlg_Get_Score::AutoPlayed(int side) {
    const CFixture& f = *m_pFixture;
    BOOL& complete = side == kA ? m_ScoresCompleteA : m_ScoresCompleteB;
    // Once only while the sheet is open: a side the user has cleared again stays cleared.
    if (complete || f.HasBowled(side) || !f.AllScoresEntered(side == kA)) return;
    m_Match->WritePlayed(side, true);
    (side == kA ? m_PlayedA : m_PlayedB) = TRUE;
    complete = TRUE;
}

void CDlg_Get_Score::ShowDatePlayed(int side) {
    // A side that has not played keeps whatever its line shows, which is why OnPlayed blanks the
    // line itself when it clears the mark.
    if (!m_pFixture->HasBowled(side)) return;
    const CTime& date = side == kA ? m_pFixture->m_DatePlayedA : m_pFixture->m_DatePlayedB;
    SetItemText(IdsOf(side).dateLine, date.Format(kDatePlayedFormat));
}

void CDlg_Get_Score::ShowPoints(Competition competition) {
    // The cells are derived in the competition whose points follow, so the sheet shows what the
    // evaluation will give; the competition shown is not the sheet's to change.
    const MatchFigures figures = m_Match->WritePoints(competition);
    ShowCells(figures);
    const bool handicap = IsHandicap(competition);
    for (int side : {kA, kB}) {
        const int points = figures.points[static_cast<std::size_t>(side)];
        m_Text = handicap ? m_PointsItem.FormatHandicapPoints(points) : m_PointsItem.FormatScratchPoints(points);
        SetItemText(handicap ? IdsOf(side).hcpPoints : IdsOf(side).scrPoints, m_Text);
    }
}

void CDlg_Get_Score::ShowRowFigures(int side) {
    const CFixture& f = *m_pFixture;
    const SideIds& ids = IdsOf(side);
    // Uses the match's own number of games, not the league's, and allows 0, in which case the
    // series is 0.
    const int fixtureGames = std::clamp<int>(f.m_GamesPerMatch, 0, kGames);
    for (int r = 0; r < m_Variant.rows; ++r) {
        // A row out of use or without a bowler gets empty texts, not zeros, so figures of a bowler
        // shown there before do not linger.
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
        // Games of 150, 160 and 170 with 20 pins each show 540. Under a team handicap the row
        // shows the plain 480, because the pins belong to the team and appear in the team rows.
        if (m_HandicapMatch) SetItemInt(ids.handicapSeries[r], series + (m_Shown->m_TeamHandicap ? 0 : handicaps));
        // This column shows the first game's handicap alone, while the handicap series above adds
        // up the handicap of each game.
        SetItemInt(ids.handicap[r], f.m_Handicap[0][side][r]);
    }
}

void CDlg_Get_Score::ShowTeamRows(int side) {
    const CFixture& f = *m_pFixture;
    const SideIds& ids = IdsOf(side);
    int scratchTotal = 0;
    int handicapTotal = 0;
    int withHcpTotal = 0;
    // Covers every column of the sheet. With individual handicaps, a game past the league's number
    // gets a handicap of 0.
    for (int g = 0; g < kGames; ++g) {
        const int scratch = f.GameTotal(side, g, FALSE);
        const int withHcp = f.GameTotal(side, g, TRUE);
        int handicap = 0;
        // A team handicap is one stored figure per game. Otherwise the row is the sum of the
        // counting positions: 20, 15 and 10 give 35 when the third does not count.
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
        // The total with handicap comes from the match itself and is not worked out as scratch
        // plus the handicap row.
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
    // "200" gives 200, while "2a" gives 20 + 49 = 69, as "a" lies 49 places after "0". An empty
    // cell gives 0. The caller passes at most four characters, which keeps the value within an
    // int.
    for (QChar c : m_CellText) value = value * 10 + (c.unicode() - u'0');
    const int threshold = m_Shown && m_Shown->m_FivePinRules ? kAutoTabThresholdFivePin : kAutoTabThreshold;
    return value > threshold;
}

void CDlg_Get_Score::OnScoreChange(int side, int row, int game) {
    // This is the setting OnAutoTab stores; while it is off, typing does not move the focus.
    if (!m_Shown || !m_Shown->m_OptionFlagBit25) return;
    m_CellText = ItemText(IdsOf(side).cell[row][game]).left(4);
    // Moving on makes the cell lose the focus, which commits it.
    if (IsScoreTyped()) NextDlgCtrl();
}

void CDlg_Get_Score::OnScoreKillFocus(int side, int row, int game) {
    if (!m_Match) return;
    // The exchange is run directly and not through UpdateData, because the id of the refused cell
    // is needed afterwards and not just success or failure.
    DataExchange dx(*this, true);
    DoDataExchange(dx);
    const bool taken = !dx.Failed();
    // A refused score stays in its cell, with its message, for the user to put right, but the match keeps
    // what the cell held before: no total, on the sheet or stored, counts a value that was refused.
    if (dx.RefusedId() != IdsOf(side).cell[row][game]) m_Match->WriteScore(side, row, game, ScoresOf(side)[row][game]);
    RefreshTotals();
    // The totals show every cell afresh, which leaves a cell's caret at its start: the refused cell, which
    // kept the focus, is selected whole again, so the score typed next replaces it ("2", not "2350").
    if (!taken) {
        if (const int refused = FocusedId()) GoToField(refused);
    }
}

void CDlg_Get_Score::OnScoreSetFocus(int id) {
    // Whatever is typed into a cell reached by Tab or a click replaces its score.
    Item(id).SetEditSel(0, -1);
}

void CDlg_Get_Score::OnAutoTab() {
    UpdateData(true);
    // The choice is kept in the league, where OnScoreChange looks it up at each keystroke.
    if (m_Shown) m_Shown->m_OptionFlagBit25 = m_AutoTab;
}

// ---------------------------------------------------------------------------------------------
// Line-ups, flags, dates and the match buttons

void CDlg_Get_Score::Recalculate() {
    // The order matters: the cells settle blind scores and which cells take one, and the totals
    // that follow must be drawn from that state.
    RecalcCells();
    RefreshTotals();
}

void CDlg_Get_Score::OnPlayerSelChange(int side, int row) {
    // A name picked in a row beyond the positions in use does not change the match.
    if (!m_Match || row >= Positions()) return;
    DlgItem combo = Item(IdsOf(side).combo[row]);
    const int selected = combo.GetCurSel();
    // The bowler comes from the pointer stored with the entry and not from its text, so two
    // players of the same name stay distinct.
    CPlayer* player = selected >= 0 ? combo.GetItemDataPtr<CPlayer>(selected) : nullptr;
    if (!player) return;
    m_Match->WriteBowler(side, row, player);
    ShowRowBowlers(side, row);
    Recalculate();
}

void CDlg_Get_Score::OnDefaulted(int side, int game) {
    if (!m_Match) return;
    // A refused cell has had its message; the box is handled all the same.
    UpdateData(true);
    const BOOL ticked = (side == kA ? m_DefaultedA : m_DefaultedB)[game];
    // When the match reports true, the sheet's copies of that game are set to 0 for the whole
    // side, so the UpdateData below shows zeros and not the old scores.
    if (m_Match->WriteDefaulted(side, game, ticked != FALSE)) {
        for (int r = 0; r < m_Variant.rows; ++r) ScoresOf(side)[r][game] = 0;
    }
    UpdateData(false);
    Recalculate();
}

void CDlg_Get_Score::OnPlayed(int side) {
    if (!m_Match) return;
    UpdateData(true);
    const CFixture& f = *m_pFixture;
    BOOL& shown = side == kA ? m_PlayedA : m_PlayedB;
    // The match's state decides the direction, not the tick just read: a side marked as played is
    // cleared, any other is marked.
    if (f.HasBowled(side)) {
        m_Match->WritePlayed(side, false);
        shown = FALSE;
        SetItemText(IdsOf(side).dateLine, QStringLiteral(" "));
    } else {
        // The question comes up only if the match does not have all scores of that side. Answering
        // No writes the side as not played and takes back the tick the click has made.
        const bool yes = f.AllScoresEntered(side == kA) || MessageBox(kZeroScore, MB_YESNO) == IDYES;
        m_Match->WritePlayed(side, yes);
        shown = yes ? TRUE : FALSE;
    }
    RefreshTotals();
}

void CDlg_Get_Score::OnChangeDatePlayed(int side) {
    if (!m_Shown || !m_pFixture || !m_Match) return;
    const CFixture& f = *m_pFixture;
    const CTime& date = side == kA ? f.m_DatePlayedA : f.m_DatePlayedB;
    CDlg_Change_Date_Played dlg;
    // A side not yet dated opens on the day the match was due, or on today.
    dlg.m_DatePlayed = date.GetTime() != 0 ? date : f.m_DateDue.GetTime() != 0 ? f.m_DateDue : CTime::GetCurrentTime();
    if (dlg.DoModal() != IDOK) return;
    // The dialog's choice decides whether the date goes to this side alone or to both.
    m_Match->WriteDatePlayed(side, dlg.m_DatePlayed, dlg.m_BothTeams != FALSE);
    Recalculate();
}

// ---------------------------------------------------------------------------------------------
// Closing

QString CDlg_Get_Score::IncompleteTeamMessage() const {
    for (int side : {kA, kB}) {
        for (int r = 0; r < Positions(); ++r) {
            // Side A is searched first and from the first position up, so the message names the
            // first team with a gap. An empty result means both line-ups are complete, which is
            // how OnOK reads it.
            if (m_Shown->FindPlayer(m_pFixture->PlayerId(0, side, r))) continue;
            const CTeam* team = TeamOf(side);
            return QStringLiteral("%1 : %2").arg(team ? team->m_Name : QString(), kIncompleteTeam);
        }
    }
    return QString();
}

void CDlg_Get_Score::OnOK() {
    if (!m_Match) return;
    // The outcome is ignored at this point, so line-up problems are reported even while a cell
    // holds a refused score.
    UpdateData(true);
    const QString incomplete = IncompleteTeamMessage();
    if (!incomplete.isEmpty()) {
        MessageBox(incomplete, MB_OK);
        return;
    }
    // Comes after the check for gaps, so by now every position in use holds a known player.
    if (m_pFixture->HasDuplicatePlayer()) {
        MessageBox(kDuplicatePlayer, MB_OK);
        return;
    }
    // A true result keeps the sheet open with nothing finished, so the user can still change the
    // bowlers.
    if (m_pFixture->CheckBlindLimits(AskToChangeBlindBowler)) return;
    // Here a refused score does stop the closing, and the results below are written only from a
    // sheet that was read in full.
    if (!UpdateData(true)) return;
    m_Match->WriteResults();
    EndDialog(IDOK);
}

void CDlg_Get_Score::OnCancel() {
    EndDialog(IDCANCEL);
}
