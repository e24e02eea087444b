#pragma once

#include <QString>
#include <array>
#include <memory>

#include "entry/EnteredMatch.h"
#include "entry/MatchFigures.h"
#include "entry/ScoreRandom.h"
#include "entry/ScoreSheetTemplate.h"
#include "league/Competition.h"
#include "platform/CTime.h"
#include "platform/Dialog.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"

class CFixture;
class DocumentFlows;
class ShownLeague;
class CTeam;

// What sets one score sheet apart from the others: its bowlers a side and the one rule that depends on
// them (a single bowler's line-up is never taken from the round before).
struct ScoreSheetVariant {
    int rows = ScoreSheet::kMaxRows;
    bool takesLastRoundOrder = true;
};

// The score sheet of one match ("Score"): one row per bowler of each side, a cell per game, each row's
// handicap and series, each side's team rows, dates played and match points. It edits the fixture in
// place: a score goes into the fixture when its cell loses the focus, and the totals follow at once.
// The runner makes it with the document's flows, sets m_Shown and m_pFixture, runs it, and puts its snapshot of the
// fixture back on Cancel (CQuorvelDoc::RunScoreEntry1 to RunScoreEntry5).
class CDlg_Get_Score : public Dialog {
public:
    static constexpr int kMaxRows = ScoreSheet::kMaxRows;
    static constexpr int kGames = ScoreSheet::kGames;
    // Auto Tab moves on once the typed digits pass these.
    static constexpr int kAutoTabThreshold = 30;
    static constexpr int kAutoTabThresholdFivePin = 45;
    static constexpr unsigned kMaxScore = 300;
    static constexpr unsigned kMaxScoreFivePin = 450;

    // The document's flows: adding a bowler from the player database, the end of a change.
    CDlg_Get_Score(ScoreSheetVariant variant, DocumentFlows& flows);

    int Rows() const { return m_Variant.rows; }

    // ---- Members ----
    ShownLeague* m_Shown = nullptr;
    DocumentFlows& m_Flows;
    CFixture* m_pFixture = nullptr;
    CRepItem m_PointsItem;  // formats the points texts; given the document at opening
    QString m_Text;         // the round line at opening, then the points texts
    QString m_CellText;     // the first characters of the cell being typed, for Auto Tab
    BOOL m_ScoresCompleteA = FALSE;
    BOOL m_ScoresCompleteB = FALSE;
    BOOL m_HandicapMatch = FALSE;
    BOOL m_ScratchMatch = FALSE;
    // The figures the sheet shows.
    MatchFigures m_Figures;
    BOOL m_AutoTab = FALSE;
    BOOL m_PlayedA = FALSE;
    BOOL m_PlayedB = FALSE;
    std::array<std::array<unsigned, kGames>, kMaxRows> m_ScoreA{};  // [row][game]
    std::array<std::array<unsigned, kGames>, kMaxRows> m_ScoreB{};
    std::array<BOOL, kGames> m_DefaultedA{};
    std::array<BOOL, kGames> m_DefaultedB{};
    // Each row's text: its game-1 bowler, then whoever else bowled one of its games (RowBowlersText).
    std::array<QString, kMaxRows> m_NameA;
    std::array<QString, kMaxRows> m_NameB;
    // Where "Random" draws from; tests put their own here.
    RandomSource m_Random = DefaultRandomSource();

    // ---- Operations ----
    // The match as the sheet enters it: the sheet's edits go into the fixture through it, and it works out
    // what follows from them as of the dates the sides bowled. Made at opening.
    EnteredMatch& Match() { return *m_Match; }
    // Brings every cell in line with the line-ups and flags: blind and vacancy scores and handicaps,
    // the handicaps of the other cells, the match's blind games on both teams, and which cells take a
    // score.
    void RecalcCells();
    // Played marks, dates played, match points, row figures and team rows, then every member shown.
    void RefreshTotals();
    // Fits the game columns to the league's games per match.
    void ShowGameColumns();
    // Whether the text being typed (m_CellText) reads as a finished score.
    bool IsScoreTyped() const;

    // The cell handlers, for side (0 A, 1 B), row and game from 0.
    void OnScoreChange(int side, int row, int game);
    void OnScoreKillFocus(int side, int row, int game);
    void OnScoreSetFocus(int id);
    void OnAutoTab();

    // Line-up, flag, date and match handlers; side 0 A, 1 B, row and game from 0.
    void OnPlayerSelChange(int side, int row);
    void OnSubs(int side);
    void OnBlinds(int side);
    void OnDefaulted(int side, int game);
    void OnPlayed(int side);
    void OnChangeDatePlayed(int side);
    void OnNewPlayer();
    void OnRandom();
    // The match buttons that open a window of their own and leave the sheet as it was.
    void OnExclude(int side);
    void OnAwards();
    void OnPoints();
    // Runs the substitutes of one position and, when confirmed, writes them into the match and shows
    // the position's bowler and scores; false when cancelled. The chooser calls it per position.
    bool EditSubstitutes(int side, int row);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    using Scores = std::array<std::array<unsigned, kGames>, kMaxRows>;

    // Positions of the match the sheet shows: the fixture's, within the sheet's rows.
    int Positions() const;
    // Games per match of the league, 1 to 4.
    int LeagueGames() const;
    Scores& ScoresOf(int side) { return side == 0 ? m_ScoreA : m_ScoreB; }
    CTeam* TeamOf(int side) const;
    unsigned MaxScore() const;

    void SetTexts();
    void FillCombos(int side);
    // A row's list: the team's members, and the position's bowlers chosen, named as the row text says.
    void ShowRowBowlers(int side, int row);
    void DecideCompetitions();
    void HideHandicapControls();
    void TakeFixture();
    void DisableRowsOutOfUse();
    // Shows the figures' cells and keeps the figures as the ones shown.
    void ShowCells(const MatchFigures& figures);
    // Works out and shows the match's points in one competition, the cells derived in it.
    void ShowPoints(Competition competition);
    void AutoPlayed(int side);
    void ShowDatePlayed(int side);
    void ShowRowFigures(int side);
    void ShowTeamRows(int side);
    // The whole sheet as the match now stands: cells, then totals.
    void Recalculate();
    // Shows the bowlers and scores the match holds for one position after its substitutes changed.
    void ShowPosition(int side, int row);
    // The message naming a side whose line-up holds a bowler the league does not know; empty when none.
    QString IncompleteTeamMessage() const;

    ScoreSheetVariant m_Variant;
    std::unique_ptr<EnteredMatch> m_Match;
};

class CDlg_Get_Score1 : public CDlg_Get_Score {
public:
    explicit CDlg_Get_Score1(DocumentFlows& flows) : CDlg_Get_Score({1, false}, flows) {}
};

class CDlg_Get_Score2 : public CDlg_Get_Score {
public:
    explicit CDlg_Get_Score2(DocumentFlows& flows) : CDlg_Get_Score({2, true}, flows) {}
};

class CDlg_Get_Score3 : public CDlg_Get_Score {
public:
    explicit CDlg_Get_Score3(DocumentFlows& flows) : CDlg_Get_Score({3, true}, flows) {}
};

class CDlg_Get_Score4 : public CDlg_Get_Score {
public:
    explicit CDlg_Get_Score4(DocumentFlows& flows) : CDlg_Get_Score({4, true}, flows) {}
};

class CDlg_Get_Score5 : public CDlg_Get_Score {
public:
    explicit CDlg_Get_Score5(DocumentFlows& flows) : CDlg_Get_Score({5, true}, flows) {}
};
