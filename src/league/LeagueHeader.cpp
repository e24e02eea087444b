// The header of the league file: the league's names and officers and the settings of the earliest
// versions of the format, written in a fixed order and read with three groups gated by the version.
#include <algorithm>

#include "league/League.h"
#include "league/LeagueFile.h"

namespace {

// The oldest versions whose files hold a group of items, or whose items mean what they mean now.
constexpr BYTE kVersionExtendedHeader = 6;  // association, rolling average, option flags, ...
constexpr BYTE kVersionRecalcFrequency = 14;
constexpr BYTE kVersionSplitSessions = 17;
constexpr BYTE kVersionSquadDelay3 = 18;
constexpr BYTE kVersionDropRule = 29;
constexpr BYTE kVersionCustomLanes = 32;  // vice-president, BYE teams, custom lanes
constexpr BYTE kVersionSquadDelays = 33;
constexpr BYTE kVersionRobotRules = 34;
constexpr BYTE kVersionFiftyMatches = 38;  // 50 custom lanes and squad delays, the default robot
constexpr BYTE kVersionMaxEnabledBit = 75;

// Files of versions 32 to 37 kept lanes and squad delays for 40 matches.
constexpr int kOldMatchCount = 40;

// A handicap maximum word carries its switch in bit 15.
constexpr WORD kMaxEnabledBit = 0x8000;

// The file flags word.
constexpr DWORD kSplitSessionsBit = 0x800;
constexpr DWORD kLegacySplitsBit = 0x1000;
constexpr DWORD kOverAverageEnteringBit = 0x2000;
constexpr DWORD kClearedWhenStored = 0xC000;
constexpr int kSplitLengthShift = 24;
constexpr DWORD kSplitLengthMask = 0xFF000000u;

// What older files lack, or what a setting out of range becomes.
constexpr std::array<BYTE, 9> kOldRobotRules = {120, 0, 150, 120, 0, 150, 120, 0, 150};
constexpr BYTE kDefaultFixtureColumns = 2;
constexpr BYTE kMaxFixtureColumns = 3;
constexpr BYTE kMaxRoundsKept = 99;
constexpr BYTE kDefaultRecapSheetsPerPage = 4;
constexpr BYTE kMaxRecapSheetsPerPage = 8;
constexpr BYTE kRollingAverageMinGames = 2;
constexpr int kFirstSavedYearMin = 1995;
constexpr int kFirstSavedYearMax = 2200;
constexpr int kFirstSavedHour = 12;
constexpr double kPercent = 100.0;

// Bounds of the settings that the league uses as counts and indexes.
constexpr BYTE kMaxGamesPerMatch = 4;
constexpr BYTE kMaxPlayersPerTeam = 5;

// Standings rules: six four-bit codes. Codes 1 to 7 are rules (0 the default); a field holding 8 or
// more is damage and takes the default of its place.
constexpr int kStandingsRuleCount = 6;
constexpr int kStandingsRuleBits = 4;
constexpr DWORD kStandingsRuleMask = 0xF;
constexpr DWORD kHighestStandingsRule = 7;
constexpr int kRulesPerCompetition = 3;

void ReadLanes(Archive& ar, std::array<BYTE, LeagueSettings::kMaxMatches>& lanes, int count) {
    for (int i = 0; i < count; ++i) ar >> lanes[i];
}

void ReadDelays(Archive& ar, std::array<WORD, LeagueSettings::kMaxMatches>& delays, int count) {
    for (int i = 0; i < count; ++i) ar >> delays[i];
}

// The local date of a time.
LeagueDate DateOf(const CTime& time) {
    return LeagueDate{static_cast<WORD>(time.GetYear()), static_cast<BYTE>(time.GetMonth()),
                      static_cast<BYTE>(time.GetDay())};
}

// The competition word of the header.
void CompetitionBits(League& d, DWORD* pack, const DWORD* unpack) {
    const std::initializer_list<PackedBit> bits = {
        {0x0001, &d.m_HcpCategory[2]},      {0x0002, &d.m_HcpCategory[1]},      {0x0004, &d.m_HcpCategory[0]},
        {0x0008, &d.m_HcpCombined},         {0x0010, &d.m_HandicapLeague},      {0x0020, &d.m_ScratchLeague},
        {0x1000, &d.m_ScrTeamPoints},       {0x2000, &d.m_ScrIndividualPoints}, {0x4000, &d.m_HcpTeamPoints},
        {0x8000, &d.m_HcpIndividualPoints},
    };
    if (pack) *pack = PackBits(bits);
    if (unpack) UnpackBits(*unpack, bits);
}

// The packed flags byte of the header.
void PackedByteBits(League& d, DWORD* pack, const DWORD* unpack) {
    const std::initializer_list<PackedBit> bits = {
        {0x01, &d.m_DatabaseLinkFlag}, {0x02, &d.m_TreasurerListsPlayers}, {0x04, &d.m_PyramidScoring},
        {0x08, &d.m_HcpMinEnabled[3]}, {0x10, &d.m_LegacyHeaderFlag},      {0x20, &d.m_HcpMinEnabled[0]},
        {0x40, &d.m_HcpMinEnabled[1]}, {0x80, &d.m_HcpMinEnabled[2]},
    };
    if (pack) *pack = PackBits(bits);
    if (unpack) UnpackBits(*unpack, bits);
}

// The option flags word: bits 0x4, 0x8, 0x10, 0x400 and 0x8000000 carry nothing.
void OptionBits(LeagueSettings& d, DWORD* pack, const DWORD* unpack) {
    const std::initializer_list<PackedBit> bits = {
        {0x1, &d.m_DropEnabled},
        {0x2, &d.m_MostWinsCountsPoints},
        {0x20, &d.m_TeamHandicap},
        {0x40, &d.m_OptionFlagBits6And7[0]},
        {0x80, &d.m_OptionFlagBits6And7[1]},
        {0x100, &d.m_ZeroBasedTeamHcp},
        {0x200, &d.m_MostWinsCountsPointsScratch},
        {0x800, &d.m_SurnameFirst},
        {0x1000, &d.m_PlayRobotIfOpponentsDefault},
        {0x2000, &d.m_OptionFlagBit13},
        {0x4000, &d.m_PositionGamesBoth},
        {0x8000, &d.m_TeamOrderByAverage},
        {0x10000, &d.m_DefaultingTeamCanGainPoints},
        {0x20000, &d.m_CycleOpponents},
        {0x40000, &d.m_FirstRoundScratch},
        {0x80000, &d.m_OptionFlagBit19},
        {0x100000, &d.m_BlindScoresCannotWinPoints},
        {0x200000, &d.m_ResetHighStatsEachSplit},
        {0x400000, &d.m_CustomLanesOn},
        {0x800000, &d.m_CountDefaultedGames},
        {0x1000000, &d.m_TeamOrderByEnteringAverage},
        {0x2000000, &d.m_OptionFlagBit25},
        {0x4000000, &d.m_RepeatLastRoundOrder},
        {0x10000000, &d.m_EqualAverageGainsOverPoints},
        {0x20000000, &d.m_Divisions},
        {0x40000000, &d.m_FloatingSubsAsTeam},
        {0x80000000u, &d.m_OnlyTeamMembersEligible},
    };
    if (pack) *pack = PackBits(bits);
    if (unpack) UnpackBits(*unpack, bits);
}

// The handicap maximum words paired with the switch rows of m_HcpMaxEnabled (Combined, Male, Female,
// Junior); the words keep their rows in the order Combined, Female, Male, Junior.
constexpr std::array<int, 4> kMaxWordOfEnabledRow = {0, 2, 1, 3};

}  // namespace

