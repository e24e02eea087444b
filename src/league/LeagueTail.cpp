// The tail of the league file: the lists and settings that later versions of the format added, one
// section per version that brought it. Storing writes every section; loading reads what the file's
// version holds and converts or defaults what it lacks.
#include <algorithm>

#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CAwardRestrictions.h"
#include "league/CAwards.h"
#include "league/CBlindScore.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CJuniorCategory.h"
#include "league/CPaymentItem.h"
#include "league/CRobot.h"
#include "league/League.h"
#include "league/LeagueFile.h"
#include "reports/lists/CRepItem_ScoreSheet.h"

namespace {

// The version that brought each section.
constexpr BYTE kVersionRoundDates = 20;
constexpr BYTE kVersionRoundInterval = 21;
constexpr BYTE kVersionBonusRules = 23;
constexpr BYTE kVersionAccounts = 26;
constexpr BYTE kVersionEnteringAverageCutoff = 27;
constexpr BYTE kVersionAwards = 28;
constexpr BYTE kVersionBlindRules = 30;
constexpr BYTE kVersionFontSlots = 43;
constexpr BYTE kVersionScoreSheet = 44;
constexpr BYTE kVersionGamePoints = 46;
constexpr BYTE kVersionIncrementalBlind = 47;
constexpr BYTE kVersionFirstSavedCopy = 48;
constexpr BYTE kVersionPetersen = 51;
constexpr BYTE kVersionOfficerTeams = 52;
constexpr BYTE kVersionSeriesToEstablish = 53;
constexpr BYTE kVersionTailSettings = 55;
constexpr BYTE kVersionMembershipTypes = 56;
constexpr BYTE kVersionAwardRestrictions = 58;
constexpr BYTE kVersionLegacySplitCount = 59;
constexpr BYTE kVersionScratchGames = 61;
constexpr BYTE kVersionJuniors = 62;
constexpr BYTE kVersionJuniorReport = 63;
constexpr BYTE kVersionHtml = 64;
constexpr BYTE kVersionSplits = 65;  // also the improvement games flag of its own
constexpr BYTE kVersionDivisions = 67;
constexpr BYTE kVersionOptionFlags2 = 68;
constexpr BYTE kVersionVenueFonts = 70;
constexpr BYTE kVersionRobots = 71;
constexpr BYTE kVersionBlindLimits = 72;
constexpr BYTE kVersionTeamOrder = 74;  // files of 68 to 73 kept the team order as three flags
constexpr BYTE kVersionPyramidPerGame = 76;
constexpr BYTE kVersionPyramidAdjust = 81;

// Blind methods of files before version 30, in the order they are tried, in m_FileFlags.
constexpr DWORD kOldBlindFlat = 0x40;
constexpr DWORD kOldBlindTeamPercentage = 0x80;
constexpr DWORD kOldBlindPlayerPercentage = 0x100;
constexpr DWORD kOldBlindPlayerAndHcpPercentage = 0x200;
constexpr DWORD kOldBlindLessPins = 0x10;

constexpr BYTE kHiTeamGameSwitch = 0x80;
constexpr int kTailIntsCleared = 6;  // m_TailInts[0] to [5] are written as 0
constexpr int kFirstTailIntStored = 2;
constexpr int kDefaultPyramidMaxAdjust = 20;
constexpr WORD kOldRobotPercentageAndPins = 10;
constexpr int kGamesPerKind = 4;

// m_TeamOrder
constexpr BYTE kTeamOrderAsStored = 0;
constexpr BYTE kTeamOrderByEnteringAverage = 1;
constexpr BYTE kTeamOrderByAverage = 2;
constexpr BYTE kTeamOrderRepeatLastRound = 3;

constexpr int kFiveInRowGameMark = 249;
constexpr int kTenPinGameMark = 199;

void SecondOptionBits(LeagueSettings& d, DWORD* pack, const DWORD* unpack) {
    const std::initializer_list<PackedBit> bits = {
        {0x1, &d.m_OptionFlag2Bit0},
        {0x2, &d.m_OptionFlag2Bit1},
        {0x4, &d.m_RobotsCannotGainPoints},
        {0x8, &d.m_ResetPlayerStatsEachSplit},
        {0x10, &d.m_FivePinRules},
        {0x20, &d.m_Privacy},
        {0x40, &d.m_SequentialBlindsOnly},
        {0x80, &d.m_FullAverageForHiAverage},
        {0x100, &d.m_IncludeBlindPinfall},
        {0x200, &d.m_OptionFlag2Bit9},
        {0x400, &d.m_PyramidScoreGame[0]},
        {0x800, &d.m_PyramidScoreGame[1]},
        {0x1000, &d.m_PyramidScoreGame[2]},
        {0x2000, &d.m_PyramidScoreGame[3]},
        {0x4000, &d.m_PyramidScoreGame[4]},
        {0x8000, &d.m_PlayingAvgForMostImproved},
        {0x10000, &d.m_ShowNegativeImprovements},
    };
    if (pack) *pack = PackBits(bits);
    if (unpack) UnpackBits(*unpack, bits);
}

// Round dates, whatever the file held: blocks of rounds beyond the season go (free dates stay), and a league
// left without round dates gets one block per round, dated by the round's first match. Dropping the
// blocks first means a list that held only such blocks is filled at once, as the next read would.
void NormaliseRoundDates(League& league) {
    league.m_RoundDates.RemoveIf(
        [&](const CFreeWeek* week) { return !week->m_FreeDate && week->m_FirstRound > league.m_NumRounds; });
    if (!league.m_RoundDates.IsEmpty()) return;
    league.m_RoundsPerDate = 1;
    for (const CFixture* fixture : league.m_Fixtures) {
        if (fixture->m_MatchNumber != 1) continue;
        auto* block = league.m_RoundDates.Emplace<CFreeWeek>();
        block->m_FreeDate = FALSE;
        block->m_Date = fixture->m_DateDue;
        block->m_FirstRound = fixture->m_Round;
        block->m_LastRound = fixture->m_Round;
    }
}

// Blind rules of a file before version 30: the one blind rule of the old file flags, for every category.
void ConvertOldBlindRules(League& league) {
    CBlindScore& rule = *league.m_pBlindScore[0];
    rule.m_AppliesToAll = TRUE;
    const WORD value = league.m_LegacyBlindScores[0];
    if (league.m_FileFlags & kOldBlindFlat) {
        rule.m_Method = CBlindScore::FlatScore;
        rule.m_FlatGross = league.m_LegacyBlindScores[0];
        rule.m_FlatScore = league.m_LegacyBlindScores[1];
    } else if (league.m_FileFlags & kOldBlindTeamPercentage) {
        // The old team percentage is the header's percentage byte, a whole percentage as the rule keeps it.
        rule.m_Method = CBlindScore::TeamAveragePercentage;
        rule.m_Percentage = league.m_LegacyPercentBytes[1];
    } else if (league.m_FileFlags & kOldBlindPlayerPercentage) {
        rule.m_Method = CBlindScore::PlayerAveragePercentage;
        rule.m_Percentage = value;
    } else if (league.m_FileFlags & kOldBlindPlayerAndHcpPercentage) {
        rule.m_Method = CBlindScore::PlayerAvgAndHcpPercentage;
        rule.m_Percentage = value;
    } else if (league.m_FileFlags & kOldBlindLessPins) {
        // The old files kept pins and the handicap deduction as the two bytes of one word, pins first.
        rule.m_Method = CBlindScore::PlayerAverageLessPins;
        rule.m_Pins = static_cast<WORD>(value & 0xFF);
        rule.m_HcpDeduction = static_cast<WORD>(value >> 8);
    }
    for (int i = 1; i < LeagueRecords::kHcpCategoryCount; ++i) *league.m_pBlindScore[i] = rule;
}

// Points per game of a file before version 46: the single per-game points of the header, for the games played.
void ConvertOldGamePoints(League& league) {
    const std::array<BYTE, 4> perKind = {league.m_LegacyTeamPoints[1], league.m_LegacyPointBytes[3],
                                         league.m_LegacyTeamPoints[0], league.m_LegacyPointBytes[2]};
    for (int kind = 0; kind < 4; ++kind)
        for (int game = 0; game < kGamesPerKind; ++game)
            league.m_GamePoints[kind * kGamesPerKind + game] = game < league.m_GamesPerMatch ? perKind[kind] : 0;
}

// Vacancy rules of a file before version 71: the four vacancy rules from three header bytes each.
void ConvertOldRobots(League& league) {
    for (int i = 0; i < LeagueRecords::kRobotCount; ++i) {
        CRobot& robot = *league.m_pRobot[i];
        const BYTE average = league.m_LegacyRobotBytes[3 * i];
        const BYTE mode = league.m_LegacyRobotBytes[3 * i + 1];
        const BYTE value = league.m_LegacyRobotBytes[3 * i + 2];
        robot.m_NotCounted = static_cast<BYTE>(league.m_OptionFlag2Bit1);
        robot.m_Average = average;
        // A mode that names no rule scores as a flat robot, as a stored rule's does.
        robot.m_Mode = mode <= CRobot::OpposingScore ? mode : CRobot::FlatScore;
        robot.m_FlatGross = value;
        robot.m_Percentage = value;
        robot.m_Pins = value;
        if (mode != 0) {
            robot.m_FlatGross = average;
        } else {
            robot.m_Percentage = kOldRobotPercentageAndPins;
            robot.m_Pins = kOldRobotPercentageAndPins;
        }
    }
}

// The objects the document keeps for the whole run are read whole or not at all: a file that breaks
// off inside one leaves it as it was, so a later, older file that does not hold it does not inherit
// a half-read, unchecked record.
template <typename Record>
void SerializeWhole(Archive& ar, Record& record) {
    if (ar.IsStoring()) {
        record.Serialize(ar);
        return;
    }
    Record copy = record;
    copy.Serialize(ar);
    record = std::move(copy);
}

void StoreDate(Archive& ar, const LeagueDate& date) {
    ar << date.m_Year << date.m_Month << date.m_Day;
}

void LoadDate(Archive& ar, LeagueDate& date) {
    ar >> date.m_Year >> date.m_Month >> date.m_Day;
}

// ---- The sections, each written, or read from a file that holds it ----

void RoundDates(Archive& ar, League& league) {
    ar.SerializeList(league.m_RoundDates, AllowList<CFreeWeek>::Of<CFreeWeek>());
    NormaliseRoundDates(league);
}

void Accounts(Archive& ar, League& league) {
    ar.SerializeList(league.m_AccountPostings, AllowList<CAccountItem>::Of<CAccountItem>());
    ar.SerializeList(league.m_WeeklyPayments, AllowList<CPaymentItem>::Of<CPaymentItem>());
    ar.SerializeList(league.m_IncomeItemTypes, AllowList<CAccountItemType>::Of<CAccountItemType>());
    ar.SerializeList(league.m_ExpenseItemTypes, AllowList<CAccountItemType>::Of<CAccountItemType>());
}

void EnteringAverageCutoff(Archive& ar, League& league) {
    ar.Io(league.m_EnteringAverageCutoffRound).Io(league.m_SeriesToEstablishAverage);
    if (league.m_FileVersion < kVersionSeriesToEstablish) league.m_SeriesToEstablishAverage = 1;
}

// The awards the evaluation issues are made again by the next evaluation; only the manual ones are kept.
void Awards(Archive& ar, League& league) {
    ar.SerializeList(league.m_AwardDefinitions, AllowList<CAwards>::Of<CAwards>());
    if (ar.IsStoring()) {
        std::vector<CAwardData*> manual;
        for (CAwardData* award : league.m_AwardResults)
            if (award->m_RuleType == 0) manual.push_back(award);
        ar.WriteCount(static_cast<std::uint32_t>(manual.size()));
        for (CAwardData* award : manual) ar.WriteObject(award);
    } else {
        ar.SerializeList(league.m_AwardResults, AllowList<CAwardData>::Of<CAwardData>());
        for (CAwardData* award : league.m_AwardResults) award->m_League = &league;
    }
}

// Default report fonts: each slot gets a font of its own, read or default.
void FontSlots(Archive& ar, League& league) {
    for (auto& font : league.m_pFontSlots) {
        if (!font || ar.IsLoading()) font = std::make_unique<CFontData>();
        font->Serialize(ar);
    }
}

void DefaultFontSlots(League& league) {
    for (auto& font : league.m_pFontSlots) font = std::make_unique<CFontData>();
}

void ScoreSheetStyle(Archive& ar, League& league) {
    if (ar.IsStoring()) {
        league.m_pScoreSheetStyle->Serialize(ar);
        return;
    }
    // The new style belongs to the document of the one it replaces, if any.
    auto style = std::make_unique<CRepItem_ScoreSheet>(league.m_pScoreSheetStyle->m_Shown);
    style->Serialize(ar);
    league.m_pScoreSheetStyle = std::move(style);
}

void FirstSavedCopy(Archive& ar, League& league) {
    if (ar.IsStoring()) {
        league.m_FirstSavedDateCopy = league.m_FirstSavedDate;
        StoreDate(ar, league.m_FirstSavedDateCopy);
    } else {
        LoadDate(ar, league.m_FirstSavedDateCopy);
    }
}

// The text before the teams is written but never taken back.
void OfficerTeams(Archive& ar, League& league) {
    if (ar.IsStoring()) {
        ar << league.m_TailString << league.m_OfficerTeams[0] << league.m_OfficerTeams[1];
    } else {
        QString dropped;
        ar >> dropped >> league.m_OfficerTeams[0] >> league.m_OfficerTeams[1];
    }
}

// Later settings: the high team game points carry their switches in bit 7 in the file only.
void TailSettings(Archive& ar, League& league) {
    const bool storing = ar.IsStoring();
    if (storing) {
        for (int i = 0; i < 2; ++i)
            if (league.m_HiTeamGamePointsOn[i]) league.m_HiTeamGamePoints[i] |= kHiTeamGameSwitch;
        std::fill(league.m_TailInts.begin(), league.m_TailInts.begin() + kTailIntsCleared, 0);
    } else {
        league.m_HiTeamGamePointsOn = {FALSE, FALSE};
    }
    auto showVenue = static_cast<BYTE>(league.m_ShowVenueInReports);
    ar.Io(league.m_ImprovementGamesCap[0])
        .Io(league.m_ImprovementGamesCap[1])
        .Io(league.m_ImprovementGamesFlag)
        .Io(league.m_AvgBusterUnits);
    ar.Io(showVenue).Io(league.m_HiTeamGamePoints[0]).Io(league.m_HiTeamGamePoints[1]).Io(league.m_TeamOrder);
    ar.Io(league.m_FloatingSubsTeamOption);
    for (BYTE& points : league.m_AvgBusterPoints) ar.Io(points);
    auto maxAdjust = static_cast<DWORD>(league.m_PyramidMaxAdjust);
    ar.Io(maxAdjust);
    for (int i = kFirstTailIntStored; i < static_cast<int>(league.m_TailInts.size()); ++i) ar.Io(league.m_TailInts[i]);
    league.m_ShowVenueInReports = showVenue;
    league.m_PyramidMaxAdjust = static_cast<int>(maxAdjust);
    if (!storing && league.m_FileVersion < kVersionSplits && league.m_ImprovementGamesCap[0] != 0)
        league.m_ImprovementGamesFlag = 1;
    for (int i = 0; i < 2; ++i)
        if (league.m_HiTeamGamePoints[i] & kHiTeamGameSwitch) league.m_HiTeamGamePointsOn[i] = TRUE;
    for (BYTE& points : league.m_HiTeamGamePoints) points &= static_cast<BYTE>(~kHiTeamGameSwitch);
}

void DefaultTailSettings(League& league) {
    league.m_ImprovementGamesCap[0] = 0;
    league.m_AvgBusterUnits = 0;
    league.m_ShowVenueInReports = FALSE;
    league.m_HiTeamGamePoints = {0, 0};
    league.m_TeamOrder = kTeamOrderAsStored;
    league.m_FloatingSubsTeamOption = 0;
    league.m_HiTeamGamePointsOn = {FALSE, FALSE};
    league.m_TailInts.fill(0);
}

// A file before this version lacks the split count; it follows from the old splits' length.
void CountLegacySplits(League& league) {
    league.m_LegacySplitCount = 0;
    if (league.m_LegacySplits && league.m_LegacySplitLength != 0)
        league.m_LegacySplitCount =
            static_cast<BYTE>((league.m_NumRounds + league.m_LegacySplitLength - 1) / league.m_LegacySplitLength);
}

void Juniors(Archive& ar, League& league) {
    ar.Io(league.m_JuniorAgeDate);
    ar.SerializeList(league.m_JuniorCategories, AllowList<CJuniorCategory>::Of<CJuniorCategory>());
}

void JuniorReport(Archive& ar, League& league) {
    if (ar.IsStoring()) {
        league.m_JuniorReport.Serialize(ar);
        return;
    }
    CJuniorReport report;
    report.Serialize(ar);
    // What the junior displays made of the settings is theirs to keep.
    report.m_pData = std::move(league.m_JuniorReport.m_pData);
    report.m_ReportKind = league.m_JuniorReport.m_ReportKind;
    league.m_JuniorReport = std::move(report);
}

void Splits(Archive& ar, League& league) {
    for (BYTE& round : league.m_SplitStartRounds) ar.Io(round);
    auto splitsEnabled = static_cast<BYTE>(league.m_SplitsEnabled);
    ar.Io(splitsEnabled).Io(league.m_SplitTableByte);
    league.m_SplitsEnabled = splitsEnabled;
}

// The second option flags word. Files of versions before the team order kept it as three flags.
void SecondOptionFlags(Archive& ar, League& league) {
    if (ar.IsStoring()) {
        ar << league.PackOptionFlags2();
        return;
    }
    ar >> league.m_OptionFlags2;
    league.UnpackOptionFlags2();
    if (league.m_FileVersion >= kVersionTeamOrder) return;
    if (league.m_TeamOrderByAverage)
        league.m_TeamOrder = kTeamOrderByAverage;
    else if (league.m_TeamOrderByEnteringAverage)
        league.m_TeamOrder = kTeamOrderByEnteringAverage;
    else if (league.m_RepeatLastRoundOrder)
        league.m_TeamOrder = kTeamOrderRepeatLastRound;
    else
        league.m_TeamOrder = kTeamOrderAsStored;
}

void VenueFonts(Archive& ar, League& league) {
    SerializeWhole(ar, league.m_VenueHeaderFont);
    SerializeWhole(ar, league.m_VenueDetailFont);
    ar.Io(league.m_TailIntPair[0]).Io(league.m_TailIntPair[1]).Io(league.m_VenueStatsCount);
}

// One section of the tail: written always (the version in force is then the current one), read from a
// file of version `since` or later; a file of an older version gets `lacking` in its place. A section
// with no `io` holds no bytes of its own: a setting another section reads that this version first
// gave a meaning.
struct TailSection {
    BYTE since;
    void (*io)(Archive& ar, League& league);
    void (*lacking)(League& league);
};

// The sections in the order the file holds them.
constexpr TailSection kTailSections[] = {
    {kVersionRoundDates, RoundDates, NormaliseRoundDates},
    {kVersionRoundInterval, [](Archive& ar, League& l) { ar.Io(l.m_MinutesBetweenRounds); }, nullptr},
    {kVersionBonusRules,
     [](Archive& ar, League& l) { ar.SerializeList(l.m_BonusRules, AllowList<CBonusPts>::Of<CBonusPts>()); }, nullptr},
    {kVersionAccounts, Accounts, nullptr},
    {kVersionEnteringAverageCutoff, EnteringAverageCutoff, [](League& l) { l.m_EnteringAverageCutoffRound = 0; }},
    {kVersionAwards, Awards, nullptr},
    {kVersionBlindRules,
     [](Archive& ar, League& l) {
         for (auto& rule : l.m_pBlindScore) SerializeWhole(ar, *rule);
     },
     ConvertOldBlindRules},
    {kVersionFontSlots, FontSlots, DefaultFontSlots},
    {kVersionScoreSheet, ScoreSheetStyle, nullptr},
    {kVersionGamePoints,
     [](Archive& ar, League& l) {
         for (BYTE& points : l.m_GamePoints) ar.Io(points);
     },
     ConvertOldGamePoints},
    {kVersionIncrementalBlind,
     [](Archive& ar, League& l) {
         for (WORD& value : l.m_IncrementalBlind) ar.Io(value);
         ar.Io(l.m_IncrementalBlindMode);
     },
     nullptr},
    {kVersionFirstSavedCopy, FirstSavedCopy, [](League& l) { l.m_FirstSavedDateCopy = l.m_FirstSavedDate; }},
    {kVersionPetersen, [](Archive& ar, League& l) { SerializeWhole(ar, l.m_PetersenPoints); }, nullptr},
    {kVersionOfficerTeams, OfficerTeams,
     [](League& l) {
         l.m_OfficerTeams = {0, 0};
     }},
    {kVersionTailSettings, TailSettings, DefaultTailSettings},
    // The largest adjustment came with this version; older leagues get the default, not the value of the
    // league open before.
    {kVersionPyramidAdjust, nullptr, [](League& l) { l.m_PyramidMaxAdjust = kDefaultPyramidMaxAdjust; }},
    {kVersionMembershipTypes, [](Archive& ar, League& l) { ar.SerializeStringList(l.m_MembershipTypes); }, nullptr},
    {kVersionAwardRestrictions, [](Archive& ar, League& l) { SerializeWhole(ar, *l.m_pAwardRestrictions); },
     [](League& l) { l.m_pAwardRestrictions = std::make_unique<CAwardRestrictions>(); }},
    {kVersionLegacySplitCount, [](Archive& ar, League& l) { ar.Io(l.m_LegacySplitCount); }, CountLegacySplits},
    {kVersionScratchGames, [](Archive& ar, League& l) { ar.Io(l.m_ScratchGamesBeforeHandicap); },
     [](League& l) { l.m_ScratchGamesBeforeHandicap = 0; }},
    {kVersionJuniors, Juniors, nullptr},
    {kVersionJuniorReport, JuniorReport, nullptr},
    {kVersionHtml,
     [](Archive& ar, League& l) {
         ar.Io(l.m_HtmlBackColour).Io(l.m_HtmlBackgroundImage).Io(l.m_HtmlOptions[0]).Io(l.m_HtmlOptions[1]);
     },
     nullptr},
    {kVersionSplits, Splits, nullptr},
    {kVersionDivisions, [](Archive& ar, League& l) { ar.Io(l.m_DivisionBase); }, nullptr},
    {kVersionOptionFlags2, SecondOptionFlags, nullptr},
    {kVersionPyramidPerGame, nullptr, [](League& l) { l.m_PyramidScoreGame[4] = l.m_PyramidScoring; }},
    {kVersionVenueFonts, VenueFonts, nullptr},
    {kVersionRobots,
     [](Archive& ar, League& l) {
         for (auto& robot : l.m_pRobot) SerializeWhole(ar, *robot);
     },
     ConvertOldRobots},
    {kVersionBlindLimits, [](Archive& ar, League& l) { ar.Io(l.m_MaxBlindGames).Io(l.m_MaxBlindScore); },
     [](League& l) {
         l.m_MaxBlindGames = 0;
         l.m_MaxBlindScore = 0;
     }},
};

}  // namespace

DWORD LeagueSettings::PackOptionFlags2() {
    SecondOptionBits(*this, &m_OptionFlags2, nullptr);
    return m_OptionFlags2;
}

void LeagueSettings::UnpackOptionFlags2() {
    SecondOptionBits(*this, nullptr, &m_OptionFlags2);
    m_GameMarkThreshold = m_FivePinRules ? kFiveInRowGameMark : kTenPinGameMark;
}

void SerializeLeagueTail(Archive& ar, League& league) {
    const BYTE v = league.m_FileVersion;
    for (const TailSection& section : kTailSections) {
        if (v >= section.since) {
            if (section.io) section.io(ar, league);
        } else if (section.lacking) {
            section.lacking(league);
        }
    }
}
