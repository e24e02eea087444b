// The player record sheet: its heading and details, the round table and the graph.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "DrawnTexts.h"
#include "SheetLeague.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/FontSlot.h"
#include "platform/CTime.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

constexpr int kTop = -720;
// Printing, default fonts: the bold header steps 234 twips, the detail lines 230.
constexpr int kBoxTop = kTop - 2 * 234;
constexpr int kCaptions = kBoxTop - 3000 - 234;
constexpr int kFirstRow = kCaptions - 234;
constexpr int kRowStep = -230;

int Count(const RecordingDc& dc, DcOperation operation) {
    return static_cast<int>(std::count_if(dc.Calls().begin(), dc.Calls().end(),
                                          [operation](const RecordedCall& c) { return c.operation == operation; }));
}

// Player 1 bowls at position 0: 200 199 201 in round 1, 199 200 200 in round 2, nothing in round 3,
// and only game 2 (180, handicap 12) in round 4.
class PlayerSheetTest : public HeadlessUiTest {
protected:
    PlayerSheetTest() {
        BuildSheetLeague(shown);
        LeagueBuilder build(shown);
        for (BYTE round = 1; round <= 4; ++round) build.Scores(round, 1, CFixture::kSideB, {{150, 150, 150}});
        build.Scores(1, 1, CFixture::kSideA, {{200, 199, 201}});
        Match(1).m_Handicap[0][0][0] = 5;
        build.Scores(2, 1, CFixture::kSideA, {{199, 200, 200}});
        // Round 3: another bowler takes position 0.
        for (int g = 0; g < 3; ++g) Match(3).PlayerId(g, CFixture::kSideA, 0) = 0;
        // Round 4: he bowls game 2 only.
        Match(4).PlayerId(0, CFixture::kSideA, 0) = 0;
        Match(4).PlayerId(2, CFixture::kSideA, 0) = 0;
        build.Scores(4, 1, CFixture::kSideA, {{0, 180, 0}});
        Match(4).m_Handicap[1][0][0] = 12;

        sheet.m_Shown = &shown;
        sheet.m_Player = shown.m_Players[0];
        sheet.m_X = 720;
        sheet.m_Y = kTop;
    }
    CFixture& Match(BYTE round) { return *shown.FindFixture(round, 1); }
    void Draw() {
        dc.Clear();
        sheet.GetHeight(dc);
        sheet.Draw(dc, PrintInfo{});
    }

    ShownLeague shown;
    RecordingDc dc{true};
    CRepItem_Player sheet;
};

TEST_F(PlayerSheetTest, HeadingNamesTheBowlerHisPinAndHisTeam) {
    shown.m_Players[0]->m_Pin = 4711;
    Draw();
    EXPECT_EQ(TextsAt(dc, kTop), (QStringList{"Quorvel 2.0", "Forename1 Surname1 [4711]  - Team 1"}));
    EXPECT_EQ(WhereDrawn(dc, "Quorvel 2.0").x(), 10800 - RecordedWidth("Quorvel 2.0"));

    const struct {
        WORD team;
        BYTE robot;
        WORD status;
        BYTE players;
        const char* line;
    } cases[] = {
        {0, 0, PlayerStatus::Male, 4, "Forename1 Surname1 [4711]  - Floating Sub"},
        {0, 0, PlayerStatus::Resigned, 4, "Forename1 Surname1 [4711]  - Unassigned"},
        {0, 1, PlayerStatus::Male, 4, "Forename1 Surname1 [4711]  - Unassigned"},
        {0, 0, PlayerStatus::NotFloatingSub, 4, "Forename1 Surname1 [4711]  - Unassigned"},
        {9, 0, PlayerStatus::Male, 4, "Forename1 Surname1 [4711]  - Unassigned"},  // no team 9
        {1, 0, PlayerStatus::Male, 1, "Forename1 Surname1 [4711] "},
    };
    for (const auto& c : cases) {
        CPlayer& p = *shown.m_Players[0];
        p.m_TeamNumber = c.team;
        p.m_RobotNumber = c.robot;
        p.m_Status = c.status;
        shown.m_PlayersPerTeam = c.players;
        Draw();
        EXPECT_EQ(TextsAt(dc, kTop).last(), QString::fromLatin1(c.line)) << c.team << " " << c.status;
    }
    // Below the top of a page the program's name is left out.
    sheet.m_Y = -900;
    Draw();
    EXPECT_FALSE(TextsAt(dc, -900).contains("Quorvel 2.0"));
}

