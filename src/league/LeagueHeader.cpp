// The header of the league file: the league's names and officers and the settings of the earliest
// versions of the format, written in a fixed order and read with three groups gated by the version.
#include <algorithm>
#include <span>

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

// The values the header holds in a form of their own: packed into a word, or with a switch in a spare bit.
struct StoredForms {
    std::array<WORD, 4> hcpMax{};  // m_HcpMax with the switches of m_HcpMaxEnabled in bit 15
    WORD competition = 0;          // the competition word (CompetitionBits)
};

template <typename T>
void IoField(Archive& ar, T& field) {
    ar.Io(field);
}

template <typename T>
void IoField(Archive& ar, std::span<T> fields) {
    for (T& field : fields) ar.Io(field);
}

// The header's fields in the order the file holds them, in groups: `group(since, fields...)` for each,
// `since` the oldest version whose files hold the group. The packed flags byte, the file flags and the
// option flags are held packed in the league itself.
template <typename Group>
void HeaderFields(League& l, StoredForms& forms, Group&& group) {
    const int matches = l.m_FileVersion >= kVersionFiftyMatches ? LeagueSettings::kMaxMatches : kOldMatchCount;
    constexpr BYTE kEvery = 0;
    group(kEvery, l.m_LeagueName, l.m_SecretaryName, l.m_TreasurerName, l.m_PresidentName, l.m_SecretaryPhone,
          l.m_TreasurerPhone, l.m_PresidentPhone, l.m_PyramidPoints);
    group(kEvery, l.m_HcpBasis[1], l.m_HcpBasis[2], l.m_HcpBasis[3], l.m_HcpMin[1], l.m_HcpMin[2], l.m_HcpMin[3]);
    group(kEvery, forms.hcpMax[1], forms.hcpMax[2], forms.hcpMax[3], l.m_HcpBasis[0], forms.hcpMax[0], l.m_HcpMin[0]);
    group(kEvery, l.m_HcpPercent[0], l.m_HcpPercent[3], l.m_HcpPercent[2], l.m_HcpPercent[1]);
    group(kEvery, l.m_LegacyHeaderBytes[0], l.m_GamesWithEnteringAverage, l.m_LegacyHeaderBytes[2]);
    group(kEvery, l.m_LegacyBlindScores[0], l.m_LegacyBlindScores[1]);
    group(kEvery, l.m_LegacyPointBytes[0], l.m_LegacyPointBytes[1], l.m_LegacyHeaderByteB, l.m_LegacyHeaderBytes[1]);
    group(kEvery, l.m_LegacyPointBytes[2], l.m_LegacyPointBytes[3], l.m_HcpIndividualSeriesPoints,
          l.m_ScrIndividualSeriesPoints);
    group(kEvery, l.m_PackedFlagsByte, l.m_AwardMinPct[0], l.m_NumRounds, l.m_FixtureColumns);
    group(kEvery, l.m_LegacyPercentBytes[1], l.m_LegacyPercentBytes[0], l.m_LegacyTeamPoints[0],
          l.m_LegacyTeamPoints[1]);
    group(kEvery, l.m_HcpTeamSeriesPoints, l.m_ScrTeamSeriesPoints);
    group(kEvery, l.m_FileFlags, l.m_StandingsRules, forms.competition);
    group(kEvery, l.m_GamesPerMatch, l.m_NumTeams, l.m_PlayersPerTeam, l.m_MaxRegisteredPlayers, l.m_LegacySquadDelay2);
    group(kEvery, l.m_AwardMinPct[3], l.m_AwardMinPct[4], l.m_StartLane, l.m_LastLane, l.m_SplitLanes[0],
          l.m_SplitLanes[1]);
    group(kEvery, l.m_PrintStateByte, l.m_AwardMinPct[2], l.m_AwardMinPct[1], l.m_RecapSheetsPerPage);
    group(kEvery, l.m_FirstSavedDate.m_Year, l.m_FirstSavedDate.m_Month, l.m_FirstSavedDate.m_Day);
    group(kVersionExtendedHeader, l.m_LegacyDoubles[1], l.m_LegacyDoubles[0], l.m_BowlingAssociation,
          l.m_SanctionNumber);
    group(kVersionExtendedHeader, l.m_LegacyRobotBytes[0], l.m_LegacyRobotBytes[1], l.m_LegacyRobotBytes[2],
          l.m_RollingAverageGames, l.m_RecalcFrequency, l.m_RoundsPerDate, l.m_LegacySquadDelay3, l.m_OptionFlags);
    group(kVersionExtendedHeader, l.m_DropGamesToEstablish, l.m_DropMaxPinsBelowAverage, l.m_DefaultPenalty,
          l.m_DefaultRobotMode, l.m_LegacyHeaderDword);
    group(kVersionCustomLanes, l.m_VicePresidentName, l.m_VicePresidentPhone, l.m_NumByeTeams,
          std::span(l.m_CustomLanes).first(static_cast<std::size_t>(matches)));
    group(kVersionSquadDelays, std::span(l.m_SquadDelayMinutes).first(static_cast<std::size_t>(matches)));
    group(kVersionRobotRules, std::span(l.m_LegacyRobotBytes).subspan(3));
}

