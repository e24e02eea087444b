/*
 * These tests pin down the binary layout of the league header and the way a document is filled
 * from it. A HeaderFields value is turned into bytes by AppendHeader for a chosen file version,
 * read into a CQuorvelDoc by LoadLeagueHeader, and the resulting members are compared. Some tests
 * then store the document again at version 82 and compare bytes. The rest cover what older
 * versions lack, how out-of-range values are repaired and what a truncated header does. The
 * version must agree between the byte builder, the archive and the document, because it decides
 * which items are present.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "league/LeagueBytes.h"
#include "league/LeagueFile.h"

namespace {

// The version passed here has to be the one the bytes are later loaded with, since AppendHeader
// lays the fields out by version.
QByteArray HeaderBytes(const HeaderFields& h, BYTE version) {
    LeagueBytes b;
    AppendHeader(b, h, version);
    return b.Bytes();
}

// The version goes into both the archive and the document before the load. The end check makes
// each load a layout test too: an item the loader skips for this version, though AppendHeader
// wrote it, leaves bytes behind and fails here, even if the members a test looks at are right.
void LoadHeaderFrom(CQuorvelDoc& doc, const QByteArray& bytes, BYTE version) {
    Archive ar(bytes);
    ar.SetVersion(version);
    doc.m_FileVersion = version;
    LoadLeagueHeader(ar, doc);
    EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " header bytes left unread at version " << int(version);
}

// Takes the document by non-const reference because storing changes it: the tests below see
// m_FileFlags, m_LastSaved and, on a first save, the first saved date updated. The output is in
// the version 82 layout, whatever version the document was loaded from.
QByteArray StoreHeaderOf(CQuorvelDoc& doc) {
    Archive ar;
    ar.SetVersion(82);
    doc.m_FileVersion = 82;
    StoreLeagueHeader(ar, doc);
    return ar.Bytes();
}

// Compares the calendar day and leaves the time out, because a replaced first saved date carries
// noon and not the moment of loading.
bool IsToday(const LeagueDate& date) {
    const CTime now = CTime::GetCurrentTime();
    return date.m_Year == now.GetYear() && date.m_Month == now.GetMonth() && date.m_Day == now.GetDay();
}

// Loading and storing must be exact inverses for a current header. The literals below mirror the
// default values of HeaderFields, so a changed default there needs the matching change here.
TEST(LeagueHeaderTest, CurrentHeaderReadsIntoItsMembersAndIsWrittenBackByteForByte) {
    const HeaderFields h;
    const QByteArray bytes = HeaderBytes(h, 82);
    CQuorvelDoc doc;
    LoadHeaderFrom(doc, bytes, 82);

    EXPECT_EQ(doc.m_LeagueName, h.leagueName);
    EXPECT_EQ(doc.m_PresidentPhone, h.presidentPhone);
    EXPECT_EQ(doc.m_PyramidPoints, h.pyramidPoints);
    EXPECT_EQ(doc.m_VicePresidentName, h.vicePresidentName);
    EXPECT_EQ(doc.m_BowlingAssociation, h.bowlingAssociation);
    EXPECT_EQ(doc.m_HcpBasis, (std::array<WORD, 4>{200, 210, 220, 230}));
    EXPECT_EQ(doc.m_HcpMin, (std::array<WORD, 4>{1, 2, 3, 4}));
    // The maximum comes out without its switch: bit 15 of the file word goes to m_HcpMaxEnabled
    // and the rest stays here, so the last row reads 0x53 and its switch is on.
    EXPECT_EQ(doc.m_HcpMax, (std::array<WORD, 4>{80, 81, 82, 0x53}));
    EXPECT_EQ(doc.m_HcpMaxEnabled, (std::array<BOOL, 4>{0, 0, 0, 1}));
    // The percentages keep the order of the file, while the factors are reordered and divided by
    // 100. The male factor 0.6 comes from the fourth percentage, 60; the female 0.8 from the
    // second, 80; and the junior 0.7 from the third, 70.
    EXPECT_EQ(doc.m_HcpPercent, (std::array<WORD, 4>{90, 80, 70, 60}));
    // Combined, male, female, junior.
    EXPECT_EQ(doc.m_HcpPercentFactor, (std::array<double, 4>{0.9, 0.6, 0.8, 0.7}));
    EXPECT_EQ(doc.m_LegacyPercent, (std::array<double, 2>{0.75, 0.76}));
    EXPECT_EQ(doc.m_AwardMinPct, (std::array<BYTE, 5>{50, 51, 52, 53, 54}));
    // The fraction is the percentage of the same index divided by 100: 52 gives 0.52.
    EXPECT_DOUBLE_EQ(doc.m_AwardMinFraction[2], 0.52);
    EXPECT_EQ(doc.m_LegacyDoubles, h.legacyDoubles);
    EXPECT_EQ(doc.m_LegacyRobotBytes, h.legacyRobotBytes);
    // Index 49 is the last entry of the list, so a loader that stopped at the forty entries of
    // older versions would fail here.
    EXPECT_EQ(doc.m_CustomLanes[49], 150);
    EXPECT_EQ(doc.m_SquadDelayMinutes[49], 1049);
    EXPECT_EQ(doc.m_NumByeTeams, 1);
    EXPECT_EQ(doc.m_LegacyHeaderDword, 0xCAFE0001u);

    // The file flags: legacy splits of 12 rounds, the over-average rule, no split sessions.
    EXPECT_TRUE(doc.m_LegacySplits);
    // The length is the top byte of the file flags, here 0x0C.
    EXPECT_EQ(doc.m_LegacySplitLength, 12);
    EXPECT_TRUE(doc.m_OverAverageUsesEnteringAverage);
    EXPECT_FALSE(doc.m_SplitSessions);
    // The competition word 0x5035.
    EXPECT_EQ(doc.m_HcpCategory, (std::array<BOOL, 3>{1, 0, 1}));
    EXPECT_FALSE(doc.m_HcpCombined);
    EXPECT_TRUE(doc.m_HandicapLeague);
    EXPECT_TRUE(doc.m_ScratchLeague);
    EXPECT_TRUE(doc.m_HandicapCompetition);
    EXPECT_TRUE(doc.m_ScrTeamPoints);
    EXPECT_TRUE(doc.m_HcpTeamPoints);
    EXPECT_FALSE(doc.m_ScrIndividualPoints);
    EXPECT_FALSE(doc.m_HcpIndividualPoints);
    // The packed flags byte 0x25.
    EXPECT_TRUE(doc.m_DatabaseLinkFlag);
    EXPECT_FALSE(doc.m_TreasurerListsPlayers);
    EXPECT_TRUE(doc.m_PyramidScoring);
    EXPECT_EQ(doc.m_HcpMinEnabled, (std::array<BOOL, 4>{1, 0, 0, 0}));
    // The option flags word 0x40040921.
    EXPECT_TRUE(doc.m_DropEnabled);
    EXPECT_TRUE(doc.m_TeamHandicap);
    EXPECT_TRUE(doc.m_ZeroBasedTeamHcp);
    EXPECT_TRUE(doc.m_SurnameFirst);
    EXPECT_TRUE(doc.m_FirstRoundScratch);
    EXPECT_TRUE(doc.m_FloatingSubsAsTeam);
    EXPECT_FALSE(doc.m_MostWinsCountsPoints);
    EXPECT_FALSE(doc.m_OnlyTeamMembersEligible);
    // Derived: points of one match, g = 3, p = 2, team points only.
    EXPECT_EQ(doc.m_PositionRoundWork, (std::array<int, 2>{3 * 4 + 7, 3 * 6 + 8}));
    EXPECT_TRUE(doc.m_RollingAverage);
    EXPECT_EQ(doc.m_RecalcFrequency, 2);
    EXPECT_EQ(doc.m_StandingsRules, 0x123456u);
    // The header gives only a date, so the loader sets the time of day to noon.
    EXPECT_EQ(doc.m_FirstSavedTime, CTime(2019, 9, 4, 12, 0, 0));
    EXPECT_EQ(doc.m_StartLane, 3);
    EXPECT_FALSE(doc.m_SplitLanesOn);

    // Values kept only for older layouts must survive the trip as well, or the bytes would differ.
    EXPECT_EQ(StoreHeaderOf(doc), bytes);
    // Storing puts the maximum switches into the words of the file only.
    EXPECT_EQ(doc.m_HcpMax[3], 0x53);
}

// The packed words in the document go stale as soon as a member changes; storing has to build them
// from the members. Loading first gives the untouched members the values of h, so only the edits
// below may show up in the output.
TEST(LeagueHeaderTest, StoringRebuildsThePackedWordsFromTheirMembers) {
    const HeaderFields h;
    CQuorvelDoc doc;
    LoadHeaderFrom(doc, HeaderBytes(h, 82), 82);
    doc.m_FileFlags |= 0xC000;                         // cleared when stored
    doc.m_OptionFlags |= 0x8000004;                    // bits that carry nothing
    doc.m_SplitSessions = TRUE;                        // 0x800
    doc.m_LegacySplitLength = 6;                       // top byte
    doc.m_HcpMaxEnabled = {TRUE, FALSE, TRUE, FALSE};  // rows Combined and Female
    doc.m_CycleOpponents = TRUE;                       // 0x20000
    doc.m_TreasurerListsPlayers = TRUE;                // 0x02 of the packed byte
    doc.m_HcpIndividualPoints = TRUE;                  // 0x8000 of the competition word

    HeaderFields expected = h;
    // The low part 0x3040 gains 0x800 and becomes 0x3840, the top byte becomes 6, and the 0xC000
    // bits set above are gone.
    expected.fileFlags = 0x06003840;
    // 0x40040921 gains 0x20000 for the opponents' cycle; the 0x8000004 bits are dropped because no
    // member stands behind them.
    expected.optionFlags = 0x40060921;
    // The words run Combined, Female, Male, Junior, but the switches run Combined, Male, Female,
    // Junior. Switches 0 and 2 therefore mark words 0 and 1: 80 | 0x8000 is 0x8050 and 81 | 0x8000
    // is 0x8051. The fourth word loses its bit because its switch is now off.
    expected.hcpMaxWords = {0x8050, 0x8051, 82, 0x53};
    expected.packedFlags = 0x27;
    expected.competition = 0xD035;
    EXPECT_EQ(StoreHeaderOf(doc), HeaderBytes(expected, 82));
    // The rebuilt file flags are written back to the document, whereas the maximums in the next
    // check stay free of the switch bit.
    EXPECT_EQ(doc.m_FileFlags, 0x06003840u);
    EXPECT_EQ(doc.m_HcpMax, (std::array<WORD, 4>{80, 81, 82, 0x53}));
}

// Storing must copy the old m_LastSaved into the first saved date before it stamps the new save
// time. In the reverse order a league never saved would be dated today.
TEST(LeagueHeaderTest, ALeagueNeverSavedTakesItsFirstSavedDateFromTheLastSave) {
    CQuorvelDoc doc;
    const CTime lastSaved(2021, 3, 14, 10, 30, 0);
    doc.m_LastSaved = lastSaved;
    const CTime before = CTime::GetCurrentTime();
    StoreHeaderOf(doc);
    EXPECT_EQ(doc.m_FirstSavedDate.m_Year, 2021);
    EXPECT_EQ(doc.m_FirstSavedDate.m_Month, 3);
    EXPECT_EQ(doc.m_FirstSavedDate.m_Day, 14);
    EXPECT_EQ(doc.m_FirstSavedDateCopy.m_Day, 14);
    // The full time is taken over, 10:30 included, unlike the noon a load produces.
    EXPECT_EQ(doc.m_FirstSavedTime, lastSaved);
    EXPECT_GE(doc.m_LastSaved, before);

    // Saving again keeps it.
    StoreHeaderOf(doc);
    // By now m_LastSaved holds the current time, so 2021 can only remain if the second store
    // leaves an existing first saved date alone.
    EXPECT_EQ(doc.m_FirstSavedDate.m_Year, 2021);
    EXPECT_EQ(doc.m_FirstSavedTime, lastSaved);
}

// What an older file leaves as the league before it had it, and what it converts.
class LeagueHeaderVersionTest : public ::testing::Test {
protected:
    // Each seed differs from what the file holds and from the reset value, so a check can tell
    // three outcomes apart: read from the file, reset to a default, or left untouched. For lane
    // entry 39, for example, the file gives 140 and the seed is 40.
    void SetUp() override {
        // The league open before: values an older file must keep or replace.
        m_Doc.m_VicePresidentName = QStringLiteral("Previous VP");
        m_Doc.m_BowlingAssociation = QStringLiteral("Previous Assoc");
        m_Doc.m_NumByeTeams = 3;
        m_Doc.m_FirstRoundScratch = TRUE;
        m_Doc.m_DefaultRobotMode = 3;
        m_Doc.m_RecalcFrequency = 5;
        for (int i = 0; i < LeagueSettings::kMaxMatches; ++i) {
            m_Doc.m_CustomLanes[i] = static_cast<BYTE>(i + 1);
            m_Doc.m_SquadDelayMinutes[i] = static_cast<WORD>(500 + i);
        }
        m_Fields.fileFlags |= 0x800;  // split sessions, from version 17
    }
    // Builds and reads with one version. Calling it again loads over the same document, which the
    // test of the maximum switch relies on.
    void Load(BYTE version) { LoadHeaderFrom(m_Doc, HeaderBytes(m_Fields, version), version); }

    CQuorvelDoc m_Doc;
    HeaderFields m_Fields;
};

// Items missing from the file are not all treated alike: the names and the delays keep the values
// of the league before, while the recalculation frequency goes to 1 and the option flags, the
// robot mode and the BYE teams go to 0.
TEST_F(LeagueHeaderVersionTest, Version5HasOnlyTheFirstItems) {
    Load(5);
    EXPECT_EQ(m_Doc.m_BowlingAssociation, QStringLiteral("Previous Assoc"));
    EXPECT_EQ(m_Doc.m_VicePresidentName, QStringLiteral("Previous VP"));
    EXPECT_EQ(m_Doc.m_RecalcFrequency, 1);
    EXPECT_EQ(m_Doc.m_OptionFlags, 0u);
    EXPECT_FALSE(m_Doc.m_FirstRoundScratch);
    EXPECT_EQ(m_Doc.m_DefaultRobotMode, 0);
    EXPECT_EQ(m_Doc.m_NumByeTeams, 0);
    EXPECT_FALSE(m_Doc.m_SplitSessions);
    EXPECT_EQ(m_Doc.m_LegacySquadDelay2, 0);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[1], 501) << "delays are copied only from files of version 6 on";
    // From index 3 on, the robot bytes are three groups of three, each filled with 120, 0, 150
    // when the file has no such rules.
    EXPECT_EQ((std::vector<BYTE>(m_Doc.m_LegacyRobotBytes.begin() + 3, m_Doc.m_LegacyRobotBytes.end())),
              (std::vector<BYTE>{120, 0, 150, 120, 0, 150, 120, 0, 150}));
}

TEST_F(LeagueHeaderVersionTest, Version6ReadsTheExtendedItemsAndTakesTheOldSquadDelays) {
    Load(6);
    EXPECT_EQ(m_Doc.m_BowlingAssociation, m_Fields.bowlingAssociation);
    EXPECT_EQ(m_Doc.m_LegacyRobotBytes[1], 1);
    EXPECT_EQ(m_Doc.m_RecalcFrequency, 1) << "before version 14";
    EXPECT_EQ(m_Doc.m_OptionFlags, 0u) << "before version 29";
    EXPECT_EQ(m_Doc.m_DropGamesToEstablish, 0);
    // The two old squad delays, 45 and 90, land in entries 1 and 2. Entry 3 keeps its seed of 503,
    // so nothing beyond those two is overwritten.
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[1], 45);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[2], 90);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[3], 503);
    EXPECT_EQ(m_Doc.m_LegacySquadDelay2, 0);
    EXPECT_EQ(m_Doc.m_LegacySquadDelay3, 0);
}

// Each row sits on one side of a version limit: the recalculation frequency arrives with 14, split
// sessions and the second squad delay with 17, the third squad delay with 18, and the option flags
// with the drop rule at 29.
TEST_F(LeagueHeaderVersionTest, RecalculationSplitSessionsAndDropRuleFollowTheirVersions) {
    struct Case {
        BYTE version;
        int recalc;
        BOOL splitSessions;
        WORD squad2, squad3;
        DWORD optionFlags;
    };
    for (const Case& c : {Case{13, 1, FALSE, 0, 0, 0}, Case{14, 2, FALSE, 0, 0, 0}, Case{16, 2, FALSE, 0, 0, 0},
                          Case{17, 2, TRUE, 45, 0, 0}, Case{18, 2, TRUE, 45, 90, 0}, Case{28, 2, TRUE, 45, 90, 0},
                          Case{29, 2, TRUE, 45, 90, 0x40040921}}) {
        SCOPED_TRACE(int(c.version));
        // A new document per row, so that a value read for one version cannot pass for the result
        // of the next.
        CQuorvelDoc doc;
        doc.m_RecalcFrequency = 5;
        LoadHeaderFrom(doc, HeaderBytes(m_Fields, c.version), c.version);
        EXPECT_EQ(doc.m_RecalcFrequency, c.recalc);
        EXPECT_EQ(doc.m_SplitSessions, c.splitSessions);
        EXPECT_EQ(doc.m_LegacySquadDelay2, c.squad2);
        EXPECT_EQ(doc.m_LegacySquadDelay3, c.squad3);
        // Holds in all rows, even where m_LegacySquadDelay2 is 0, so the copied delay does not
        // depend on that member being kept.
        EXPECT_EQ(doc.m_SquadDelayMinutes[1], 45);
        EXPECT_EQ(doc.m_OptionFlags, c.optionFlags);
        EXPECT_EQ(doc.m_DropMaxPinsBelowAverage, c.optionFlags ? 15 : 0);
    }
}

// The vice president and the lanes keep their seeds, but the BYE teams are reset from 3 to 0,
// because a stale count would not belong to the loaded league.
TEST_F(LeagueHeaderVersionTest, Version31KeepsTheViceAndCustomLanesOfTheLeagueBefore) {
    Load(31);
    EXPECT_EQ(m_Doc.m_VicePresidentName, QStringLiteral("Previous VP"));
    EXPECT_EQ(m_Doc.m_CustomLanes[0], 1);
    EXPECT_EQ(m_Doc.m_CustomLanes[49], 50);
    EXPECT_EQ(m_Doc.m_LegacyRobotBytes[3], 120);
    EXPECT_EQ(m_Doc.m_LegacyRobotBytes[5], 150);
    EXPECT_EQ(m_Doc.m_NumByeTeams, 0);
}

TEST_F(LeagueHeaderVersionTest, Version37ReadsFortyLanesAndDelays) {
    Load(37);
    EXPECT_EQ(m_Doc.m_VicePresidentName, m_Fields.vicePresidentName);
    EXPECT_EQ(m_Doc.m_NumByeTeams, 1);
    EXPECT_EQ(m_Doc.m_CustomLanes[39], 140);
    // Only forty entries are in the file, so entries 40 to 49 keep their seeds: 40 + 1 is 41 for
    // the lanes and 500 + 40 is 540 for the delays.
    EXPECT_EQ(m_Doc.m_CustomLanes[40], 41);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[39], 1039);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[40], 540);
    EXPECT_EQ(m_Doc.m_LegacyRobotBytes[3], 111);
    EXPECT_EQ(m_Doc.m_DefaultRobotMode, 0) << "before version 38";
}

TEST_F(LeagueHeaderVersionTest, Version38ReadsFiftyLanesAndTheDefaultRobot) {
    Load(38);
    EXPECT_EQ(m_Doc.m_CustomLanes[49], 150);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[49], 1049);
    EXPECT_EQ(m_Doc.m_DefaultRobotMode, 2);
}

// Lanes and delays entered the format at different versions. At 32 the lanes are read, but the
// delays still come from the two old squad values, and entry 39 keeps its seed of 539.
TEST_F(LeagueHeaderVersionTest, Version32ReadsLanesButTakesTheOldSquadDelays) {
    Load(32);
    EXPECT_EQ(m_Doc.m_CustomLanes[39], 140);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[1], 45);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[2], 90);
    EXPECT_EQ(m_Doc.m_SquadDelayMinutes[39], 539);
    EXPECT_EQ(m_Doc.m_LegacyRobotBytes[3], 120) << "the robot rules come with version 34";
}

TEST_F(LeagueHeaderVersionTest, TheMaximumSwitchIsTheWordBeforeVersion75AndBit15From75) {
    // At 74 any word other than zero switches the maximum on, so Male (30) and Junior (0x8000) are
    // on. At 75 only bit 15 counts, so 30 stays as a value with its switch off. Bit 15 is stripped
    // from the maximum in both versions. The switches are ordered Combined, Male, Female, Junior,
    // which is why word 2 shows up as switch 1.
    m_Fields.hcpMaxWords = {0, 0, 30, 0x8000};  // Combined, Female, Male, Junior words
    Load(74);
    EXPECT_EQ(m_Doc.m_HcpMaxEnabled, (std::array<BOOL, 4>{0, 1, 0, 1}));
    EXPECT_EQ(m_Doc.m_HcpMax, (std::array<WORD, 4>{0, 0, 30, 0}));
    // Loaded over the result of version 74, so the Male switch must be actively cleared.
    Load(75);
    EXPECT_EQ(m_Doc.m_HcpMaxEnabled, (std::array<BOOL, 4>{0, 0, 0, 1}));
    EXPECT_EQ(m_Doc.m_HcpMax, (std::array<WORD, 4>{0, 0, 30, 0}));
}

TEST(LeagueHeaderTest, SettingsOutOfRangeAreRepaired) {
    struct Case {
        const char* what;
        std::function<void(HeaderFields&)> set;
        std::function<bool(const CQuorvelDoc&)> holds;
    };
    // Many rows sit on both sides of a limit: 99 rounds stay and 100 become 0; 8 recap sheets stay
    // and 9 become 4. Some values are replaced differently at each end: 0 games per match become
    // 1, but 7 become 4. File flags of 0x1040 have a zero top byte, hence no split length, and
    // legacy splits are switched off.
    const std::vector<Case> cases = {
        {"fixture columns 0", [](HeaderFields& h) { h.fixtureColumns = 0; },
         [](const CQuorvelDoc& d) { return d.m_FixtureColumns == 2; }},
        {"fixture columns 4", [](HeaderFields& h) { h.fixtureColumns = 4; },
         [](const CQuorvelDoc& d) { return d.m_FixtureColumns == 2; }},
        {"fixture columns 1", [](HeaderFields& h) { h.fixtureColumns = 1; },
         [](const CQuorvelDoc& d) { return d.m_FixtureColumns == 1; }},
        {"rounds 100", [](HeaderFields& h) { h.numRounds = 100; },
         [](const CQuorvelDoc& d) { return d.m_NumRounds == 0; }},
        {"rounds 99", [](HeaderFields& h) { h.numRounds = 99; },
         [](const CQuorvelDoc& d) { return d.m_NumRounds == 99; }},
        {"recap sheets 0", [](HeaderFields& h) { h.recapSheetsPerPage = 0; },
         [](const CQuorvelDoc& d) { return d.m_RecapSheetsPerPage == 4; }},
        {"recap sheets 9", [](HeaderFields& h) { h.recapSheetsPerPage = 9; },
         [](const CQuorvelDoc& d) { return d.m_RecapSheetsPerPage == 4; }},
        {"recap sheets 8", [](HeaderFields& h) { h.recapSheetsPerPage = 8; },
         [](const CQuorvelDoc& d) { return d.m_RecapSheetsPerPage == 8; }},
        {"start lane 0", [](HeaderFields& h) { h.startLane = 0; },
         [](const CQuorvelDoc& d) { return d.m_StartLane == 1; }},
        {"split lanes 5 and 8",
         [](HeaderFields& h) {
             // Both lanes are set, which turns split lanes on; a zero in either place, as in the
             // next row, is not enough.
             h.splitLanes = {5, 8};
         },
         [](const CQuorvelDoc& d) { return d.m_SplitLanesOn == TRUE; }},
        {"split lanes 0 and 8",
         [](HeaderFields& h) {
             h.splitLanes = {0, 8};
         },
         [](const CQuorvelDoc& d) { return d.m_SplitLanesOn == FALSE; }},
        {"rolling average of 2 games", [](HeaderFields& h) { h.rollingAverageGames = 2; },
         [](const CQuorvelDoc& d) { return d.m_RollingAverage == FALSE; }},
        {"games per match 0", [](HeaderFields& h) { h.gamesPerMatch = 0; },
         [](const CQuorvelDoc& d) { return d.m_GamesPerMatch == 1; }},
        {"games per match 7", [](HeaderFields& h) { h.gamesPerMatch = 7; },
         [](const CQuorvelDoc& d) { return d.m_GamesPerMatch == 4; }},
        {"players per team 0", [](HeaderFields& h) { h.playersPerTeam = 0; },
         [](const CQuorvelDoc& d) { return d.m_PlayersPerTeam == 1; }},
        {"players per team 200", [](HeaderFields& h) { h.playersPerTeam = 200; },
         [](const CQuorvelDoc& d) { return d.m_PlayersPerTeam == 5; }},
        // At most one lane table of playing teams; the BYE teams, dropped teams among them, are not bound by it.
        {"60 teams and 5 BYE teams", [](HeaderFields& h) { h.numTeams = 60, h.numByeTeams = 5; },
         [](const CQuorvelDoc& d) { return d.m_NumTeams == 50 && d.m_NumByeTeams == 5; }},
        {"50 teams and 40 BYE teams", [](HeaderFields& h) { h.numTeams = 50, h.numByeTeams = 40; },
         [](const CQuorvelDoc& d) { return d.m_NumTeams == 50 && d.m_NumByeTeams == 40; }},
        {"legacy splits without a length", [](HeaderFields& h) { h.fileFlags = 0x1040; },
         [](const CQuorvelDoc& d) { return d.m_LegacySplits == FALSE && d.m_LegacySplitLength == 0; }},
        // Standings rules: a field of 8 to 15 takes the default of its place, 0 to 7 stay.
        {"standings field 15 in scratch rule 3", [](HeaderFields& h) { h.standingsRules = 0x12345F; },
         [](const CQuorvelDoc& d) { return d.m_StandingsRules == 0x123453; }},
        {"standings fields 8 and 15 in handicap rules 1 and 2", [](HeaderFields& h) { h.standingsRules = 0x8F0000; },
         [](const CQuorvelDoc& d) { return d.m_StandingsRules == 0x120000; }},
        {"standings codes 0 stay", [](HeaderFields& h) { h.standingsRules = 0x023070; },
         [](const CQuorvelDoc& d) { return d.m_StandingsRules == 0x023070; }},
        {"first saved 31.12.2031 is kept",
         [](HeaderFields& h) { h.firstSavedYear = 2031, h.firstSavedMonth = 12, h.firstSavedDay = 31; },
         [](const CQuorvelDoc& d) {
             return d.m_FirstSavedDate.m_Year == 2031 && d.m_FirstSavedTime == CTime(2031, 12, 31, 12, 0, 0);
         }},
        {"first saved in 2200 is kept", [](HeaderFields& h) { h.firstSavedYear = 2200; },
         [](const CQuorvelDoc& d) { return d.m_FirstSavedDate.m_Year == 2200; }},
    };
    // Each case starts from default fields and a new document, so only its own change can cause a
    // repair. The load also checks that repairing a count does not alter how many bytes are read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeaderFields h;
        c.set(h);
        CQuorvelDoc doc;
        LoadHeaderFrom(doc, HeaderBytes(h, 82), 82);
        EXPECT_TRUE(c.holds(doc));
    }
}

// One bad part discards the whole date; the loader does not correct just the month or the day. The
// years 1994 and 2201 are refused, while 2200 is accepted in the test above.
TEST(LeagueHeaderTest, AFirstSavedDateOutOfRangeBecomesToday) {
    struct Case {
        WORD year;
        BYTE month, day;
    };
    for (const Case& c : {Case{2201, 1, 1}, Case{1994, 12, 31}, Case{2019, 13, 1}, Case{2019, 0, 1}, Case{2019, 1, 32},
                          Case{2019, 1, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.year);
        HeaderFields h;
        h.firstSavedYear = c.year;
        h.firstSavedMonth = c.month;
        h.firstSavedDay = c.day;
        CQuorvelDoc doc;
        // Taken before the load because loading such a date also sets m_LastSaved to the current
        // time, checked below.
        const CTime before = CTime::GetCurrentTime();
        LoadHeaderFrom(doc, HeaderBytes(h, 82), 82);
        EXPECT_TRUE(IsToday(doc.m_FirstSavedDate));
        EXPECT_TRUE(IsToday(doc.m_FirstSavedDateCopy));
        EXPECT_GE(doc.m_LastSaved, before);
        EXPECT_EQ(doc.m_FirstSavedTime.GetHour(), 12);
        EXPECT_EQ(doc.m_FirstSavedTime.GetDay(), doc.m_FirstSavedDate.m_Day);
    }
}

TEST(LeagueHeaderTest, OptionFlagsNotInTheFileAreCleared) {
    HeaderFields h;
    h.optionFlags = 0;
    CQuorvelDoc doc;
    // Set beforehand to show that loading assigns both states of a flag and does not merely switch
    // on the bits it finds.
    doc.m_FirstRoundScratch = TRUE;
    doc.m_FloatingSubsAsTeam = TRUE;
    LoadHeaderFrom(doc, HeaderBytes(h, 82), 82);
    EXPECT_FALSE(doc.m_FirstRoundScratch);
    EXPECT_FALSE(doc.m_FloatingSubsAsTeam);
    // Packing works from the members, so 0 means that none of those behind the word stayed on.
    EXPECT_EQ(doc.PackOptionFlags(), 0u);
}

TEST(LeagueHeaderTest, AHeaderThatEndsEarlyIsAnError) {
    const QByteArray bytes = HeaderBytes(HeaderFields(), 82);
    // An empty header, one cut inside and one that lacks just its last byte. The last shows that a
    // missing tail is reported and not filled with a default. The explicit qsizetype gives the
    // list the single element type that the loop needs.
    for (qsizetype cut : {qsizetype{0}, qsizetype{40}, bytes.size() - 1}) {
        CQuorvelDoc doc;
        // The archive is set up by hand because LoadHeaderFrom expects a load that succeeds and
        // uses up the bytes.
        Archive ar(bytes.left(cut));
        ar.SetVersion(82);
        doc.m_FileVersion = 82;
        EXPECT_THROW(LoadLeagueHeader(ar, doc), ArchiveError) << cut;
    }
}

}  // namespace
