#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CAwardRestrictions.h"
#include "league/CAwards.h"
#include "league/CBest.h"
#include "league/CBlindScore.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CFontData.h"
#include "league/CFreeWeek.h"
#include "league/CJuniorCategory.h"
#include "league/CJuniorReport.h"
#include "league/CPaymentItem.h"
#include "league/CPetersenPoints.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/PlayerIndex.h"
#include "league/Schedule.h"
#include "platform/CTime.h"
#include "platform/Document.h"
#include "platform/ObjectList.h"
#include "platform/Settings.h"
#include "platform/Types.h"

class CPlayer;
class CRepForm;
class CRepItem;
class CRepItem_ScoreSheet;
class ReportDc;
class StandingsPass;
struct PrintInfo;
struct RecentScoresQuery;
struct SubstituteLine;

// A calendar date kept as its three stored fields.
struct LeagueDate {
    WORD m_Year = 0;
    BYTE m_Month = 0;
    BYTE m_Day = 0;
};

// The league document: owns every record and every setting of the league that is open. One object
// lives for the whole run; New and Open empty it (DeleteContents) and fill it again, so a setting a
// league does not touch keeps the value of the league before it.
class CQuorvelDoc : public Document {
public:
    static constexpr int kFontSlotCount = 100;
    static constexpr int kMaxMatches = 50;  // custom lanes, squad delays and lane-table positions
    static constexpr int kNoLane = 99;      // GetTeamLane's answer for a team without a fixture
    static constexpr int kRobotCount = 4;
    static constexpr int kHcpCategoryCount = 4;  // Combined, Male, Female, Junior
    static constexpr int kPageWidth = 11520;     // twips
    static constexpr int kPageHeight = 16560;
    static constexpr int kMinZoomPercent = 10;
    static constexpr int kMaxZoomPercent = 400;
    static constexpr BYTE kDisplayCurrentReport = 7;

