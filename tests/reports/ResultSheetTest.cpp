// The match result sheet: its rows, marks, points, height and HTML, and a results page rendered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

#include "DrawnTexts.h"
#include "displays/Displays.h"
#include "league/CBonusPts.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/NoFaults.h"
#include "support/RenderedPage.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Two teams of four, three games, both competitions; round 12 bowled, with a substitute for team 1's
// second bowler in game 2.
class ResultSheetTest : public HeadlessUiTest {
protected:
    ResultSheetTest() {
        shown.m_Printing = TRUE;
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_GamesPerMatch = 3;
        LeagueBuilder b(shown);
        b.Teams(2, 4).Teams(0, 4);
        shown.m_PlayersPerTeam = 4;
        auto* sub = shown.m_Players.Emplace<CPlayer>(QStringLiteral("Sam Sub"), WORD(20));
        sub->m_League = &shown;
        b.Fixture(12, 1, 2).Played(12, 1).RosterLineup(12, 1);
        b.Scores(12, 1, 0, {{200, 180, 220}, {150, 0, 160}, {140, 150, 160}, {130, 140, 150}});
        b.Scores(12, 1, 1, {{170, 170, 170}, {160, 160, 160}, {150, 150, 150}, {140, 140, 140}});
        fixture = shown.FindFixture(12, 1);
        fixture->m_DatePlayedA = CTime(2025, 4, 3, 19, 30, 0);
        fixture->m_DatePlayedB = CTime(2025, 4, 3, 19, 45, 0);
        for (int g = 0; g < 3; ++g)
            for (int s = 0; s < 2; ++s)
                for (int p = 0; p < 4; ++p) fixture->m_Handicap[g][s][p] = 10 + p;
        fixture->SubstituteId(1, CFixture::kSideA, 1) = 20;
        fixture->m_SubstituteScore[1][CFixture::kSideA][1] = 201;
        fixture->m_SubstituteHandicap[1][CFixture::kSideA][1] = 5;
        fixture->SlotFlags(CFixture::kSideA, 1) |= FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, 1) |
                                                   FixtureSlotFlags::ForGame(FixtureSlotFlags::NonQualifying, 1);
        fixture->m_HandicapPointsA = 6;
        fixture->m_HandicapPyramidA = 2;
        fixture->m_HandicapGamePointsA = {2, 0, 2, 0, 4};
        fixture->m_ScratchPointsA = 4;
        fixture->m_ScratchGamePointsA = {2, 0, 2, 0, 0};
        fixture->m_BonusA[5] = 1;
        sheet.m_Shown = &shown;
        sheet.m_pFixture = fixture;
        sheet.m_X = 720;
        sheet.m_Y = -1000;
    }
    QString Html() {
        HtmlWriter html;
        sheet.WriteHTML(html);
        return html.Html();
    }
    // The HTML's rows, each as the texts of its cells ("" for an empty cell), the row's fonts left out.
    QList<QStringList> HtmlCells() {
        static const QRegularExpression cell(
            QStringLiteral("<td[^>]*>(?:<font[^>]*>)*(.*?)(?:</font>)*</td>|<TD></TD>"));
        QList<QStringList> rows;
        for (const QString& row : Html().split(QStringLiteral("</TR>"), Qt::SkipEmptyParts)) {
            if (!row.contains(QStringLiteral("<TR>"))) continue;
            QStringList& cells = rows.emplace_back();
            for (const QRegularExpressionMatch& match : cell.globalMatch(row)) cells << match.captured(1);
        }
        return rows;
    }
    // The lowest y any line reaches, and the lowest bottom of any text's row.
    int LowestInk(const RecordingDc& rec, int row) const {
        int lowest = 0;
        for (const RecordedCall& call : rec.Calls()) {
            if (call.operation == DcOperation::TextOut) lowest = std::min(lowest, call.points[0].y() + row);
            if (call.operation == DcOperation::LineTo || call.operation == DcOperation::MoveTo)
                for (const QPoint& p : call.points) lowest = std::min(lowest, p.y());
        }
        return lowest;
    }

    ShownLeague shown;
    RecordingDc dc{true};
    CFixture* fixture = nullptr;
    CRepItem_Result sheet;
};

