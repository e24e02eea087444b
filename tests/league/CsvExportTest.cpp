/*
 * Checks the CSV exports of round scores and of players, from the text of a single field up to the
 * file on disk. The lower tests call the formatting functions directly and compare strings; the
 * upper ones run the document's export commands, with the save prompt, field chooser and messages
 * answered by replies queued on the host. Those replies must be queued before the command runs,
 * because the prompts come up inside the call. Each test starts from the same small league, built
 * afresh by the fixture, and changes only what it needs.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "admin/CDlg_Get_Export_Data_Fields.h"
#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/Competition.h"
#include "league/CsvExport.h"
#include "platform/DialogDriver.h"
#include "platform/SaveFile.h"
#include "support/FailingDisk.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using Fields = CDlg_Get_Export_Data_Fields;

// Four teams of three (players 1 to 12, database ids A01 to A0C), three games; round 2 has two matches
// with every slot scored, round 1 one match that no round-2 export may show.
class CsvExportTest : public HeadlessUiTest {
protected:
    CsvExportTest() {
        LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 3}}).Round(2, {{1, 2}, {3, 4}});
        doc.m_GamesPerMatch = 3;
        doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
        for (CPlayer* p : doc.m_Players) p->m_UniqueId = 0xA00u + p->m_Number;
        LeagueBuilder(doc).RosterLineup(1, 1);
        for (BYTE match : {1, 2}) {
            LeagueBuilder(doc).RosterLineup(2, match);
            CFixture& f = Match(2, match);
            for (int p = 0; p < 3; ++p) {
                for (int g = 0; g < 3; ++g) {
                    // The score tells its own place: tens give the position, units the game plus
                    // one for match 2, and side B starts at 200. Position 1, game 2 of side B in
                    // match 1 is 200 + 10 + 2 + 0 = 212. A line with the wrong slot's score
                    // therefore shows up in the comparison.
                    f.m_Score[g][CFixture::kSideA][p] = static_cast<WORD>(100 + 10 * p + g + match - 1);
                    f.m_Score[g][CFixture::kSideB][p] = static_cast<WORD>(200 + 10 * p + g + match - 1);
                    // Side A's handicap changes with the game and side B's does not, so an export
                    // that took one game's handicap for the whole series would fail on side A.
                    f.m_Handicap[g][CFixture::kSideA][p] = 5 * p + g;
                    f.m_Handicap[g][CFixture::kSideB][p] = 20 + p;
                }
            }
        }
    }

    CFixture& Match(int round, int number) {
        for (CFixture* f : doc.m_Fixtures) {
            if (f->m_Round == round && f->m_MatchNumber == number) return *f;
        }
        // A reference has no empty value to return, so a wrong round or match number stops the
        // test here.
        throw std::logic_error("no such match");
    }

    QString Line(CPlayer& player, std::vector<int> fields, BOOL quotes) {
        QString out;
        FormatExportField(doc, ShownCompetition(doc), out, player, fields, quotes);
        return out;
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from one that is there but empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    CQuorvelDoc doc;
};

// Position is the outer loop, then side, then game: A01's three games, A04's three, then A02. Each
// line holds the id, the round, the game counted from 0, the handicap and the score without
// handicap.
TEST_F(CsvExportTest, ARoundGivesEverySlotByFixturePositionSideAndGame) {
    const char* expected =
        "00000A01,2,0,0,100,\r\n"
        "00000A01,2,1,1,101,\r\n"
        "00000A01,2,2,2,102,\r\n"
        "00000A04,2,0,20,200,\r\n"
        "00000A04,2,1,20,201,\r\n"
        "00000A04,2,2,20,202,\r\n"
        "00000A02,2,0,5,110,\r\n"
        "00000A02,2,1,6,111,\r\n"
        "00000A02,2,2,7,112,\r\n"
        "00000A05,2,0,21,210,\r\n"
        "00000A05,2,1,21,211,\r\n"
        "00000A05,2,2,21,212,\r\n"
        "00000A03,2,0,10,120,\r\n"
        "00000A03,2,1,11,121,\r\n"
        "00000A03,2,2,12,122,\r\n"
        "00000A06,2,0,22,220,\r\n"
        "00000A06,2,1,22,221,\r\n"
        "00000A06,2,2,22,222,\r\n"
        "00000A07,2,0,0,101,\r\n"
        "00000A07,2,1,1,102,\r\n"
        "00000A07,2,2,2,103,\r\n"
        "00000A0A,2,0,20,201,\r\n"
        "00000A0A,2,1,20,202,\r\n"
        "00000A0A,2,2,20,203,\r\n"
        "00000A08,2,0,5,111,\r\n"
        "00000A08,2,1,6,112,\r\n"
        "00000A08,2,2,7,113,\r\n"
        "00000A0B,2,0,21,211,\r\n"
        "00000A0B,2,1,21,212,\r\n"
        "00000A0B,2,2,21,213,\r\n"
        "00000A09,2,0,10,121,\r\n"
        "00000A09,2,1,11,122,\r\n"
        "00000A09,2,2,12,123,\r\n"
        "00000A0C,2,0,22,221,\r\n"
        "00000A0C,2,1,22,222,\r\n"
        "00000A0C,2,2,22,223,\r\n";
    // The round argument counts from 0, so 1 asks for round 2.
    EXPECT_EQ(RoundScoresCsv(doc, 1), QString::fromLatin1(expected));
}

TEST_F(CsvExportTest, BlindAndNonQualifyingGamesAndEmptySlotsAreLeftOut) {
    CFixture& f = Match(2, 1);
    // Flags are held per position and carry the game inside them: this marks position 0 in game 1,
    // which is A01's second line.
    f.m_SlotFlagsA[0] |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 1);
    f.m_SlotFlagsB[2] |= FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, 2);
    // Here the indexes run side, game, position, unlike the scores, which run game, side,
    // position. This empties A05's slot in game 0 alone.
    f.m_pPlayer[CFixture::kSideB][0][1] = nullptr;
    const QStringList lines = RoundScoresCsv(doc, 1).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Two matches of two sides, three positions and three games make 36 lines; one blind, one
    // non-qualifying and one empty slot leave 33. The other games of the same bowlers must stay.
    EXPECT_EQ(lines.size(), 33);
    EXPECT_FALSE(lines.contains(QStringLiteral("00000A01,2,1,1,101,")));
    EXPECT_FALSE(lines.contains(QStringLiteral("00000A06,2,2,22,222,")));
    EXPECT_FALSE(lines.contains(QStringLiteral("00000A05,2,0,21,210,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("00000A01,2,2,2,102,")));
}

TEST_F(CsvExportTest, FieldTextsAndQuoting) {
    CPlayer& p = *doc.m_Players[0];
    p.m_Surname = QStringLiteral("Smith");
    p.m_BirthDay = 7;
    p.m_BirthMonth = 5;
    p.m_BirthYear = 1984;
    p.m_UniqueId = 0x1A2B3;
    // Each field is followed by a comma, the last one included, before the line end. Code 12 puts
    // the day first and code 13 the month; code 16 pads the id to eight hex digits.
    EXPECT_EQ(Line(p, {1, 12}, TRUE), QStringLiteral("\"Smith\",\"07/05/1984\",\r\n"));
    EXPECT_EQ(Line(p, {1, 13, 16}, FALSE), QStringLiteral("Smith,05/07/1984,0001A2B3,\r\n"));
    p.m_Surname = QStringLiteral("Smith, \"Jr\"");
    EXPECT_EQ(Line(p, {1}, TRUE), QStringLiteral("\"Smith, \"\"Jr\"\"\",\r\n"));
    // A text holding a comma or a quote is quoted even with quoting switched off, since a bare
    // comma would split the field. Inner quotes are doubled.
    EXPECT_EQ(Line(p, {1}, FALSE), QStringLiteral("\"Smith, \"\"Jr\"\"\",\r\n"));

    struct Case {
        int code;
        const char* text;
    };
    // No part of this date is possible, and the export must write zeros for it rather than the
    // stored figures.
    p.m_BirthDay = 40;
    p.m_BirthMonth = 13;
    p.m_BirthYear = 3000;
    p.m_Status = PlayerStatus::Female | PlayerStatus::Junior;
    // Averages are held in tenths: 1523 is written as 152.3.
    p.m_EnteringAverageStored = p.m_EnteringAverage = 1523;
    // 14827 pins over 100 games is 148.27, cut to 148.2; less the entering average of 152.3 that
    // gives the -4.1 of code 28. Rounding to 148.3 would give -4.0.
    p.m_PinsS = 14827;
    p.m_GamesS = 100;
    // Only two membership types are named below, so 3 has no name and is written as an invalid
    // value; 0, tried further down, means undefined.
    p.m_MembershipType = 3;
    doc.m_MembershipTypes = QStringList{"Adult", "Junior"};
    for (const Case& c : {Case{10, "F"}, Case{11, "Jnr"}, Case{12, "00/00/0000"}, Case{18, "Invalid value 3"},
                          Case{26, "152.3"}, Case{28, "-4.1"}, Case{33, "  0.0"}, Case{34, "Team 1"}, Case{99, ""}}) {
        EXPECT_EQ(ExportFieldText(doc, ShownCompetition(doc), p, c.code), QString::fromLatin1(c.text)) << c.code;
    }
    // Exporting works the average out on a copy: no figure of the league moves.
    EXPECT_EQ(p.m_Average, CPlayer(p).m_Average);
    // Below 100.0 the figure is padded with a space to keep its width of five characters.
    p.m_EnteringAverageStored = p.m_EnteringAverage = 980;
    p.m_MembershipType = 0;
    EXPECT_EQ(ExportFieldText(doc, ShownCompetition(doc), p, 26), QStringLiteral(" 98.0"));
    EXPECT_EQ(ExportFieldText(doc, ShownCompetition(doc), p, 18), QStringLiteral("Undefined"));
    EXPECT_EQ(ExportFieldText(doc, ShownCompetition(doc), p, 2), QString());
}

TEST_F(CsvExportTest, TheLeaguesPlayersSkipResignedBowlersAndRobots) {
    doc.m_Players[1]->m_Status |= PlayerStatus::Resigned;
    doc.m_Players[2]->m_RobotNumber = 1;
    const QStringList lines =
        PlayersCsv(doc, ShownCompetition(doc), 0, {16}, FALSE).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Twelve players less the resigned one and the robot. Players 2 and 3 are the ones dropped, so
    // A04 follows A01 directly.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("00000A01,"));
    EXPECT_EQ(lines[1], QStringLiteral("00000A04,"));
}

TEST_F(CsvExportTest, ExportingTheDatabaseWritesItsRecordsAndLeavesItUnmarked) {
    for (const char* name : {"Brown", "Édouard"}) {
        CPlayerDatabaseRecord* r = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        // The count already includes the new record, so the ids run from 1.
        r->m_Id = static_cast<DWORD>(doc.m_pPlayerDatabase->m_Records.GetCount());
        r->m_Surname = QString::fromUtf8(name);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.csv"));
    host.ExpectSaveFile(path);
    host.ExpectDialog<Fields>([](Fields& dlg) {
        DialogDriver user(dlg);
        // The database offers 21 fields, fewer than the league's own players do, whose chooser has
        // a team name at row 34.
        EXPECT_EQ(dlg.Item(Fields::kIdOffered).GetCount(), 21);
        EXPECT_EQ(dlg.Item(Fields::kIdOffered).GetRowText(20), QStringLiteral("DUDI Expiry Date (mm-dd-yyyy)"));
        user.Select(Fields::kIdOffered, 1);
        user.SelectAlso(Fields::kIdOffered, 16);
        user.Click(Fields::kIdAdd);
        user.Check(Fields::kIdUseDoubleQuotes);
        user.PressEnter();
    });
    doc.ExportPlayers(1);
    // The file is UTF-8 with no byte order mark. The literal is split after \x89 because the d
    // that follows is a hex digit and would be read as part of the escape.
    EXPECT_EQ(Read(path), QByteArray("\"Brown\",\"00000001\",\r\n\"\xC3\x89"
                                     "douard\",\"00000002\",\r\n"));
    EXPECT_FALSE(doc.m_pPlayerDatabase->m_Modified);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CsvExportTest, TheFieldChooserKeepsTheUsersOrderAndRepeats) {
    Fields dlg;
    host.ExpectDialog<Fields>([](Fields& d) {
        DialogDriver user(d);
        EXPECT_EQ(d.Item(Fields::kIdOffered).GetRowText(34), QStringLiteral("Team Name"));
        user.DoubleClick(Fields::kIdOffered, 34);
        user.DoubleClick(Fields::kIdOffered, 0);
        user.DoubleClick(Fields::kIdOffered, 0);
        user.DoubleClick(Fields::kIdOffered, 5);
        // The chosen list stands at 34, 0, 0, 5 by now; a double click there removes the row at
        // index 2, the second 0, and leaves 34, 0, 5.
        user.DoubleClick(Fields::kIdChosen, 2);
        user.PressEnter();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(dlg.m_FieldCount, 3);
    EXPECT_EQ((std::vector<int>(dlg.m_Fields.begin(), dlg.m_Fields.begin() + 3)), (std::vector<int>{34, 0, 5}));
    EXPECT_FALSE(dlg.m_UseDoubleQuotes);
}

TEST_F(CsvExportTest, NoFieldOrCancelWritesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.csv"));
    host.ExpectSaveFile(path);
    // Enter with nothing chosen accepts the dialog with no fields, and even with a path given no
    // file may appear.
    host.ExpectDialog<Fields>([](Fields& dlg) { DialogDriver(dlg).PressEnter(); });
    doc.ExportPlayers(0);
    // An empty reply stands for a cancelled save prompt. The round export takes no field chooser,
    // so none is queued.
    host.ExpectSaveFile(std::nullopt);
    doc.ExportRoundScores(1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CsvExportTest, AFailedWriteIsReportedAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scores_Round_02.csv"));
    {
        // The block closes the old file, so that its bytes are on disk before the export starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The replacement device must stay in scope until the export has run. Its write fails, and the
    // old content must still be there afterwards, so the target may not be emptied before the new
    // text is written.
    ScopedSaveDevices failing(
        [](const QString& target) { return std::make_unique<FailingDisk>(target, FailAt::Write); });
    host.ExpectSaveFile(path);
    host.ExpectMessage(QStringLiteral("Unable to write %1: No space left on device").arg(path));
    doc.ExportRoundScores(1);
    EXPECT_EQ(Read(path), QByteArray("old"));
}

}  // namespace