TEST_F(PlayerSheetTest, DetailsFollowTheCompetitionAndTheEnteringAverage) {
    CPlayer& p = *shown.m_Players[0];
    p.m_EnteringAverage = 1805;
    p.m_GamesH = 10;
    p.m_PinsH = 1900;
    p.m_GamesS = 8;
    p.m_PinsS = 1500;
    p.m_Status = PlayerStatus::Female;
    Draw();
    // The band labels beside the box share some of these lines' heights.
    auto line = [&](int n) { return TextsAt(dc, kBoxTop + n * kRowStep).mid(0, 2); };
    EXPECT_EQ(line(0), (QStringList{"Status", "Female"}));
    EXPECT_EQ(line(1), (QStringList{"Starting Av.", "180.5"}));
    EXPECT_EQ(line(2), (QStringList{"Average", "190.0"}));
    EXPECT_EQ(line(3), (QStringList{"Change", "  9.5"}));
    EXPECT_EQ(line(4), (QStringList{"Games", "10"}));
    EXPECT_EQ(line(5), (QStringList{"Pins", "1900"}));
    EXPECT_EQ(line(6).first(), "Hi Game(H)");
    EXPECT_EQ(line(8).first(), "Hi Game(S)");
    EXPECT_EQ(WhereDrawn(dc, "Female").x(), 2448 - RecordedWidth("Female", 170));

    // Scratch only, and no entering average: no change line, no handicap highs, the scratch figures.
    shown.m_HandicapLeague = FALSE;
    p.m_EnteringAverage = 0;
    Draw();
    EXPECT_EQ(line(1), (QStringList{"Starting Av.", "N/A"}));
    EXPECT_EQ(line(3), (QStringList{"Games", "8"}));
    EXPECT_EQ(line(5).first(), "Hi Game(S)");
}

TEST_F(PlayerSheetTest, ContactLinesUnlessPrivateAndTheTableBelowTheBox) {
    CPlayer& p = *shown.m_Players[0];
    p.m_Address1 = QStringLiteral("1 High St");
    p.m_Postcode = QStringLiteral("AB1 2CD");
    p.m_PhoneWork = QStringLiteral("0123");
    p.m_BirthDay = 5;
    p.m_BirthMonth = 7;
    p.m_BirthYear = 1964;
    p.m_AssociationNumber = QStringLiteral("N-77");
    Draw();
    const int firstContact = kBoxTop + 10 * kRowStep;  // nine detail lines, then an empty one
    EXPECT_EQ(TextsAt(dc, firstContact), QStringList{"1 High St"});
    EXPECT_EQ(TextsAt(dc, firstContact + kRowStep), QStringList{"AB1 2CD"});
    EXPECT_EQ(TextsAt(dc, firstContact + 2 * kRowStep), (QStringList{"Tel.[W]", "0123"}));
    EXPECT_EQ(TextsAt(dc, firstContact + 3 * kRowStep), (QStringList{"DoB.", "5 Jly 1964"}));
    EXPECT_EQ(TextsAt(dc, firstContact + 4 * kRowStep + kRowStep / 2), (QStringList{"DUDI No.", "N-77"}));
    // The details reach below the box, and the table follows them.
    EXPECT_EQ(WhereDrawn(dc, "Rnd"), QPoint(720, firstContact + 5 * kRowStep + kRowStep / 2));

    // A month past December is shown as the table's first entry and left as it is in the record.
    p.m_BirthMonth = 14;
    Draw();
    EXPECT_EQ(TextsAt(dc, firstContact + 3 * kRowStep), (QStringList{"DoB.", "5 Jan 1964"}));
    EXPECT_EQ(p.m_BirthMonth, 14);

    shown.m_Privacy = TRUE;
    Draw();
    for (const char* hidden : {"1 High St", "AB1 2CD", "Tel.[W]", "DoB.", "DUDI No."})
        EXPECT_EQ(WhereDrawn(dc, hidden), QPoint(-1, -1)) << hidden;
    EXPECT_EQ(WhereDrawn(dc, "Rnd"), QPoint(720, kCaptions));
}