DWORD LeagueSettings::PackOptionFlags() {
    OptionBits(*this, &m_OptionFlags, nullptr);
    return m_OptionFlags;
}

void LeagueSettings::UnpackOptionFlags() {
    OptionBits(*this, nullptr, &m_OptionFlags);
}

void StoreLeagueHeader(Archive& ar, League& league) {
    if (league.m_FirstSavedDate.m_Year == 0) {
        league.m_FirstSavedDate = DateOf(league.m_LastSaved);
        league.m_FirstSavedDateCopy = league.m_FirstSavedDate;
        league.m_FirstSavedTime = league.m_LastSaved;
    }
    league.m_LastSaved = CTime::GetCurrentTime();

    DWORD competition = 0;
    CompetitionBits(league, &competition, nullptr);
    DWORD packed = 0;
    PackedByteBits(league, &packed, nullptr);
    league.m_PackedFlagsByte = static_cast<BYTE>(packed);

    ar << league.m_LeagueName << league.m_SecretaryName << league.m_TreasurerName << league.m_PresidentName
       << league.m_SecretaryPhone << league.m_TreasurerPhone << league.m_PresidentPhone << league.m_PyramidPoints;
    ar << league.m_HcpBasis[1] << league.m_HcpBasis[2] << league.m_HcpBasis[3] << league.m_HcpMin[1]
       << league.m_HcpMin[2] << league.m_HcpMin[3];

    std::array<WORD, 4> maxWords = league.m_HcpMax;
    for (int row = 0; row < LeagueRecords::kHcpCategoryCount; ++row)
        if (league.m_HcpMaxEnabled[row]) maxWords[kMaxWordOfEnabledRow[row]] |= kMaxEnabledBit;
    ar << maxWords[1] << maxWords[2] << maxWords[3] << league.m_HcpBasis[0] << maxWords[0] << league.m_HcpMin[0];

    ar << league.m_HcpPercent[0] << league.m_HcpPercent[3] << league.m_HcpPercent[2] << league.m_HcpPercent[1];
    ar << league.m_LegacyHeaderBytes[0] << league.m_GamesWithEnteringAverage << league.m_LegacyHeaderBytes[2];
    ar << league.m_LegacyBlindScores[0] << league.m_LegacyBlindScores[1];
    ar << league.m_LegacyPointBytes[0] << league.m_LegacyPointBytes[1] << league.m_LegacyHeaderByteB
       << league.m_LegacyHeaderBytes[1];
    ar << league.m_LegacyPointBytes[2] << league.m_LegacyPointBytes[3] << league.m_HcpIndividualSeriesPoints
       << league.m_ScrIndividualSeriesPoints;
    ar << league.m_PackedFlagsByte << league.m_AwardMinPct[0] << league.m_NumRounds << league.m_FixtureColumns;
    ar << league.m_LegacyPercentBytes[1] << league.m_LegacyPercentBytes[0] << league.m_LegacyTeamPoints[0]
       << league.m_LegacyTeamPoints[1];
    ar << league.m_HcpTeamSeriesPoints << league.m_ScrTeamSeriesPoints;

    league.m_FileFlags &=
        ~(kClearedWhenStored | kLegacySplitsBit | kOverAverageEnteringBit | kSplitSessionsBit | kSplitLengthMask);
    if (league.m_LegacySplits) league.m_FileFlags |= kLegacySplitsBit;
    if (league.m_OverAverageUsesEnteringAverage) league.m_FileFlags |= kOverAverageEnteringBit;
    if (league.m_SplitSessions) league.m_FileFlags |= kSplitSessionsBit;
    league.m_FileFlags |= static_cast<DWORD>(league.m_LegacySplitLength) << kSplitLengthShift;
    ar << league.m_FileFlags << league.m_StandingsRules << static_cast<WORD>(competition);

    ar << league.m_GamesPerMatch << league.m_NumTeams << league.m_PlayersPerTeam << league.m_MaxRegisteredPlayers
       << league.m_LegacySquadDelay2;
    ar << league.m_AwardMinPct[3] << league.m_AwardMinPct[4] << league.m_StartLane << league.m_LastLane
       << league.m_SplitLanes[0] << league.m_SplitLanes[1];
    ar << league.m_PrintStateByte << league.m_AwardMinPct[2] << league.m_AwardMinPct[1] << league.m_RecapSheetsPerPage;
    ar << league.m_FirstSavedDate.m_Year << league.m_FirstSavedDate.m_Month << league.m_FirstSavedDate.m_Day;

    ar << league.m_LegacyDoubles[1] << league.m_LegacyDoubles[0] << league.m_BowlingAssociation
       << league.m_SanctionNumber;
    ar << league.m_LegacyRobotBytes[0] << league.m_LegacyRobotBytes[1] << league.m_LegacyRobotBytes[2];
    ar << league.m_RollingAverageGames << league.m_RecalcFrequency << league.m_RoundsPerDate
       << league.m_LegacySquadDelay3;
    ar << league.PackOptionFlags();
    ar << league.m_DropGamesToEstablish << league.m_DropMaxPinsBelowAverage << league.m_DefaultPenalty
       << league.m_DefaultRobotMode;
    ar << league.m_LegacyHeaderDword;

    ar << league.m_VicePresidentName << league.m_VicePresidentPhone << league.m_NumByeTeams;
    for (BYTE lane : league.m_CustomLanes) ar << lane;
    for (WORD delay : league.m_SquadDelayMinutes) ar << delay;
    for (std::size_t i = 3; i < league.m_LegacyRobotBytes.size(); ++i) ar << league.m_LegacyRobotBytes[i];
}