// Writes the header's fields, or reads those the file's version holds.
void SerializeHeaderFields(Archive& ar, League& league, StoredForms& forms) {
    const BYTE v = league.m_FileVersion;
    HeaderFields(league, forms, [&](BYTE since, auto&&... fields) {
        if (v >= since) (IoField(ar, fields), ...);
    });
}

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

    StoredForms forms;
    DWORD competition = 0;
    CompetitionBits(league, &competition, nullptr);
    forms.competition = static_cast<WORD>(competition);
    DWORD packed = 0;
    PackedByteBits(league, &packed, nullptr);
    league.m_PackedFlagsByte = static_cast<BYTE>(packed);
    forms.hcpMax = league.m_HcpMax;
    for (int row = 0; row < LeagueRecords::kHcpCategoryCount; ++row)
        if (league.m_HcpMaxEnabled[row]) forms.hcpMax[kMaxWordOfEnabledRow[row]] |= kMaxEnabledBit;
    league.m_FileFlags &=
        ~(kClearedWhenStored | kLegacySplitsBit | kOverAverageEnteringBit | kSplitSessionsBit | kSplitLengthMask);
    if (league.m_LegacySplits) league.m_FileFlags |= kLegacySplitsBit;
    if (league.m_OverAverageUsesEnteringAverage) league.m_FileFlags |= kOverAverageEnteringBit;
    if (league.m_SplitSessions) league.m_FileFlags |= kSplitSessionsBit;
    league.m_FileFlags |= static_cast<DWORD>(league.m_LegacySplitLength) << kSplitLengthShift;
    league.PackOptionFlags();

    SerializeHeaderFields(ar, league, forms);
}

void LoadLeagueHeader(Archive& ar, League& league) {
    const BYTE v = league.m_FileVersion;
    StoredForms forms;
    SerializeHeaderFields(ar, league, forms);

    for (int row = 0; row < LeagueRecords::kHcpCategoryCount; ++row) {
        const WORD word = forms.hcpMax[kMaxWordOfEnabledRow[row]];
        const bool enabled = v < kVersionMaxEnabledBit ? word != 0 : (word & kMaxEnabledBit) != 0;
        league.m_HcpMaxEnabled[row] = enabled ? TRUE : FALSE;
    }
    for (std::size_t i = 0; i < forms.hcpMax.size(); ++i)
        league.m_HcpMax[i] = forms.hcpMax[i] & static_cast<WORD>(~kMaxEnabledBit);

    // Games and players per match size every fixture's slot arrays.
    league.m_GamesPerMatch = std::clamp<BYTE>(league.m_GamesPerMatch, 1, kMaxGamesPerMatch);
    league.m_PlayersPerTeam = std::clamp<BYTE>(league.m_PlayersPerTeam, 1, kMaxPlayersPerTeam);

    league.m_SplitSessions = v >= kVersionSplitSessions && (league.m_FileFlags & kSplitSessionsBit) ? TRUE : FALSE;
    league.m_OverAverageUsesEnteringAverage = (league.m_FileFlags & kOverAverageEnteringBit) ? TRUE : FALSE;
    league.m_LegacySplits = (league.m_FileFlags & kLegacySplitsBit) ? TRUE : FALSE;
    league.m_LegacySplitLength = static_cast<BYTE>(league.m_FileFlags >> kSplitLengthShift);
    if (league.m_LegacySplitLength == 0) league.m_LegacySplits = FALSE;

    if (v >= kVersionExtendedHeader)
        league.m_RollingAverage = league.m_RollingAverageGames > kRollingAverageMinGames ? TRUE : FALSE;
    if (v < kVersionDropRule) {
        league.m_DropGamesToEstablish = 0;
        league.m_DropMaxPinsBelowAverage = 0;
        league.m_OptionFlags = 0;
    }

    // BYE teams came with this version; a count left from the league before would make this league look
    // incomplete.
    if (v < kVersionCustomLanes) league.m_NumByeTeams = 0;
    if (v < kVersionSquadDelays && v >= kVersionExtendedHeader) {
        league.m_SquadDelayMinutes[1] = league.m_LegacySquadDelay2;
        league.m_SquadDelayMinutes[2] = league.m_LegacySquadDelay3;
    }
    if (v < kVersionRobotRules)
        std::copy(kOldRobotRules.begin(), kOldRobotRules.end(), league.m_LegacyRobotBytes.begin() + 3);
    if (v < kVersionFiftyMatches) league.m_DefaultRobotMode = 0;

    // The playing teams fill at most one lane table. The BYE teams are not bounded by it: the teams a
    // contraction dropped count among them, and a league that shrank and grew again keeps more.
    league.m_NumTeams = std::min<BYTE>(league.m_NumTeams, LeagueSettings::kMaxMatches);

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

    const DWORD competitionWord = forms.competition;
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
