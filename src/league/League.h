#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "league/DocModes.h"
#include "league/EvaluationState.h"
#include "league/LeagueRecords.h"
#include "league/LeagueSettings.h"
#include "league/Schedule.h"
#include "league/StoredLayouts.h"
#include "platform/CTime.h"
#include "platform/Types.h"

class StandingsPass;
struct RecentScoresQuery;

// The whole stored league: its settings, records and report layouts, with its modes and the evaluation's
// work values, and what works on them alone (the evaluation, the schedule, the round edits, the CSV
// texts). Nothing here asks the user or touches a file, and nothing knows what is shown: a record or a
// dialog that edits the league holds a League*. It can be read and written without a document
// (league/LeagueFile.h).
class League : public LeagueSettings,
               public LeagueRecords,
               public StoredLayouts,
               public DocModes,
               public EvaluationState {
public:
    League() = default;
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    // Stored data changed: the document that holds the league marks itself modified (a league on its own
    // has nobody to tell). Records and dialogs call it after each change they make.
    void MarkModified() {
        if (m_OnModified) m_OnModified();
    }
    // Who is told by MarkModified; the document sets itself.
    void SetModifiedHook(std::function<void()> hook) { m_OnModified = std::move(hook); }

    // The league has fixtures and every team it is set up for, BYE teams included.
    BOOL IsLeagueReady() const;

    // ---- Handicaps and absent slots (evaluation/Handicaps.cpp, evaluation/AbsentSlots.cpp) ----
    // The handicap of a bowler of that status from his pins over `games`, the games it is for.
    int ComputeHandicap(WORD pins, WORD games, WORD status) const;
    // The handicap an average gives a bowler of that status who has bowled `games` games.
    int ComputeHandicapFromAverage(double average, WORD status, WORD games) const;
    // Bowlers of the side with no established average get the average and handicap of their games in
    // this match, written to them and to the match's cells.
    void CalcNewBowlerHandicapsA(CFixture* fixture);
    void CalcNewBowlerHandicapsB(CFixture* fixture);
    // The score, handicap and average cell of a blind or vacancy slot game (side 0 A, 1 B; position and
    // game from 0). A non-zero `asDefaultRobot` scores the slot as the league's default robot.
    int AbsentSlotScore(const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot);
    int AbsentSlotHandicap(const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot);
    int AbsentSlotAverage(const CFixture* fixture, int side, int position, int game, BYTE asDefaultRobot);

    // ---- Player season statistics (evaluation/SeasonStatistics.cpp) ----
    // Add the games of each counted side not yet added to its bowlers' figures of one competition.
    void AccumulatePlayerStatsHcap(CFixture* fixture);
    void AccumulatePlayerStatsScratch(CFixture* fixture);
    // Add one side's substitute games to the substitutes' own figures.
    void AccumulateSubstituteStatsHcapA(CFixture* fixture);
    void AccumulateSubstituteStatsHcapB(CFixture* fixture);
    void AccumulateSubstituteStatsScratchA(CFixture* fixture);
    void AccumulateSubstituteStatsScratchB(CFixture* fixture);

    // ---- Match points (evaluation/MatchPoints.cpp, IndividualPoints.cpp, BonusPoints.cpp) ----
    // One side's points of a match: games 1-4, then the series.
    using MatchPointRow = std::array<int, 5>;
    // Points of one match in the competition being evaluated, once per pass (the done flag); `pass` is
    // the standings pass that takes the match, none for a match taken on its own.
    void ComputeMatchPoints(CFixture* fixture, StandingsPass* pass = nullptr);
    // The most points one side can win in a match, in half points.
    int GetMaxMatchPointsHcap() const;
    int GetMaxMatchPointsScratch() const;
    // Individual duels; adds to the accumulators of the competition being evaluated only.
    void CalcIndividualPoints(CFixture* fixture, MatchPointRow& scratchA, MatchPointRow& scratchB, MatchPointRow& hcpA,
                              MatchPointRow& hcpB);
    // Half points of the range, over-average and equals-average bonus rules.
    void CalcBonusPoints(CFixture* fixture, int& bonusA, int& bonusB);
    // The winning-all-points rules, into the bonus of the competition being evaluated.
    void CalcAllPointsBonus(CFixture* fixture, const MatchPointRow& pointsA, const MatchPointRow& pointsB);
    int GetMaxBonusPointsHcap() const;
    int GetMaxBonusPointsScratch() const;

    // ---- Evaluation driver (evaluation/Evaluate.cpp) ----
    // The whole league from the stored results: season reset, division tables, the standings pass and
    // order of each competition the league runs, awards and average busters. Keeps m_HandicapCompetition.
    void Evaluate();
    // Every bowler back to his entering average, every team back to nothing.
    void ResetSeasonStatistics();
    // The standings of the current competition as they stood just before `cutoff`, for score entry.
    void RecalculateAsOfDate(CTime cutoff);
    // Juniors that are neither robots nor resigned get the first category that fits their age.
    void AssignJuniorCategories();
    void UpdateSplitSeasonState();
    void CountFixturesPerRound();
    // The due date of the round's first fixture; beyond the schedule, the last fixture's plus 100 days.
    void GetRoundDate(WORD round, CTime& date) const;

    // ---- Standings pass (evaluation/Standings.cpp, evaluation/SideProcessing.cpp) ----
    // Replays rounds 1 to lastRound of the current competition in the order the sides were bowled.
    void ComputeStandings(int lastRound);
    // The sides not yet counted that bowled before windowEnd, by date played; returns how many.
    int CollectPlayedFixturesA(std::vector<CFixture*>& list, CTime windowEnd);
    int CollectPlayedFixturesB(std::vector<CFixture*>& list, CTime windowEnd);
    // Takes one side into the pass (once; not when it has not bowled or bowled at or after the cut-off);
    // `pass` is the standings pass that takes it, none for a side taken on its own.
    void ProcessFixtureSideA(CFixture* fixture, StandingsPass* pass = nullptr);
    void ProcessFixtureSideB(CFixture* fixture, StandingsPass* pass = nullptr);
    // The current competition's team figures (and, when the league says so, highs) start again.
    void ResetSplitTotals(int unused);
    // Completes one side's cells and adds the side to the team figures of one competition.
    void ProcessSideAHcap(CFixture* fixture, StandingsPass* pass = nullptr);
    void ProcessSideBHcap(CFixture* fixture, StandingsPass* pass = nullptr);
    void ProcessSideAScratch(CFixture* fixture, StandingsPass* pass = nullptr);
    void ProcessSideBScratch(CFixture* fixture, StandingsPass* pass = nullptr);
    // ---- Standings order and pyramid points (evaluation/StandingsOrder.cpp, evaluation/PyramidPoints.cpp) ----
    // Standings positions of every team by the three rules of one competition (m_OrderA, m_OrderB).
    void OrderStandingsHcap();
    void OrderStandingsScratch();
    // Report positions by the points of both competitions. `basis` is the custom standings item's basis
    // word, whose CombinedSource bits choose the points; none for the plain standings item, which adds
    // the points won of both competitions.
    void OrderStandingsCombined(std::optional<WORD> basis);
    // Report positions by the pyramid points of one competition.
    void OrderPyramidStandingsScratch();
    void OrderPyramidStandingsHcap();
    // The pyramid points of the competition being evaluated, rounds 1 to lastRound.
    void ComputePyramidPoints(int lastRound);

    // ---- Awards (evaluation/Awards.cpp, evaluation/AwardPositions.cpp) ----
    // Rebuilds every evaluated award of rounds 1 to lastRound; manual awards stay.
    void EvaluateAwards(int lastRound);
    // Takes the award into m_AwardResults (or the work list) in its order; among equals the newest first.
    CAwardData* InsertAwardData(std::unique_ptr<CAwardData> award);
    CAwardData* InsertAwardDataWork(std::unique_ptr<CAwardData> award);
    // High game and series prize positions of players and teams, under the multiple-prize rules.
    void ComputeAwardPositions();
    void ComputeAverageBusterPoints();
    // The number of current-round places handed out; 100 when the 101st was.
    int RankAverageBuster();
    // Steps of ComputeAwardPositions: `list` is an AwardList, `group` an AwardGroup, `category` 0 to 3.
    void RankAwardList(int list, int category);
    void DeriveGroupPositions(int list, int category);
    void RankTeamAwardList(int list, BYTE rule);
    void ApplyPrizeRule(int list, int category);
    void ApplyPrizeRuleAllCategories(int list);
    void MoveToListEnd(CPlayer* player, int list, int group, int category);
    // Players who are neither robots nor resigned, by group and average category (m_CategoryCounts).
    void CountPlayersByCategory();

    // ---- Rankings for reports (evaluation/Rankings.cpp, evaluation/RecentScores.cpp) ----
    // Each hands out positions (m_RankPosition) and returns how many of them a report may list.
    int RankPlayersByName();
    int RankPlayersByHighSeriesScratch(int count);
    int RankPlayersByHighSeriesHcap(int count);
    int RankPlayersByHighGameScratch(int count);
    int RankPlayersByHighGameHcap(int count);
    int RankPlayersByMostImproved(int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByAwardCount(WORD awardId, WORD groupMask, int count);
    int RankPlayersByGamesOverAverage(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByWinsScratch(int count, WORD groupMask, int minGames, BYTE category, BOOL percentage);
    int RankPlayersByWinsHcap(int count, WORD groupMask, int minGames, BYTE category, BOOL percentage);
    int RankPlayersByAverage(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByAverageGain(BOOL hcp, int count);
    int RankPlayersByHighGame1(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByHighGame2(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByHighGame3(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int RankPlayersByHighGame4(BOOL hcp, int count, WORD groupMask, int minGames, BYTE category);
    int CountActivePlayers() const;
    // The player holding a prize position; `group` is a PlayerStatus group mask (4, 2, 1, 7) or 255 for
    // everyone, any other value looks at the plain positions. Resigned players are never returned.
    CPlayer* FindPlayerAtSeriesScratchPosition(int position, int group, int category) const;
    CPlayer* FindPlayerAtSeriesHcapPosition(int position, int group, int category) const;
    CPlayer* FindPlayerAtGameScratchPosition(int position, int group, int category) const;
    CPlayer* FindPlayerAtGameHcapPosition(int position, int group, int category) const;
    // Report positions of every team (m_ReportPosition); the averages are kept in m_AverageH, m_AverageS.
    void RankTeamsByHcapAverage();
    void RankTeamsByScratchAverage();
    void RankTeamsByScratchPinfall();
    void RankTeamsByHcapPinfall();
    // Deals the floating substitutes over the first n + 1 of the three pseudo teams.
    void BuildFloatingSubsTeams(int n);
    // The players without a team in m_pFloatingSubsTeam; returns how many there are.
    int BuildFloatingSubsTeam();
    // The current round counted from the start of the current split.
    int GetRoundInSplit() const;
    // The best recent scores, one line per player or team: ids and values get query.m_Lines entries.
    void CollectRecentPlayerScores(const RecentScoresQuery& query, std::vector<WORD>& ids, std::vector<int>& values,
                                   BYTE category) const;
    void CollectRecentTeamScores(const RecentScoresQuery& query, std::vector<WORD>& ids,
                                 std::vector<int>& values) const;
    double GetLeagueGameAverageToDate(const CTime& date) const;
    double GetRoundGameAverage(int round) const;

    // ---- Round edits (league/RoundEdits.cpp) ----
    // A side marked played, a score entered or a points adjustment.
    BOOL FixtureHoldsResults(const CFixture& fixture) const;
    // The fixtures of rounds first to last that hold results.
    int CountFixturesWithResults(int firstRound, int lastRound) const;
    // The last round with a fixture holding results; 0 when none has any.
    int LastRoundWithResults() const;
    // Marks each round-date block that holds a scratch or handicap position round.
    void MarkPositionRounds();
    // Removes every fixture of the round and the manual awards issued in it; later rounds move one
    // round earlier, fixtures and awards alike. The round-date list is the caller's.
    void RemoveRoundFixtures(int round);
    // Inserts a position round of (teams + 1) / 2 matches at the round, moving that round and later
    // ones, fixtures and awards alike, one round later. The round-date list is the caller's.
    void InsertPositionRound(int round, BOOL scratch);
    // Dates every fixture from the round-date block holding its round; a fixture no block covers keeps
    // its due date. A side still to bowl, or bowled on the old due date, follows the new one.
    void RedateFixtures();

    // ---- CSV exports (league/CsvExport.cpp): text in UTF-8, each line ended by CR LF ----
    // One round-scores line: the player's database id, the round, the game from 0, handicap and score.
    static void WriteScoreCsvLine(QString& out, const CPlayer& player, int score, int handicap, int game,
                                  int roundIndex);
    // One player-export line: the fields of the codes in order, each followed by a comma. With quotes
    // every field is quoted; without, only one holding a comma, a quote or a line break, so that it
    // stays one field; quotes inside are doubled.
    void FormatExportField(QString& out, const CPlayer& player, const std::vector<int>& fields, BOOL quotes) const;
    // The text of one export field of the player (empty for a code beyond the list).
    QString ExportFieldText(const CPlayer& player, int code) const;
    // The whole files: every counted slot of the round's fixtures; the players of source 0 or 1.
    QString RoundScoresCsv(int roundIndex) const;
    QString PlayersCsv(int source, const std::vector<int>& fields, BOOL quotes) const;

    // ---- Season (league/Schedule.cpp, league/Lanes.cpp) ----
    // Builds the round dates and fixtures of the season chosen, appending to both lists.
    void BuildSchedule(const ScheduleChoice& choice);
    // Appends rounds first to last, going on with the pairing table where a season of first - 1 rounds,
    // positionRounds of them position rounds, left it; round first is dated start. Slots name the teams
    // by their place in the team list, so teams added later take the next slots.
    void ExtendSchedule(int first, int last, int positionRounds, const CTime* start);
    // Appends `rounds` rounds from round first on, reading the pairing table from its beginning.
    void ExtendScheduleRestart(int first, int rounds, int unused, const CTime* start);
    // Times every match from match 1 of its round, adding the squad delays when sessions are split.
    void AssignMatchTimes();

private:
    // Runs the split reset of the standings pass when the next split starts at this round.
    void StartSplitForPyramid(int round);

    std::function<void()> m_OnModified;
};

// The usual case of a bowler's average is worked out for every bowler after every match, so it is inline;
// it reads the league's settings, so it is defined here, where both classes are complete. A file that calls
// it without this header is told so by the compiler (an inline function used but never defined).

inline bool CPlayer::AverageMayLatch(BOOL hcp) const {
    if (!m_Doc) return false;
    if (hcp && m_Doc->m_DropEnabled) return true;
    return !m_ImprovedBaseLocked && (m_Doc->m_ImprovementGamesCap[1] || m_Doc->m_ImprovementGamesFlag) &&
           m_ImprovedBase == 0;
}

inline bool CPlayer::AverageIsPinsOverGames(BOOL hcp, int minGames) const {
    const int games = hcp ? m_GamesH : m_GamesS;
    const int pins = hcp ? m_PinsH : m_PinsS;
    if (m_RollingAverage || games == 0 || pins == 0 || games < minGames) return false;
    // The drop rule is one of the figures that can latch.
    return !AverageMayLatch(hcp);
}

inline double CPlayer::CalcAverage(BOOL hcp, int minGames) {
    if (!AverageIsPinsOverGames(hcp, minGames)) return CalcAverageInFull(hcp, minGames);
    const int games = hcp ? m_GamesH : m_GamesS;
    const int pins = hcp ? m_PinsH : m_PinsS;
    // The whole pins of the quotient are those of the truncated division: no rounding of a quotient of
    // two 16-bit counts reaches the next whole pin.
    m_Average = static_cast<WORD>(pins / games);
    return static_cast<double>(pins) / games;
}