TEST_F(ResultSheetTest, SheetOfBothCompetitionsWithASubstitute) {
    const int height = sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    // The header: team, round and the date side A bowled, right-aligned at 5018.
    EXPECT_TRUE(texts.contains(QStringLiteral("830,-1022 Team 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4218,-1022 R12 03 Apr 25 19:30")));
    // Scores "%3d%c": a marked game carries "*", 200 is red, and so is the 600 series.
    EXPECT_TRUE(texts.contains(QStringLiteral("2392,-1228 200 ")));
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("200 ")), kRed);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("180 ")), RGB(0, 0, 0));
    EXPECT_TRUE(texts.contains(QStringLiteral("3052,-1434   0*")));
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("600")), kRed);
    EXPECT_TRUE(texts.contains(QStringLiteral("5782,-2052 * = Non qualifying")));
    // Both points rows, handicap first with its pyramid points in the total.
    EXPECT_EQ(texts.filter(QStringLiteral(" Handicap")).size(), 1);
    EXPECT_EQ(texts.filter(QStringLiteral(" Scratch")).size(), 1);
    EXPECT_TRUE(texts.filter(QStringLiteral(" Handicap"))[0].endsWith(QStringLiteral("Handicap")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2212,-2670 4 ")));
    // The substitute on the row above the bottom, in blue, his 201 in red.
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("Sam Sub")), kBlue);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("201 ")), kRed);
    EXPECT_TRUE(texts.contains(QStringLiteral("764,%1 Sam Sub").arg(-1000 + height + 184)));
    // Names are places to right-click.
    EXPECT_EQ(shown.FindTeam(1)->m_Rects.size(), 1);
    EXPECT_EQ(shown.FindPlayer(1)->m_Rects.size(), 1);
}