// A telephone number that even the line below its label cannot hold condensed breaks between its groups over
// the lines below, never cut: read in order, its lines give the number whole, within the margin, and the line
// after it follows its last. The recording context's characters are half their height wide.
TEST_F(PlayerSheetTest, ANumberWiderThanTheLineBreaksOverLinesBelowItsLabel) {
    CPlayer& p = *shown.m_Players[0];
    const QString number = QStringLiteral("+44 (0)20 7946 0958 ext. 2210, or +44 (0)7700 900 461 evenings");
    p.m_PhoneMobile = number;
    p.m_AssociationNumber = QStringLiteral("N-77");
    // 24 points (less the sheet's shrink): 63 characters of 168 twips at the narrowest, wider than a line.
    auto& detail = shown.m_pFontSlots[static_cast<std::size_t>(FontSlot::GeneralDetail)];
    detail = std::make_unique<CFontData>();
    detail->m_Height = -480;
    Draw();
    QStringList lines;
    int lastY = 0;
    bool below = false;
    for (const DrawnText& text : DrawnTexts(dc)) {
        if (text.text == QStringLiteral("DUDI No.")) {
            EXPECT_LT(text.at.y(), lastY);
            below = false;
        }
        if (below) {
            lines << text.text;
            lastY = text.at.y();
            EXPECT_GE(text.at.x(), 720) << text.text.toStdString();
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << text.text.toStdString();
        }
        if (text.text == QStringLiteral("Tel.[M]")) below = true;
    }
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), number);
}

TEST_F(PlayerSheetTest, RoundTableMarksHighScoresAndShowsMissedAndPartRounds) {
    Show(shown, FALSE);
    Draw();
    EXPECT_EQ(shown.m_HandicapCompetition, FALSE);
    const int round1 = kFirstRow;
    const int round2 = kFirstRow + kRowStep;
    const int round3 = kFirstRow + 2 * kRowStep;
    const int round4 = kFirstRow + 3 * kRowStep;
    EXPECT_EQ(TextsAt(dc, round1), (QStringList{"1", "07 Jan 25", "Team 2", "(5)", "200", "205", "199", "199", "201",
                                                "201", "600", "605", "600"}));
    EXPECT_EQ(ColourAt(dc, round1, "200"), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(dc, round1, "199"), RGB(0, 0, 0));
    EXPECT_EQ(ColourAt(dc, round1, "600"), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(dc, round2, "599"), RGB(0, 0, 0));
    EXPECT_EQ(TextsAt(dc, round2).last(), "1199");  // the running pinfall
    EXPECT_EQ(TextsAt(dc, round3), (QStringList{"3", "21 Jan 25"}));
    EXPECT_EQ(TextsAt(dc, round4),
              (QStringList{"4", "28 Jan 25", "Team 2", "(12)", "n/s", "180", "192", "n/s", "180", "192", "1379"}));
    EXPECT_TRUE(TextsAt(dc, round4 + kRowStep).isEmpty());  // round 5 is still to come

    // Captions: the handicap columns follow the competition and go with team handicap.
    EXPECT_EQ(TextsAt(dc, kCaptions), (QStringList{"Rnd", "Date", "Hcp", "G1", "Hcp", "G2", "Hcp", "G3", "Hcp", "Ser",
                                                   "Hcp", "Pins", "Opponents"}));
    shown.m_TeamHandicap = TRUE;
    Draw();
    EXPECT_EQ(TextsAt(dc, kCaptions), (QStringList{"Rnd", "Date", "G1", "G2", "G3", "Ser", "Pins", "Opponents"}));
    EXPECT_EQ(TextsAt(dc, round4), (QStringList{"4", "28 Jan 25", "Team 2", "n/s", "180", "n/s", "180", "1379"}));
}