    CQuorvelDoc();
    ~CQuorvelDoc() override;

    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const QString& path) override;

    // Empties every display list, lets go of the players and teams last chosen, and a built-in display
    // gives way to the current report, but for the junior display, which makes its items afresh from the
    // league and stays on show. The record lists a display or a choice can point into (players,
    // teams, fixtures, venues, award and junior categories, account items, report layouts) run it
    // themselves as any of their records leaves, so no command that removes a record can forget it.
    void ForgetDisplays();

    // Finders: the first record of the list that matches, or null. The fixture's round, match number
    // and team numbers are one byte, so a wider argument above 255 matches nothing.
    CPlayer* FindPlayer(WORD id) const;
    CPlayer* FindPlayerByDatabaseId(DWORD id) const;
    CTeam* FindTeam(WORD id) const;
    CVenue* FindVenue(BYTE id) const;
    CFixture* FindFixture(WORD round, WORD matchNumber) const;
    CAwards* FindAwardDefinition(WORD id) const;
    CFixture* FindFixtureOfTeam(WORD team, int round) const;
    CFixture* FindFixtureByRoundAndTeam(BYTE round, BYTE team) const;
    // The first fixture of the round, in list order, whose sides have not both bowled; null when none.
    CFixture* FindUnplayedFixtureInRound(int round) const;
    // Fills in the teams of the round's position-round matches from the standings after the round
    // before, asking about outstanding matches, teams already set and a leader nobody can catch.
    void SetPositionWeek(int round);
    // Vacancy rule 1 to 4; null for any other number.
    CRobot* GetRobot(BYTE number) const;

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
    // The part of an average that a percentage rule keeps: 90 keeps nine tenths (162 of 180). Every
    // percentage rule of blinds and vacancies, the score-entry dialogs' included, goes through it.
    static int PercentOfAverage(int average, DWORD percentage);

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

    BOOL IsHandicapAndScratch() const;
    // Option bits known by their place in the file, read under the names of what they decide.
    // "Individual blind scores cannot win points." of the scratch competition.
    bool ScratchBlindScoresCannotWinPoints() const { return m_OptionFlagBit19 != FALSE; }
    // Defaulted games stay out of a position's pinfall even when blind pinfall is included.
    bool DefaultedGamesLeftOutOfPinfall() const { return m_OptionFlag2Bit0 != FALSE; }
    // Rankings and reports take the bowlers' stored highs alone, not the larger substitute highs.
    bool StoredHighsOnly() const { return m_OptionFlag2Bit9 != FALSE; }
    // The league has fixtures and every team it is set up for, BYE teams included.
    BOOL IsLeagueReady() const;
    ObjectList<CFixture>::const_iterator GetFirstFixturePosition() const;

    // ---- A new league (league/NewLeague.cpp) ----
    // Asks for the season's length and start ("Set Fixture List") and builds its round dates and
    // fixtures from the teams; FALSE when the user cancelled, and then nothing has changed.
    BOOL GenerateSchedule();
    // File > New: a league made from scratch, or the next season of the complete league open.
    // `saveFirst` asks to save unsaved work before the league is emptied; FALSE stops File > New.
    // Returns TRUE when the league was replaced (the views start again), FALSE when nothing changed.
    BOOL OnFileNew(const std::function<BOOL()>& saveFirst = {});
    // The next season of the open complete league; on any Cancel the league stays exactly as it was.
    BOOL NewLeagueFromOld();
    // "Adjust Fixture Dates" on the round-date list; after it every fixture is dated from the list.
    void AdjustFixtureDates();

    // The sixteen score thresholds of a new league, the eighth selected.
    void ResetScoreThresholds();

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

    // ---- Dialog runners (league/DialogRunners.cpp) ----
    // Score entry.
    // The score sheet of the match for teams of 1 to 5 bowlers; TRUE when it closed with OK (the
    // league is then marked modified), FALSE after Cancel, with the match put back as it was, or when
    // a side names no team. The caller evaluates the league afterwards.
    BOOL RunScoreEntry1(CFixture* fixture);
    BOOL RunScoreEntry2(CFixture* fixture);
    BOOL RunScoreEntry3(CFixture* fixture);
    BOOL RunScoreEntry4(CFixture* fixture);
    BOOL RunScoreEntry5(CFixture* fixture);

    // Pickers.
    // Replaces the selected teams with those chosen (m_pSelectedTeams, the first in m_pSelectedTeam);
    // the earlier selection is gone even on Cancel. Returns how many were chosen, 0 on Cancel.
    int SelectTeams();
    // The team, player or fixture chosen; null on Cancel or when there was none to choose.
    CTeam* SelectTeam();
    CPlayer* SelectPlayer();
    // A fixture of the round (0: any round), fully entered ones with playedOnly, else the others.
    CFixture* SelectFixture(int round, BOOL playedOnly);

    // Players, substitutes and venues.
    // Adds one bowler: the database picker, then the player editor on the new player, who joins the
    // league, the database and the team chosen. Returns the editor's "Repeat" check when a player was
    // added (the caller then adds another), else 0; a discarded addition leaves players and teams as
    // they were.
    BOOL AddPlayersFromDatabase();
    // Venues. The one venue of the league, or the one the venue picker chooses; null on Cancel or when
    // there is none.
    CVenue* SelectVenue();
    // "Venue Details" on a new venue, which joins the league after OK with the largest id + 1; on the
    // venue chosen, which takes the details back after OK. Both mark the league modified after OK.
    void AddVenue();
    void EditVenue();
    // The CSV exports: ask for the file (and for players the fields), then write it whole; a file that
    // cannot be written is reported and an old one stays as it was. Round scores of round roundIndex + 1;
    // players of the league (source 0) or every record of the player database (source 1).
    void ExportRoundScores(int roundIndex);
    void ExportPlayers(int source);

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

    // Schedule dates.
    // "Change Date/Time." with its "Set for both teams." box hidden; TRUE, with the date and time
    // chosen in `date`, after OK.
    BOOL RunChangeRoundDate(CTime& date);
    // The substitutes of one position of a score sheet, edited on the line; TRUE when confirmed, with
    // the line's scores, pacer and non-qualifying marks taken from the dialog; FALSE leaves it unused.
    BOOL RunSubstitutesDialog(SubstituteLine* line);

    // ---- Season and lanes (league/Schedule.cpp, league/Lanes.cpp) ----
    // Builds the round dates and fixtures of the season chosen, appending to both lists.
    void BuildSchedule(const ScheduleChoice& choice);
    // Appends rounds first to last, going on with the pairing table where a season of first - 1 rounds,
    // positionRounds of them position rounds, left it; round first is dated start. Slots name the teams
    // by their place in the team list, so teams added later take the next slots.
    void ExtendSchedule(int first, int last, int positionRounds, const CTime* start);
    // Appends `rounds` rounds from round first on, reading the pairing table from its beginning.
    void ExtendScheduleRestart(int first, int rounds, int unused, const CTime* start);
    // Fills the lane table from the custom lanes, from the venue with that id (not 0), or from the
    // league's own lane settings.
    void BuildLaneTable(int venueId);
    // The lane the team bowls on in the round, counting match numbers from matchBase; kNoLane when
    // the team has no fixture in the round.
    int GetTeamLane(int team, int round, int matchBase) const;
    // Times every match from match 1 of its round, adding the squad delays when sessions are split.
    void AssignMatchTimes();
    // Forgets where every player and team was drawn; the view calls it before each full redraw.
    void ClearScreenRects();
    // A position or height in twips as the zoomed screen shows it; unchanged while printing or with the
    // zoom off.
    int ApplyZoom(int value) const;

    // The player database (m_pPlayerDatabase) and its file in m_DatabasePath, shared by every league.
    void LoadPlayerDatabase();
    // Writes the file when something changed, unless it could not be read this run.
    void SavePlayerDatabase();
    QString PlayerDatabaseFilePath() const;
    // Fills the player from the record of its m_UniqueId; FALSE when there is none.
    BOOL UpdatePlayerFromDatabase(CPlayer& player);
    // Writes the player into the database, giving it an id from its name first when it has none.
    int AddPlayerToDatabase(CPlayer& player);

    // ---- The league file (LeagueFile.cpp, LeagueHeader.cpp, LeagueTail.cpp) ----
    // Writes the whole league at the current version, or reads a file of any version up to it. Both
    // directions normalise the league in memory the same way. A file that cannot be read ends in
    // ArchiveError (a later version in LaterVersionError); the caller empties the league.
    void Serialize(Archive& ar) override;
    void StoreHeader(Archive& ar);
    void LoadHeader(Archive& ar);
    void SerializeTail(Archive& ar);
    // The option flags words from their BOOL members, and back.
    DWORD PackOptionFlags();
    void UnpackOptionFlags();
    DWORD PackOptionFlags2();
    void UnpackOptionFlags2();

    // ---- The default report layout (reports/DefaultReport.cpp) ----
    // A new default report layout, owned by the caller.
    std::unique_ptr<CRepForm> CreateDefaultReport();

    // ---- Displays (reports/DisplayLayouts.cpp, reports/LayoutReport.cpp). Each lay-out places the items
    // of its display on the context, giving each its page and position, and returns the number of pages;
    // each draw-page draws the items of the print information's current page. ----
    int LayoutReport(ReportDc& dc, int unused = 0);
    void DrawReportPage(ReportDc& dc, const PrintInfo& info);
    // Takes the generated items of the last lay-out out of the current layout and makes its table rows.
    void PrepareReport();
    int LayoutItemList(ReportDc& dc);
    void DrawItemListPage(ReportDc& dc, const PrintInfo& info);
    // Team statistics (mode 11) share the item list's items, stacked with a page heading on every page.
    int LayoutTeamStatistics(ReportDc& dc);
    int LayoutFixtures(ReportDc& dc);
    void DrawFixturesPage(ReportDc& dc, const PrintInfo& info);
    int LayoutLeagueDetails(ReportDc& dc);
    void DrawLeagueDetailsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutPlayerRecords(ReportDc& dc);
    int LayoutPlayerList(ReportDc& dc);
    void DrawPlayerPage(ReportDc& dc, const PrintInfo& info);
    int LayoutResults(ReportDc& dc);
    void DrawResultsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutRecapSheets(ReportDc& dc);
    void DrawRecapSheetsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutTreasurer(ReportDc& dc);
    void DrawTreasurerPage(ReportDc& dc, const PrintInfo& info);
    int LayoutCaptainsList(ReportDc& dc);
    void DrawCaptainsPage(ReportDc& dc, const PrintInfo& info);
    // The junior display (mode 16), drawn by DrawCaptainsPage: rebuilds the items of m_DisplayListI from
    // the junior report settings while their rebuild flag is set, then paginates them unzoomed. Returns
    // the number of pages (1 for an empty list). In reports/JuniorReports.cpp.
    int LayoutJuniors(ReportDc& dc);
    int LayoutGeneralItems(ReportDc& dc);
    void DrawGeneralItemsPage(ReportDc& dc, const PrintInfo& info);
    int LayoutAccounts(ReportDc& dc);
    void DrawAccountsPage(ReportDc& dc, const PrintInfo& info);
    // Fills the accounts display with the statement of the postings.
    void BuildAccountsStatement();
    // Every venue's matches played and its eight high-score tables, from the results as they stand
    // (reports/VenueHighScores.cpp); the four steps add one side of one match at the venue.
    void ComputeVenueHighScores();
    void AddVenuePlayerScoresA(CVenue* venue, CFixture* match);
    void AddVenuePlayerScoresB(CVenue* venue, CFixture* match);
    void AddVenueTeamScoresA(CVenue* venue, CFixture* match);
    void AddVenueTeamScoresB(CVenue* venue, CFixture* match);
    // Hundredths due in the round from the enabled weekly payments that cover it.
    std::int64_t SumPaymentsDueForRound(int round) const;

    // ---- Record lists (owned, in file order) ----
    ObjectList<CTeam> m_Teams;
    ObjectList<CPlayer> m_Players;
    // FindPlayer's index of m_Players by number, rebuilt when the list changes; not stored.
    mutable PlayerIndex m_PlayerIndex;
    ObjectList<CFixture> m_Fixtures;  // round by round
    ObjectList<CRepForm> m_ReportForms;
    ObjectList<CVenue> m_Venues;
    QVector<WORD> m_ScoreThresholds;
    ObjectList<CFreeWeek> m_RoundDates;
    ObjectList<CBonusPts> m_BonusRules;
    ObjectList<CAccountItem> m_AccountPostings;
    ObjectList<CPaymentItem> m_WeeklyPayments;
    ObjectList<CAccountItemType> m_IncomeItemTypes;
    ObjectList<CAccountItemType> m_ExpenseItemTypes;
    ObjectList<CAwards> m_AwardDefinitions;
    ObjectList<CAwardData> m_AwardResults;
    ObjectList<CAwardData> m_AwardResultsWork;  // built by the award evaluation, not stored
    QStringList m_MembershipTypes;
    ObjectList<CJuniorCategory> m_JuniorCategories;
    // Items of the built-in displays, made afresh by each layout; not stored.
    ObjectList<CRepItem> m_DisplayItems;
    ObjectList<CRepItem> m_DisplayListA;
    ObjectList<CRepItem> m_DisplayListB;
    ObjectList<CRepItem> m_DisplayListC;
    ObjectList<CRepItem> m_DisplayListD;
    ObjectList<CRepItem> m_DisplayListE;
    ObjectList<CRepItem> m_DisplayListF;
    ObjectList<CRepItem> m_DisplayListG;
    ObjectList<CRepItem> m_DisplayListH;
    ObjectList<CRepItem> m_DisplayListI;
    ObjectList<CBest> m_WorkArray1;  // best games of teams
    ObjectList<CBest> m_WorkArray2;  // best games of individuals

    // ---- Owned for the whole run: DeleteContents keeps them, each league overwrites them ----
    std::array<std::unique_ptr<CBlindScore>, kHcpCategoryCount> m_pBlindScore;
    std::array<std::unique_ptr<CRobot>, kRobotCount> m_pRobot;
    std::unique_ptr<CAwardRestrictions> m_pAwardRestrictions;
    std::unique_ptr<CRepItem_ScoreSheet> m_pScoreSheetStyle;
    std::unique_ptr<CPlayerDatabase> m_pPlayerDatabase;

    // ---- Owned by the league: DeleteContents frees them ----
    std::array<std::unique_ptr<CFontData>, kFontSlotCount> m_pFontSlots;  // by FontSlot
    std::unique_ptr<std::vector<CPlayer*>> m_pSelectedPlayers;
    std::unique_ptr<std::vector<CTeam*>> m_pSelectedTeams;
    int m_SelectedPlayerIndex = 0;
    int m_SelectedTeamIndex = 0;
    CTeam* m_pSelectedTeam = nullptr;
    CPlayer* m_pSelectedPlayer = nullptr;
    std::unique_ptr<CTeam> m_pFloatingSubsTeam;              // "Floating Subs": the players without a team
    std::array<std::unique_ptr<CTeam>, 3> m_pFloatingTeams;  // pseudo teams of the rankings
    CRepForm* m_pCurrentReport = nullptr;                    // an element of m_ReportForms, or null
    // The working copies of the open report layout editor, in its row order; null while none is open.
    ObjectList<CRepItem>* m_pReportEditList = nullptr;

    // ---- Embedded ----
    CJuniorReport m_JuniorReport;
    CPetersenPoints m_PetersenPoints;
    CFontData m_VenueHeaderFont;
    CFontData m_VenueDetailFont;
    CFontData m_HeadingFont;  // page heading of the built-in displays, not stored

    // ---- Identity ----
    QString m_LeagueName;
    QString m_BowlingAssociation;
    QString m_SanctionNumber;
    QString m_SecretaryName;
    QString m_TreasurerName;
    QString m_PresidentName;
    QString m_VicePresidentName;
    QString m_SecretaryPhone;
    QString m_TreasurerPhone;
    QString m_PresidentPhone;
    QString m_VicePresidentPhone;
    std::array<BYTE, 2> m_OfficerTeams{};

    // ---- Shape of the league ----
    BYTE m_NumRounds = 0;
    BYTE m_GamesPerMatch = 3;
    BYTE m_NumTeams = 0;
    BYTE m_NumByeTeams = 0;
    BYTE m_PlayersPerTeam = 0;
    BYTE m_MaxRegisteredPlayers = 0;
    BYTE m_CurrentRound = 1;
    BYTE m_RoundsPerDate = 1;
    BYTE m_MinutesBetweenRounds = 0;
    BYTE m_RecalcFrequency = 1;
    BYTE m_FixtureColumns = 3;
    BYTE m_RecapSheetsPerPage = 4;

    // ---- Competitions ----
    BOOL m_ScratchLeague = FALSE;
    BOOL m_HandicapLeague = FALSE;
    BOOL m_ScrTeamPoints = TRUE;
    BOOL m_HcpTeamPoints = TRUE;
    BOOL m_ScrIndividualPoints = FALSE;
    BOOL m_HcpIndividualPoints = FALSE;
    // The competition being evaluated or shown: a document mode (league/ScopedDocMode.h). Its lasting value
    // is the league's own competition, set when a league is read or made and when the set-up changes it;
    // score entry sets the competition its sheets are worked in. Any other change is for a while and goes
    // through a ScopedDocMode; report items set theirs with ShowCompetition, inside the ScopedDocModes of
    // the paint, print or export that draws them.
    BOOL m_HandicapCompetition = FALSE;

    // ---- Points (half points) ----
    // [0..3] scratch team games 1-4, [4..7] scratch individual, [8..11] handicap team, [12..15] handicap individual
    std::array<BYTE, 16> m_GamePoints{};
    BYTE m_ScrTeamSeriesPoints = 4;
    BYTE m_HcpTeamSeriesPoints = 4;
    BYTE m_ScrIndividualSeriesPoints = 2;
    BYTE m_HcpIndividualSeriesPoints = 2;
    // Single per-game values of older files: [2] handicap and [3] scratch individual.
    std::array<BYTE, 4> m_LegacyPointBytes{9, 0, 2, 2};
    std::array<BYTE, 2> m_LegacyTeamPoints{4, 4};  // [0] handicap, [1] scratch
    std::array<int, 2> m_PositionRoundWork{};      // points in one match: [0] handicap, [1] scratch
    std::array<int, 2> m_StandingsWork{};          // [1] the last position the standings order handed out
    DWORD m_StandingsRules = 0;
    BOOL m_PyramidScoring = FALSE;
    std::array<BOOL, 5> m_PyramidScoreGame{};  // games 1 to 4 and series
    QString m_PyramidPoints;                   // one character per finishing position
    int m_PyramidMaxAdjust = 0;
    std::array<BYTE, 2> m_HiTeamGamePoints{};  // [0] handicap, [1] scratch
    std::array<BOOL, 2> m_HiTeamGamePointsOn{};
    BYTE m_AvgBusterUnits = 0;
    std::array<BYTE, 4> m_AvgBusterPoints{};

    // ---- Handicap; each array keeps its HcpCategory rows in its own order ----
    std::array<WORD, 4> m_HcpBasis{};       // Combined, Male, Female, Junior
    std::array<WORD, 4> m_HcpMin{};         // Combined, Female, Male, Junior
    std::array<WORD, 4> m_HcpMax{};         // Combined, Female, Male, Junior
    std::array<WORD, 4> m_HcpPercent{};     // Combined, Female, Junior, Male
    std::array<BOOL, 4> m_HcpMinEnabled{};  // Combined, Male, Female, Junior
    std::array<BOOL, 4> m_HcpMaxEnabled{};  // Combined, Male, Female, Junior
    BOOL m_HcpCombined = TRUE;
    std::array<BOOL, 3> m_HcpCategory{};         // Male, Female, Junior rows
    std::array<double, 4> m_HcpPercentFactor{};  // Combined, Male, Female, Junior; computed on load
    WORD m_GamesWithEnteringAverage = 0;
    BYTE m_ScratchGamesBeforeHandicap = 0;

    // ---- Averages ----
    BOOL m_RollingAverage = FALSE;
    BYTE m_RollingAverageGames = 0;
    BYTE m_EnteringAverageCutoffRound = 0;  // 0 = none
    // Set while the round being processed is at or past the cut-off: no entering average is used then. A
    // document mode (league/ScopedDocMode.h): the evaluation leaves it as of the last round it processed,
    // the report preparation sets it for the drawing inside the paint's ScopedDocModes, and any other
    // change is for a while, through a ScopedDocMode.
    BOOL m_EnteringAverageCutoffReached = FALSE;
    BYTE m_SeriesToEstablishAverage = 1;
    BYTE m_DropGamesToEstablish = 0;
    BYTE m_DropMaxPinsBelowAverage = 0;
    std::array<BYTE, 2> m_ImprovementGamesCap{};  // [0] games, [1] switch
    BYTE m_ImprovementGamesFlag = 1;
    std::array<WORD, 2> m_PlayerCategoryLimits{175, 125};  // A/B/C category limits
    BOOL m_CategoriesUseEnteringAverage = TRUE;

    // ---- Blinds ----
    // Games before increments, games per step, maximum deduction, deduction per step.
    std::array<WORD, 4> m_IncrementalBlind{18, 3, 30, 5};
    BYTE m_IncrementalBlindMode = 0;
    WORD m_MaxBlindGames = 0;  // 0 = no limit
    WORD m_MaxBlindScore = 0;
    BYTE m_DefaultPenalty = 0;
    BYTE m_DefaultRobotMode = 0;  // RobotMode
    // Blind values of files before version 30.
    std::array<WORD, 2> m_LegacyBlindScores{150, 120};
    std::array<BYTE, 2> m_LegacyPercentBytes{75, 75};
    std::array<double, 2> m_LegacyPercent{0.75, 0.75};

    // ---- Awards ----
    // High average, high game, high series, most improved, most games over average.
    std::array<BYTE, 5> m_AwardMinPct{};
    std::array<double, 5> m_AwardMinFraction{};  // computed on load
    // Minimum games for the prize lists: [0] high game, [1] high series; set by ComputeAwardPositions.
    std::array<int, 2> m_AwardWork{};
    // Players who are neither robots nor resigned: rows Male, Female, Junior, all; columns every
    // category, then A, B, C.
    std::array<std::array<int, 4>, 4> m_CategoryCounts{};
    std::array<WORD, 3> m_CategoryInUse{};  // the A, B, C columns of the row of all players

    // ---- Splits ----
    BOOL m_SplitsEnabled = FALSE;
    std::array<BYTE, 18> m_SplitStartRounds{};  // 0 ends the table
    BYTE m_SplitTableByte = 0;
    BOOL m_LegacySplits = FALSE;
    BYTE m_LegacySplitLength = 0;
    BYTE m_LegacySplitCount = 0;
    // Split state of the standings pass.
    BOOL m_SplitsActive = FALSE;
    int m_NumSplits = 0;
    // The next split whose start the pass waits for. A document mode (league/ScopedDocMode.h): written by
    // the standings pass alone, which leaves it for the split items to read.
    int m_CurrentSplitIndex = 0;

    // ---- Lanes ----
    BYTE m_StartLane = 1;
    BYTE m_LastLane = 0;                 // last lane before wrapping
    std::array<BYTE, 2> m_SplitLanes{};  // split start lane, lanes before the split
    BOOL m_SplitLanesOn = FALSE;
    std::array<BYTE, kMaxMatches> m_CustomLanes{};  // first lane of each match number
    BOOL m_SplitSessions = FALSE;
    std::array<WORD, kMaxMatches> m_SquadDelayMinutes{};
    WORD m_LegacySquadDelay2 = 0;
    WORD m_LegacySquadDelay3 = 0;

    // ---- Dates ----
    LeagueDate m_FirstSavedDate;
    LeagueDate m_FirstSavedDateCopy;
    CTime m_FirstSavedTime;  // the first-saved date at 12:00
    CTime m_LastSaved;       // last save since start-up; not stored
    CTime m_JuniorAgeDate;

    // ---- HTML export ----
    COLORREF m_HtmlBackColour = RGB(255, 255, 255);
    std::array<BYTE, 2> m_HtmlOptions{15, 0};
    QString m_HtmlBackgroundImage;

    // ---- Packed flags, built when stored ----
    DWORD m_OptionFlags = 0;
    DWORD m_OptionFlags2 = 0;
    DWORD m_FileFlags = 0x40;  // a new league's blind method bit
    BYTE m_PackedFlagsByte = 0;

    // ---- Booleans of the option flags word, one per bit ----
    BOOL m_DropEnabled = FALSE;
    BOOL m_MostWinsCountsPoints = FALSE;
    BOOL m_TeamHandicap = FALSE;
    std::array<BOOL, 2> m_OptionFlagBits6And7{};
    BOOL m_ZeroBasedTeamHcp = FALSE;
    BOOL m_MostWinsCountsPointsScratch = FALSE;
    BOOL m_SurnameFirst = FALSE;
    BOOL m_PlayRobotIfOpponentsDefault = FALSE;
    BOOL m_OptionFlagBit13 = FALSE;
    BOOL m_PositionGamesBoth = FALSE;
    BOOL m_TeamOrderByAverage = FALSE;
    BOOL m_DefaultingTeamCanGainPoints = FALSE;
    BOOL m_CycleOpponents = FALSE;
    BOOL m_FirstRoundScratch = FALSE;
    BOOL m_OptionFlagBit19 = FALSE;
    BOOL m_BlindScoresCannotWinPoints = FALSE;
    BOOL m_ResetHighStatsEachSplit = FALSE;
    BOOL m_CustomLanesOn = FALSE;  // "Use Custom Lanes"
    BOOL m_CountDefaultedGames = FALSE;
    BOOL m_TeamOrderByEnteringAverage = FALSE;
    BOOL m_OptionFlagBit25 = FALSE;
    BOOL m_RepeatLastRoundOrder = FALSE;
    BOOL m_EqualAverageGainsOverPoints = FALSE;
    BOOL m_Divisions = FALSE;
    BOOL m_FloatingSubsAsTeam = TRUE;
    BOOL m_OnlyTeamMembersEligible = FALSE;

    // ---- Booleans of the second option flags word (with m_PyramidScoreGame) ----
    BOOL m_OptionFlag2Bit0 = FALSE;
    BOOL m_OptionFlag2Bit1 = FALSE;
    BOOL m_RobotsCannotGainPoints = FALSE;
    BOOL m_ResetPlayerStatsEachSplit = FALSE;
    BOOL m_FivePinRules = FALSE;
    BOOL m_Privacy = FALSE;
    BOOL m_SequentialBlindsOnly = TRUE;
    BOOL m_FullAverageForHiAverage = FALSE;
    BOOL m_IncludeBlindPinfall = FALSE;
    BOOL m_OptionFlag2Bit9 = FALSE;
    BOOL m_PlayingAvgForMostImproved = FALSE;
    BOOL m_ShowNegativeImprovements = FALSE;

    // ---- Booleans of the packed flags byte and the file flags word ----
    BOOL m_DatabaseLinkFlag = FALSE;
    BOOL m_TreasurerListsPlayers = FALSE;
    BOOL m_LegacyHeaderFlag = FALSE;
    BOOL m_OverAverageUsesEnteringAverage = FALSE;

    // ---- Thresholds and marks ----
    int m_SelectedThreshold = 0;  // index into m_ScoreThresholds
    int m_GameMarkThreshold = 199;

    // ---- Other stored settings ----
    QString m_DatabasePath;
    QString m_TailString;
    std::array<DWORD, 2> m_TailIntPair{};
    BYTE m_VenueStatsCount = 0;
    std::array<DWORD, 7> m_TailInts{};
    BOOL m_ShowVenueInReports = FALSE;
    BYTE m_TeamOrder = 0;
    BYTE m_FloatingSubsTeamOption = 0;
    BYTE m_DivisionBase = 0;

    // ---- Reserved header values, kept and written back ----
    std::array<BYTE, 3> m_LegacyHeaderBytes{};
    BYTE m_LegacyHeaderByteB = 0;
    std::array<double, 2> m_LegacyDoubles{};
    DWORD m_LegacyHeaderDword = 0;
    // Vacancy rules of files before version 71: average, mode, value for each of the four rules.
    std::array<BYTE, 12> m_LegacyRobotBytes{};
    BYTE m_PrintStateByte = 0;

    // ---- Display and run-time state, not stored ----
    BYTE m_DisplayMode = 0;  // DisplayMode
    QString m_ReportTitle;
    QString m_ResultsTitle;  // the title of the results display, which its HTML page takes
    BOOL m_Zoom = TRUE;
    int m_ZoomPercent = static_cast<int>(kDefaultZoomPercentage);
    QSize m_PageSize{kPageWidth, kPageHeight};
    QSize m_ZoomedPageSize;
    BOOL m_Printing = FALSE;
    BOOL m_Loading = FALSE;  // the league is being replaced or read; the view draws nothing
    // The folder the first save of a new league offers its name in: the folder of the league it replaced.
    QString m_NewLeagueFolder;
    BYTE m_FileVersion = 0;  // of the league file being read or written, as g_FileVersion
    BOOL m_SeasonComplete = FALSE;
    // ---- Evaluation work, not stored ----
    static constexpr int kDivisionCount = 16;
    // [0-15] teams per division; [16 + d] teams in the divisions before division d.
    std::array<BYTE, 2 * kDivisionCount> m_DivisionTables{};
    // While set, sides bowled at or after m_AsOfCutoffTime are not counted. A document mode
    // (league/ScopedDocMode.h), never lasting: set only through a ScopedDocMode.
    BOOL m_AsOfCutoff = FALSE;
    CTime m_AsOfCutoffTime;
    // Per round number: fixtures without a BYE team, and all fixtures.
    std::array<BYTE, 256> m_MatchesPerRound{};
    std::array<BYTE, 256> m_FixturesPerRound{};
    int m_NumFloatingSubs = 0;
    std::array<BOOL, 9> m_PlayerListColumns{TRUE, TRUE, TRUE};
    std::array<BYTE, kMaxMatches> m_LaneTable{};  // lane of every lane-table position
    BYTE m_RecapSheetRound = 0;                   // the round the last recap sheets were made for
    WORD m_TreasurerRound = 0;                    // the round of the treasurer's sheet last made

private:
    // Forgets the players and teams chosen by the last selection command.
    void ResetSelection();
    // Sets the removal watch of every record list that displays and choices point into.
    void WatchRecordLists();
    // The displays and choices let go of a record about to leave its list.
    void ForgetPlayer(const CPlayer* player);
    void ForgetTeam(const CTeam* team);
    void ForgetReportForm(const CRepForm* form);
    // Runs the split reset of the standings pass when the next split starts at this round.
    void StartSplitForPyramid(int round);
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