// The whole drawing of the sheet, call by call, against a recording kept with the tests: a change in
// anything the sheet draws (a place, a text, a colour, a line) shows here. After a change that is meant,
// QUORVEL_UPDATE_GOLDEN=1 writes the recording again, for the diff to be read before it is committed.
TEST_F(ResultSheetTest, TheSheetDrawsItsGoldenRecording) {
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    const QString drawn = dc.Log().join(u'\n') + u'\n';
    QFile golden(QStringLiteral(QUORVEL_TEST_DATA_DIR "/golden/result-sheet.log"));
    if (qEnvironmentVariableIsSet("QUORVEL_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(drawn.toUtf8());
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
    const QStringList actual = drawn.split(u'\n');
    // Line by line, so that a difference names the first call that changed.
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "call " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

// The sheet a lay-out works out serves the drawing after it; a page drawn again without a lay-out (a
// print preview repainting it) works the sheet out afresh: the same texts, places and colours, and
// never figures older than its fixture's.
TEST_F(ResultSheetTest, ASheetDrawnAgainDrawsItsFixtureAsItIsNow) {
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    const QStringList first = PlacedTexts(dc);
    const COLORREF sub = ColourOfText(dc, QStringLiteral("Sam Sub"));
    ASSERT_TRUE(first.contains(QStringLiteral("830,-1022 Team 1")));
    dc.Clear();
    sheet.Draw(dc, PrintInfo{});
    EXPECT_EQ(PlacedTexts(dc), first);
    EXPECT_EQ(ColourOfText(dc, QStringLiteral("Sam Sub")), sub);

    fixture->m_Score[2][CFixture::kSideB][3] = 251;
    dc.Clear();
    sheet.Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Texts().contains(QStringLiteral("251 ")));
    EXPECT_TRUE(dc.Texts().contains(QStringLiteral("531")));  // 140 + 140 + 251
}

// The faces of the texts drawn, each once, in the order first drawn.
QStringList DrawnFaces(const RecordingDc& dc) {
    QStringList faces;
    for (const RecordedCall& call : dc.Calls())
        if ((call.operation == DcOperation::TextOut || call.operation == DcOperation::TextOutClipped) &&
            !faces.contains(call.state.font.faceName))
            faces << call.state.font.faceName;
    return faces;
}

// The results shown stay on the screen while the secretary sets the league's fonts: a sheet measured again
// takes the general heading face as the league has it now, plain and bold, at the sheet's own size.
TEST_F(ResultSheetTest, ASheetMeasuredAgainTakesTheLeaguesFontAsItIsNow) {
    auto& header = shown.m_pFontSlots[FontSlot::GeneralHeader];
    header = std::make_unique<CFontData>();
    header->m_FaceName = QStringLiteral("Face Before");
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    EXPECT_EQ(DrawnFaces(dc), QStringList{QStringLiteral("Face Before")});

    header->m_FaceName = QStringLiteral("Face After");
    header->m_Height = -480;
    dc.Clear();
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    EXPECT_EQ(DrawnFaces(dc), QStringList{QStringLiteral("Face After")});
    EXPECT_EQ(sheet.m_Font.m_Height, sheet.m_BoldFont.m_Height);
    EXPECT_NE(sheet.m_Font.m_Height, -480);
    EXPECT_EQ(sheet.m_BoldFont.m_Bold, 1);
}

TEST_F(ResultSheetTest, DrawnExtentNeverPassesTheHeight) {
    struct Case {
        const char* name;
        std::function<void(ShownLeague&, CFixture&)> set;
    };
    const Case cases[] = {
        {"both competitions", [](ShownLeague&, CFixture&) {}},
        {"handicap only, position games both",
         [](ShownLeague& d, CFixture& f) {
             d.m_ScratchLeague = FALSE;
             d.m_PositionGamesBoth = TRUE;
             f.m_PositionRound = TRUE;
         }},
        {"handicap only", [](ShownLeague& d, CFixture&) { d.m_ScratchLeague = FALSE; }},
        {"scratch only", [](ShownLeague& d, CFixture&) { d.m_HandicapLeague = FALSE; }},
        {"one bowler a side", [](ShownLeague&, CFixture& f) { f.m_PlayersPerTeam = 1; }},
        {"scratch only, one bowler",
         [](ShownLeague& d, CFixture& f) {
             d.m_HandicapLeague = FALSE;
             f.m_PlayersPerTeam = 1;
         }},
        {"a bowler back in game 3", [](ShownLeague&, CFixture& f) { f.PlayerId(1, CFixture::kSideB, 2) = 20; }},
        {"withdrawn, with bonus rules",
         [](ShownLeague& d, CFixture&) {
             d.FindTeam(2)->m_Folded = TRUE;
             d.FindTeam(2)->m_ScoreToRound = 5;
             d.m_BonusRules.Emplace<CBonusPts>();
         }},
        {"four games, team handicap",
         [](ShownLeague& d, CFixture&) {
             d.m_GamesPerMatch = 4;
             d.m_TeamHandicap = TRUE;
         }},
    };
    for (const Case& c : cases) {
        ShownLeague& d = shown;
        c.set(d, *fixture);
        CRepItem_Result item;
        item.m_Shown = &shown;
        item.m_pFixture = fixture;
        item.m_X = 720;
        item.m_Y = -1000;
        RecordingDc rec(true);
        const int height = item.GetHeight(rec);
        rec.Clear();
        item.Draw(rec, PrintInfo{});
        EXPECT_GE(LowestInk(rec, -184), -1000 + height) << c.name;
        if (std::string(c.name) == "withdrawn, with bonus rules") {
            EXPECT_TRUE(rec.Texts().contains(QStringLiteral(" [Withdrawn]")));
            EXPECT_TRUE(rec.Texts().contains(QStringLiteral("Bonus Points")));
        }
        if (std::string(c.name) == "scratch only") {
            EXPECT_FALSE(rec.Texts().contains(QStringLiteral("Handicap")));
            EXPECT_TRUE(rec.Texts().contains(QStringLiteral("Scratch")));
        }
    }
}

TEST_F(ResultSheetTest, HandicapOnlyLeagueDrawsNoScratchRow) {
    shown.m_ScratchLeague = FALSE;
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Texts().contains(QStringLiteral("Handicap")));
    EXPECT_FALSE(dc.Texts().contains(QStringLiteral("Scratch")));
    EXPECT_FALSE(Html().contains(QStringLiteral("Points (Scr)")));
}

TEST_F(ResultSheetTest, ABowlerReplacedInGameTwoAndBackInGameThreeTakesTwoRows) {
    fixture->PlayerId(1, CFixture::kSideB, 2) = 20;
    const int base = [&] {
        CFixture copy = *fixture;
        copy.PlayerId(1, CFixture::kSideB, 2) = copy.PlayerId(0, CFixture::kSideB, 2);
        CRepItem_Result other;
        other.m_Shown = &shown;
        other.m_pFixture = &copy;
        return other.GetHeight(dc);
    }();
    EXPECT_EQ(sheet.GetHeight(dc), base - 184);
    sheet.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    const int firstRow = -1640;  // the third position's first row
    EXPECT_TRUE(texts.contains(QStringLiteral("5832,%1 Forename7 Surname7").arg(firstRow)));
    EXPECT_TRUE(texts.contains(QStringLiteral("5832,%1 Sam Sub").arg(firstRow - 184)));
    // Game 2 on the second row, games 1 and 3 on the first, the series on the second.
    EXPECT_TRUE(texts.contains(QStringLiteral("8092,%1 150 ").arg(firstRow - 184)));
    EXPECT_TRUE(texts.contains(QStringLiteral("8752,%1 150 ").arg(firstRow)));
    EXPECT_TRUE(texts.contains(QStringLiteral("10218,%1 450").arg(firstRow - 184)));
}

TEST_F(ResultSheetTest, UnknownBowlerShowsQuestionMarks) {
    fixture->PlayerId(0, CFixture::kSideB, 0) = 99;
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    EXPECT_TRUE(dc.Texts().contains(QStringLiteral("???")));
}

TEST_F(ResultSheetTest, UnplayedMatchIsTheNamesInAFullBoxAndItsHtmlTheHeaderRow) {
    fixture->m_PlayedA = fixture->m_PlayedB = 0;
    const int height = sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    EXPECT_EQ(dc.Texts(), QStringList({"Team 1", "Team 2"}));
    EXPECT_TRUE(dc.Log().contains(QStringLiteral("LineTo 5760,-1000 5760,%1").arg(-1000 + height)));
    const QString html = Html();
    EXPECT_EQ(html.count(QStringLiteral("<TR>")), 1);
    EXPECT_EQ(html.count(QStringLiteral("<TD></TD>")), 13);
}

TEST_F(ResultSheetTest, HtmlOfTheSheet) {
    shown.FindTeam(1)->m_Name = QStringLiteral("<b>&");
    const QString html = Html();
    EXPECT_TRUE(
        html.startsWith(QStringLiteral("<TR><td align=left><font face='Arial'><font color='#000000'>&lt;b&gt;&amp;")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Rnd 12<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Forename1 Surname1 (10)<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">*  0<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">[630]<")));  // 600 and three handicaps of 10
    EXPECT_TRUE(html.contains(QStringLiteral(">Scratch Totals<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">* = Non qualifying<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Points (Hcp) 3 <")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Points (Scr) 2 <")));
    EXPECT_FALSE(html.contains(QStringLiteral("Sam Sub")));  // substitutes are not written
    EXPECT_TRUE(html.endsWith(QStringLiteral("\n<TR>\n") + QStringLiteral("<TD></TD>").repeated(15) +
                              QStringLiteral("\n</TR>\n")));
    // Every row has the two seven-cell blocks and the cell between them.
    const QStringList rows = html.split(QStringLiteral("</TR>"), Qt::SkipEmptyParts);
    for (const QString& row : rows) {
        if (!row.contains(QStringLiteral("<TR>"))) continue;
        const int cells = row.count(QStringLiteral("<td ")) + row.count(QStringLiteral("<TD></TD>"));
        EXPECT_EQ(cells, 15) << qPrintable(row);
    }
}

// A bowler who comes in for game 2 stands on a line of his own in the HTML as on the sheet: game 2 on
// his line, games 1 and 3 on the first bowler's, the series on the last line of the position.
TEST_F(ResultSheetTest, HtmlGivesABowlerWhoCameInALineOfHisOwn) {
    fixture->PlayerId(1, CFixture::kSideB, 2) = 20;
    const QList<QStringList> rows = HtmlCells();
    ASSERT_EQ(rows.size(), 1 + 5 + 1 + 2 + 2 + 2);  // header, five lines, totals, handicaps, points, spacers
    auto sideB = [&](int row) { return rows[row].mid(8); };
    EXPECT_EQ(sideB(3), QStringList({"Forename7 Surname7 (12)", " 150", "", " 150", "", "", ""}));
    EXPECT_EQ(sideB(4), QStringList({"Sam Sub (12)", "", " 150", "", "", "450", "[486]"}));
    // Side A's third bowler bowled all three: his line is whole, and the line below it empty.
    EXPECT_EQ(rows[3].mid(0, 7), QStringList({"Forename3 Surname3 (12)", " 140", " 150", " 160", "", "450", "[486]"}));
    EXPECT_EQ(rows[4].mid(0, 7), QStringList(7, QString()));
}

// A league of team handicaps: no bowler carries a handicap, and the sheet and the HTML give each game's
// team handicap and their sum.
TEST_F(ResultSheetTest, TeamHandicapsOnTheSheetAndInTheHtml) {
    shown.m_TeamHandicap = TRUE;
    fixture->m_TeamHandicapA = {11, 12, 13, 0, 0};
    fixture->m_TeamHandicapB = {21, 22, 23, 0, 0};
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    // The first bowler's line: his name and 200 in game 1, but not his handicap of 10 nor 210 with it.
    EXPECT_TRUE(texts.contains(QStringLiteral("792,-1228 Forename1 Surname1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2427,-1228 200 ")));
    EXPECT_TRUE(texts.filter(QRegularExpression(QStringLiteral("^\\d+,-1228 2?10$"))).isEmpty());
    const int handicapY = -2258;
    for (const QString& text :
         {QStringLiteral("2730,%1 11"), QStringLiteral("3390,%1 12"), QStringLiteral("4050,%1 13"),
          QStringLiteral("5436,%1 36"), QStringLiteral("7770,%1 21"), QStringLiteral("10476,%1 66")})
        EXPECT_TRUE(texts.contains(text.arg(handicapY))) << qPrintable(text.arg(handicapY));
    const QList<QStringList> rows = HtmlCells();
    EXPECT_EQ(rows[1][0], QStringLiteral("Forename1 Surname1"));
    const auto handicaps = std::find_if(
        rows.begin(), rows.end(), [](const QStringList& row) { return row.value(0) == QStringLiteral("Handicap"); });
    ASSERT_NE(handicaps, rows.end());
    EXPECT_EQ(*handicaps,
              QStringList({"Handicap", "11", "12", "13", "", "", "36", "", "", "21", "22", "23", "", "", "66"}));
}

// Until the second side has bowled, its half of the sheet holds only its name: no bowler, total or
// points, on the sheet or in the HTML.
TEST_F(ResultSheetTest, ASideYetToBowlShowsOnlyItsName) {
    fixture->m_PlayedB = 0;
    sheet.GetHeight(dc);
    sheet.Draw(dc, PrintInfo{});
    const QStringList texts = PlacedTexts(dc);
    const qsizetype sideB = std::count_if(texts.begin(), texts.end(), [](const QString& text) {
        return text.section(u',', 0, 0).toInt() >= 720 + 5040 && !text.endsWith(QStringLiteral("* = Non qualifying")) &&
               !text.endsWith(QStringLiteral(" Handicap")) && !text.endsWith(QStringLiteral(" Scratch"));
    });
    EXPECT_EQ(sideB, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("5870,-1022 Team 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2392,-1228 200 ")));
    EXPECT_FALSE(texts.contains(QStringLiteral("2212,-2670 4 ")));  // side A's points wait for side B
    const QList<QStringList> rows = HtmlCells();
    EXPECT_EQ(rows[0].mid(8), QStringList({"Team 2", "", "", "", "", "", ""}));
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(rows[line].mid(8), QStringList(7, QString())) << line;
    EXPECT_FALSE(Html().contains(QStringLiteral("Points (Hcp)")));
}

TEST_F(ResultSheetTest, ResultsPageRendersToAnImage) {
    LeagueBuilder(shown).Fixture(12, 2, 1).Played(12, 2).RosterLineup(12, 2);
    LeagueBuilder(shown).Scores(12, 2, 0, {{100, 110, 120}, {130, 140, 150}, {160, 170, 180}, {190, 200, 210}});
    LeagueBuilder(shown).Scores(12, 2, 1, {{120, 130, 140}, {150, 160, 170}, {180, 190, 200}, {210, 220, 230}});
    shown.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = fixture;
    shown.DisplayItems(DisplayMode::Results).Emplace<CRepItem_Result>()->m_pFixture = shown.FindFixture(12, 2);
    shown.m_ReportTitle = QStringLiteral("Results for Round 12");
    const int pages = RenderPageToPng("results-page.png", [&](ReportDc& qdc) {
        const int n = LayoutResults(shown, qdc);
        DrawResultsPage(shown, qdc, PrintInfo{1, n});
        return n;
    });
    EXPECT_EQ(pages, 1);
}

}  // namespace

namespace {

// Where one text's ink comes nearer than `room` to a rule across its row or to another text of its row.
QStringList InkTooNear(const TextKeepingDc& dc, int room) {
    QStringList faults;
    // Whether the middle of the ink's row lies in the span from `high` down to `low` (y upwards): a face's
    // cell may reach into the row below with no ink there.
    auto meets = [](const QRect& ink, int high, int low) { return ink.center().y() < high && ink.center().y() > low; };
    for (const PaintedText& text : dc.painted) {
        const QRect& ink = text.ink;
        for (const QLine& rule : dc.uprights) {
            if (!meets(ink, std::max(rule.y1(), rule.y2()), std::min(rule.y1(), rule.y2()))) continue;
            const int x = rule.x1();
            const int clear = x > ink.center().x() ? x - (ink.right() + 1) : ink.left() - x;
            if (clear < room)
                faults << QStringLiteral("\"%1\" %2 twips from the rule at %3").arg(text.text).arg(clear).arg(x);
        }
        for (const PaintedText& other : dc.painted) {
            const QRect& next = other.ink;
            if (&other == &text || next.left() <= ink.left() || !meets(next, ink.bottom(), ink.top())) continue;
            const int clear = next.left() - (ink.right() + 1);
            if (clear < room)
                faults << QStringLiteral("\"%1\" %2 twips from \"%3\"").arg(text.text).arg(clear).arg(other.text);
        }
    }
    return faults;
}

// Where the page as the screen shows it (`image`, `pixelsPerTwip` of it to a twip) has ink in a pixel beside
// one of the `uprights` drawn: the pixel next to a rule on either side must be white, but where one of the
// `levels` meets it. The rule's own pixels are those of its place that are dark nearly all along it, wherever the
// rasteriser put them.
QStringList InkBesideRules(const QImage& image, const std::vector<QLine>& uprights, const std::vector<QLine>& levels,
                           double pixelsPerTwip) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    constexpr int kDark = 128;  // a rule's pixel
    constexpr int kInk = 224;   // darker than this beside a rule is ink touching it: an eighth of a pixel
    const auto value = [&](int x, int y) { return qGray(grey.pixel(x, y)); };
    const auto toPixels = [&](int twips) { return std::abs(twips) * pixelsPerTwip; };
    QStringList faults;
    for (const QLine& rule : uprights) {
        const int top = static_cast<int>(std::ceil(toPixels(std::max(rule.y1(), rule.y2())))) + 1;
        const int bottom = static_cast<int>(std::floor(toPixels(std::min(rule.y1(), rule.y2())))) - 1;
        const int at = static_cast<int>(std::floor(toPixels(rule.x1())));
        if (bottom <= top) continue;
        std::vector<int> columns;
        for (int x = std::max(0, at - 2); x <= std::min(grey.width() - 1, at + 2); ++x) {
            int dark = 0;
            for (int y = top; y <= bottom; ++y) dark += value(x, y) < kDark ? 1 : 0;
            if (dark * 10 >= (bottom - top + 1) * 9) columns.push_back(x);
        }
        if (columns.empty()) {
            faults << QStringLiteral("no rule drawn at %1").arg(rule.x1());
            continue;
        }
        // A row a level rule crosses at the rule, or the row either side of it, is the rules' own.
        const auto crossed = [&](int y) {
            return std::any_of(levels.begin(), levels.end(), [&](const QLine& line) {
                return std::abs(y - toPixels(line.y1())) < 2.0 && std::min(line.x1(), line.x2()) <= rule.x1() &&
                       std::max(line.x1(), line.x2()) >= rule.x1();
            });
        };
        for (const int x : {columns.front() - 1, columns.back() + 1}) {
            if (x < 0 || x >= grey.width()) continue;
            for (int y = top; y <= bottom; ++y)
                if (!crossed(y) && value(x, y) < kInk) {
                    faults << QStringLiteral("ink in pixel %1,%2 beside the rule at %3").arg(x).arg(y).arg(rule.x1());
                    break;
                }
        }
    }
    return faults;
}

}  // namespace