TEST_F(PlayerSheetTest, RowsFollowTheDateBowledAndStopAtTheNextRoundsNight) {
    // Round 2 was bowled after round 4, and round 4 after the night of round 5.
    Match(2).m_DatePlayedA = SheetNight(4) + CTimeSpan(0, 1, 0, 0);
    Draw();
    EXPECT_EQ(TextsAt(dc, kFirstRow + kRowStep).first(), "3");
    EXPECT_EQ(TextsAt(dc, kFirstRow + 2 * kRowStep).first(), "4");
    EXPECT_EQ(TextsAt(dc, kFirstRow + 3 * kRowStep).first(), "2");
    Match(4).m_DatePlayedA = SheetNight(6);
    Draw();
    // Bowled after the next round's night, round 4 shows as missed, on its due date.
    EXPECT_EQ(TextsAt(dc, kFirstRow + 2 * kRowStep), (QStringList{"4", "28 Jan 25"}));
    EXPECT_EQ(TextsAt(dc, kFirstRow + 3 * kRowStep).first(), "2");
}

TEST_F(PlayerSheetTest, GraphBoxBandsAndLines) {
    Draw();
    // Seven scores: 200 199 201 199 200 200 180. Bands 7 (175-199: 3), 8 (200-224: 4).
    const int band8 = kBoxTop - 4 * 250;
    const int band7 = kBoxTop - 5 * 250;
    EXPECT_EQ(TextsAt(dc, band8 + 100), QStringList{"200"});
    EXPECT_EQ(TextsAt(dc, band8 + 225), QStringList{"4"});
    EXPECT_EQ(TextsAt(dc, band7 + 225), QStringList{"3"});
    EXPECT_EQ(Count(dc, DcOperation::Polyline), 2);
    const RecordedCall* bar = nullptr;
    for (const RecordedCall& call : dc.Calls())
        if (call.operation == DcOperation::LineTo && call.state.pen.width == 72) {
            bar = &call;
            break;
        }
    ASSERT_NE(bar, nullptr);
    // The bars start past the band figures, which end 400 beyond the box; the longest, four games, ends
    // short of its count by the same gap, to the twip a game.
    const int countLeft = [&] {
        for (const DrawnText& d : DrawnTexts(dc))
            if (d.at.y() == band8 + 225 && d.text == QStringLiteral("4")) return d.at.x();
        return -1;
    }();
    ASSERT_EQ(bar->points.size(), 2u);
    EXPECT_EQ(bar->points[0], QPoint(2520 + 7200 + 400 + 72, band8 + 129));
    EXPECT_EQ(bar->points[1].y(), band8 + 129);
    const int length = bar->points[1].x() - bar->points[0].x();
    EXPECT_EQ(length % 4, 0);
    EXPECT_LE(bar->points[1].x(), countLeft - 72);
    EXPECT_GT(bar->points[1].x() + 4, countLeft - 72);
    EXPECT_EQ(bar->state.pen.colour, RGB(255, 0, 0));
    for (const RecordedCall& call : dc.Calls()) {
        if (call.operation != DcOperation::Polyline) continue;
        ASSERT_EQ(call.points.size(), 7u);
        EXPECT_EQ(call.points[1].x() - call.points[0].x(), 7200 / 6);
        if (call.state.pen.width == 1) {
            EXPECT_EQ(call.points[0].y(), kBoxTop - 3000 + 2000);
        } else {
            EXPECT_EQ(call.state.pen, (ReportPen{PenStyle::Solid, 2, RGB(255, 0, 0)}));
            EXPECT_EQ(call.points[1].y(), kBoxTop - 3000 + 10 * ((200 + 199) / 2));
        }
    }
}

