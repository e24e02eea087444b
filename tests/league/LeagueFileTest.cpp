/*
 * Checks how league files are read and written, measured against a golden league given as plain
 * fields. Many tests change a copy of those fields, turn them into the bytes of a chosen format
 * version, load these into a document and look at what it then holds; the save tests go the other
 * way and compare bytes. Loading also evaluates the league, so the expected bytes of a save are
 * the golden fields with the evaluated figures copied in. Later tests go through files on disk,
 * for the refusals, the splash and the player database. A message must be announced to the test
 * host before the open that shows it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CAwardData.h"
#include "league/CAwardRestrictions.h"
#include "league/CBlindScore.h"
#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/LeagueBytes.h"
#include "league/LeagueFile.h"
#include "league/LeagueTestDoc.h"
#include "platform/SaveFile.h"
#include "platform/SplashHook.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/RepItemKind.h"
#include "reports/lists/CRepItem_ScoreSheet.h"
#include "shown/DisplayMode.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/VersionZeroLeague.h"

namespace {

// Reads a whole league file into the document, as File > Open does, and checks that every byte was taken.
void Load(CQuorvelDoc& doc, const QByteArray& bytes) {
    // Some tests load twice into one document, so the league of the first load has to go before
    // the second is read.
    doc.DeleteContents();
    Archive ar(bytes);
    doc.Serialize(ar);
    // An EXPECT, not an ASSERT: when bytes are left over, the value checks of the calling test
    // still run and help to show which field went out of step.
    EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " bytes left unread";
}

// An Archive made without bytes stores, one made from bytes reads; the same Serialize serves both.
// The document is not const because a save also tidies the league in memory, as
// SavingNormalisesTheLeagueInMemory shows.
QByteArray Save(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// Equal bytes, or where they part and what each holds there.
::testing::AssertionResult SameBytes(const QByteArray& actual, const QByteArray& expected) {
    // Only the common length is compared byte by byte. If one array is the start of the other, the
    // loop runs to its end and the sizes decide: of 100 bytes against 97 equal ones, the first
    // difference is reported at 97 and the shorter side prints as nothing.
    const qsizetype n = std::min(actual.size(), expected.size());
    qsizetype at = 0;
    while (at < n && actual[at] == expected[at]) ++at;
    if (at == n && actual.size() == expected.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                         << ", first difference at " << at << ": "
                                         << actual.mid(at, 12).toHex(' ').toStdString() << " instead of "
                                         << expected.mid(at, 12).toHex(' ').toStdString();
}

// The bytes come from the golden fields and not from a save, so a load test does not lean on the
// writer it is paired with. 82 is the version a save writes.
QByteArray Golden() {
    return LeagueFileBytes(GoldenLeague(), 82);
}

// True only when every byte was taken. The file is closed as the function returns, so the caller
// can open the same path at once.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file. A test that needs the
// file to be there must check for that first, as the player database test does.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Follows the order of the file, from the header to the tail, so the first failing check points at
// the part where reading went wrong. Counts are asserted before a list is indexed.
TEST(LeagueFileTest, TheGoldenLeagueLoadsToItsValues) {
    LeagueTestDoc doc;
    Load(doc, Golden());

    EXPECT_FALSE(doc.m_Loading);
    EXPECT_EQ(doc.m_FileVersion, 82);
    // The version is also kept in a global, which has to agree with the document's own after a
    // read.
    EXPECT_EQ(g_FileVersion, 82);
    EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Lakeside Monday"));

    // An ASSERT because the lines below index the list; going on with a shorter list would reach
    // past its end.
    ASSERT_EQ(doc.m_Teams.GetCount(), 2);
    const CTeam* pinPals = doc.m_Teams[0];
    EXPECT_EQ(pinPals->m_Name, QStringLiteral("Pin Pals"));
    EXPECT_EQ(pinPals->m_League, &doc);
    EXPECT_EQ(pinPals->m_Members, (QVector<WORD>{1, 2}));
    EXPECT_TRUE(doc.m_Teams[1]->m_OmitFromHiStats);

    ASSERT_EQ(doc.m_Players.GetCount(), 4);
    const CPlayer* clark = doc.m_Players[2];
    EXPECT_EQ(clark->m_League, &doc);
    EXPECT_EQ(clark->m_TeamNumber, 2);
    EXPECT_EQ(clark->m_BirthYear, 2012);
    // The header's option flags put the surname first.
    EXPECT_EQ(clark->m_FullName, QStringLiteral("Clark Cat"));
    EXPECT_TRUE(doc.m_Players[3]->m_ImprovedBaseLocked);

    ASSERT_EQ(doc.m_Fixtures.GetCount(), 2);
    const CFixture* second = doc.m_Fixtures[1];
    EXPECT_EQ(second->m_League, &doc);
    // Teams are compared by address: the fixture must point at the very objects in the document's
    // list, not at equal copies. Here the second team is on side A and the first on side B, the
    // reverse of list order, so a mix-up of sides would show.
    EXPECT_EQ(second->m_pTeamA, doc.m_Teams[1]);
    EXPECT_EQ(second->m_pTeamB, doc.m_Teams[0]);
    EXPECT_EQ(second->m_GamesPerMatch, 3);
    // The indices are side, game, slot. Scores and handicaps are laid out differently, with the
    // game before the side, so the same three numbers name another cell there.
    EXPECT_EQ(second->m_pPlayer[CFixture::kSideA][0][1], doc.FindPlayer(4));
    EXPECT_EQ(second->m_pPlayer[CFixture::kSideB][2][0], doc.FindPlayer(1));
    EXPECT_EQ(second->m_pSubstitute[CFixture::kSideB][0][1], doc.FindPlayer(3));
    EXPECT_EQ(second->m_pSubstitute[CFixture::kSideB][1][1], nullptr);
    EXPECT_EQ(second->m_pPlayer[CFixture::kSideA][3][0], nullptr) << "game 4 is not played";
    // Game first, then side, then slot: the second game of the first bowler of side A, whose score
    // is 162.
    EXPECT_EQ(second->m_Score[1][CFixture::kSideA][0], 2 + 160);
    // A negative adjustment checks that the sign survives the trip through the file.
    EXPECT_EQ(second->m_PointsAdjust[3], -2);
    EXPECT_TRUE(doc.m_SeasonComplete);
    EXPECT_EQ(doc.m_NumRounds, 2);
    EXPECT_EQ(doc.m_CurrentRound, 2);

    ASSERT_EQ(doc.m_ReportForms.GetCount(), 1);
    // The current report is a pointer into the list of forms, so it must be the same object and
    // not one with the same name.
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms[0]);
    EXPECT_EQ(doc.m_ReportTitle, QStringLiteral("Weekly Sheet"));
    EXPECT_EQ(doc.m_pCurrentReport->m_Items.GetCount(), 1);
    ASSERT_EQ(doc.m_Venues.GetCount(), 1);
    EXPECT_EQ(doc.m_Venues[0]->m_Texts[0], QStringLiteral("Lakeside Lanes"));

    EXPECT_EQ(doc.m_SelectedThreshold, 12);
    // In the file the selected threshold carries the bit 0x8000. Reading turns the bit into an
    // index and takes it off the value: 625 marked is 33393, and 625 is what must be left.
    EXPECT_EQ(doc.m_ScoreThresholds[12], 625);

    // The tail.
    EXPECT_EQ(doc.m_RoundDates.GetCount(), 2);
    EXPECT_EQ(doc.m_MinutesBetweenRounds, 25);
    EXPECT_EQ(doc.m_BonusRules.GetCount(), 1);
    EXPECT_EQ(doc.m_EnteringAverageCutoffRound, 4);
    EXPECT_EQ(doc.m_SeriesToEstablishAverage, 2);
    ASSERT_EQ(doc.m_AwardResults.GetCount(), 1);
    EXPECT_EQ(doc.m_AwardResults[0]->m_League, &doc);
    EXPECT_EQ(doc.m_AwardResults[0]->m_Score, 245);
    EXPECT_EQ(doc.m_pBlindScore[2]->m_Pins, 12);
    EXPECT_EQ(doc.m_pBlindScore[2]->m_HcpDeduction, 9);
    // Every slot must hold a font, not just the ones in use. The null check is an ASSERT since the
    // next line follows the pointer.
    for (const auto& font : doc.m_pFontSlots) {
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->m_FaceName, QStringLiteral("Times New Roman"));
    }
    EXPECT_EQ(doc.m_pScoreSheetStyle->m_SheetsPerPage, 3);
    EXPECT_EQ(doc.m_GamePoints[8], 4);
    EXPECT_EQ(doc.m_IncrementalBlind[3], 6);
    EXPECT_EQ(doc.m_FirstSavedDateCopy.m_Day, 4);
    EXPECT_TRUE(doc.m_PetersenPoints.m_HandicapOn);
    EXPECT_EQ(doc.m_PetersenPoints.m_TableD[4], 60);
    EXPECT_EQ(doc.m_OfficerTeams, (std::array<BYTE, 2>{1, 2}));
    // The two values stand without their switches, which memory keeps in the separate array
    // checked next.
    EXPECT_EQ(doc.m_HiTeamGamePoints, (std::array<BYTE, 2>{4, 2}));
    EXPECT_EQ(doc.m_HiTeamGamePointsOn, (std::array<BOOL, 2>{1, 0}));
    EXPECT_EQ(doc.m_TailInts[6], 77u);
    EXPECT_EQ(doc.m_PyramidMaxAdjust, 14);
    EXPECT_EQ(doc.m_TeamOrder, 4);
    EXPECT_EQ(doc.m_MembershipTypes, (QStringList{QStringLiteral("Adult"), QStringLiteral("Junior")}));
    EXPECT_EQ(doc.m_pAwardRestrictions->m_Value, 500);
    EXPECT_EQ(doc.m_LegacySplitCount, 2);
    EXPECT_EQ(doc.m_ScratchGamesBeforeHandicap, 3);
    EXPECT_EQ(doc.m_JuniorAgeDate.GetTime(), 1693526400);
    EXPECT_EQ(doc.m_JuniorCategories.GetCount(), 1);
    EXPECT_EQ(doc.m_JuniorReport.m_ReservedWord2, 8u);
    EXPECT_EQ(doc.m_HtmlBackgroundImage, QStringLiteral("paper.png"));
    EXPECT_EQ(doc.m_SplitStartRounds[1], 10);
    EXPECT_TRUE(doc.m_SplitsEnabled);
    EXPECT_EQ(doc.m_DivisionBase, 3);
    // 0xC455 of the second option word.
    EXPECT_TRUE(doc.m_FivePinRules);
    EXPECT_EQ(doc.m_GameMarkThreshold, 249);
    EXPECT_TRUE(doc.m_SequentialBlindsOnly);
    EXPECT_EQ(doc.m_PyramidScoreGame, (std::array<BOOL, 5>{1, 0, 0, 0, 1}));
    EXPECT_TRUE(doc.m_PlayingAvgForMostImproved);
    EXPECT_EQ(doc.m_VenueDetailFont.m_FaceName, QStringLiteral("Courier New"));
    EXPECT_EQ(doc.m_VenueStatsCount, 5);
    EXPECT_EQ(doc.m_pRobot[3]->m_Average, 125u);
    EXPECT_EQ(doc.m_MaxBlindScore, 180);
}

// The golden league with the figures the evaluation works out again from the results (the bowlers'
// and teams' pinfall, games, averages, handicaps and highs, the teams' standings orders, and the
// handicaps of the matches' slots) as the evaluated league holds them. Every other value, and the
// bytes themselves, are those written by hand.
LeagueFields Evaluated(LeagueFields league, const CQuorvelDoc& doc) {
    // Teams are looked up by number, so their order in the document does not matter, but each
    // number in the fields must be found there because the result is used unchecked. The fields
    // were passed by value, so the caller's league stays as it was.
    for (TeamFields& t : league.teams) {
        const CTeam* team = doc.FindTeam(t.number);
        t.pinsS = team->m_PinsS;
        t.pinsH = team->m_PinsH;
        t.highs = team->m_TeamHighs;
        // The standings orders are worked out again by every evaluation.
        t.orderA = team->m_OrderA;
        t.orderB = team->m_OrderB;
    }
    // Bowlers too are matched by number and must all be in the document. Only evaluated figures
    // are copied; a wrong name or address in the document still shows up as a difference in the
    // bytes.
    for (PlayerFields& p : league.players) {
        const CPlayer* player = doc.FindPlayer(p.number);
        p.pinsS = player->m_PinsS;
        p.handicapPins = player->m_HandicapPins;
        // Brings the handicap to the 16 bits of its field in the file.
        p.handicap = static_cast<std::uint16_t>(player->m_Handicap);
        p.average = player->m_Average;
        p.gamesS = player->m_GamesS;
        p.dropBaseAverage = player->m_DropBaseAverage;
        // The position in the array decides the meaning: game scratch, game with handicap, series
        // scratch, series with handicap.
        p.highs = {player->m_HighGameScratch, player->m_HighGameHcap, player->m_HighSeriesScratch,
                   player->m_HighSeriesHcap};
    }
    // Matches have no lookup here and are paired by position, so the document must hold at least
    // as many, in the same order. Each has 4 games of 2 sides of 5 slots, 40 handicaps of one
    // byte.
    for (std::size_t f = 0; f < league.fixtures.size(); ++f) {
        const CFixture* fixture = doc.m_Fixtures[static_cast<int>(f)];
        for (int g = 0; g < 4; ++g)
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < 5; ++i)
                    league.fixtures[f].handicaps[g][side][i] =
                        static_cast<std::uint8_t>(fixture->m_Handicap[g][side][i]);
    }
    return league;
}

// What a save of this document should give if it was loaded from the golden league and only
// evaluated since. Anything else changed in the document makes the comparison fail, unless the
// value is not stored.
QByteArray EvaluatedGolden(const CQuorvelDoc& doc) {
    return LeagueFileBytes(Evaluated(GoldenLeague(), doc), 82);
}

// Two checks in one: the save matches bytes built without the writer, and a load followed by a
// save gives the same bytes back. The second alone could pass with a reader and a writer that
// share a mistake.
TEST(LeagueFileTest, TheGoldenLeagueSavesToTheSameBytesAndReadsAgain) {
    LeagueTestDoc doc;
    Load(doc, Golden());
    const QByteArray saved = Save(doc);
    EXPECT_TRUE(SameBytes(saved, EvaluatedGolden(doc)));
    EXPECT_FALSE(doc.m_Loading);
    EXPECT_EQ(g_FileVersion, 82);

    LeagueTestDoc again;
    Load(again, saved);
    EXPECT_TRUE(SameBytes(Save(again), saved));
}

// The same round trip through the document's open and save commands. It adds what Load does not
// see: the league counts as unmodified after an open, and the current report is on show.
TEST(LeagueFileTest, OpenAndSaveThroughFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("golden.tpb"));
    ASSERT_TRUE(WriteFile(path, Golden()));
    LeagueTestDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
    // Evaluating and tidying during the open must not leave the document marked as changed.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);
    const QString copy = dir.filePath(QStringLiteral("copy.tpb"));
    ASSERT_TRUE(doc.OnSaveDocument(copy));
    EXPECT_TRUE(SameBytes(ReadFile(copy), EvaluatedGolden(doc)));
}

// A league read and then changed in memory the way a running program may leave it.
class LeagueSaveTest : public ::testing::Test {
protected:
    // Every test of this fixture starts from its own freshly loaded golden league, so the changes
    // one test makes in memory never reach another.
    void SetUp() override { Load(m_Doc, Golden()); }
    LeagueTestDoc m_Doc;
};

// A save corrects the league it writes. The test upsets several rules at once, saves, and checks
// both the league in memory and the one read back from the bytes.
TEST_F(LeagueSaveTest, SavingNormalisesTheLeagueInMemory) {
    // A second player with an id already taken, a roster id without a player, flags of a game the
    // league does not play, a selected threshold beyond the table, an item of the last lay-out.
    auto* twin = m_Doc.m_Players.Emplace<CPlayer>(QStringLiteral("Twin"), WORD{2});
    // The twin shares id 2 with Baker but claims the second team, so a roster built before the
    // twin is dropped would list bowler 2 there.
    twin->m_TeamNumber = 2;
    m_Doc.m_Teams[0]->m_Members.append(77);
    // All 32 bits are set so that the mask shows. Four groups of four bits, from bit 4 up, keep
    // one bit for each game played: three games leave 7 in each group, which makes 0x77770.
    m_Doc.m_Fixtures[0]->m_SlotFlagsA[1] = 0xFFFFFFFF;
    // These flags run downwards from bit 3 for the first game, so with three games bits 3, 2 and 1
    // stay and 0x0F becomes 0x0E.
    m_Doc.m_Fixtures[0]->m_DefaultedB = 0x0F;
    // The table has 16 entries, 0 to 15; an index of 40 is brought down to the last one, 15.
    m_Doc.m_SelectedThreshold = 40;
    auto* generated = m_Doc.m_pCurrentReport->m_Items.Emplace<CRepItem>(RepItemKind::PageHeading);
    // The mark on the item is what makes the save drop it. The unmarked item of the golden league
    // has to stay, so the count goes from 2 back to 1.
    generated->m_Generated = TRUE;

    const QByteArray saved = Save(m_Doc);

    // Of two bowlers with one id the first in the list wins, so Baker stays and the twin goes.
    EXPECT_EQ(m_Doc.m_Players.GetCount(), 4);
    EXPECT_EQ(m_Doc.FindPlayer(2)->m_Surname, QStringLiteral("Baker"));
    EXPECT_EQ(m_Doc.m_Teams[0]->m_Members, (QVector<WORD>{1, 2}));
    // Bowler 2 is missing here as he should be: the twin's claim to this team went with the twin.
    EXPECT_EQ(m_Doc.m_Teams[1]->m_Members, (QVector<WORD>{3, 4}));
    EXPECT_EQ(m_Doc.m_Fixtures[0]->m_SlotFlagsA[1], 0x77770u);
    EXPECT_EQ(m_Doc.m_Fixtures[0]->m_DefaultedB, 0x0E);
    EXPECT_EQ(m_Doc.m_SelectedThreshold, 15);
    EXPECT_EQ(m_Doc.m_ScoreThresholds[15], 700) << "the mark goes again after the store";
    EXPECT_EQ(m_Doc.m_pCurrentReport->m_Items.GetCount(), 1);

    // The file holds what each list held when its step came: the twin was written before it went.
    LeagueTestDoc reread;
    // The bytes still hold the twin, so four bowlers here show that the reader drops a duplicate
    // by itself and does not rely on a tidy file.
    Load(reread, saved);
    EXPECT_EQ(reread.m_Players.GetCount(), 4);
    EXPECT_EQ(reread.m_SelectedThreshold, 15);
    EXPECT_EQ(reread.m_Teams[0]->m_Members, (QVector<WORD>{1, 2}));
    EXPECT_EQ(reread.m_Fixtures[0]->m_SlotFlagsA[1], 0x77770u);
}

// The rule type tells the two kinds apart: 0 is an award entered by hand, anything else comes from
// the evaluation. The added award has type 2, so it stays in memory but not in the bytes, which
// are those of a league without it.
TEST_F(LeagueSaveTest, OnlyManualAwardsAreStored) {
    auto* evaluated = m_Doc.m_AwardResults.Emplace<CAwardData>(WORD{9});
    evaluated->m_RuleType = 2;
    evaluated->m_Score = 290;
    const QByteArray saved = Save(m_Doc);
    EXPECT_EQ(m_Doc.m_AwardResults.GetCount(), 2) << "the evaluated award stays until the next evaluation";
    EXPECT_TRUE(SameBytes(saved, EvaluatedGolden(m_Doc)));
    LeagueTestDoc reread;
    Load(reread, saved);
    ASSERT_EQ(reread.m_AwardResults.GetCount(), 1);
    EXPECT_EQ(reread.m_AwardResults[0]->m_RuleType, 0);
}

// In the file the switch shares a byte with the points. A value of 2 switched on would travel as
// 0x82 and has to come back as 2 with the switch set, while the saving document keeps its points
// free of the bit.
TEST_F(LeagueSaveTest, TheHighTeamGameSwitchTravelsInBit7OfTheFileOnly) {
    // The opposite of the golden league's setting, so values left from the load cannot pass for
    // the result.
    m_Doc.m_HiTeamGamePointsOn = {FALSE, TRUE};
    m_Doc.m_HiTeamGamePoints = {4, 2};
    LeagueTestDoc reread;
    Load(reread, Save(m_Doc));
    EXPECT_EQ(m_Doc.m_HiTeamGamePoints, (std::array<BYTE, 2>{4, 2}));
    EXPECT_EQ(reread.m_HiTeamGamePoints, (std::array<BYTE, 2>{4, 2}));
    EXPECT_EQ(reread.m_HiTeamGamePointsOn, (std::array<BOOL, 2>{0, 1}));
}

// A new document holds no teams, bowlers or matches. Saving it must still give bytes that read to
// their end, with a layout and a full table of thresholds.
TEST(LeagueFileTest, SavingALeagueNeverCreatedIsSafe) {
    LeagueTestDoc fresh;
    fresh.OnNewDocument();
    LeagueTestDoc reread;
    Load(reread, Save(fresh));
    EXPECT_TRUE(reread.m_Teams.IsEmpty());
    EXPECT_EQ(reread.m_ReportForms.GetCount(), 1) << "a league without layouts gets the default one";
    EXPECT_EQ(reread.m_ScoreThresholds.size(), 16);
}

// The same league made twice in code, once in a document and once on its own.
template <typename Target>
void BuildSmallLeague(Target& league) {
    // Two teams of three meet twice with the sides changed over, and only the first match is
    // bowled. Each inner list of scores is one bowler's three games, so the first bowler of side 0
    // has 150 + 160 + 170 = 480. Being a template, the function can fill a bare League and a
    // document alike.
    LeagueBuilder(league)
        .Teams(2, 3)
        .Round(1, {{1, 2}})
        .Round(2, {{2, 1}})
        .RosterLineup(1, 1)
        .Scores(1, 1, 0, {{150, 160, 170}, {140, 150, 160}, {130, 140, 150}})
        .Scores(1, 1, 1, {{155, 165, 175}, {145, 155, 165}, {135, 145, 155}})
        .Played(1, 1);
    league.m_LeagueName = QStringLiteral("On its own");
    // The ids the document's player database gives these bowlers, so that linking changes none.
    for (CPlayer* player : league.m_Players)
        player->m_UniqueId = CPlayerDatabase::NameId(player->m_Surname + u' ' + player->m_Forename);
    // A layout is added by hand because only a document supplies the default one. Without it the
    // league on its own and the document would differ for a reason this test is not about.
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Standings");
    league.m_ReportForms.AddTail(std::move(form));
    // The list owns the form from AddTail on, so the pointer is taken from the list and not from
    // the unique_ptr, which the move left empty.
    league.m_pCurrentReport = league.m_ReportForms.GetHead();
    // Comes last because it works from the scores entered above, and the figures it sets are part
    // of what a save writes.
    Evaluate(league);
}

// The counterpart of Save for a league with no document around it. No hooks are passed, as these
// serve only reading.
QByteArray SaveLeague(League& league) {
    Archive ar;
    SerializeLeague(ar, league);
    return ar.Bytes();
}

// A league needs no document to be written and read: it writes what the document writes of the same
// league, reads its own bytes back, and the document reads them to the same bytes again.
TEST(LeagueFileTest, ALeagueWithoutADocumentWritesAndReadsAsTheDocumentDoes) {
    // The league is built twice, not copied, so that the two saves come from separate objects with
    // nothing shared between them.
    League league;
    BuildSmallLeague(league);
    LeagueTestDoc doc;
    BuildSmallLeague(doc);
    const QByteArray alone = SaveLeague(league);
    EXPECT_TRUE(SameBytes(alone, Save(doc)));

    // Worked out on reading as the document works it out.
    LeagueLoadHooks evaluated;
    // On its own the reader does not evaluate. The hook lets it do so at the point where a
    // document's load would, which is needed for the bytes to agree later.
    evaluated.evaluate = [](League& l) { Evaluate(l); };
    League reread;
    {
        Archive ar(alone);
        SerializeLeague(ar, reread, evaluated);
        EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " bytes left unread";
    }
    ASSERT_EQ(reread.m_ReportForms.GetCount(), 1);
    // The pointer must lead into the list of the league just read, not to the form of the league
    // that was saved.
    EXPECT_EQ(reread.m_pCurrentReport, reread.m_ReportForms.GetHead());
    EXPECT_EQ(reread.m_Players.GetCount(), 6);
    // A first read normalises what a league made in code leaves unset; from then on a save reads back
    // to itself, alone or through the document.
    const QByteArray again = SaveLeague(reread);
    // The comparison is between the second save and the third. The first, of the league made in
    // code, may differ, since a read fills in what the builder left unset.
    League third;
    {
        Archive ar(again);
        SerializeLeague(ar, third, evaluated);
    }
    EXPECT_TRUE(SameBytes(SaveLeague(third), again));

    LeagueTestDoc opened;
    Load(opened, alone);
    EXPECT_EQ(opened.m_ReportTitle, QStringLiteral("Standings"));
    // Compared with the save made after a read and not with the bytes that were opened, because
    // this load normalises them in the same way.
    EXPECT_TRUE(SameBytes(Save(opened), again));
}

// A league read on its own from a file without layouts has none; the document gives it the default.
TEST(LeagueFileTest, OnlyADocumentGivesALeagueWithoutLayoutsTheDefaultOne) {
    LeagueTestDoc fresh;
    fresh.OnNewDocument();
    // Takes away whatever layout the new document has, so that the saved bytes hold none.
    fresh.m_ReportForms.RemoveAll();
    const QByteArray bytes = Save(fresh);
    League alone;
    Archive ar(bytes);
    // Read without hooks: the list of layouts stays empty and the current report null, so code
    // that uses a bare League has to cope with that null pointer.
    SerializeLeague(ar, alone);
    EXPECT_TRUE(alone.m_ReportForms.IsEmpty());
    EXPECT_EQ(alone.m_pCurrentReport, nullptr);
    LeagueTestDoc opened;
    Load(opened, bytes);
    EXPECT_EQ(opened.m_ReportForms.GetCount(), 1);
}

// ---- Edge cases of a load ----

TEST(LeagueFileTest, TwoPlayersWithOneIdKeepOnlyTheFirst) {
    LeagueFields league = GoldenLeague();
    // A copy of Baker, id 2, with another surname and team, added at the end so that it is read
    // after the original.
    PlayerFields twin = league.players[1];
    twin.surname = QStringLiteral("Twin");
    twin.teamNumber = 2;
    league.players.push_back(twin);
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    ASSERT_EQ(doc.m_Players.GetCount(), 4);
    EXPECT_EQ(doc.FindPlayer(2)->m_Surname, QStringLiteral("Baker"));
    EXPECT_EQ(doc.FindPlayer(2)->m_TeamNumber, 1);
    EXPECT_EQ(doc.m_Teams[1]->m_Members, (QVector<WORD>{3, 4}));
    // The save must match a golden league that never had the twin: nothing of it may remain in the
    // rosters or the figures.
    EXPECT_TRUE(SameBytes(Save(doc), EvaluatedGolden(doc)));
}

// Rosters are rebuilt from the bowlers' own team numbers. Id 77 drops out of team 1 because no
// such bowler exists, and bowler 3 joins team 2 although its stored list has only 4. Bowler 5
// names team 9, which is nowhere, and keeps that number without being listed.
TEST(LeagueFileTest, RostersFollowThePlayers) {
    LeagueFields league = GoldenLeague();
    league.teams[0].members = {1, 77, 2};  // 77 is nobody
    league.teams[1].members = {4};         // player 3 says team 2 but is not listed
    PlayerFields stray = league.players[0];
    stray.number = 5;
    stray.surname = QStringLiteral("Stray");
    stray.teamNumber = 9;  // no such team
    league.players.push_back(stray);
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    EXPECT_EQ(doc.m_Teams[0]->m_Members, (QVector<WORD>{1, 2}));
    EXPECT_EQ(doc.m_Teams[1]->m_Members, (QVector<WORD>{3, 4})) << "by surname, the league's team order";
    EXPECT_EQ(doc.FindPlayer(5)->m_TeamNumber, 9);
}

// The reader applies the same masks as a save. With two games each group of four bits keeps 3, so
// 0xFFFFFFFF becomes 0x33330, and the defaulted flags keep bits 3 and 2, so 0x0F becomes 0x0C.
TEST(LeagueFileTest, ALeagueOfTwoGamesKeepsOnlyTheFlagsOfItsGames) {
    LeagueFields league = GoldenLeague();
    league.header.gamesPerMatch = 2;
    league.fixtures[0].slotFlagsB[0] = 0xFFFFFFFF;
    league.fixtures[0].defaultedA = 0x0F;
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    EXPECT_EQ(doc.m_Fixtures[0]->m_SlotFlagsB[0], 0x33330u);
    // The golden flag 0x1000 is the first game's bit in its group and lies inside the mask
    // 0x33330, so it must pass unchanged.
    EXPECT_EQ(doc.m_Fixtures[0]->m_SlotFlagsA[0], 0x1000u);
    EXPECT_EQ(doc.m_Fixtures[0]->m_DefaultedA, 0x0C);
    // The golden fields name bowlers for three games; the third is cleared because the header now
    // says two.
    EXPECT_EQ(doc.m_Fixtures[1]->m_pPlayer[CFixture::kSideA][2][0], nullptr) << "game 3 is not played";
    EXPECT_EQ(doc.m_Fixtures[1]->m_GamesPerMatch, 2);
}

// Rounds of two matches each; which of them were bowled.
FixtureFields Match(BYTE round, BYTE match, bool played) {
    // Match 1 is teams 1 and 2, match 2 is teams 3 and 4. The golden league has only the first two
    // of these, which does no harm here because the test looks at rounds and not at teams. A
    // bowled match has its flag set and both sides counted as having played.
    FixtureFields f;
    f.round = round;
    f.matchNumber = match;
    f.teamA = static_cast<BYTE>(2 * match - 1);
    f.teamB = static_cast<BYTE>(2 * match);
    f.playersPerTeam = 1;
    f.flags = played ? 0x01 : 0x00;
    f.playedA = f.playedB = played ? 1 : 0;
    return f;
}

TEST(LeagueFileTest, TheCurrentRoundIsTheLastRoundOfTwoBowledMatches) {
    // Each case gives the matches and the three values worked out from them. With three rounds,
    // the last has one of its two matches bowled, so the current round stays at 2 while the count
    // of rounds is 3 and the season is not complete. Round 120 still counts as the highest round.
    // With no matches none is left unbowled, so the season counts as complete.
    struct Case {
        const char* what;
        std::vector<FixtureFields> fixtures;
        BYTE current;
        BYTE rounds;
        BOOL complete;
    };
    const std::vector<Case> cases = {
        {"every match bowled", {Match(1, 1, true), Match(1, 2, true), Match(2, 1, true), Match(2, 2, true)}, 2, 2, 1},
        // The reader finds round 0; the evaluation that follows the read raises it to 1.
        {"round 1 with one match bowled", {Match(1, 1, true), Match(1, 2, false), Match(2, 1, false)}, 1, 2, 0},
        {"two rounds bowled of three",
         {Match(1, 1, true), Match(1, 2, true), Match(2, 1, true), Match(2, 2, true), Match(3, 1, true),
          Match(3, 2, false)},
         2,
         3,
         0},
        {"a round above 99 is not counted", {Match(1, 1, true), Match(1, 2, true), Match(120, 1, false)}, 1, 120, 0},
        {"no fixtures", {}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFields league = GoldenLeague();
        league.fixtures = c.fixtures;
        // A new document for each case, so the round of one cannot pass for the result of the
        // next.
        LeagueTestDoc doc;
        Load(doc, LeagueFileBytes(league, 82));
        EXPECT_EQ(doc.m_CurrentRound, c.current);
        EXPECT_EQ(doc.m_NumRounds, c.rounds);
        EXPECT_EQ(doc.m_SeasonComplete, c.complete);
    }
}

// Team numbers of 0 on both sides mean that the teams are not settled yet. The match is added as
// the third, and the first, which has its teams, shows that the mark is not given to all.
TEST(LeagueFileTest, AMatchWithoutTeamsIsAPositionRound) {
    LeagueFields league = GoldenLeague();
    FixtureFields unset = Match(3, 1, false);
    unset.teamA = unset.teamB = 0;
    league.fixtures.push_back(unset);
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    EXPECT_TRUE(doc.m_Fixtures[2]->m_PositionRound);
    EXPECT_FALSE(doc.m_Fixtures[0]->m_PositionRound);
}

// Tried with an early version and with the current one, since both can come without layouts. The
// report title must follow the default form's name as it would a stored form's.
TEST(LeagueFileTest, ALeagueWithoutLayoutsGetsTheDefaultOne) {
    LeagueFields league = GoldenLeague();
    league.reportForms.clear();
    for (BYTE version : {BYTE{6}, BYTE{82}}) {
        SCOPED_TRACE(int(version));
        LeagueTestDoc doc;
        Load(doc, LeagueFileBytes(league, version));
        ASSERT_EQ(doc.m_ReportForms.GetCount(), 1);
        EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms[0]);
        EXPECT_EQ(doc.m_ReportTitle, doc.m_pCurrentReport->m_Name);
    }
}

TEST(LeagueFileTest, ThresholdsAreSixteenWithOneSelected) {
    // Index 7, where the value is 500, is the selection used when the file gives none.
    const std::vector<WORD> defaults = {125, 150, 175, 200, 225, 250, 275, 500, 525, 550, 575, 600, 625, 650, 675, 700};
    struct Case {
        const char* what;
        BYTE version;
        std::vector<std::uint16_t> stored;
        std::vector<WORD> thresholds;
        int selected;
    };
    // The four cases cover the ways a table can arrive. Fewer than sixteen values are dropped
    // altogether: the marked 200 is neither kept nor selected, and the defaults come in with index
    // 7. Sixteen without a mark keep their values and only the selection falls back to 7.
    std::vector<std::uint16_t> unmarked(16, 300);
    std::vector<std::uint16_t> marked = unmarked;
    // The fourth value becomes 300 + 32768 = 33068 in the file and must read as 300 with index 3
    // selected.
    marked[3] |= 0x8000;
    const std::vector<Case> cases = {
        {"none stored (version 18)", 18, {}, defaults, 7},
        {"fewer than sixteen", 82, {100, 0x8000 | 200}, defaults, 7},
        {"sixteen without a mark", 82, unmarked, std::vector<WORD>(16, 300), 7},
        {"the fourth marked", 82, marked, std::vector<WORD>(16, 300), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueFields league = GoldenLeague();
        league.thresholds = c.stored;
        LeagueTestDoc doc;
        Load(doc, LeagueFileBytes(league, c.version));
        EXPECT_EQ(std::vector<WORD>(doc.m_ScoreThresholds.begin(), doc.m_ScoreThresholds.end()), c.thresholds);
        EXPECT_EQ(doc.m_SelectedThreshold, c.selected);
        LeagueTestDoc reread;
        // The mark is put on for the store and taken off again, so the index has to survive a full
        // trip and not only the first read.
        Load(reread, Save(doc));
        EXPECT_EQ(reread.m_SelectedThreshold, c.selected) << "saving keeps the selection";
    }
}

// Each character's code is the points for one place. An empty string with three teams is filled
// with 3, 2, 1, from the number of teams down to 1. Four characters are enough for three teams, so
// the second league's string is left alone although it is longer than needed.
TEST(LeagueFileTest, PyramidPointsAreGivenForEveryTeam) {
    LeagueFields league = GoldenLeague();
    league.header.pyramidPoints.clear();
    // The added team has no bowlers; it is there to make the number of teams, and so the length of
    // the string, three.
    TeamFields third;
    third.name = QStringLiteral("Third");
    third.number = 3;
    league.teams.push_back(third);
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    EXPECT_EQ(doc.m_PyramidPoints, QStringLiteral("\x03\x02\x01"));

    // A long enough string stays as it is.
    league.header.pyramidPoints = QStringLiteral("\x09\x05\x01\x01");
    Load(doc, LeagueFileBytes(league, 82));
    EXPECT_EQ(doc.m_PyramidPoints, QStringLiteral("\x09\x05\x01\x01"));
}

// ---- Older files ----

TEST(LeagueFileTest, AVersion19FileGetsOneRoundDateBlockPerRound) {
    // Version 19 stores no blocks of round dates, so the reader makes them from the matches. The
    // golden league has one match in each of two rounds; the third added here gives one block for
    // each of three rounds.
    LeagueFields league = GoldenLeague();
    FixtureFields third = league.fixtures[0];
    third.round = 3;
    third.dateDue = 1695321000;
    third.flags = 0;
    league.fixtures.push_back(third);
    LeagueTestDoc doc;
    // Set to a value that the load must replace, so the 1 checked below cannot be a leftover of
    // the document's first state.
    doc.m_RoundsPerDate = 3;
    Load(doc, LeagueFileBytes(league, 19));
    EXPECT_EQ(doc.m_RoundsPerDate, 1);
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 3);
    // Match i is the only one of round i + 1, so the block's date can be compared with that
    // match's due date directly.
    for (int i = 0; i < 3; ++i) {
        const CFreeWeek* block = doc.m_RoundDates[i];
        EXPECT_FALSE(block->m_FreeDate);
        EXPECT_EQ(block->m_FirstRound, i + 1);
        EXPECT_EQ(block->m_LastRound, i + 1);
        EXPECT_EQ(block->m_Date, doc.m_Fixtures[i]->m_DateDue);
        EXPECT_EQ(block->m_FromSchedule, 0);
    }
}

// The season has 2 rounds, so a block for round 5 has nothing to date and goes. A free date with
// the same rounds stays, because it marks a day without play. The two golden blocks and the free
// date make 3.
TEST(LeagueFileTest, RoundDateBlocksBeyondTheSeasonGoButFreeDatesStay) {
    LeagueFields league = GoldenLeague();
    RoundDateFields late;
    late.firstRound = late.lastRound = 5;
    RoundDateFields free = late;
    free.freeDate = true;
    free.reason = QStringLiteral("Holiday");
    league.tail.roundDates.push_back(late);
    league.tail.roundDates.push_back(free);
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 82));
    ASSERT_EQ(doc.m_RoundDates.GetCount(), 3);
    EXPECT_TRUE(doc.m_RoundDates[2]->m_FreeDate);
}

// The sixteen points are four groups of four games: scratch team, scratch individual, handicap
// team, handicap individual. Version 45 has one value for each group in its header, and the reader
// spreads it over the three games played and leaves the fourth at 0. Version 46 stores all
// sixteen, so the header values no longer count.
TEST(LeagueFileTest, AVersion45FileTakesItsGamePointsFromTheHeader) {
    LeagueFields league = GoldenLeague();
    league.header.gamesPerMatch = 3;
    league.header.legacyTeamPoints = {4, 6};  // handicap, scratch
    league.header.legacyPointBytes[2] = 1;    // handicap individual
    league.header.legacyPointBytes[3] = 3;    // scratch individual
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 45));
    EXPECT_EQ(doc.m_GamePoints, (std::array<BYTE, 16>{6, 6, 6, 0, 3, 3, 3, 0, 4, 4, 4, 0, 1, 1, 1, 0}));
    Load(doc, LeagueFileBytes(league, 46));
    EXPECT_EQ(doc.m_GamePoints, league.tail.gamePoints);
}

// The old header has three bytes for each robot: average, mode and one figure. Where the figure
// goes depends on the mode: the second robot's 150 in mode 0 becomes its flat gross, while the
// first robot's 15 in mode 1 becomes both percentage and pins. Version 71 has robots of its own,
// so the header bytes are passed over there.
TEST(LeagueFileTest, AVersion70FileBuildsItsRobotsFromTheHeader) {
    LeagueFields league = GoldenLeague();
    league.header.legacyRobotBytes = {120, 1, 15, 120, 0, 150, 100, 9, 50, 110, 3, 0};
    league.tail.optionFlags2 = 0x2;  // the bit the old rules took their not-counted switch from
    LeagueTestDoc doc;
    Load(doc, LeagueFileBytes(league, 70));
    const CRobot& first = *doc.m_pRobot[0];
    EXPECT_EQ(first.m_Mode, 1);
    EXPECT_EQ(first.m_Average, 120u);
    EXPECT_EQ(first.m_FlatGross, 120u);
    EXPECT_EQ(first.m_Percentage, 15u);
    EXPECT_EQ(first.m_Pins, 15u);
    EXPECT_EQ(first.m_NotCounted, 1);
    const CRobot& second = *doc.m_pRobot[1];
    EXPECT_EQ(second.m_Mode, 0);
    EXPECT_EQ(second.m_Average, 120u);
    EXPECT_EQ(second.m_FlatGross, 150u);
    EXPECT_EQ(second.m_Percentage, 10u);
    EXPECT_EQ(second.m_Pins, 10u);
    // Its mode byte is 9, which has to become 0 instead of being kept as a mode that other code
    // does not know.
    EXPECT_EQ(doc.m_pRobot[2]->m_Mode, 0) << "a mode that names no rule is a flat robot";
    EXPECT_EQ(doc.m_pRobot[3]->m_Mode, 3);
    Load(doc, LeagueFileBytes(league, 71));
    EXPECT_EQ(doc.m_pRobot[1]->m_Average, 125u);
}

// The document starts at 33, which is neither expected value, so a load that sets nothing would
// fail. Up to version 80 the result is the default of 20; from 81 the stored 14 is used.
TEST(LeagueFileTest, FilesBeforeVersion81GetTheDefaultPyramidAdjustment) {
    const LeagueFields league = GoldenLeague();
    for (BYTE version : {BYTE{50}, BYTE{80}, BYTE{81}}) {
        LeagueTestDoc doc;
        doc.m_PyramidMaxAdjust = 33;
        Load(doc, LeagueFileBytes(league, version));
        EXPECT_EQ(doc.m_PyramidMaxAdjust, version < 81 ? 20 : 14) << int(version);
    }
}

// Each gate of the format: the file reads to its end, and what it lacks is converted or defaulted.
TEST(LeagueFileTest, OlderFilesReadAtEveryGate) {
    // The check gets the loaded document and looks only at what is special to that version. What
    // every version must satisfy is tested once in the loop below.
    struct Case {
        BYTE version;
        std::function<void(const CQuorvelDoc&)> check;
    };
    // Many entries come in pairs around a gate: 14 has no venues and 15 has one, 52 defaults the
    // series to 1 and 53 reads 2, 80 defaults the pyramid adjustment and 81 reads it. When a gate
    // is moved by one version, one of the pair fails.
    const std::vector<Case> cases = {
        // Before version 6 the header ends at the first saved date, and teams and bowlers lack their
        // version-2 fields.
        {0,
         [](const CQuorvelDoc& d) {
             EXPECT_TRUE(d.m_BowlingAssociation.isEmpty());
             EXPECT_EQ(d.m_Teams[0]->m_StartPointsWon, 0);
         }},
        {2,
         [](const CQuorvelDoc& d) {
             EXPECT_TRUE(d.m_BowlingAssociation.isEmpty());
             // The file's whole points are doubled on reading, 4 becoming 8, so that half points
             // fit in an integer.
             EXPECT_EQ(d.m_Teams[0]->m_StartPointsWon, 8) << "4 points, kept in halves";
         }},
        {5, [](const CQuorvelDoc& d) { EXPECT_TRUE(d.m_SanctionNumber.isEmpty()); }},
        {6,
         [](const CQuorvelDoc& d) {
             EXPECT_TRUE(d.m_Venues.IsEmpty());
             EXPECT_EQ(d.m_SelectedThreshold, 7);
             EXPECT_EQ(d.m_ScoreThresholds[7], 500);
             // The one old blind rule (file flag 0x40, flat) for every category.
             for (const auto& rule : d.m_pBlindScore) {
                 EXPECT_EQ(rule->m_AppliesToAll, TRUE);
                 EXPECT_EQ(rule->m_Method, CBlindScore::FlatScore);
                 EXPECT_EQ(rule->m_FlatGross, 150);
                 EXPECT_EQ(rule->m_FlatScore, 120);
             }
             EXPECT_EQ(d.m_pFontSlots[99]->m_FaceName, QStringLiteral("Arial"));
             EXPECT_EQ(d.m_FirstSavedDateCopy.m_Year, 2019);
             EXPECT_EQ(d.m_OfficerTeams, (std::array<BYTE, 2>{0, 0}));
             EXPECT_EQ(d.m_EnteringAverageCutoffRound, 0);
             EXPECT_EQ(d.m_pAwardRestrictions->m_Value, 0);
             EXPECT_EQ(d.m_MaxBlindGames, 0);
             EXPECT_EQ(d.m_ScratchGamesBeforeHandicap, 0);
             // Legacy splits of 12 rounds in a season of 2 rounds: one split.
             EXPECT_EQ(d.m_LegacySplitCount, 1);
         }},
        {14, [](const CQuorvelDoc& d) { EXPECT_TRUE(d.m_Venues.IsEmpty()); }},
        {15, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_Venues.GetCount(), 1); }},
        {19,
         [](const CQuorvelDoc& d) {
             EXPECT_EQ(d.m_SelectedThreshold, 12);
             EXPECT_EQ(d.m_MinutesBetweenRounds, 0);
         }},
        {29, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_pBlindScore[3]->m_FlatGross, 150); }},
        {31, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_pBlindScore[3]->m_FlatGross, 160); }},
        {36,
         [](const CQuorvelDoc& d) {
             EXPECT_EQ(d.m_pCurrentReport->m_HeadingFont.m_FaceName, QStringLiteral("Arial"));
         }},
        {37,
         [](const CQuorvelDoc& d) {
             EXPECT_EQ(d.m_pCurrentReport->m_HeadingFont.m_FaceName, QStringLiteral("Times New Roman"));
             EXPECT_EQ(d.m_Fixtures[0]->m_DatePlayedA, d.m_Fixtures[0]->m_DatePlayed);
         }},
        {38, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_AwardResults[0]->m_Score, 0); }},
        {45, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_AwardResults[0]->m_Score, 245); }},
        {46, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_GamePoints[12], 3); }},
        {52, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_SeriesToEstablishAverage, 1); }},
        {53, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_SeriesToEstablishAverage, 2); }},
        {64,
         [](const CQuorvelDoc& d) {
             // The improvement games cap of files before 65 switches its flag on (the file says 0).
             EXPECT_EQ(d.m_ImprovementGamesFlag, 1);
             EXPECT_FALSE(d.m_SplitsEnabled);
         }},
        {70, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_VenueStatsCount, 5); }},
        // Files of 68 to 73 kept the team order as three option flags; 0x8000 is by average.
        {73, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_TeamOrder, 0); }},
        {74, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_TeamOrder, 4); }},
        {75,
         [](const CQuorvelDoc& d) {
             EXPECT_EQ(d.m_HcpMaxEnabled, (std::array<BOOL, 4>{0, 0, 0, 1}));
             EXPECT_EQ(d.m_PyramidScoreGame[4], d.m_PyramidScoring) << "before version 76";
         }},
        {76, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_PyramidScoreGame[4], TRUE); }},
        {80, [](const CQuorvelDoc& d) { EXPECT_EQ(d.m_PyramidMaxAdjust, 20); }},
        {81,
         [](const CQuorvelDoc& d) {
             EXPECT_EQ(d.m_PyramidMaxAdjust, 14);
             EXPECT_EQ(d.m_Fixtures[0]->m_PlayerDateA[0], d.m_Fixtures[0]->m_DatePlayedA);
         }},
    };
    // The golden fields are the same for every version; the writer leaves out what a version
    // lacks. So the counts of teams, bowlers and matches must be equal throughout, and a version
    // without layouts still ends up with one.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.version));
        LeagueTestDoc doc;
        Load(doc, LeagueFileBytes(GoldenLeague(), c.version));
        // The document remembers the version it was read from; a load does not raise it to the
        // current one.
        EXPECT_EQ(doc.m_FileVersion, c.version);
        EXPECT_EQ(doc.m_Teams.GetCount(), 2);
        EXPECT_EQ(doc.m_Players.GetCount(), 4);
        EXPECT_EQ(doc.m_Fixtures.GetCount(), 2);
        EXPECT_EQ(doc.m_ReportForms.GetCount(), 1);
        c.check(doc);
        // Whatever it read, the league saves in the current form and reads back to the same league.
        const QByteArray saved = Save(doc);
        // The saved bytes cannot be compared with the old file, whose form differs. What is
        // checked is that saving again after a read changes nothing.
        LeagueTestDoc reread;
        Load(reread, saved);
        EXPECT_TRUE(SameBytes(Save(reread), saved));
    }
}

// The oldest form of all: one-byte texts, 32-bit times, no extended header and nothing after the fixtures.
TEST(LeagueFileTest, AVersionZeroLeagueReadsWholeAndSavesInTheCurrentForm) {
    // These bytes come from a writer separate from the golden league's, with texts and values of
    // its own. The checks cover each kind of record the file holds before turning to what it
    // lacks.
    LeagueTestDoc doc;
    Load(doc, VersionZeroLeague());
    EXPECT_EQ(doc.m_FileVersion, 0);
    EXPECT_EQ(doc.m_LeagueName, QLatin1String(version_zero::kLeagueName));
    EXPECT_EQ(doc.m_SecretaryName, QStringLiteral("Sue Secretary"));
    ASSERT_EQ(doc.m_Teams.GetCount(), 2);
    EXPECT_EQ(doc.m_Teams[0]->m_Name, QLatin1String(version_zero::kFirstTeam));
    EXPECT_EQ(doc.m_Teams[1]->m_Name, QLatin1String(version_zero::kSecondTeam));
    EXPECT_EQ(doc.m_Teams[1]->m_Members, QVector<WORD>{2});
    ASSERT_EQ(doc.m_Players.GetCount(), 2);
    EXPECT_EQ(doc.m_Players[0]->m_FullName, QLatin1String(version_zero::kFirstBowler));
    EXPECT_EQ(doc.m_Players[1]->m_FullName, QLatin1String(version_zero::kSecondBowler));
    EXPECT_EQ(doc.m_Players[1]->m_TeamNumber, 2);
    ASSERT_EQ(doc.m_Fixtures.GetCount(), 1);
    EXPECT_EQ(doc.m_Fixtures[0]->m_TeamA, 1);
    EXPECT_EQ(doc.m_Fixtures[0]->m_TeamB, 2);
    // The due date is one week after the league's start: 842382000 + 604800 seconds.
    EXPECT_EQ(doc.m_Fixtures[0]->m_DateDue.GetTime(), 842382000 + 7 * 24 * 3600);
    EXPECT_EQ(doc.m_GamesPerMatch, 3);
    EXPECT_EQ(doc.m_FirstSavedDate.m_Year, 1996);
    // What the file lacks takes the defaults: the layout, the thresholds.
    EXPECT_EQ(doc.m_ReportForms.GetCount(), 1);
    EXPECT_EQ(doc.m_ScoreThresholds[7], 500);

    const QByteArray saved = Save(doc);
    // The first byte of a league file is its version, so an old league is written as version 82
    // and not as the 0 it was read from.
    EXPECT_EQ(saved[0], char(82));
    LeagueTestDoc reread;
    Load(reread, saved);
    EXPECT_EQ(reread.m_LeagueName, doc.m_LeagueName);
    EXPECT_EQ(reread.m_Players.GetCount(), 2);
    EXPECT_TRUE(SameBytes(Save(reread), saved));
}

// ---- Files the reader refuses ----

class LeagueOpenFailureTest : public HeadlessUiTest {
protected:
    // Writes a file into the test's folder and returns its path, so that a call can stand inside
    // OnOpenDocument. It uses EXPECT because an ASSERT needs a function that returns nothing.
    QString Put(const QString& name, const QByteArray& bytes) {
        const QString path = m_Dir.filePath(name);
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }

    // Declared before the document and so destroyed after it: the folder and its files are still
    // there while the document goes.
    QTemporaryDir m_Dir;
    LeagueTestDoc m_Doc;
};

TEST_F(LeagueOpenFailureTest, AFileOfALaterVersionIsRefusedAndLeftAsItWas) {
    QByteArray later = Golden();
    // Only the version byte changes, to one above the current 82. The rest is a good file, so the
    // version alone must cause the refusal.
    later[0] = char(83);
    const QString path = Put(QStringLiteral("later.tpb"), later);
    // A league is open before the refusal, so the empty lists checked below show that the failed
    // open cleared it.
    ASSERT_TRUE(m_Doc.OnOpenDocument(Put(QStringLiteral("first.tpb"), Golden())));

    const QString message =
        QStringLiteral("This file was created by a later version than Quorvel 2.0 and cannot be used.");
    // Has to come before the open: the test host fails on a message it was not told to expect.
    host.ExpectMessage(message, IDOK);
    EXPECT_FALSE(m_Doc.OnOpenDocument(path));
    EXPECT_EQ(m_Doc.GetLastError(), message);
    EXPECT_TRUE(m_Doc.WasLastErrorShown());
    EXPECT_TRUE(m_Doc.m_Teams.IsEmpty());
    EXPECT_TRUE(m_Doc.m_Players.IsEmpty());
    // Refusing must not touch the file: its bytes are compared with those written.
    EXPECT_EQ(ReadFile(path), later);

    // The program goes on with an empty, untitled league that no save writes into the later file.
    m_Doc.OnNewDocument();
    // With no path left, a plain save has no way back to the refused file.
    EXPECT_TRUE(m_Doc.GetPathName().isEmpty());
    EXPECT_EQ(m_Doc.GetTitle(), Document::kUntitled);
    EXPECT_EQ(ReadFile(path), later);
}

// The reader asks nobody and shows nothing: the splash and the refusal of a later version are the
// document's open's. A league read on its own shows neither; the document shows the splash once, with
// the league's name, and the refusal once (the test's strict host fails on any other message).
TEST_F(LeagueOpenFailureTest, OnlyTheDocumentsOpenShowsTheSplashAndTheRefusal) {
    // Filled by the hook with the name given at each splash, so both the number of splashes and
    // their text can be checked.
    QStringList splashes;
    struct HookGuard {
        SplashHook previous;
        // Puts back the earlier hook even when an ASSERT ends the test early. The guard is
        // declared after the list and goes first, so no hook is left holding a reference to a list
        // that is gone.
        ~HookGuard() { SetSplashHook(std::move(previous)); }
    } guard{SetSplashHook([&](const QString& name) { splashes << name; })};

    League alone;
    {
        Archive ar(Golden());
        SerializeLeague(ar, alone);
    }
    QByteArray later = Golden();
    later[0] = char(83);
    League refused;
    Archive laterArchive(later);
    // The reader reports a later version by its own exception type and leaves the message to the
    // caller, which is how the document can show it while a bare league stays silent.
    EXPECT_THROW(SerializeLeague(laterArchive, refused), LaterVersionError);
    EXPECT_TRUE(splashes.isEmpty());

    // Makes sure there is a name to compare; two empty names would match and prove nothing.
    ASSERT_FALSE(alone.m_LeagueName.isEmpty());
    ASSERT_TRUE(m_Doc.OnOpenDocument(Put(QStringLiteral("first.tpb"), Golden())));
    EXPECT_EQ(splashes, QStringList{alone.m_LeagueName});
    host.ExpectMessage(LaterVersionError::Message(), IDOK);
    EXPECT_FALSE(m_Doc.OnOpenDocument(Put(QStringLiteral("later.tpb"), later)));
    // Still the one splash of the good file: the later version is refused before a league name is
    // shown.
    EXPECT_EQ(splashes.size(), 1);
}

// Each kind of damage must end the same way: the open fails with a reason that names the file, the
// league is empty, and the file is unchanged.
TEST_F(LeagueOpenFailureTest, ADamagedFileIsRefusedWithOneReasonAndTheLeagueLeftEmpty) {
    const QByteArray golden = Golden();
    QByteArray unknown = golden;
    // The changed class name has the same length, so the bytes after it keep their places and the
    // name is the only thing wrong.
    unknown.replace(unknown.indexOf("CTeam"), 5, "CTeaM");
    // A venue where the teams belong.
    LeagueBytes misplaced;
    // Built by hand up to the list of teams: version, header, a count of one, and then a
    // well-formed record of another class.
    misplaced.Byte(82);
    AppendHeader(misplaced, GoldenLeague().header, 82);
    misplaced.Count(1);
    AppendVenue(misplaced.Object("CVenue"), VenueFields{}, 82);
    // More teams than the file has bytes for.
    LeagueBytes tooMany;
    tooMany.Byte(82);
    AppendHeader(tooMany, GoldenLeague().header, 82);
    // Announces 32767 teams with no bytes after the count. The reader has to fail for want of data
    // and not act on the count alone.
    tooMany.Count(0x7FFF);
    // The cuts fall in different parts of the file: inside the header, one letter before the end
    // of a bowler's surname, and three bytes before the end of the tail.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"ends in the header", golden.left(60)},
        {"ends in the players", golden.left(golden.indexOf("Baker") + 4)},
        {"ends in the tail", golden.left(golden.size() - 3)},
        {"an unknown class", unknown},
        {"a record where another belongs", misplaced.Bytes()},
        {"a count beyond the file", tooMany.Bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Put(QStringLiteral("damaged.tpb"), c.bytes);
        // A good league is opened again before each damaged file, so the checks for emptiness mean
        // something in every case and not just in the first.
        ASSERT_TRUE(m_Doc.OnOpenDocument(Put(QStringLiteral("good.tpb"), golden)));
        EXPECT_FALSE(m_Doc.OnOpenDocument(path));
        EXPECT_TRUE(m_Doc.GetLastError().contains(path)) << m_Doc.GetLastError().toStdString();
        // Unlike a later version, damage is only recorded as the last error; the open itself shows
        // no message, so none is announced to the host.
        EXPECT_FALSE(m_Doc.WasLastErrorShown());
        EXPECT_TRUE(m_Doc.m_Teams.IsEmpty());
        EXPECT_TRUE(m_Doc.m_Fixtures.IsEmpty());
        EXPECT_TRUE(m_Doc.m_ReportForms.IsEmpty());
        // The forms are gone, so a pointer kept from the good league would lead to a deleted
        // object.
        EXPECT_EQ(m_Doc.m_pCurrentReport, nullptr);
        EXPECT_EQ(ReadFile(path), c.bytes);
    }
}

// Cuts at 0, 7, 14 and so on, below the full size, so the whole file is never among them. Each
// must end in an ArchiveError, wherever in a record the data stops; a new document each time keeps
// one failure from affecting the next.
TEST(LeagueFileTest, EveryCutOfTheGoldenFileFailsCleanly) {
    const QByteArray golden = Golden();
    for (qsizetype cut = 0; cut < golden.size(); cut += 7) {
        LeagueTestDoc doc;
        Archive ar(golden.left(cut));
        EXPECT_THROW(doc.Serialize(ar), ArchiveError) << cut;
    }
}

}  // namespace

namespace {

// ---- The player database ----

TEST(LeagueFileTest, LoadingLinksTheBowlersToThePlayerDatabase) {
    LeagueTestDoc doc;
    // The database knows Bob Baker with another telephone number.
    CPlayer known(QStringLiteral("Bob Baker"), 2);
    known.m_Surname = QStringLiteral("Baker");
    known.m_Forename = QStringLiteral("Bob");
    // The same id as the golden Bob Baker has, which is what ties the two records together on
    // loading.
    known.m_UniqueId = GoldenPlayerId(known.m_Surname, known.m_Forename);
    known.m_PhoneHome = QStringLiteral("999");
    doc.m_pPlayerDatabase->AddFromPlayer(known);

    LeagueFields league = GoldenLeague();
    // Three situations are set up in one league: Bob's id is known to the database, Ann's is not,
    // and Cat has resigned.
    league.players[0].uniqueId = 0x12345678;  // Ann: an id the database does not have
    league.players[2].status |= 0x08;         // Cat: resigned
    league.players[2].uniqueId = 0x0BADCAFE;
    // Opened as a window opens it: the read links, and the open writes the database once the league is in.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("golden.tpb"));
    ASSERT_TRUE(WriteFileAtomically(path, LeagueFileBytes(league, 82), nullptr));
    // OnOpenDocument is used and not Load, because writing the database to disk belongs to the
    // open.
    ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();

    // Where the ids match, the database's details win over those in the league file.
    EXPECT_EQ(doc.FindPlayer(2)->m_PhoneHome, QStringLiteral("999"));
    // An id the database does not know is replaced by the one made from the bowler's name, under
    // which Ann is then added.
    EXPECT_EQ(doc.FindPlayer(1)->m_UniqueId, GoldenPlayerId(QStringLiteral("Adams"), QStringLiteral("Ann")));
    // A resigned bowler is passed over: the id stays as the file has it, and no record is added.
    EXPECT_EQ(doc.FindPlayer(3)->m_UniqueId, 0x0BADCAFEu);
    const CPlayerDatabase& database = *doc.m_pPlayerDatabase;
    EXPECT_EQ(database.m_Records.GetCount(), 3) << "Bob, and Ann and Dan added; Cat resigned";
    EXPECT_FALSE(database.m_Modified) << "the database is written at the end of the open";
    EXPECT_TRUE(QFile::exists(doc.PlayerDatabaseFilePath()));
}

TEST(LeagueFileTest, AFileThatFailsToReadLeavesThePlayerDatabaseAlone) {
    // The first open fills the database with the four golden bowlers and writes it, which gives a
    // known state to compare with after the failure.
    LeagueTestDoc doc;
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.tpb"));
    ASSERT_TRUE(WriteFile(good, Golden()));
    ASSERT_TRUE(doc.OnOpenDocument(good));
    const QByteArray databaseBefore = ReadFile(doc.PlayerDatabaseFilePath());
    // ReadFile gives an empty array for a missing file, and two missing files would compare as
    // equal at the end of the test.
    ASSERT_FALSE(databaseBefore.isEmpty());

    // New bowlers in a file that breaks off in its tail.
    LeagueFields league = GoldenLeague();
    // New surnames and no ids make all four bowlers unknown. Had the failed read linked them, the
    // database would hold 8 records instead of 4.
    for (PlayerFields& p : league.players) {
        p.surname += QStringLiteral("son");
        p.uniqueId = 0;
    }
    const QByteArray whole = LeagueFileBytes(league, 82);
    const QString damaged = dir.filePath(QStringLiteral("damaged.tpb"));
    // The bowlers are read long before the break, so the test shows that linking waits until the
    // whole file has been read.
    ASSERT_TRUE(WriteFile(damaged, whole.left(whole.size() - 10)));
    EXPECT_FALSE(doc.OnOpenDocument(damaged));

    EXPECT_EQ(doc.m_pPlayerDatabase->m_Records.GetCount(), 4);
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    EXPECT_EQ(ReadFile(doc.PlayerDatabaseFilePath()), databaseBefore);
}

}  // namespace

namespace {

// The blind rules are objects that live as long as the document and are not made anew for each
// league, so values could leak from one league to the next. The first half breaks a read off
// inside a rule; the second reads an older file after the golden one and compares it with the same
// file read into a new document.
TEST(LeagueFileTest, ARecordKeptForTheWholeRunIsReadWholeOrNotAtAllAndNeverFromTheLeagueBefore) {
    LeagueTestDoc doc;
    Load(doc, Golden());
    ASSERT_EQ(doc.m_pBlindScore[0]->m_Method, 1);

    // A file that breaks off inside its first blind rule, after a method that names no rule.
    LeagueFields damaged = GoldenLeague();
    // Two values unlike any in the golden league, so finding either in the document afterwards
    // would show that a half-read rule was stored.
    damaged.tail.blinds[0].method = 0x52;
    damaged.tail.blinds[0].flatGross = 0xBEEF;
    const QByteArray whole = LeagueFileBytes(damaged, 82);
    // The word 0xBEEF is stored low byte first, as EF BE. The cut falls just behind it, so method
    // and flat gross can both be read but the rest of the rule cannot.
    const qsizetype cut = whole.indexOf(QByteArray("\xEF\xBE", 2)) + 2;
    Archive ar(whole.left(cut));
    doc.DeleteContents();
    EXPECT_THROW(doc.Serialize(ar), ArchiveError);
    // The rule may be changed only after all of it has been read, so neither value from the broken
    // file may be seen here.
    EXPECT_NE(doc.m_pBlindScore[0]->m_Method, 0x52);
    EXPECT_NE(doc.m_pBlindScore[0]->m_FlatGross, 0xBEEF);

    // An older file that names no blind method takes the rules of a league new to the run, never those of
    // the league read before it.
    LeagueFields older = GoldenLeague();
    // Clears the flag from which an older file's blind method is taken, so the file says nothing
    // about it.
    older.header.fileFlags = 0;
    LeagueTestDoc alone;
    Load(alone, LeagueFileBytes(older, 29));
    // The golden league is loaded again between the two, so its rules are in place as something
    // that could leak into the older league.
    Load(doc, Golden());
    Load(doc, LeagueFileBytes(older, 29));
    for (int rule = 0; rule < LeagueRecords::kHcpCategoryCount; ++rule) {
        SCOPED_TRACE(rule);
        EXPECT_EQ(doc.m_pBlindScore[rule]->m_Method, alone.m_pBlindScore[rule]->m_Method);
        EXPECT_EQ(doc.m_pBlindScore[rule]->m_FlatGross, alone.m_pBlindScore[rule]->m_FlatGross);
        EXPECT_EQ(doc.m_pBlindScore[rule]->m_AppliesToAll, TRUE) << "every rule is a copy of the first";
    }
    // 160 is the golden league's own value for this rule. This guards against the case where both
    // documents agree on the wrong figure.
    EXPECT_NE(doc.m_pBlindScore[3]->m_FlatGross, 160);
}

}  // namespace
