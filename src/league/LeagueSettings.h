#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <memory>

#include "league/CFontData.h"
#include "league/CJuniorReport.h"
#include "league/CPetersenPoints.h"
#include "platform/CTime.h"
#include "platform/Types.h"

// A calendar date kept as its three stored fields.
struct LeagueDate {
    WORD m_Year = 0;
    BYTE m_Month = 0;
    BYTE m_Day = 0;
};

// The league's stored settings: everything the league file's header and tail keep, with the option
// accessors that read them by what they decide. A settings page needs nothing else of the league.
struct LeagueSettings {
    static constexpr int kFontSlotCount = 100;
    static constexpr int kMaxMatches = 50;  // custom lanes, squad delays and lane-table positions

    LeagueSettings();
    ~LeagueSettings();
    // What a new league does not inherit of the settings: the score thresholds and the font slots, which
    // every league file brings. Every other setting keeps the value of the league before it, as File > New
    // offers it to the secretary.
    void ForgetLeague();
    // A league read from a file takes nothing of the league before it: every setting its file does not
    // hold (an older version's file lacks many) has the value of a league new to the run. Kept are the
    // program's own: where the player database lives, this run's last save and what the junior displays
    // made of their settings.
    void TakeNewLeagueValues();
    LeagueSettings(const LeagueSettings&) = delete;
    LeagueSettings& operator=(const LeagueSettings&) = delete;

    // The part of an average that a percentage rule keeps: 90 keeps nine tenths (162 of 180). Every
    // percentage rule of blinds and vacancies, the score-entry dialogs' included, goes through it.
    static int PercentOfAverage(int average, DWORD percentage);

    BOOL IsHandicapAndScratch() const;
    // Option bits known by their place in the file, read under the names of what they decide.
    // "Individual blind scores cannot win points." of the scratch competition.
    bool ScratchBlindScoresCannotWinPoints() const { return m_OptionFlagBit19 != FALSE; }
    // Defaulted games stay out of a position's pinfall even when blind pinfall is included.
    bool DefaultedGamesLeftOutOfPinfall() const { return m_OptionFlag2Bit0 != FALSE; }
    // Rankings and reports take the bowlers' stored highs alone, not the larger substitute highs.
    bool StoredHighsOnly() const { return m_OptionFlag2Bit9 != FALSE; }

    // The option flags words from their BOOL members, and back (league/LeagueHeader.cpp, LeagueTail.cpp).
    DWORD PackOptionFlags();
    void UnpackOptionFlags();
    DWORD PackOptionFlags2();
    void UnpackOptionFlags2();
    // The sixteen score thresholds of a new league, the eighth selected (league/LeagueFile.cpp).
    void ResetScoreThresholds();

    // ---- Embedded ----
    CJuniorReport m_JuniorReport;
    CPetersenPoints m_PetersenPoints;
    CFontData m_VenueHeaderFont;
    CFontData m_VenueDetailFont;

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

    // ---- Splits ----
    BOOL m_SplitsEnabled = FALSE;
    std::array<BYTE, 18> m_SplitStartRounds{};  // 0 ends the table
    BYTE m_SplitTableByte = 0;
    BOOL m_LegacySplits = FALSE;
    BYTE m_LegacySplitLength = 0;
    BYTE m_LegacySplitCount = 0;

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
    QVector<WORD> m_ScoreThresholds;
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

    // ---- Default report fonts, owned by the league: DeleteContents frees them ----
    std::array<std::unique_ptr<CFontData>, kFontSlotCount> m_pFontSlots;  // by FontSlot

    // ---- Of the file being read or written, not stored ----
    BYTE m_FileVersion = 0;  // of the league file being read or written, as g_FileVersion

private:
    // Every member replaced at once; only TakeNewLeagueValues does.
    LeagueSettings& operator=(LeagueSettings&&);
};