TEST_F(PlayerSheetTest, OneScoreDrawsTheBoxAndABarButNoLines) {
    for (BYTE round : {1, 2})
        for (int g = 0; g < 3; ++g) Match(round).PlayerId(g, CFixture::kSideA, 0) = 0;
    Draw();
    EXPECT_EQ(Count(dc, DcOperation::Polyline), 0);
    EXPECT_EQ(TextsAt(dc, kBoxTop - 5 * 250 + 225), QStringList{"1"});
    // The box's four sides, thirteen ticks and one bar.
    EXPECT_EQ(Count(dc, DcOperation::LineTo), 4 + 13 + 1);
}

TEST_F(PlayerSheetTest, ABowlerWithoutRowsGetsNoGraph) {
    sheet.m_Player = shown.m_Players[4];  // team 2 bowled every round, but he is not in any line-up
    for (BYTE round = 1; round <= 4; ++round)
        for (int g = 0; g < 3; ++g) Match(round).PlayerId(g, CFixture::kSideB, 0) = 0;
    std::vector<CRepItem_Player::Row> rows = sheet.BuildRows();
    ASSERT_EQ(rows.size(), 4u);  // four missed rounds
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.side == -1; }));

    // A league with no rounds before the next one has no rows at all.
    shown.m_CurrentRound = 0;
    EXPECT_TRUE(sheet.BuildRows().empty());
    Draw();
    EXPECT_EQ(Count(dc, DcOperation::LineTo), 0);
    EXPECT_EQ(WhereDrawn(dc, "Rnd"), QPoint(720, kCaptions));
}

TEST_F(PlayerSheetTest, FivePinScoresCountInTheTopBand) {
    shown.m_FivePinRules = TRUE;
    shown.m_GameMarkThreshold = 249;
    Match(1).m_Score[0][0][0] = 400;
    Draw();
    EXPECT_EQ(CRepItem_Player::BandOf(400), 12);
    EXPECT_EQ(CRepItem_Player::BandOf(324), 12);
    EXPECT_EQ(CRepItem_Player::BandOf(299), 11);
    EXPECT_EQ(TextsAt(dc, kBoxTop + 225), QStringList{"1"});  // band 12, the top
    EXPECT_EQ(ColourAt(dc, kFirstRow, "400"), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(dc, kFirstRow, "201"), RGB(0, 0, 0));
}

TEST_F(PlayerSheetTest, SubstituteGamesCountForTheSubstitute) {
    // Player 5 of team 2 bowls for team 1 at position 1 in game 3 of round 1.
    sheet.m_Player = shown.m_Players[4];
    for (BYTE round = 1; round <= 4; ++round)
        for (int g = 0; g < 3; ++g) Match(round).PlayerId(g, CFixture::kSideB, 0) = 0;
    CFixture& f = Match(1);
    f.m_SlotFlagsA[1] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, 2);
    f.SubstituteId(2, CFixture::kSideA, 1) = 5;
    f.m_SubstituteScore[2][0][1] = 210;
    f.m_SubstituteHandicap[2][0][1] = 9;
    Draw();
    EXPECT_EQ(TextsAt(dc, kFirstRow),
              (QStringList{"1", "07 Jan 25", "Team 2", "(9)", "n/s", "n/s", "210", "219", "210", "219", "210"}));
}

// The rows of one bowler as the sheet first worked them out, a walk of every fixture for him alone: the
// slow, obvious answer the walk for every bowler at once is held to.
std::vector<CRepItem_Player::Row> RowsOfOneBowler(const ShownLeague& shown, WORD number) {
    using Row = CRepItem_Player::Row;
    std::vector<Row> rows;
    const int nextRound = std::min<int>(shown.m_CurrentRound + 1, shown.m_NumRounds);
    CTime cutOff;
    for (const CFixture* fixture : shown.m_Fixtures)
        if (fixture->m_Round == nextRound) cutOff = fixture->m_DateDue;
    auto insert = [&rows](const Row& row) {
        auto at = rows.begin();
        while (at != rows.end() && !(row.date < at->date)) ++at;
        rows.insert(at, row);
    };
    int round = -1;
    bool covered = false;
    const CFixture* lastOfRound = nullptr;
    auto closeRound = [&] {
        if (lastOfRound && round < nextRound && !covered) insert({lastOfRound, lastOfRound->m_DateDue, Row::kMissed});
    };
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != round) {
            closeRound();
            round = fixture->m_Round;
            covered = false;
        }
        lastOfRound = fixture;
        int side = Row::kMissed;
        if (fixture->IsPlayerInSideA(number, TRUE))
            side = CFixture::kSideA;
        else if (fixture->IsPlayerInSideB(number, TRUE))
            side = CFixture::kSideB;
        if (side == Row::kMissed) continue;
        const CTime date = side == CFixture::kSideA ? fixture->m_DatePlayedA : fixture->m_DatePlayedB;
        if (date > cutOff) continue;
        covered = true;
        insert({fixture, date, side});
    }
    closeRound();
    return rows;
}