void LoadLeagueHeader(Archive& ar, League& league) {
    const BYTE v = league.m_FileVersion;

    ar >> league.m_LeagueName >> league.m_SecretaryName >> league.m_TreasurerName >> league.m_PresidentName >>
        league.m_SecretaryPhone >> league.m_TreasurerPhone >> league.m_PresidentPhone >> league.m_PyramidPoints;
    ar >> league.m_HcpBasis[1] >> league.m_HcpBasis[2] >> league.m_HcpBasis[3] >> league.m_HcpMin[1] >>
        league.m_HcpMin[2] >> league.m_HcpMin[3];
    ar >> league.m_HcpMax[1] >> league.m_HcpMax[2] >> league.m_HcpMax[3] >> league.m_HcpBasis[0] >>
        league.m_HcpMax[0] >> league.m_HcpMin[0];
    for (int row = 0; row < LeagueRecords::kHcpCategoryCount; ++row) {
        const WORD word = league.m_HcpMax[kMaxWordOfEnabledRow[row]];
        const bool enabled = v < kVersionMaxEnabledBit ? word != 0 : (word & kMaxEnabledBit) != 0;
        league.m_HcpMaxEnabled[row] = enabled ? TRUE : FALSE;
    }
    for (WORD& word : league.m_HcpMax) word &= static_cast<WORD>(~kMaxEnabledBit);

    ar >> league.m_HcpPercent[0] >> league.m_HcpPercent[3] >> league.m_HcpPercent[2] >> league.m_HcpPercent[1];
    ar >> league.m_LegacyHeaderBytes[0] >> league.m_GamesWithEnteringAverage >> league.m_LegacyHeaderBytes[2];
    ar >> league.m_LegacyBlindScores[0] >> league.m_LegacyBlindScores[1];
    ar >> league.m_LegacyPointBytes[0] >> league.m_LegacyPointBytes[1] >> league.m_LegacyHeaderByteB >>
        league.m_LegacyHeaderBytes[1];
    ar >> league.m_LegacyPointBytes[2] >> league.m_LegacyPointBytes[3] >> league.m_HcpIndividualSeriesPoints >>
        league.m_ScrIndividualSeriesPoints;
    ar >> league.m_PackedFlagsByte >> league.m_AwardMinPct[0] >> league.m_NumRounds >> league.m_FixtureColumns;
    ar >> league.m_LegacyPercentBytes[1] >> league.m_LegacyPercentBytes[0] >> league.m_LegacyTeamPoints[0] >>
        league.m_LegacyTeamPoints[1];
    ar >> league.m_HcpTeamSeriesPoints >> league.m_ScrTeamSeriesPoints;
    WORD competition = 0;
    ar >> league.m_FileFlags >> league.m_StandingsRules >> competition;
    ar >> league.m_GamesPerMatch >> league.m_NumTeams >> league.m_PlayersPerTeam >> league.m_MaxRegisteredPlayers >>
        league.m_LegacySquadDelay2;
    ar >> league.m_AwardMinPct[3] >> league.m_AwardMinPct[4] >> league.m_StartLane >> league.m_LastLane >>
        league.m_SplitLanes[0] >> league.m_SplitLanes[1];
    ar >> league.m_PrintStateByte >> league.m_AwardMinPct[2] >> league.m_AwardMinPct[1] >> league.m_RecapSheetsPerPage;
    ar >> league.m_FirstSavedDate.m_Year >> league.m_FirstSavedDate.m_Month >> league.m_FirstSavedDate.m_Day;

    // Games and players per match size every fixture's slot arrays.
    league.m_GamesPerMatch = std::clamp<BYTE>(league.m_GamesPerMatch, 1, kMaxGamesPerMatch);
    league.m_PlayersPerTeam = std::clamp<BYTE>(league.m_PlayersPerTeam, 1, kMaxPlayersPerTeam);

    league.m_SplitSessions = v >= kVersionSplitSessions && (league.m_FileFlags & kSplitSessionsBit) ? TRUE : FALSE;
    league.m_OverAverageUsesEnteringAverage = (league.m_FileFlags & kOverAverageEnteringBit) ? TRUE : FALSE;
    league.m_LegacySplits = (league.m_FileFlags & kLegacySplitsBit) ? TRUE : FALSE;
    league.m_LegacySplitLength = static_cast<BYTE>(league.m_FileFlags >> kSplitLengthShift);
    if (league.m_LegacySplitLength == 0) league.m_LegacySplits = FALSE;

    if (v >= kVersionExtendedHeader) {
        ar >> league.m_LegacyDoubles[1] >> league.m_LegacyDoubles[0] >> league.m_BowlingAssociation >>
            league.m_SanctionNumber;
        ar >> league.m_LegacyRobotBytes[0] >> league.m_LegacyRobotBytes[1] >> league.m_LegacyRobotBytes[2] >>
            league.m_RollingAverageGames;
        league.m_RollingAverage = league.m_RollingAverageGames > kRollingAverageMinGames ? TRUE : FALSE;
        ar >> league.m_RecalcFrequency >> league.m_RoundsPerDate >> league.m_LegacySquadDelay3 >> league.m_OptionFlags;
        ar >> league.m_DropGamesToEstablish >> league.m_DropMaxPinsBelowAverage >> league.m_DefaultPenalty >>
            league.m_DefaultRobotMode;
        ar >> league.m_LegacyHeaderDword;
    }
    if (v < kVersionDropRule) {
        league.m_DropGamesToEstablish = 0;
        league.m_DropMaxPinsBelowAverage = 0;
        league.m_OptionFlags = 0;
    }

    const int matches = v >= kVersionFiftyMatches ? LeagueSettings::kMaxMatches : kOldMatchCount;
    if (v >= kVersionCustomLanes) {
        ar >> league.m_VicePresidentName >> league.m_VicePresidentPhone >> league.m_NumByeTeams;
        ReadLanes(ar, league.m_CustomLanes, matches);
    } else {
        // BYE teams came with this version; a count left from the league before would make this
        // league look incomplete.
        league.m_NumByeTeams = 0;
    }
    if (v >= kVersionSquadDelays) {
        ReadDelays(ar, league.m_SquadDelayMinutes, matches);
    } else if (v >= kVersionExtendedHeader) {
        league.m_SquadDelayMinutes[1] = league.m_LegacySquadDelay2;
        league.m_SquadDelayMinutes[2] = league.m_LegacySquadDelay3;
    }
    if (v >= kVersionRobotRules) {
        for (std::size_t i = 3; i < league.m_LegacyRobotBytes.size(); ++i) ar >> league.m_LegacyRobotBytes[i];
    } else {
        std::copy(kOldRobotRules.begin(), kOldRobotRules.end(), league.m_LegacyRobotBytes.begin() + 3);
    }
    if (v < kVersionFiftyMatches) league.m_DefaultRobotMode = 0;

    // Teams and BYE teams together fill at most one lane table.
    league.m_NumTeams = std::min<BYTE>(league.m_NumTeams, LeagueSettings::kMaxMatches);
    league.m_NumByeTeams =
        std::min<BYTE>(league.m_NumByeTeams, static_cast<BYTE>(LeagueSettings::kMaxMatches - league.m_NumTeams));

    league.UnpackOptionFlags();
    if (v < kVersionRecalcFrequency) league.m_RecalcFrequency = 1;

    for (int i = 0; i < 3; ++i) league.m_AwardMinFraction[i] = league.m_AwardMinPct[i] / kPercent;
    league.m_HcpPercentFactor = {league.m_HcpPercent[0] / kPercent, league.m_HcpPercent[3] / kPercent,
                                 league.m_HcpPercent[1] / kPercent, league.m_HcpPercent[2] / kPercent};
    league.m_LegacyPercent[1] = league.m_LegacyPercentBytes[1] / kPercent;
    league.m_LegacyPercent[0] = league.m_LegacyPercentBytes[0] / kPercent;

    if (league.m_FixtureColumns < 1 || league.m_FixtureColumns > kMaxFixtureColumns)
        league.m_FixtureColumns = kDefaultFixtureColumns;
    if (league.m_NumRounds > kMaxRoundsKept) league.m_NumRounds = 0;
    if (v < kVersionSplitSessions) league.m_LegacySquadDelay2 = 0;
    if (v < kVersionSquadDelay3) league.m_LegacySquadDelay3 = 0;

    const LeagueDate& saved = league.m_FirstSavedDate;
    if (saved.m_Day < 1 || saved.m_Day > 31 || saved.m_Month < 1 || saved.m_Month > 12 ||
        saved.m_Year < kFirstSavedYearMin || saved.m_Year > kFirstSavedYearMax) {
        league.m_LastSaved = CTime::GetCurrentTime();
        league.m_FirstSavedDate = DateOf(league.m_LastSaved);
        league.m_FirstSavedDateCopy = league.m_FirstSavedDate;
    }
    league.m_FirstSavedTime = CTime(league.m_FirstSavedDate.m_Year, league.m_FirstSavedDate.m_Month,
                                    league.m_FirstSavedDate.m_Day, kFirstSavedHour, 0, 0);

    if (league.m_StartLane == 0) league.m_StartLane = 1;
    league.m_SplitLanesOn = league.m_SplitLanes[0] != 0 && league.m_SplitLanes[1] != 0 ? TRUE : FALSE;

    const DWORD competitionWord = competition;
    CompetitionBits(league, nullptr, &competitionWord);
    league.m_HandicapCompetition = league.m_HandicapLeague;
    const DWORD packed = league.m_PackedFlagsByte;
    PackedByteBits(league, nullptr, &packed);

    const int g = league.m_GamesPerMatch;
    const int p = league.m_PlayersPerTeam;
    league.m_PositionRoundWork[0] =
        (league.m_HcpTeamPoints ? g * league.m_LegacyTeamPoints[0] + league.m_HcpTeamSeriesPoints : 0) +
        (league.m_HcpIndividualPoints ? (g * league.m_LegacyPointBytes[2] + league.m_HcpIndividualSeriesPoints) * p
                                      : 0);
    league.m_PositionRoundWork[1] =
        (league.m_ScrTeamPoints ? g * league.m_LegacyTeamPoints[1] + league.m_ScrTeamSeriesPoints : 0) +
        (league.m_ScrIndividualPoints ? (g * league.m_LegacyPointBytes[3] + league.m_ScrIndividualSeriesPoints) * p
                                      : 0);

    for (int i = 0; i < kStandingsRuleCount; ++i) {
        const int shift = i * kStandingsRuleBits;
        if (((league.m_StandingsRules >> shift) & kStandingsRuleMask) <= kHighestStandingsRule) continue;
        // Within each competition the first rule sits in the highest field: defaults 3, 2, 1 upwards.
        const DWORD byDefault = kRulesPerCompetition - static_cast<DWORD>(i % kRulesPerCompetition);
        league.m_StandingsRules = (league.m_StandingsRules & ~(kStandingsRuleMask << shift)) | (byDefault << shift);
    }

    if (league.m_RecapSheetsPerPage < 1 || league.m_RecapSheetsPerPage > kMaxRecapSheetsPerPage)
        league.m_RecapSheetsPerPage = kDefaultRecapSheetsPerPage;
}
