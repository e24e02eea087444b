/*
 * Checks the league document through its public members: the values its constructor sets, its
 * lookups, and what emptying it, starting a new league or failing to open a file leaves behind.
 * The tests share one settings file, which the fixture class removes before and after a test,
 * because the constructor reads and writes settings. LeagueBuilder gives a document teams and
 * rounds, and FillEverything adds to the remaining lists and slots. The emptying tests then
 * compare that document with one that only had the shape, first through DocumentParts and then
 * through SavedBytes, in that order because saving changes the document.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "DocumentParts.h"
#include "document/CQuorvelDoc.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/CAwardData.h"
#include "league/CAwardRestrictions.h"
#include "league/CAwards.h"
#include "league/CBlindScore.h"
#include "league/CBonusPts.h"
#include "league/CFreeWeek.h"
#include "league/CJuniorCategory.h"
#include "league/CPaymentItem.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "platform/Settings.h"
#include "platform/UserFolders.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/DisplayMode.h"
#include "support/EveryDisplay.h"
#include "support/LeagueBuilder.h"

namespace {

class CQuorvelDocTest : public ::testing::Test {
protected:
    // The file is removed before the reload; the other way round, the reload could still pick up
    // values an earlier test stored. TearDown repeats both steps so that nothing written by the
    // last test outlives it.
    void SetUp() override {
        QFile::remove(SettingsFilePath());
        ReloadSettings();
    }
    void TearDown() override {
        QFile::remove(SettingsFilePath());
        ReloadSettings();
    }

    static DWORD StoredDword(const QString& name) {
        DWORD value = 0;
        RegGetDword(kRegistryKey, name, value, 0xDEADBEEF);
        return value;
    }
    // The fallback is a text that no test expects, so a value absent from the store shows up as a
    // mismatch instead of passing for an empty string.
    static QString StoredString(const QString& name) {
        QString value;
        RegGetString(kRegistryKey, name, value, QStringLiteral("<missing>"));
        return value;
    }
};

TEST_F(CQuorvelDocTest, ConstructorDefaults) {
    // The clock is read on both sides of the construction because the exact value of m_LastSaved
    // can't be predicted. It has to lie between the two readings, ends included, as all three may
    // fall in the same second.
    const CTime before = CTime::GetCurrentTime();
    CQuorvelDoc doc;
    const CTime after = CTime::GetCurrentTime();

    // The members differ in width and signedness, so they are widened to long long for one common
    // comparison. The name is printed on failure, since the loop alone would not tell which row
    // broke.
    struct Case {
        const char* member;
        long long actual;
        long long expected;
    };
    // For arrays, single elements stand for the table. m_CustomLanes runs from 1 at index 0 to 50
    // at index 49, so a table numbered from 0 would fail at both ends; m_PlayerListColumns changes
    // from 1 to 0 between indexes 2 and 3.
    const Case cases[] = {
        {"m_GamesPerMatch", doc.m_GamesPerMatch, 3},
        {"m_CurrentRound", doc.m_CurrentRound, 1},
        {"m_RoundsPerDate", doc.m_RoundsPerDate, 1},
        {"m_RecalcFrequency", doc.m_RecalcFrequency, 1},
        {"m_FixtureColumns", doc.m_FixtureColumns, 3},
        {"m_RecapSheetsPerPage", doc.m_RecapSheetsPerPage, 4},
        {"m_ScrTeamPoints", doc.m_ScrTeamPoints, 1},
        {"m_HcpTeamPoints", doc.m_HcpTeamPoints, 1},
        {"m_HcpCombined", doc.m_HcpCombined, 1},
        {"m_GamePoints[15]", doc.m_GamePoints[15], 2},
        {"m_HcpBasis[3]", doc.m_HcpBasis[3], 200},
        {"m_HcpMin[2]", doc.m_HcpMin[2], 0},
        {"m_HcpMax[1]", doc.m_HcpMax[1], 100},
        {"m_HcpPercent[0]", doc.m_HcpPercent[0], 75},
        {"m_AwardMinPct[4]", doc.m_AwardMinPct[4], 50},
        {"m_LegacyPointBytes[0]", doc.m_LegacyPointBytes[0], 9},
        {"m_IncrementalBlind[2]", doc.m_IncrementalBlind[2], 30},
        {"m_PlayerCategoryLimits[1]", doc.m_PlayerCategoryLimits[1], 125},
        {"m_ImprovementGamesFlag", doc.m_ImprovementGamesFlag, 1},
        {"m_SeriesToEstablishAverage", doc.m_SeriesToEstablishAverage, 1},
        {"m_StartLane", doc.m_StartLane, 1},
        {"m_FileFlags", doc.m_FileFlags, 0x40},
        {"m_FloatingSubsAsTeam", doc.m_FloatingSubsAsTeam, 1},
        {"m_SequentialBlindsOnly", doc.m_SequentialBlindsOnly, 1},
        {"m_HtmlBackColour", doc.m_HtmlBackColour, 0xFFFFFF},
        {"m_HtmlOptions[0]", doc.m_HtmlOptions[0], 15},
        {"m_GameMarkThreshold", doc.m_GameMarkThreshold, 199},
        {"m_Zoom", doc.m_Zoom, 1},
        {"m_PlayerListColumns[2]", doc.m_PlayerListColumns[2], 1},
        {"m_PlayerListColumns[3]", doc.m_PlayerListColumns[3], 0},
        {"m_CustomLanes[0]", doc.m_CustomLanes[0], 1},
        {"m_CustomLanes[49]", doc.m_CustomLanes[49], 50},
        {"m_LaneTable[49]", doc.m_LaneTable[49], 50},
        {"m_SquadDelayMinutes[49]", doc.m_SquadDelayMinutes[49], 0},
        {"m_Loading", doc.m_Loading, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.member;

    EXPECT_GE(doc.m_LastSaved, before);
    EXPECT_LE(doc.m_LastSaved, after);
    EXPECT_FALSE(doc.IsLeagueReady());

    // The rules that live for the whole run.
    EXPECT_EQ(doc.m_pBlindScore[0]->m_AppliesToAll, 1);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(doc.m_pBlindScore[i]->m_AppliesToAll, 0) << i;
    EXPECT_EQ(doc.m_pBlindScore[3]->m_FlatGross, 150);
    EXPECT_EQ(doc.m_pBlindScore[3]->m_HcpDeduction, 11);
    EXPECT_EQ(doc.m_pRobot[3]->m_FlatGross, 30u);
    EXPECT_EQ(doc.m_pRobot[3]->m_Average, 120u);
    // ASSERT leaves the test here on a null pointer; after a failed EXPECT the next line would
    // still dereference it.
    ASSERT_NE(doc.m_pAwardRestrictions, nullptr);
    EXPECT_EQ(doc.m_pAwardRestrictions->m_RulesOn, 0);
    ASSERT_NE(doc.m_pScoreSheetStyle, nullptr);
    EXPECT_EQ(doc.m_pScoreSheetStyle->m_Kind, static_cast<BYTE>(RepItemKind::ScoreSheet));
    EXPECT_EQ(doc.m_pScoreSheetStyle->m_Shown, &doc);
    ASSERT_NE(doc.m_pPlayerDatabase, nullptr);
    EXPECT_TRUE(doc.m_pPlayerDatabase->m_Records.IsEmpty());
    for (const auto& slot : doc.m_pFontSlots) EXPECT_EQ(slot, nullptr);
}

// A league as it is shown touches no file: the zoom is the application's to read.
TEST_F(CQuorvelDocTest, TheZoomIsNotReadByTheLeagueShown) {
    // The setting is stored before the league is built, so a league that read it would come up
    // with 200. The expected percent stays 150, and the expected page size, 17280 by 24840, is 1.5
    // times 11520 by 16560.
    ASSERT_TRUE(RegWriteDword(kRegistryKey, kRegZoomPercentage, 200));
    ShownLeague shown;
    EXPECT_EQ(shown.m_ZoomPercent, 150);
    EXPECT_EQ(shown.m_ZoomedPageSize, QSize(17280, 24840));
}

// SetUp leaves no stored path, so the constructor has to fall back on the default and also write
// it back. The second check reads the store itself, not the document.
TEST_F(CQuorvelDocTest, MissingSettingsAreCreatedWithTheirDefaults) {
    CQuorvelDoc doc;
    EXPECT_EQ(doc.m_DatabasePath, DefaultDatabasePath());
    EXPECT_EQ(StoredString(kRegDatabasePath), DefaultDatabasePath());
}

TEST_F(CQuorvelDocTest, TheOldInstallationFolderIsReplacedOnlyWhenItMatchesExactly) {
    struct Case {
        QString stored;
        QString expected;  // in the document and in the store
    };
    // A folder of another system's form is no whole path here: like any relative folder, it is taken from the
    // home folder.
    const auto whole = [](const QString& folder) {
#ifdef Q_OS_UNIX
        // On Unix a backslash is an ordinary character to cleanPath, so the whole Windows path
        // becomes one name below the home folder and keeps its trailing backslash.
        return QDir::cleanPath(HomeFolder() + u'/' + folder);
#else
        return folder;
#endif
    };
    // The first three rows differ in letter case only and count as the old folder. A trailing
    // backslash or a subfolder makes it another path, which must survive, and a path that is
    // already absolute on Unix stays as it is.
    const Case cases[] = {
        {QStringLiteral("C:\\Program Files\\Quorvel"), DefaultDatabasePath()},
        {QStringLiteral("c:\\program files\\quorvel"), DefaultDatabasePath()},
        {QStringLiteral("C:\\PROGRAM FILES\\QUORVEL"), DefaultDatabasePath()},
        {QStringLiteral("C:\\Program Files\\Quorvel\\"), whole(QStringLiteral("C:\\Program Files\\Quorvel\\"))},
        {QStringLiteral("C:\\Program Files\\Quorvel\\Data"), whole(QStringLiteral("C:\\Program Files\\Quorvel\\Data"))},
        {QStringLiteral("/srv/bowling"), QStringLiteral("/srv/bowling")},
    };
    for (const Case& c : cases) {
        // The value must be in the store before the document is constructed, as the constructor is
        // what reads and replaces it. Writing it again in each pass also overwrites what the
        // previous document stored.
        ASSERT_TRUE(RegWriteString(kRegistryKey, kRegDatabasePath, c.stored));
        CQuorvelDoc doc;
        EXPECT_EQ(doc.m_DatabasePath, c.expected) << c.stored.toStdString();
        EXPECT_EQ(StoredString(kRegDatabasePath), c.expected) << c.stored.toStdString();
    }
}

TEST_F(CQuorvelDocTest, LeagueIsReadyWithFixturesAndEveryTeamItIsSetUpFor) {
    {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(4, 3);
        EXPECT_FALSE(doc.IsLeagueReady()) << "teams but no fixtures";
    }
    {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(3, 3).Round(1, {{1, 2}});
        // The count goes up without a team being added: three teams and one BYE make four
        // expected, while the list holds three.
        doc.m_NumByeTeams = 1;
        EXPECT_FALSE(doc.IsLeagueReady()) << "a BYE team counted but missing";
    }
    {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(3, 3).ByeTeam().Round(1, {{1, 2}, {3, 4}});
        EXPECT_TRUE(doc.IsLeagueReady());
        // The fixtures stay in place, so the team count alone has to turn the answer to false.
        doc.m_Teams.RemoveAt(0);
        EXPECT_FALSE(doc.IsLeagueReady()) << "a team short";
    }
}

// Rule numbers start at 1 and the array at 0, so rule 1 is m_pRobot[0] and rule 4 is m_pRobot[3].
// Zero and numbers above 4 give null, which callers have to expect.
TEST_F(CQuorvelDocTest, GetRobotKnowsRulesOneToFourOnly) {
    CQuorvelDoc doc;
    EXPECT_EQ(doc.GetRobot(0), nullptr);
    EXPECT_EQ(doc.GetRobot(1), doc.m_pRobot[0].get());
    EXPECT_EQ(doc.GetRobot(4), doc.m_pRobot[3].get());
    EXPECT_EQ(doc.GetRobot(5), nullptr);
    EXPECT_EQ(doc.GetRobot(255), nullptr);
}

TEST_F(CQuorvelDocTest, IsHandicapAndScratchNeedsBothCompetitions) {
    CQuorvelDoc doc;
    for (BOOL handicap : {FALSE, TRUE})
        for (BOOL scratch : {FALSE, TRUE}) {
            doc.m_HandicapLeague = handicap;
            doc.m_ScratchLeague = scratch;
            EXPECT_EQ(doc.IsHandicapAndScratch(), handicap && scratch ? TRUE : FALSE) << handicap << scratch;
        }
}

TEST_F(CQuorvelDocTest, FindersReturnTheFirstMatchOrNothing) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
    // Two teams of two players are numbered 1 to 4 through the whole league, so player 3 is at
    // index 2 and number 5 is free. The database id is a separate key, and its neighbour
    // 0x008604C9 must not match.
    doc.FindPlayer(3)->m_UniqueId = 0x008604C8;
    doc.m_Venues.Emplace<CVenue>()->m_Id = 7;
    doc.m_AwardDefinitions.Emplace<CAwards>()->m_Id = 3;

    EXPECT_EQ(doc.FindPlayer(3), doc.m_Players[2]);
    EXPECT_EQ(doc.FindPlayer(5), nullptr);
    EXPECT_EQ(doc.FindPlayerByDatabaseId(0x008604C8), doc.m_Players[2]);
    EXPECT_EQ(doc.FindPlayerByDatabaseId(0x008604C9), nullptr);
    EXPECT_EQ(doc.FindTeam(2), doc.m_Teams[1]);
    EXPECT_EQ(doc.FindTeam(3), nullptr);
    EXPECT_EQ(doc.FindVenue(7), doc.m_Venues[0]);
    EXPECT_EQ(doc.FindVenue(0), nullptr);
    EXPECT_EQ(doc.FindAwardDefinition(3), doc.m_AwardDefinitions[0]);
    EXPECT_EQ(doc.FindAwardDefinition(4), nullptr);
    EXPECT_EQ(doc.FindFixture(1, 1), doc.m_Fixtures[0]);
    EXPECT_EQ(doc.FindFixture(1, 2), nullptr);
    EXPECT_EQ(doc.FindFixture(2, 1), nullptr);

    // Two players with one number: the first in the list wins.
    doc.m_Players.Emplace<CPlayer>(QStringLiteral("Late"), 3);
    EXPECT_EQ(doc.FindPlayer(3), doc.m_Players[2]);
}

TEST_F(CQuorvelDocTest, FixtureOfTeamFindsEitherSideAndTheFirstInListOrder) {
    CQuorvelDoc doc;
    // Round 2 holds team 3 twice (a rearranged match); round 3 has team 4 on side B only.
    LeagueBuilder(doc).Teams(4, 1).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {3, 2}}).Round(3, {{1, 4}});

    // The two finders take their arguments in opposite order: FindFixtureOfTeam wants the team and
    // then the round, FindFixtureByRoundAndTeam the round and then the team. Both are plain
    // numbers, so the compiler does not catch a swap. Here team 4 is looked up in round 3.
    EXPECT_EQ(doc.FindFixtureOfTeam(4, 3), doc.FindFixture(3, 1));
    EXPECT_EQ(doc.FindFixtureOfTeam(3, 2), doc.FindFixture(2, 1));
    // Team 2 is missing from the first match of round 2 and stands on side B of the second, so the
    // search has to go past one fixture and look at both sides.
    EXPECT_EQ(doc.FindFixtureOfTeam(2, 2), doc.FindFixture(2, 2));
    EXPECT_EQ(doc.FindFixtureOfTeam(2, 3), nullptr);
    EXPECT_EQ(doc.FindFixtureByRoundAndTeam(3, 4), doc.FindFixture(3, 1));
    EXPECT_EQ(doc.FindFixtureByRoundAndTeam(2, 3), doc.FindFixture(2, 1));
}

TEST_F(CQuorvelDocTest, WideValuesAboveAByteMatchNoFixture) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 1).Round(1, {{1, 2}});
    // 257 keeps 1 in its low byte: a narrowing comparison would wrongly find the fixture.
    EXPECT_EQ(doc.FindFixture(257, 1), nullptr);
    EXPECT_EQ(doc.FindFixture(1, 257), nullptr);
    EXPECT_EQ(doc.FindFixtureOfTeam(257, 1), nullptr);
    EXPECT_EQ(doc.FindFixtureOfTeam(1, 257), nullptr);
    // A negative number can alias too: -255 is -256 + 1, so its low byte is 1, the same as team or
    // round 1.
    EXPECT_EQ(doc.FindFixtureOfTeam(1, -255), nullptr);
    // The control: with plain values the fixture is found, so the nulls above come from the wide
    // values and not from an empty list.
    EXPECT_NE(doc.FindFixtureOfTeam(1, 1), nullptr);
}

TEST_F(CQuorvelDocTest, GetFirstFixturePositionWalksTheFixturesInOrder) {
    CQuorvelDoc doc;
    // Without fixtures the position equals end() and must not be dereferenced.
    EXPECT_EQ(doc.GetFirstFixturePosition(), doc.m_Fixtures.end());
    LeagueBuilder(doc).Teams(2, 1).Round(1, {{1, 2}}).Round(2, {{2, 1}});
    auto it = doc.GetFirstFixturePosition();
    EXPECT_EQ(*it, doc.FindFixture(1, 1));
    EXPECT_EQ(*++it, doc.FindFixture(2, 1));
}

TEST_F(CQuorvelDocTest, ClearScreenRectsEmptiesEveryPlayerAndTeam) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 2);
    // Players get two rectangles and teams one, so clearing that dropped just a single entry would
    // still be noticed.
    for (CPlayer* p : doc.m_Players) p->m_Rects = {QRect(0, 0, 10, 10), QRect(5, 5, 1, 1)};
    for (CTeam* t : doc.m_Teams) t->m_Rects = {QRect(1, 2, 3, 4)};
    doc.ClearScreenRects();
    for (CPlayer* p : doc.m_Players) EXPECT_TRUE(p->m_Rects.isEmpty());
    for (CTeam* t : doc.m_Teams) EXPECT_TRUE(t->m_Rects.isEmpty());
}

// A league with something in every list and slot that DeleteContents frees.
void FillEverything(CQuorvelDoc& doc) {
    LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}}).Played(1, 1);
    doc.m_ScoreThresholds = QVector<WORD>(16, 200);
    doc.m_MembershipTypes = {QStringLiteral("Adult")};
    doc.m_Venues.Emplace<CVenue>();
    doc.m_RoundDates.Emplace<CFreeWeek>();
    doc.m_BonusRules.Emplace<CBonusPts>();
    doc.m_AccountPostings.Emplace<CAccountItem>();
    doc.m_WeeklyPayments.Emplace<CPaymentItem>();
    doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
    doc.m_ExpenseItemTypes.Emplace<CAccountItemType>();
    doc.m_AwardDefinitions.Emplace<CAwards>();
    doc.m_AwardResults.Emplace<CAwardData>();
    doc.m_AwardResultsWork.Emplace<CAwardData>();
    doc.m_JuniorCategories.Emplace<CJuniorCategory>();
    FillEveryDisplay(doc, &doc);
    auto* form = doc.m_ReportForms.Emplace<CRepForm>();
    form->m_Items.Emplace<CRepItem>();
    // The form is owned by m_ReportForms and this is a plain pointer to it. Emptying has to reset
    // it along with the list, or it would point at a destroyed form.
    doc.m_pCurrentReport = form;
    for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
    // The parentheses make a vector with one element, the first player. The selection owns the
    // vector but not the player, so it must go when the players go; the same holds for the teams
    // and the two single selections below.
    doc.m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(1, doc.m_Players[0]);
    doc.m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(1, doc.m_Teams[0]);
    doc.m_pSelectedPlayer = doc.m_Players[0];
    doc.m_pSelectedTeam = doc.m_Teams[0];
    doc.m_pFloatingSubsTeam = std::make_unique<CTeam>(QStringLiteral("Floating Subs"), 0);
    for (auto& team : doc.m_pFloatingTeams) team = std::make_unique<CTeam>();
}

// What emptying a document leaves of its league is what it leaves of a document that never held more than
// the league's shape, part by part and byte by byte of what it would save: whatever else a league filled,
// nothing of it stays. `shape` gives that document the settings emptying keeps for the next league to set
// (the shape the builder gives, and the run-long values the test gave).
void ExpectLeftAsIfNeverFilled(CQuorvelDoc& doc, const std::function<void(CQuorvelDoc&)>& empty,
                               const std::function<void(CQuorvelDoc&)>& shape) {
    // The comparison document gets the shape and then the same emptying call, so settings that
    // emptying keeps are equal on both sides. What still differs can only come from the extra
    // content doc once held.
    CQuorvelDoc never;
    shape(never);
    empty(never);
    // Saving sets the file version, so the parts are read before the bytes.
    EXPECT_EQ(DocumentParts(doc).join(u'\n').toStdString(), DocumentParts(never).join(u'\n').toStdString());
    // The byte arrays are compared inside EXPECT_TRUE, so a failure reports just that they differ
    // and does not print both of them.
    EXPECT_TRUE(SavedBytes(doc) == SavedBytes(never));
    // The comparison compares something: a filled league tells otherwise.
    CQuorvelDoc filled;
    FillEverything(filled);
    EXPECT_NE(DocumentParts(filled), DocumentParts(never));
    EXPECT_FALSE(SavedBytes(filled) == SavedBytes(never));
}

// The settings FillEverything's builder gives a league.
void FilledShape(CQuorvelDoc& doc) {
    // These teams and rounds must match those in FillEverything; change them together, or the
    // comparison reports a difference that emptying did not cause. Played is left out because no
    // result may remain.
    LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
}

TEST_F(CQuorvelDocTest, DeleteContentsTwiceEmptiesOnceAndKeepsTheRunLongObjects) {
    CQuorvelDoc doc;
    FillEverything(doc);
    doc.m_VicePresidentName = QStringLiteral("Ann Ash");
    // A new document has 3 games per match, so 4 can tell a kept value from a reset one.
    doc.m_GamesPerMatch = 4;
    // The addresses are noted before emptying and later just compared, never dereferenced, so the
    // checks would hold up even if an object had been replaced.
    const CBlindScore* blind = doc.m_pBlindScore[2].get();
    const CRobot* robot = doc.m_pRobot[1].get();
    const CAwardRestrictions* restrictions = doc.m_pAwardRestrictions.get();
    const CRepItem_ScoreSheet* style = doc.m_pScoreSheetStyle.get();
    const CPlayerDatabase* database = doc.m_pPlayerDatabase.get();

    const auto empty = [](CQuorvelDoc& d) { d.DeleteContents(); };
    const auto keep = [](CQuorvelDoc& d) {
        FilledShape(d);
        d.m_VicePresidentName = QStringLiteral("Ann Ash");
        d.m_GamesPerMatch = 4;
    };
    doc.DeleteContents();
    ExpectLeftAsIfNeverFilled(doc, empty, keep);
    // Emptying again, after the comparison saved it, finds nothing more to empty.
    doc.DeleteContents();
    // The comparison above has saved doc, and that set its file version, which DocumentParts
    // reports. The other document therefore has to go through the same steps, empty, save and
    // empty, or the two would differ in that line.
    ExpectLeftAsIfNeverFilled(
        doc,
        [](CQuorvelDoc& d) {
            d.DeleteContents();
            // Called for its effect on the document; the bytes are dropped.
            SavedBytes(d);
            d.DeleteContents();
        },
        keep);

    // Settings a new league does not touch keep the last league's values.
    EXPECT_EQ(doc.m_VicePresidentName, QStringLiteral("Ann Ash"));
    EXPECT_EQ(doc.m_GamesPerMatch, 4);
    EXPECT_EQ(doc.m_pBlindScore[2].get(), blind);
    EXPECT_EQ(doc.m_pRobot[1].get(), robot);
    EXPECT_EQ(doc.m_pAwardRestrictions.get(), restrictions);
    EXPECT_EQ(doc.m_pScoreSheetStyle.get(), style);
    EXPECT_EQ(doc.m_pPlayerDatabase.get(), database);
}

TEST_F(CQuorvelDocTest, NewDocumentEmptiesTheLeagueAndShowsTheCurrentReport) {
    CQuorvelDoc doc;
    FillEverything(doc);
    doc.SetPathName(QStringLiteral("/leagues/Winter.tpb"));
    // The flag is set by hand so that the later IsModified check proves OnNewDocument clears it.
    doc.SetModifiedFlag();

    ASSERT_TRUE(doc.OnNewDocument());
    // ASSERT_TRUE needs a function returning void, which the lambda is; a failure leaves the
    // lambda and not the whole test. FilledShape is enough as shape, since this test changes no
    // further settings.
    ExpectLeftAsIfNeverFilled(
        doc, [](CQuorvelDoc& d) { ASSERT_TRUE(d.OnNewDocument()); }, FilledShape);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(doc.IsLeagueReady());
}

TEST_F(CQuorvelDocTest, AnOpenThatCannotReadTheFileKeepsTheLeague) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(2, 1).Round(1, {{1, 2}});
    // A mode other than CurrentReport, which a new document shows, so a failed open that had
    // already reset the league would be seen here as well as in IsLeagueReady.
    doc.m_DisplayMode = DisplayMode::Fixtures;
    EXPECT_FALSE(doc.OnOpenDocument(QStringLiteral("/no/such/folder/League.tpb")));
    EXPECT_FALSE(doc.GetLastError().isEmpty());
    EXPECT_TRUE(doc.IsLeagueReady());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::Fixtures);
}

}  // namespace