QStringList RowTexts(const std::vector<CRepItem_Player::Row>& rows) {
    QStringList texts;
    for (const CRepItem_Player::Row& row : rows)
        texts << QStringLiteral("round %1 match %2 side %3 %4")
                     .arg(row.fixture->m_Round)
                     .arg(row.fixture->m_MatchNumber)
                     .arg(row.side)
                     .arg(row.date.Format(QStringLiteral("%d %b %y %H:%M")));
    return texts;
}

// A display of many sheets has every bowler's rows from one walk of the fixtures; each must be the rows
// his own walk gives, through substitutes, blind games, sides not bowled, both sides of one match, dates
// past the next round's night and a match listed after the rounds that follow it.
TEST_F(PlayerSheetTest, EveryBowlersRowsFromOneWalkAreEachBowlersOwn) {
    const int a = CFixture::kSideA;
    // Round 2: team 2 has not bowled.
    Match(2).m_PlayedB = 0;
    // Round 3: bowler 6 of team 2 bowls game 3 for team 1 at position 1 too; bowler 3's first game is
    // blind, bowler 7 is blind in every game.
    Match(3).m_SlotFlagsA[1] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, 2);
    Match(3).SubstituteId(2, a, 1) = 6;
    Match(3).m_SlotFlagsA[2] = FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, 0);
    Match(3).m_SlotFlagsB[2] = FixtureSlotFlags::AllGames(FixtureSlotFlags::NonQualifying);
    // Round 4: team 1 bowled after round 5's night, team 2 defaulted game 1.
    Match(4).m_DatePlayedA = SheetNight(6);
    Match(4).m_DefaultedB = DefaultedGames::Game1;
    // A second match of round 2, listed after round 5, team 2 as side A on a later night.
    LeagueBuilder build(shown);
    build.Fixture(2, 2, 1).Played(2, 2).RosterLineup(2, 2);
    CFixture& late = *shown.FindFixture(2, 2);
    late.m_DateDue = SheetNight(2);
    late.m_DatePlayedA = SheetNight(2) + CTimeSpan(1, 0, 0, 0);
    late.m_DatePlayedB = SheetNight(2) + CTimeSpan(2, 0, 0, 0);

    // Every bowler, one twice, and a number nobody has.
    const std::vector<WORD> numbers = {1, 2, 3, 4, 5, 6, 7, 8, 3, 999};
    for (const BYTE current : {0, 2, 4, 5}) {
        shown.m_CurrentRound = current;
        const CRepItem_Player::RowsByBowler rows = CRepItem_Player::BuildRowsOf(shown, numbers);
        EXPECT_EQ(rows.size(), 9U);
        for (const WORD number : numbers) {
            ASSERT_EQ(rows.count(number), 1U) << number;
            EXPECT_EQ(RowTexts(rows.at(number)), RowTexts(RowsOfOneBowler(shown, number)))
                << "bowler " << number << ", current round " << int(current);
        }
    }
    // The fixture gives the side of a bowler who is in both of its sides as side A.
    shown.m_CurrentRound = 4;
    sheet.m_Player = shown.m_Players[5];
    const QStringList texts = RowTexts(sheet.BuildRows());
    EXPECT_TRUE(texts.contains(QStringLiteral("round 3 match 1 side 0 21 Jan 25 19:00")))
        << texts.join(u'\n').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("round 3 match 1 side 1 21 Jan 25 19:00")));
}

