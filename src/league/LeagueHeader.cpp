// The header of the league file: the league's names and officers and the settings of the earliest
// versions of the format, written in a fixed order and read with three groups gated by the version.
#include <algorithm>

#include "league/CQuorvelDoc.h"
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
void CompetitionBits(CQuorvelDoc& d, DWORD* pack, const DWORD* unpack) {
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
void PackedByteBits(CQuorvelDoc& d, DWORD* pack, const DWORD* unpack) {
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

void CQuorvelDoc::StoreHeader(Archive& ar) {
    if (m_FirstSavedDate.m_Year == 0) {
        m_FirstSavedDate = DateOf(m_LastSaved);
        m_FirstSavedDateCopy = m_FirstSavedDate;
        m_FirstSavedTime = m_LastSaved;
    }
    m_LastSaved = CTime::GetCurrentTime();

    DWORD competition = 0;
    CompetitionBits(*this, &competition, nullptr);
    DWORD packed = 0;
    PackedByteBits(*this, &packed, nullptr);
    m_PackedFlagsByte = static_cast<BYTE>(packed);

    ar << m_LeagueName << m_SecretaryName << m_TreasurerName << m_PresidentName << m_SecretaryPhone << m_TreasurerPhone
       << m_PresidentPhone << m_PyramidPoints;
    ar << m_HcpBasis[1] << m_HcpBasis[2] << m_HcpBasis[3] << m_HcpMin[1] << m_HcpMin[2] << m_HcpMin[3];

    std::array<WORD, 4> maxWords = m_HcpMax;
    for (int row = 0; row < kHcpCategoryCount; ++row)
        if (m_HcpMaxEnabled[row]) maxWords[kMaxWordOfEnabledRow[row]] |= kMaxEnabledBit;
    ar << maxWords[1] << maxWords[2] << maxWords[3] << m_HcpBasis[0] << maxWords[0] << m_HcpMin[0];

    ar << m_HcpPercent[0] << m_HcpPercent[3] << m_HcpPercent[2] << m_HcpPercent[1];
    ar << m_LegacyHeaderBytes[0] << m_GamesWithEnteringAverage << m_LegacyHeaderBytes[2];
    ar << m_LegacyBlindScores[0] << m_LegacyBlindScores[1];
    ar << m_LegacyPointBytes[0] << m_LegacyPointBytes[1] << m_LegacyHeaderByteB << m_LegacyHeaderBytes[1];
    ar << m_LegacyPointBytes[2] << m_LegacyPointBytes[3] << m_HcpIndividualSeriesPoints << m_ScrIndividualSeriesPoints;
    ar << m_PackedFlagsByte << m_AwardMinPct[0] << m_NumRounds << m_FixtureColumns;
    ar << m_LegacyPercentBytes[1] << m_LegacyPercentBytes[0] << m_LegacyTeamPoints[0] << m_LegacyTeamPoints[1];
    ar << m_HcpTeamSeriesPoints << m_ScrTeamSeriesPoints;

    m_FileFlags &=
        ~(kClearedWhenStored | kLegacySplitsBit | kOverAverageEnteringBit | kSplitSessionsBit | kSplitLengthMask);
    if (m_LegacySplits) m_FileFlags |= kLegacySplitsBit;
    if (m_OverAverageUsesEnteringAverage) m_FileFlags |= kOverAverageEnteringBit;
    if (m_SplitSessions) m_FileFlags |= kSplitSessionsBit;
    m_FileFlags |= static_cast<DWORD>(m_LegacySplitLength) << kSplitLengthShift;
    ar << m_FileFlags << m_StandingsRules << static_cast<WORD>(competition);

    ar << m_GamesPerMatch << m_NumTeams << m_PlayersPerTeam << m_MaxRegisteredPlayers << m_LegacySquadDelay2;
    ar << m_AwardMinPct[3] << m_AwardMinPct[4] << m_StartLane << m_LastLane << m_SplitLanes[0] << m_SplitLanes[1];
    ar << m_PrintStateByte << m_AwardMinPct[2] << m_AwardMinPct[1] << m_RecapSheetsPerPage;
    ar << m_FirstSavedDate.m_Year << m_FirstSavedDate.m_Month << m_FirstSavedDate.m_Day;

    ar << m_LegacyDoubles[1] << m_LegacyDoubles[0] << m_BowlingAssociation << m_SanctionNumber;
    ar << m_LegacyRobotBytes[0] << m_LegacyRobotBytes[1] << m_LegacyRobotBytes[2];
    ar << m_RollingAverageGames << m_RecalcFrequency << m_RoundsPerDate << m_LegacySquadDelay3;
    ar << PackOptionFlags();
    ar << m_DropGamesToEstablish << m_DropMaxPinsBelowAverage << m_DefaultPenalty << m_DefaultRobotMode;
    ar << m_LegacyHeaderDword;

    ar << m_VicePresidentName << m_VicePresidentPhone << m_NumByeTeams;
    for (BYTE lane : m_CustomLanes) ar << lane;
    for (WORD delay : m_SquadDelayMinutes) ar << delay;
    for (std::size_t i = 3; i < m_LegacyRobotBytes.size(); ++i) ar << m_LegacyRobotBytes[i];
}

void CQuorvelDoc::LoadHeader(Archive& ar) {
    const BYTE v = m_FileVersion;

    ar >> m_LeagueName >> m_SecretaryName >> m_TreasurerName >> m_PresidentName >> m_SecretaryPhone >>
        m_TreasurerPhone >> m_PresidentPhone >> m_PyramidPoints;
    ar >> m_HcpBasis[1] >> m_HcpBasis[2] >> m_HcpBasis[3] >> m_HcpMin[1] >> m_HcpMin[2] >> m_HcpMin[3];
    ar >> m_HcpMax[1] >> m_HcpMax[2] >> m_HcpMax[3] >> m_HcpBasis[0] >> m_HcpMax[0] >> m_HcpMin[0];
    for (int row = 0; row < kHcpCategoryCount; ++row) {
        const WORD word = m_HcpMax[kMaxWordOfEnabledRow[row]];
        const bool enabled = v < kVersionMaxEnabledBit ? word != 0 : (word & kMaxEnabledBit) != 0;
        m_HcpMaxEnabled[row] = enabled ? TRUE : FALSE;
    }
    for (WORD& word : m_HcpMax) word &= static_cast<WORD>(~kMaxEnabledBit);

    ar >> m_HcpPercent[0] >> m_HcpPercent[3] >> m_HcpPercent[2] >> m_HcpPercent[1];
    ar >> m_LegacyHeaderBytes[0] >> m_GamesWithEnteringAverage >> m_LegacyHeaderBytes[2];
    ar >> m_LegacyBlindScores[0] >> m_LegacyBlindScores[1];
    ar >> m_LegacyPointBytes[0] >> m_LegacyPointBytes[1] >> m_LegacyHeaderByteB >> m_LegacyHeaderBytes[1];
    ar >> m_LegacyPointBytes[2] >> m_LegacyPointBytes[3] >> m_HcpIndividualSeriesPoints >> m_ScrIndividualSeriesPoints;
    ar >> m_PackedFlagsByte >> m_AwardMinPct[0] >> m_NumRounds >> m_FixtureColumns;
    ar >> m_LegacyPercentBytes[1] >> m_LegacyPercentBytes[0] >> m_LegacyTeamPoints[0] >> m_LegacyTeamPoints[1];
    ar >> m_HcpTeamSeriesPoints >> m_ScrTeamSeriesPoints;
    WORD competition = 0;
    ar >> m_FileFlags >> m_StandingsRules >> competition;
    ar >> m_GamesPerMatch >> m_NumTeams >> m_PlayersPerTeam >> m_MaxRegisteredPlayers >> m_LegacySquadDelay2;
    ar >> m_AwardMinPct[3] >> m_AwardMinPct[4] >> m_StartLane >> m_LastLane >> m_SplitLanes[0] >> m_SplitLanes[1];
    ar >> m_PrintStateByte >> m_AwardMinPct[2] >> m_AwardMinPct[1] >> m_RecapSheetsPerPage;
    ar >> m_FirstSavedDate.m_Year >> m_FirstSavedDate.m_Month >> m_FirstSavedDate.m_Day;

    // Games and players per match size every fixture's slot arrays.
    m_GamesPerMatch = std::clamp<BYTE>(m_GamesPerMatch, 1, kMaxGamesPerMatch);
    m_PlayersPerTeam = std::clamp<BYTE>(m_PlayersPerTeam, 1, kMaxPlayersPerTeam);

    m_SplitSessions = v >= kVersionSplitSessions && (m_FileFlags & kSplitSessionsBit) ? TRUE : FALSE;
    m_OverAverageUsesEnteringAverage = (m_FileFlags & kOverAverageEnteringBit) ? TRUE : FALSE;
    m_LegacySplits = (m_FileFlags & kLegacySplitsBit) ? TRUE : FALSE;
    m_LegacySplitLength = static_cast<BYTE>(m_FileFlags >> kSplitLengthShift);
    if (m_LegacySplitLength == 0) m_LegacySplits = FALSE;

    if (v >= kVersionExtendedHeader) {
        ar >> m_LegacyDoubles[1] >> m_LegacyDoubles[0] >> m_BowlingAssociation >> m_SanctionNumber;
        ar >> m_LegacyRobotBytes[0] >> m_LegacyRobotBytes[1] >> m_LegacyRobotBytes[2] >> m_RollingAverageGames;
        m_RollingAverage = m_RollingAverageGames > kRollingAverageMinGames ? TRUE : FALSE;
        ar >> m_RecalcFrequency >> m_RoundsPerDate >> m_LegacySquadDelay3 >> m_OptionFlags;
        ar >> m_DropGamesToEstablish >> m_DropMaxPinsBelowAverage >> m_DefaultPenalty >> m_DefaultRobotMode;
        ar >> m_LegacyHeaderDword;
    }
    if (v < kVersionDropRule) {
        m_DropGamesToEstablish = 0;
        m_DropMaxPinsBelowAverage = 0;
        m_OptionFlags = 0;
    }

    const int matches = v >= kVersionFiftyMatches ? kMaxMatches : kOldMatchCount;
    if (v >= kVersionCustomLanes) {
        ar >> m_VicePresidentName >> m_VicePresidentPhone >> m_NumByeTeams;
        ReadLanes(ar, m_CustomLanes, matches);
    } else {
        // BYE teams came with this version; a count left from the league before would make this
        // league look incomplete.
        m_NumByeTeams = 0;
    }
    if (v >= kVersionSquadDelays) {
        ReadDelays(ar, m_SquadDelayMinutes, matches);
    } else if (v >= kVersionExtendedHeader) {
        m_SquadDelayMinutes[1] = m_LegacySquadDelay2;
        m_SquadDelayMinutes[2] = m_LegacySquadDelay3;
    }
    if (v >= kVersionRobotRules) {
        for (std::size_t i = 3; i < m_LegacyRobotBytes.size(); ++i) ar >> m_LegacyRobotBytes[i];
    } else {
        std::copy(kOldRobotRules.begin(), kOldRobotRules.end(), m_LegacyRobotBytes.begin() + 3);
    }
    if (v < kVersionFiftyMatches) m_DefaultRobotMode = 0;

    // Teams and BYE teams together fill at most one lane table.
    m_NumTeams = std::min<BYTE>(m_NumTeams, kMaxMatches);
    m_NumByeTeams = std::min<BYTE>(m_NumByeTeams, static_cast<BYTE>(kMaxMatches - m_NumTeams));

    UnpackOptionFlags();
    if (v < kVersionRecalcFrequency) m_RecalcFrequency = 1;

    for (int i = 0; i < 3; ++i) m_AwardMinFraction[i] = m_AwardMinPct[i] / kPercent;
    m_HcpPercentFactor = {m_HcpPercent[0] / kPercent, m_HcpPercent[3] / kPercent, m_HcpPercent[1] / kPercent,
                          m_HcpPercent[2] / kPercent};
    m_LegacyPercent[1] = m_LegacyPercentBytes[1] / kPercent;
    m_LegacyPercent[0] = m_LegacyPercentBytes[0] / kPercent;

    if (m_FixtureColumns < 1 || m_FixtureColumns > kMaxFixtureColumns) m_FixtureColumns = kDefaultFixtureColumns;
    if (m_NumRounds > kMaxRoundsKept) m_NumRounds = 0;
    if (v < kVersionSplitSessions) m_LegacySquadDelay2 = 0;
    if (v < kVersionSquadDelay3) m_LegacySquadDelay3 = 0;

    const LeagueDate& saved = m_FirstSavedDate;
    if (saved.m_Day < 1 || saved.m_Day > 31 || saved.m_Month < 1 || saved.m_Month > 12 ||
        saved.m_Year < kFirstSavedYearMin || saved.m_Year > kFirstSavedYearMax) {
        m_LastSaved = CTime::GetCurrentTime();
        m_FirstSavedDate = DateOf(m_LastSaved);
        m_FirstSavedDateCopy = m_FirstSavedDate;
    }
    m_FirstSavedTime =
        CTime(m_FirstSavedDate.m_Year, m_FirstSavedDate.m_Month, m_FirstSavedDate.m_Day, kFirstSavedHour, 0, 0);

    if (m_StartLane == 0) m_StartLane = 1;
    m_SplitLanesOn = m_SplitLanes[0] != 0 && m_SplitLanes[1] != 0 ? TRUE : FALSE;
    BuildLaneTable(0);

    const DWORD competitionWord = competition;
    CompetitionBits(*this, nullptr, &competitionWord);
    m_HandicapCompetition = m_HandicapLeague;
    const DWORD packed = m_PackedFlagsByte;
    PackedByteBits(*this, nullptr, &packed);

    const int g = m_GamesPerMatch;
    const int p = m_PlayersPerTeam;
    m_PositionRoundWork[0] =
        (m_HcpTeamPoints ? g * m_LegacyTeamPoints[0] + m_HcpTeamSeriesPoints : 0) +
        (m_HcpIndividualPoints ? (g * m_LegacyPointBytes[2] + m_HcpIndividualSeriesPoints) * p : 0);
    m_PositionRoundWork[1] =
        (m_ScrTeamPoints ? g * m_LegacyTeamPoints[1] + m_ScrTeamSeriesPoints : 0) +
        (m_ScrIndividualPoints ? (g * m_LegacyPointBytes[3] + m_ScrIndividualSeriesPoints) * p : 0);

    for (int i = 0; i < kStandingsRuleCount; ++i) {
        const int shift = i * kStandingsRuleBits;
        if (((m_StandingsRules >> shift) & kStandingsRuleMask) <= kHighestStandingsRule) continue;
        // Within each competition the first rule sits in the highest field: defaults 3, 2, 1 upwards.
        const DWORD byDefault = kRulesPerCompetition - static_cast<DWORD>(i % kRulesPerCompetition);
        m_StandingsRules = (m_StandingsRules & ~(kStandingsRuleMask << shift)) | (byDefault << shift);
    }

    if (m_RecapSheetsPerPage < 1 || m_RecapSheetsPerPage > kMaxRecapSheetsPerPage)
        m_RecapSheetsPerPage = kDefaultRecapSheetsPerPage;
}