// On screen every figure and the legend stand at least a pixel of the screen clear of the rules and the
// texts beside them, at every zoom and in a wide face, and the screen shows that pixel white; in print only
// the legend is held to its room (the figures keep their stored places there).
TEST_F(ResultSheetTest, OnScreenTheFiguresStandAPixelClearOfTheRules) {
    // A negative handicap, handicap games of three figures and team handicap totals of three.
    for (int g = 0; g < 3; ++g) {
        fixture->m_Handicap[g][CFixture::kSideA][0] = -3;
        fixture->m_Handicap[g][CFixture::kSideB][3] = 51;
    }
    constexpr int kScreenDpi = 96;
    constexpr double kTwipsPerInch = 1440.0;
    struct Case {
        const char* face;  // the general header's, or the default's where empty
        double zoom;       // 0 for a printed page
    };
    const Case cases[] = {
        {"", 0.5},
        {"", 0.75},
        {"", 1.0},
        {"", 1.5},
        {"Liberation Mono", 0},
        {"Liberation Mono", 0.5},
        {"Liberation Mono", 0.75},
        {"Liberation Mono", 1.0},
        {"Liberation Mono", 1.5},
        {"DejaVu Sans Mono", 0},
        {"DejaVu Sans Mono", 0.5},
        {"DejaVu Sans Mono", 0.75},
        {"DejaVu Sans Mono", 1.0},
        {"DejaVu Sans Mono", 1.5},
        {"Liberation Sans Narrow", 0},
    };
    for (const Case& c : cases) {
        const QString face = QString::fromLatin1(c.face);
        auto& header = shown.m_pFontSlots[FontSlot::GeneralHeader];
        header.reset();
        if (!face.isEmpty()) {
            header = std::make_unique<CFontData>();
            header->m_FaceName = face;
        }
        const bool printing = c.zoom == 0;
        const double zoom = printing ? 1.0 : c.zoom;
        // The zoom the secretary set, shown with the View menu's Zoom on.
        shown.m_Zoom = TRUE;
        shown.m_ZoomPercent = qRound(zoom * 100);
        const int dpi = printing ? 600 : kScreenDpi;
        QImage image = BlankImage(RenderPixels(12240, static_cast<int>(dpi * zoom)),
                                  RenderPixels(6000, static_cast<int>(dpi * zoom)), dpi);
        const QString name = QStringLiteral("result-sheet-%1-%2.png")
                                 .arg(face.isEmpty() ? QStringLiteral("default") : face)
                                 .arg(printing ? QStringLiteral("print") : QString::number(qRound(c.zoom * 100)));
        SCOPED_TRACE(name.toStdString());
        QStringList faults;
        std::vector<QLine> uprights;
        std::vector<QLine> levels;
        {
            TextKeepingDc qdc(image, printing, zoom);
            ASSERT_TRUE(qdc.IsActive());
            sheet.GetHeight(qdc);
            sheet.Draw(qdc, PrintInfo{});
            // A pixel at this zoom, or with the zoom off where that covers more of the page.
            const double coarsest = std::min(zoom, 1.0);
            const int pixel =
                printing ? 0 : static_cast<int>(std::ceil(kTwipsPerInch / (kScreenDpi * coarsest) - 1e-6));
            ASSERT_EQ(qdc.ScreenPixel(coarsest), pixel);
            const auto legend = std::find_if(qdc.painted.begin(), qdc.painted.end(), [](const PaintedText& text) {
                return text.text.startsWith(QStringLiteral("* ="));
            });
            ASSERT_NE(legend, qdc.painted.end());
            faults = InkTooNear(qdc, pixel);
            uprights = qdc.uprights;
            levels = qdc.levels;
            if (printing) faults = faults.filter(QStringLiteral("\"") + legend->text + QStringLiteral("\""));
            // The legend inside its room: side B's name column, short of the rule before side B's games.
            constexpr int kSideBFirstRule = 720 + 5040 + 1655;
            if (legend->ink.right() >= kSideBFirstRule - std::max(pixel, 1))
                faults << QStringLiteral("the legend ends at %1, past the rule at %2")
                              .arg(legend->ink.right())
                              .arg(kSideBFirstRule);
        }
        // And as the screen shows it: a white pixel between every figure and its rule, wherever the
        // rasteriser puts the rule's pixel and spreads the figure's edge.
        if (!printing) faults << InkBesideRules(image, uprights, levels, kScreenDpi * zoom / kTwipsPerInch);
        const KeptPage kept(image, name);
        EXPECT_TRUE(NoFaults(faults));
    }
}