// The long season's bowler on a sheet at the top of a printed page; from round 5 on, `emptyRounds` of his
// matches bowled without a score.
struct LongSeasonSheet {
    explicit LongSeasonSheet(int emptyRounds = 0) {
        BuildLongSeason(shown);
        for (int round = 5; round < 5 + emptyRounds; ++round)
            shown.FindFixture(static_cast<BYTE>(round), 1)->m_Score[0][0][0] = 0;
        sheet.m_Shown = &shown;
        sheet.m_Player = shown.m_Players[0];
        sheet.m_Y = kTop;
        sheet.GetHeight(dc);
    }
    ShownLeague shown;
    CRepItem_Player sheet;
    RecordingDc dc{true};
};

// A long season: every row a line of its own, the table carried over to a second sheet whose rows follow
// on below its captions, the running pins carried with them.
TEST(PlayerSheetLongSeason, SixtyOneRowsCarryOverToASecondSheet) {
    LongSeasonSheet season;
    CRepItem_Player& sheet = season.sheet;
    RecordingDc& dc = season.dc;
    const std::vector<int> breaks = sheet.PageBreaks(dc);
    ASSERT_EQ(breaks.size(), 1U);
    sheet.m_EndRow = breaks[0];
    sheet.Draw(dc, PrintInfo{});
    EXPECT_EQ(WhereDrawn(dc, "1").y(), kFirstRow);
    EXPECT_EQ(WhereDrawn(dc, "2").y(), kFirstRow + kRowStep);
    const QString lastHere = QString::number(breaks[0]);
    EXPECT_GE(WhereDrawn(dc, lastHere).y() + kRowStep, kReportBottomLimit);
    EXPECT_LT(WhereDrawn(dc, lastHere).y() + 2 * kRowStep, kReportBottomLimit);
    EXPECT_FALSE(TextsAt(dc, WhereDrawn(dc, lastHere).y() + kRowStep).contains(QString::number(breaks[0] + 1)));

    // The same sheet as the page that carries the table on.
    sheet.m_FirstRow = breaks[0];
    sheet.m_EndRow = -1;
    dc.Clear();
    sheet.Draw(dc, PrintInfo{});
    // The name line, the captions, then the rows from the one the first sheet left off at.
    EXPECT_TRUE(TextsAt(dc, kTop).contains(QStringLiteral("Quorvel 2.0")));
    const int captions = WhereDrawn(dc, "Rnd").y();
    EXPECT_GT(captions, kTop + 3 * kRowStep);
    const int firstRow = captions + (kFirstRow - kCaptions);
    EXPECT_EQ(WhereDrawn(dc, QString::number(breaks[0] + 1)).y(), firstRow);
    EXPECT_EQ(WhereDrawn(dc, "61").y(), firstRow + (60 - breaks[0]) * kRowStep);
}

// A match where the bowler has no score takes no line, so the page breaks later by as many rows: the
// break the lay-out works out is where the drawn rows reach the bottom.
TEST(PlayerSheetLongSeason, RowsWithoutAScoreTakeNoLineAndMoveTheBreak) {
    auto breaksAndLastRow = [](int emptyRounds) {
        LongSeasonSheet season(emptyRounds);
        CRepItem_Player& sheet = season.sheet;
        RecordingDc& dc = season.dc;
        const std::vector<int> breaks = sheet.PageBreaks(dc);
        EXPECT_EQ(breaks.size(), 1U);
        if (breaks.empty()) return std::pair{0, 0};
        sheet.m_EndRow = breaks[0];
        sheet.Draw(dc, PrintInfo{});
        // The lowest round number in the table's first column is the last row drawn; row i is round i + 1,
        // so it is the round the break names.
        DrawnText last{{}, {0, 0}};
        for (const DrawnText& drawn : DrawnTexts(dc)) {
            bool number = false;
            drawn.text.toInt(&number);
            if (number && drawn.at.x() == 720 && drawn.at.y() < last.at.y()) last = drawn;
        }
        EXPECT_EQ(last.text, QString::number(breaks[0]));
        return std::pair{breaks[0], last.at.y()};
    };
    const auto [plainBreak, plainLast] = breaksAndLastRow(0);
    const auto [emptyBreak, emptyLast] = breaksAndLastRow(5);
    EXPECT_EQ(emptyBreak, plainBreak + 5);
    EXPECT_EQ(emptyLast, plainLast);
    EXPECT_GE(plainLast + kRowStep, kReportBottomLimit);
    EXPECT_LT(plainLast + 2 * kRowStep, kReportBottomLimit);
}

// A sheet whose details leave no room for a row on its page leaves the whole table, captions and all, to
// the page that carries it on, which draws the name line, the captions and the rows from the first.
TEST_F(PlayerSheetTest, DetailsThatFillThePageLeaveTheTableToTheNext) {
    sheet.m_Y = -12000;
    const std::vector<int> breaks = sheet.PageBreaks(dc);
    ASSERT_FALSE(breaks.empty());
    EXPECT_EQ(breaks.front(), 0);
    sheet.m_EndRow = 0;
    Draw();
    EXPECT_TRUE(dc.Texts().contains(QStringLiteral("Status")));
    EXPECT_FALSE(dc.Texts().contains(QStringLiteral("Rnd")));
    EXPECT_FALSE(dc.Texts().contains(QStringLiteral("07 Jan 25")));

    CRepItem_Player carried;
    carried.m_Shown = &shown;
    carried.m_Player = sheet.m_Player;
    carried.m_Y = kTop;
    carried.m_Generated = TRUE;
    carried.m_FirstRow = 0;
    dc.Clear();
    carried.GetHeight(dc);
    carried.Draw(dc, PrintInfo{});
    EXPECT_FALSE(dc.Texts().contains(QStringLiteral("Status")));
    EXPECT_LT(WhereDrawn(dc, "Rnd").y(), kTop);
    EXPECT_LT(WhereDrawn(dc, "07 Jan 25").y(), WhereDrawn(dc, "Rnd").y());
    EXPECT_EQ(Count(dc, DcOperation::Polyline), 0);
}

// The record sheet stays on the screen while the secretary sets the league's fonts: measured again, it takes
// the general faces as the league has them now, the header bold, for its page breaks and its drawing alike.
TEST_F(PlayerSheetTest, ASheetMeasuredAgainTakesTheLeaguesFontsAsTheyAreNow) {
    auto faces = [this] {
        QStringList drawn;
        for (const RecordedCall& call : dc.Calls())
            if ((call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped) &&
                !drawn.contains(call.state.font.faceName))
                drawn << call.state.font.faceName;
        drawn.sort();
        return drawn;
    };
    auto setFaces = [this](const QString& header, const QString& detail) {
        for (const auto& [slot, face] :
             {std::pair{FontSlot::GeneralHeader, header}, std::pair{FontSlot::GeneralDetail, detail}}) {
            auto& font = shown.m_pFontSlots[static_cast<std::size_t>(slot)];
            font = std::make_unique<CFontData>();
            font->m_FaceName = face;
        }
    };
    setFaces(QStringLiteral("Header Before"), QStringLiteral("Detail Before"));
    Draw();
    EXPECT_EQ(faces(), (QStringList{QStringLiteral("Detail Before"), QStringLiteral("Header Before")}));

    setFaces(QStringLiteral("Header After"), QStringLiteral("Detail After"));
    shown.m_pFontSlots[static_cast<std::size_t>(FontSlot::GeneralDetail)]->m_Height = -480;
    const int detailBefore = sheet.m_DetailFont.m_Height;
    dc.Clear();
    sheet.PageBreaks(dc);
    EXPECT_EQ(sheet.m_DetailFont.m_FaceName, QStringLiteral("Detail After"));
    EXPECT_NE(sheet.m_DetailFont.m_Height, detailBefore);
    Draw();
    EXPECT_EQ(faces(), (QStringList{QStringLiteral("Detail After"), QStringLiteral("Header After")}));
    EXPECT_EQ(sheet.m_HeaderFont.m_Bold, 1);
}

}  // namespace
