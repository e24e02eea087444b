/*
 * Checks how the old standings and player statistics items measure, draw, store and export
 * themselves as HTML. The tests build small leagues, let items draw onto a recording device
 * context, and compare texts, positions and markup with worked-out values. Standings are mostly
 * drawn straight from a hand-placed item, while player statistics mostly go through the layout
 * step, which puts generated rows beside the placed item before pages are drawn. Drawing also
 * writes to the league: it records where names stand and which competition is shown. Positions are
 * in twips, with y falling down the page, so lower rows have smaller y values.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "DrawnTexts.h"
#include "ReportTestSupport.h"
#include "displays/Displays.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/PlayerStatus.h"
#include "platform/RecordingDc.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/HtmlWriter.h"
#include "reports/PrintInfo.h"
#include "reports/ReportLayoutFile.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/Showing.h"

namespace {

// The general detail font is missing in these leagues, so the items draw in the default 10-point font:
// on a RecordingDc a character is 100 twips wide.
constexpr int kChar = 100;
// 0xBD is the one-half sign. Drawn tables carry the character itself, while the HTML tables write
// it as a numeric entity with the same code, 189.
const QString kHalf = QString(QChar(0xBD));

// The texts drawn on one line, left to right as drawn.
QStringList Line(const std::vector<DrawnText>& texts, int y) {
    // A text joins the line only on an exact y match, so a cell drawn one twip off its row drops
    // out and the comparison fails. The texts are not sorted by x, so an expected list must follow
    // the order in which the item draws its cells.
    QStringList line;
    for (const DrawnText& d : texts)
        if (d.at.y() == y) line << d.text;
    return line;
}

// Where a text was drawn ending (right-aligned cells) or starting (names).
int EndOf(const DrawnText& d) {
    // The start of a right-aligned cell shifts with the length of its text, so tests compare its
    // end. A trailing blank counts as a character: "8 " ending at 4464 starts at 4264.
    return d.at.x() + static_cast<int>(d.text.size()) * kChar;
}

// A null result stands for a text that was not drawn; several tests rely on that to check that a
// column or mark is absent.
const DrawnText* Find(const std::vector<DrawnText>& texts, const QString& text) {
    return FindDrawn(texts, text);
}

// Eight teams of three in a league with both competitions, in round 5 of 30. Team n has won
// 2 x (9 - n) handicap points and n scratch points, so the handicap order is team 1 first.
void BuildLeague(ShownLeague& shown) {
    // Teams take their bowlers in threes by number, so team 2 holds bowlers 4, 5 and 6 and the
    // league has 24 bowlers. Tests that pick captains or extra members by number depend on this.
    LeagueBuilder(shown).Teams(8, 3).Round(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_CurrentRound = 5;
    shown.m_NumRounds = 30;
    shown.m_Printing = TRUE;
    shown.m_Loading = FALSE;
    // Won and lost points are stored in half points: team 1 stores 16 handicap units and is drawn
    // with "8 ". The scratch points run the other way, so team 8 leads there with 8 units, drawn
    // "4 ". Opposite orders reveal which competition ranked a table.
    for (int i = 0; i < shown.m_Teams.GetCount(); ++i) {
        CTeam& team = *shown.m_Teams.GetAt(i);
        team.m_WonH = 2 * (8 - i);
        team.m_LostH = 2 * i;
        team.m_WonS = i + 1;
        team.m_LostS = 8 - i;
        // Pyramid points are half points too, running from 8 down to 1 for handicap and from 0 up
        // to 7 for scratch, so the two pyramid tables also come out in opposite orders.
        team.m_PyramidWonH = 8 - i;
        team.m_PyramidWonS = i;
        team.m_GamesH = team.m_GamesS = 9;
        // The three pin totals differ so that a row shows which one it used. Over nine games 1800
        // gives an average of 200, 1500 gives 166 and 1600 gives 177; the fraction is cut off, not
        // rounded.
        team.m_PinsH = 1800 + static_cast<DWORD>(i);
        team.m_PinsS = 1500;
        team.m_HandicapPinsH = 1600;
        // These four values come out under Hgs, Hgh, Hss and Hsh in that order, but the tables
        // print the columns as Hgs, Hss, Hgh, Hsh. That is why expected rows read 500, 1400, 600,
        // 1700.
        team.m_TeamHighs = {500, 600, 1400, 1700};
    }
}

// The item keeps a plain pointer to the league, so the league must outlive it. The position set
// here anchors the expected coordinates: with y at -1000, the captions stand 360 lower at -1360
// and the first team 600 lower at -1600.
std::unique_ptr<CRepItem_Standings> StandingsOf(ShownLeague& shown, BYTE kind, BYTE basis) {
    auto item = std::make_unique<CRepItem_Standings>();
    item->m_Shown = &shown;
    item->m_StandingsKind = kind;
    item->m_Basis = basis;
    item->m_X = 720;
    item->m_Y = -1000;
    return item;
}

// Draws the item as page 1 of 1 without any layout step, so an item that needs generated rows has
// to be set up as such a row by the caller. The league is changed as a side effect of drawing.
std::vector<DrawnText> DrawItem(CRepItem& item) {
    RecordingDc dc(true);
    item.Draw(dc, PrintInfo{1, 1});
    return DrawnTexts(dc);
}

// A new writer for each call means the markup returned comes from this one item, so tests can
// check how it starts or that it is empty.
QString HtmlOf(CRepItem& item) {
    HtmlWriter html;
    item.WriteHTML(html);
    return html.Html();
}

class LegacyItemsTest : public HeadlessUiTest {
protected:
    LegacyItemsTest() {
        // Clears notices left over from earlier work, so that a test which compares the pending
        // notices sees just those raised by its own items.
        DiscardReportNotices();
        BuildLeague(shown);
    }

    std::unique_ptr<CRepItem_Standings> Standings(BYTE kind, BYTE basis) { return StandingsOf(shown, kind, basis); }

    ShownLeague shown;
};

TEST_F(LegacyItemsTest, StandingsHeightLeavesRoomForEveryTeamTitleAndDivisionGaps) {
    RecordingDc dc(true);
    auto item = Standings(CRepItem_Standings::kPointsTable, 1);
    // The height is negative because y falls down the page: 240 x 11 = 2640, plus 72, is 2712.
    EXPECT_EQ(item->GetHeight(dc), -2712);  // 72 + 240 x (8 + 2 + 1)
    // Raising this to 3 adds two rows to the height, 13 in place of 11, although no team has been
    // given a division. The height is therefore reserved from the setting and not from the teams'
    // actual divisions.
    shown.m_DivisionBase = 3;
    EXPECT_EQ(item->GetHeight(dc), -(72 + 240 * 13));
}

// The three tables decide on "Final" differently. The points table wants a complete season in its
// last round, or the end of a split; the combined and pyramid tables accept a complete season in
// an earlier round. The pyramid title leaves splits out. The points table also words its HTML
// title in its own way, partly with a trailing blank.
TEST_F(LegacyItemsTest, StandingsTitlesFollowTheSeasonAndItsSplits) {
    struct Case {
        const char* what;
        BYTE kind;
        BYTE basis;
        std::function<void(ShownLeague&)> season;
        QString drawn;
        QString html;  // empty: as drawn
    };
    // Builds a season change with three splits starting in rounds 1, 11 and 21. The index counts
    // from 1, so index 2 in round 15 reads "Split 2 / 3". Index 1 in round 10 is final because the
    // next split starts in round 11. Index 40 has no entry in the table, and the title must then
    // fall back to the plain round form.
    auto splits = [](int index, int round) {
        return [index, round](ShownLeague& d) {
            d.m_SplitsActive = TRUE;
            d.m_NumSplits = 3;
            d.m_CurrentSplitIndex = index;
            d.m_SplitStartRounds = {1, 11, 21};
            d.m_CurrentRound = static_cast<BYTE>(round);
        };
    };
    const std::vector<Case> cases = {
        {"a round", 0, 1, [](ShownLeague&) {}, "Handicap Standings - Round 5 / 30", "Handicap Standings - Round 5/30 "},
        {"the last round of a complete season", 0, 0,
         [](ShownLeague& d) {
             d.m_CurrentRound = 30;
             d.m_SeasonComplete = TRUE;
         },
         "Final Scratch Standings.", ""},
        {"a complete season before its last round", 0, 0, [](ShownLeague& d) { d.m_SeasonComplete = TRUE; },
         "Scratch Standings - Round 5 / 30", "Scratch Standings - Round 5/30 "},
        {"inside a split", 0, 1, splits(2, 15), "Handicap Standings - Round 15 / 30. Split 2 / 3", ""},
        {"the round before the next split starts", 0, 1, splits(1, 10), "Final Handicap Standings. Split 1 of 3",
         "Final Handicap Standings. Split 1 / 3 "},
        {"an old split length reached", 0, 0,
         [](ShownLeague& d) {
             // Splits of the old kind have one common length in place of a table of start rounds.
             // With length 5 and index 1, the first split is complete in round 5, the current
             // round set by BuildLeague.
             d.m_SplitsActive = TRUE;
             d.m_LegacySplits = TRUE;
             d.m_LegacySplitLength = 5;
             d.m_NumSplits = 6;
             d.m_CurrentSplitIndex = 1;
         },
         "Final Scratch Standings. Split 1 of 6", "Final Scratch Standings. Split 1 / 6 "},
        {"a split index past the table", 0, 1, splits(40, 10), "Handicap Standings - Round 10 / 30. Split 40 / 3", ""},
        {"combined, a complete split season", 2, 1,
         [&](ShownLeague& d) {
             splits(2, 17)(d);
             d.m_SeasonComplete = TRUE;
         },
         "Final Combined Standings. Split 2 of 3", ""},
        {"combined, a round", 2, 0, [](ShownLeague&) {}, "Combined Standings - Round 5 / 30", ""},
        {"pyramid, complete before the last round", 1, 1, [](ShownLeague& d) { d.m_SeasonComplete = TRUE; },
         "Final Pyramid Handicap Standings", ""},
        {"pyramid, a split round", 1, 0, splits(2, 15), "Pyramid Scratch Standings - Round 15 / 30", ""},
    };
    // A season change alters the league for good, so a fresh one is built for each case; otherwise
    // a complete season or a split would leak into the following titles.
    for (const Case& c : cases) {
        ShownLeague league;
        BuildLeague(league);
        c.season(league);
        auto item = StandingsOf(league, c.kind, c.basis);
        const std::vector<DrawnText> texts = DrawItem(*item);
        ASSERT_FALSE(texts.empty()) << c.what;
        EXPECT_EQ(texts.front().text, c.drawn) << c.what;
        // Centred on the page's centre line.
        EXPECT_EQ(texts.front().at.x(), 5760 - static_cast<int>(c.drawn.size()) * kChar / 2) << c.what;
        const QString html = HtmlOf(*item);
        EXPECT_TRUE(html.contains(c.html.isEmpty() ? c.drawn : c.html)) << c.what << "\n" << html.toStdString();
    }
}

// The same item class is drawn three times on one league while rules and basis change. This shows
// that columns, pin totals and ranking are worked out again at each drawing and not kept from the
// one before.
TEST_F(LegacyItemsTest, PointsTableColumnsFollowTheBasis) {
    // Handicap Pinfall as the second handicap rule shows the handicap pinfall.
    shown.m_StandingsRules = 6u << 16;
    std::vector<DrawnText> texts = DrawItem(*Standings(CRepItem_Standings::kPointsTable, 1));
    EXPECT_EQ(Line(texts, -1360),
              (QStringList{"Team", "Pos", "Points", "Pins(H)", "Avg(H)", "Gms", "Hgs", "Hss", "Hgh", "Hsh"}));
    EXPECT_EQ(Line(texts, -1600), (QStringList{"Team 1", "1", "8 ", "1800", "200", "9", "500", "1400", "600", "1700"}));
    // The right edges of the nine cells after the team name. The name is left-aligned, so it is
    // left out here and checked by its start.
    const std::vector<int> ends = {3600, 4464, 5472, 6480, 7344, 8496, 9216, 10080, 10800};
    std::vector<int> drawnEnds;
    for (const DrawnText& d : texts)
        if (d.at.y() == -1600 && d.text != "Team 1") drawnEnds.push_back(EndOf(d));
    EXPECT_EQ(drawnEnds, ends);
    EXPECT_EQ(Find(texts, "Team 1")->at.x(), 720);
    EXPECT_EQ(Line(texts, -1600 - 7 * 240).front(), "Team 8");
    // The name's rectangle is where the right-click finds the team.
    const CTeam& first = *shown.m_Teams.GetAt(0);
    ASSERT_EQ(first.m_Rects.size(), 1);
    // The rectangle is 2000 twips wide and one row of 240 high. Its second corner has the smaller
    // y, because y falls down the page, so the corners must be given in this order to compare
    // equal.
    EXPECT_EQ(first.m_Rects[0], QRect(QPoint(720, -1600), QPoint(2720, -1840)));
    EXPECT_TRUE(shown.m_HandicapCompetition);

    // The scratch table stands further right, without the handicap highs; a scratch basis shows the
    // scratch pinfall.
    shown.m_StandingsRules = 0;
    // The competition shown is a state of the league that drawing sets from the item's basis, here
    // turning it from handicap to scratch. Whatever is drawn or formatted later sees the value
    // left by the last item.
    texts = DrawItem(*Standings(CRepItem_Standings::kPointsTable, 0));
    EXPECT_FALSE(shown.m_HandicapCompetition);
    EXPECT_EQ(Line(texts, -1360), (QStringList{"Team", "Pos", "Points", "Pins(S)", "Avg(S)", "Gms", "Hgs", "Hss"}));
    // Team 8 has won the most scratch points.
    EXPECT_EQ(Line(texts, -1600), (QStringList{"Team 8", "1", "4 ", "1500", "166", "9", "500", "1400"}));
    EXPECT_EQ(Find(texts, "Team 8")->at.x(), 1728);
    EXPECT_EQ(EndOf(*Find(texts, "1400")), 10224);

    // Without Handicap Pinfall, the handicap basis shows the handicap competition's scratch pins.
    texts = DrawItem(*Standings(CRepItem_Standings::kPointsTable, 1));
    // The total comes from m_HandicapPinsH, and 1600 over nine games gives 177. The handicap highs
    // stay, since they follow the basis and not the pinfall rule.
    EXPECT_EQ(Line(texts, -1600), (QStringList{"Team 1", "1", "8 ", "1600", "177", "9", "500", "1400", "600", "1700"}));
}

// With four teams in each division, team 4 stands in row 3 and team 5 in row 5, counting from 0.
// Row 4 stays empty, and the later teams keep that shift of one row.
TEST_F(LegacyItemsTest, PointsTableLeavesAnEmptyRowBeforeEachNewDivision) {
    shown.m_Divisions = TRUE;
    for (int i = 0; i < 8; ++i) shown.m_Teams.GetAt(i)->m_Division = static_cast<BYTE>(i < 4 ? 1 : 2);
    const std::vector<DrawnText> texts = DrawItem(*Standings(CRepItem_Standings::kPointsTable, 1));
    EXPECT_EQ(Find(texts, "Team 1")->at.y(), -1600);
    EXPECT_EQ(Find(texts, "Team 4")->at.y(), -1600 - 3 * 240);
    EXPECT_EQ(Find(texts, "Team 5")->at.y(), -1600 - 5 * 240);
    EXPECT_EQ(Find(texts, "Team 8")->at.y(), -1600 - 8 * 240);
}

// The units of both competitions are added before they are shown: 12 + 8 = 20 units won make 10
// points, 6 + 6 = 12 units lost make 6, and 10 of 16 is 62.5 %. The basis still picks the pins and
// highs columns.
TEST_F(LegacyItemsTest, CombinedTableAddsBothCompetitionsAndShowsThePercentage) {
    CTeam& team = *shown.m_Teams.GetAt(0);
    team.m_WonH = 12;  // 6 + 4 points won, 3 + 3 lost
    team.m_WonS = 8;
    team.m_LostH = 6;
    team.m_LostS = 6;
    // With nothing won or lost the percentage would divide by zero. The table must show " 0.0"
    // instead, padded to the width of the other percentages, and still rank the team last.
    CTeam& idle = *shown.m_Teams.GetAt(7);
    idle.m_WonH = idle.m_WonS = idle.m_LostH = idle.m_LostS = 0;
    // 4½ points won of 8: exactly 56.25 %, which "%4.1f" rounds to the even 56.2.
    CTeam& tied = *shown.m_Teams.GetAt(1);
    tied.m_WonH = 9;
    tied.m_LostH = 7;
    tied.m_WonS = tied.m_LostS = 0;
    const std::vector<DrawnText> texts = DrawItem(*Standings(CRepItem_Standings::kWonLost, 1));
    EXPECT_NE(Find(texts, "56.2"), nullptr);
    EXPECT_EQ(Line(texts, -1360), (QStringList{"Team", "Pos", "Won", "Lost", "Pct", "Pins(S)", "Avg(S)", "Gms", "Hgs",
                                               "Hss", "Hgh", "Hsh"}));
    EXPECT_EQ(Line(texts, -1600),
              (QStringList{"Team 1", "1", "10 ", "6 ", "62.5", "1600", "177", "9", "500", "1400", "600", "1700"}));
    EXPECT_EQ(EndOf(*Find(texts, "62.5")), 5472);
    EXPECT_EQ(Line(texts, -1600 - 7 * 240).mid(0, 5), (QStringList{"Team 8", "8", "0 ", "0 ", " 0.0"}));
}

TEST_F(LegacyItemsTest, PyramidTableRanksByPyramidPoints) {
    const std::vector<DrawnText> texts = DrawItem(*Standings(CRepItem_Standings::kPyramid, 0));
    EXPECT_EQ(texts.front().text, "Pyramid Scratch Standings - Round 5 / 30");
    EXPECT_EQ(Line(texts, -1360), (QStringList{"Pos", "Team", "Points", "Games"}));
    // Team 8 has the most scratch pyramid points: 7 half points.
    EXPECT_EQ(Line(texts, -1600), (QStringList{"1", "Team 8", "3" + kHalf, "9"}));
    EXPECT_EQ(EndOf(*Find(texts, "3" + kHalf)), 6800);
    EXPECT_EQ(Find(texts, "Team 8")->at.x(), 3800);
    // Reading with value(0) yields an empty rectangle if nothing was recorded, so the check fails
    // cleanly where indexing would go out of range.
    EXPECT_EQ(shown.m_Teams.GetAt(7)->m_Rects.value(0), QRect(QPoint(3800, -1600), QPoint(5800, -1840)));
}

// Teams are looked up by position. Seven placed teams fill positions 1 to 7, so team 8 moves up to
// the seventh row and position 8 finds nobody. The table must go on without that row and raise a
// notice.
TEST_F(LegacyItemsTest, APositionNoTeamHoldsIsLeftOutAndSaidOnce) {
    // A team without pyramid points is not placed, so the last position has no team.
    shown.m_Teams.GetAt(3)->m_PyramidWonH = -1;
    auto item = Standings(CRepItem_Standings::kPyramid, 1);
    // Both outputs come from the same item on purpose: each of them meets the unfilled position,
    // yet a single notice may be pending afterwards.
    const std::vector<DrawnText> texts = DrawItem(*item);
    const QString html = HtmlOf(*item);
    EXPECT_EQ(Line(texts, -1600 - 6 * 240).value(1), "Team 8");
    EXPECT_TRUE(Line(texts, -1600 - 7 * 240).isEmpty());
    EXPECT_FALSE(html.contains("Team 4"));
    EXPECT_EQ(PendingReportNotices(), QStringList{"Internal Error. Incomplete Handicap team sequence"});
}

// Kinds 0 to 2 select the points, pyramid and combined tables. An item can hold another number,
// and 3 must yield neither texts nor markup.
TEST_F(LegacyItemsTest, AStandingsKindBeyondTheThreeShowsNothing) {
    auto item = Standings(3, 1);
    EXPECT_TRUE(DrawItem(*item).empty());
    EXPECT_TRUE(HtmlOf(*item).isEmpty());
}

TEST_F(LegacyItemsTest, EditingAnOldItemOnlySaysWhatReplacedIt) {
    auto standings = Standings(CRepItem_Standings::kWonLost, 1);
    CRepItem_PlayerStats stats;
    stats.m_Basis = 1;
    stats.m_TwoColumns = TRUE;
    // The host must know the expected messages before the edits show them, in the same order as
    // the calls below. After the edits the settings must be untouched.
    host.ExpectMessage("Unsupported! Replaced by Custom Standings");
    host.ExpectMessage("Unsupported! Replaced by Custom Player Stats");
    standings->Edit();
    stats.Edit();
    EXPECT_EQ(standings->m_StandingsKind, CRepItem_Standings::kWonLost);
    EXPECT_EQ(standings->m_Basis, 1);
    // The record is three bytes: 03 leads a player statistics record, 40 is the flag for two
    // columns, and 01 is the handicap basis.
    EXPECT_EQ(StoreRecord(stats).toHex(), QByteArray("034001"));
}

// ---- Legacy player statistics ----

// Makes the current report a layout of one legacy player statistics item, prepared and laid out.
class LegacyPlayerStatsTest : public LegacyItemsTest {
protected:
    LegacyPlayerStatsTest() {
        // The totals give bowler n an average of 150 + n scratch and 200 + n handicap over nine
        // games. Bowler 11 has 1899 handicap pins and averages 211.0. Higher numbers thus rank
        // first, and an average alone identifies the bowler and the competition.
        for (CPlayer* player : shown.m_Players) {
            player->m_GamesS = player->m_GamesH = 9;
            player->m_PinsS = static_cast<WORD>(1350 + 9 * player->m_Number);
            player->m_PinsH = static_cast<WORD>(1800 + 9 * player->m_Number);
            player->m_Handicap = 20;
        }
    }

    // Replaces the league's reports with one that holds a single placed item. The returned
    // reference belongs to that report and lasts until the next call here, which removes it.
    // Moving the form's pointer into the list does not move the item, so the reference stays good.
    CRepItem_PlayerStats& UseLayout(BOOL byTeam, BOOL twoColumns, BYTE basis = 1) {
        auto form = std::make_unique<CRepForm>();
        auto* stats = form->m_Items.Emplace<CRepItem_PlayerStats>();
        stats->m_ByTeam = byTeam;
        stats->m_TwoColumns = twoColumns;
        stats->m_SexFilter = 3;
        stats->m_Basis = basis;
        // Removing the reports leaves the current report pointer aimed at nothing usable, so it
        // must be set again before any layout or drawing.
        shown.m_ReportForms.RemoveAll();
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
        return *stats;
    }

    // Lays the current report out and draws every page; the texts drawn, page by page.
    std::vector<DrawnText> DrawReport() {
        // The layout has to run first, because it creates the rows and determines the page count.
        // Pages then get a context of their own, so that texts already collected are not collected
        // again.
        RecordingDc layout(true);
        const int pages = LayoutReport(shown, layout);
        std::vector<DrawnText> texts;
        for (int page = 1; page <= pages; ++page) {
            RecordingDc dc(true);
            DrawReportPage(shown, dc, PrintInfo{page, pages});
            for (const DrawnText& d : DrawnTexts(dc)) texts.push_back(d);
        }
        return texts;
    }

    // Returns the copies made by the layout, in list order and including the closing one, but not
    // the placed item. The pointers belong to the current report, so they must be fetched again
    // after a new UseLayout or layout run.
    std::vector<CRepItem_PlayerStats*> Rows() {
        std::vector<CRepItem_PlayerStats*> rows;
        for (CRepItem* item : shown.m_pCurrentReport->m_Items)
            if (auto* row = dynamic_cast<CRepItem_PlayerStats*>(item); row && row->m_Generated) rows.push_back(row);
        return rows;
    }

    // The bowlers' names drawn, in drawing order.
    QStringList Names(const std::vector<DrawnText>& texts) {
        // Bowlers are recognised by "Surname" in the text. This also catches names shortened to an
        // initial, such as "F. Surname11", so counts do not depend on the column width.
        QStringList names;
        for (const DrawnText& d : texts)
            if (d.text.contains("Surname")) names << d.text;
        return names;
    }
};

// The ranking runs down the first column, then down the next, while the generated items go across.
// With 11 bowlers in columns of 4, 4 and 3, the fourth row holds the 4th and the 8th and nobody in
// the third column.
TEST_F(LegacyPlayerStatsTest, RankedBowlersFillThreeOrTwoColumnsRowByRow) {
    // 24 bowlers less 13 resigned in three columns: 4, 4 and 3.
    for (int i = 11; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    UseLayout(FALSE, FALSE);
    std::vector<DrawnText> texts = DrawReport();
    std::vector<CRepItem_PlayerStats*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);  // four rows and the closing copy
    EXPECT_EQ(rows[3]->m_RowCount, 2);
    EXPECT_EQ(rows[4]->m_RowCount, 0);
    // The captions, then a row every 200 twips; the fourth row has two bowlers.
    const DrawnText* caption = Find(texts, "Name");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(Line(texts, caption->at.y()), (QStringList{"Name", "Hcp", "Avg", "Pins", "Gms", "Name", "Hcp", "Avg",
                                                         "Pins", "Gms", "Name", "Hcp", "Avg", "Pins", "Gms"}));
    const QStringList fourth = Line(texts, caption->at.y() - 4 * 200);
    EXPECT_EQ(Names(std::vector<DrawnText>(texts.begin(), texts.end())).size(), 11);
    EXPECT_EQ(fourth.size(), 2 * 5);
    // Handicap figures: the best handicap average first, in the first column at x 720. Three columns
    // leave a name the room up to its handicap, too little for the whole name even condensed: the
    // forename goes to its initial.
    const DrawnText* best = Find(texts, "F. Surname11");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->at.x(), 720);
    EXPECT_EQ(best->at.y(), caption->at.y() - 200);
    EXPECT_EQ(Line(texts, best->at.y()).mid(0, 5), (QStringList{"F. Surname11", "  20", "  211.0", "1899", "9"}));
    // The average ends where the table sets it out (3024), moved right only as far as keeps it a blank clear
    // of the handicap: these test metrics give every character the same width, wider than a real face's
    // figures.
    EXPECT_EQ(EndOf(*Find(texts, "  211.0")), 3047);
    EXPECT_EQ(shown.m_Players[10]->m_Rects.value(0),
              QRect(QPoint(720, best->at.y()), QPoint(2720, best->at.y() - 200)));

    // Ten bowlers in two columns make five rows of two, 240 twips apart.
    shown.m_Players[10]->m_Status |= PlayerStatus::Resigned;
    // This destroys the report that the earlier row pointers belong to, so the rows are read again
    // after drawing.
    UseLayout(FALSE, TRUE);
    texts = DrawReport();
    rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)]->m_RowCount, 2) << i;
    // The weaker half in the second column, the weakest last.
    const DrawnText* last = Find(texts, "Forename1 Surname1");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->at.x(), 5904);
    EXPECT_EQ(last->at.y(), Find(texts, "Name")->at.y() - 240 * 5);
}

// Bowlers 1 to 3 stay, and the filter value 3 must list them all by falling average. Assigning the
// status, not adding to it, clears whatever category bit bowler 2 had; a filter that tested for
// the three bits would drop the bowler.
TEST_F(LegacyPlayerStatsTest, EveryoneListsABowlerWithoutAMaleFemaleOrJuniorBit) {
    for (int i = 3; i < shown.m_Players.GetCount(); ++i) shown.m_Players[i]->m_Status |= PlayerStatus::Resigned;
    // Bowler 2 carries a status bit of another meaning and none of the three categories.
    shown.m_Players[1]->m_Status = PlayerStatus::Reserve;
    CRepItem_PlayerStats& stats = UseLayout(FALSE, FALSE);
    // Three columns leave each name the room up to its handicap figure.
    EXPECT_EQ(Names(DrawReport()), QStringList({"F. Surname3", "F. Surname2", "F. Surname1"}));
    // The change is made on the placed item, and drawing lays the report out again from it. Rows
    // generated by the first drawing must not survive with their old list of bowlers.
    stats.m_SexFilter = 0;  // male only
    EXPECT_FALSE(Names(DrawReport()).contains("F. Surname2"));
}

TEST_F(LegacyPlayerStatsTest, ByTeamRowIsAsHighAsItsLongestRosterOfBowlers) {
    // Two teams listed: the first with five bowlers, the second with four and a robot.
    shown.m_NumTeams = 2;
    shown.m_FloatingSubsAsTeam = FALSE;
    CTeam& nine = *shown.m_Teams.GetAt(0);
    CTeam& one = *shown.m_Teams.GetAt(1);
    // Each team has three bowlers already, so both rosters reach five members. The robot then
    // leaves the second team with four who count.
    nine.m_Members << 7 << 8;
    one.m_Members << 10 << 13;
    shown.FindPlayer(13)->m_RobotNumber = 1;
    one.m_Captain = 4;
    ASSERT_EQ(nine.CountHumanMembers(), 5);
    ASSERT_EQ(one.CountHumanMembers(), 4);

    UseLayout(TRUE, TRUE);
    const std::vector<DrawnText> texts = DrawReport();
    const std::vector<CRepItem_PlayerStats*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    RecordingDc dc(true);
    // Five bowlers plus two further lines make seven lines of 240 twips. The shorter second roster
    // does not affect the height.
    EXPECT_EQ(rows[0]->GetHeight(dc), 7 * -240);
    // The placed item stands behind the first generated row and takes no height itself, nor does
    // the closing copy. If either did, the rows after them would move down the page.
    CRepItem_PlayerStats& placed = *static_cast<CRepItem_PlayerStats*>(shown.m_pCurrentReport->m_Items[1]);
    ASSERT_FALSE(placed.m_Generated);
    EXPECT_EQ(placed.GetHeight(dc), 0);
    EXPECT_EQ(rows[1]->GetHeight(dc), 0);

    const DrawnText* title = Find(texts, nine.m_Name);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Line(texts, title->at.y()),
              (QStringList{nine.m_Name, "Hcp", "Avg", "Pins", "Gms", one.m_Name, "Hcp", "Avg", "Pins", "Gms"}));
    // The captain is starred; the robot is not listed.
    const QString captain = "*" + shown.FindPlayer(one.m_Captain)->m_FullName;
    ASSERT_NE(Find(texts, captain), nullptr);
    EXPECT_EQ(Find(texts, captain)->at.x(), 5904);
    EXPECT_EQ(Find(texts, captain)->at.y(), title->at.y() - 240);
    int listed = 0;
    // In the second column just the names start at x 5904, as the figures are right-aligned
    // further along. Counting starts below the title line gives the number of bowlers listed.
    for (const DrawnText& d : texts)
        if (d.at.x() == 5904 && d.at.y() < title->at.y()) ++listed;
    EXPECT_EQ(listed, 4);
}

// A captain named in Hebrew or Arabic: the "*" reads before the name, at its left, as for any other
// captain, not at the right-hand end where the name's own direction would take it. Laid out as a painter
// lays out a drawn text, in the direction its letters give.
TEST_F(LegacyPlayerStatsTest, ARightToLeftCaptainsStarStandsAtTheNamesLeft) {
    shown.m_NumTeams = 2;
    shown.m_FloatingSubsAsTeam = FALSE;
    CTeam& one = *shown.m_Teams.GetAt(1);
    one.m_Captain = 4;
    for (const QString& name :
         {QStringLiteral("\u05D9\u05D5\u05E1\u05E3 \u05DB\u05D4\u05DF"),
          QStringLiteral("\u0641\u0627\u0637\u0645\u0629 \u0627\u0644\u0632\u0647\u0631\u0627\u0621")}) {
        SCOPED_TRACE(name.toStdString());
        shown.FindPlayer(one.m_Captain)->m_FullName = name;
        UseLayout(TRUE, TRUE);
        const std::vector<DrawnText> texts = DrawReport();
        // The text is searched by its first character and by the name it contains, not compared as
        // a whole, so a direction mark between star and name is allowed.
        const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& d) {
            return d.text.startsWith(u'*') && d.text.contains(name);
        });
        ASSERT_NE(drawn, texts.end());
        QTextLayout layout(drawn->text);
        QTextOption option;
        // With automatic direction the first strongly directed character decides. A plain star in
        // front of a Hebrew or Arabic name has no direction of its own and would end up at the
        // right.
        option.setTextDirection(Qt::LayoutDirectionAuto);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Left to right, the caret after the star stands to the right of the one before it.
        EXPECT_LT(line.cursorToX(0), line.cursorToX(1));
    }
}

// Bowler 1 averages 1359 / 9 = 151.0 scratch and 1809 / 9 = 201.0 handicap, so the average tells
// which competition was used. A league with one competition overrides the stored basis, and a team
// handicap hides the column while keeping the handicap average.
TEST_F(LegacyPlayerStatsTest, HandicapColumnFollowsTheLeaguesCompetitionsAndTeamHandicap) {
    struct Case {
        const char* what;
        BOOL handicapLeague;
        BOOL scratchLeague;
        BOOL teamHandicap;
        BYTE basis;
        bool hcpColumn;
        QString average;  // of bowler 1
    };
    const std::vector<Case> cases = {
        {"both, handicap basis", TRUE, TRUE, FALSE, 1, true, "  201.0"},
        {"both, scratch basis", TRUE, TRUE, FALSE, 0, false, "  151.0"},
        {"team handicap", TRUE, TRUE, TRUE, 1, false, "  201.0"},
        {"handicap only, stored scratch", TRUE, FALSE, FALSE, 0, true, "  201.0"},
        {"scratch only, stored handicap", FALSE, TRUE, FALSE, 1, false, "  151.0"},
    };
    for (const Case& c : cases) {
        shown.m_HandicapLeague = c.handicapLeague;
        shown.m_ScratchLeague = c.scratchLeague;
        shown.m_TeamHandicap = c.teamHandicap;
        CRepItem_PlayerStats& stats = UseLayout(FALSE, FALSE, c.basis);
        const std::vector<DrawnText> texts = DrawReport();
        EXPECT_EQ(Find(texts, "Hcp") != nullptr, c.hcpColumn) << c.what;
        EXPECT_NE(Find(texts, c.average), nullptr) << c.what;
        EXPECT_EQ(shown.m_HandicapCompetition != FALSE, c.average == "  201.0") << c.what;
        HtmlWriter html;
        // The items still hold the rows from the drawing above, so the HTML is written from the
        // same layout and has to agree with it on the column.
        for (CRepItem* item : shown.m_pCurrentReport->m_Items) item->WriteHTML(html);
        EXPECT_EQ(html.Html().contains("Hcp"), c.hcpColumn) << c.what;
        // Showing the league's competition leaves the stored setting alone.
        EXPECT_EQ(stats.m_Basis, c.basis) << c.what;
    }
}

// The mark shows while the games bowled are fewer than m_GamesWithEnteringAverage. With 9 games a
// limit of 10 gives " e20" and a limit of 9 gives "  20". The mark takes the place of a blank, so
// the handicap keeps its width of four.
TEST_F(LegacyPlayerStatsTest, EnteringAverageMarkStandsBeforeTheHandicapWhileItStillCounts) {
    struct Case {
        const char* what;
        std::function<void(ShownLeague&, CPlayer&)> set;
        QString ranked;
    };
    const std::vector<Case> cases = {
        {"within the entering-average games", [](ShownLeague&, CPlayer&) {}, " e20"},
        {"past them", [](ShownLeague& d, CPlayer&) { d.m_GamesWithEnteringAverage = 9; }, "  20"},
        {"ignoring the entering average",
         [](ShownLeague&, CPlayer& p) { p.m_Status |= PlayerStatus::IgnoreEnteringAverage; }, "  20"},
        {"the cut-off reached", [](ShownLeague& d, CPlayer&) { d.m_EnteringAverageCutoffReached = TRUE; }, "  20"},
        {"no entering average", [](ShownLeague&, CPlayer& p) { p.m_EnteringAverage = 0; }, "  20"},
    };
    for (const Case& c : cases) {
        ShownLeague league;
        BuildLeague(league);
        CPlayer& player = *league.m_Players[0];
        player.m_GamesS = player.m_GamesH = 9;
        player.m_PinsS = player.m_PinsH = 1800;
        player.m_Handicap = 20;
        player.m_EnteringAverage = 1900;
        league.m_GamesWithEnteringAverage = 10;
        c.set(league, player);
        // A row is filled in by hand as the layout would have generated it, which spares each case
        // a report. With m_ByTeam unset the ids are bowler numbers; the later change to team 1 is
        // needed because by team they are team numbers.
        CRepItem_PlayerStats row;
        row.m_Shown = &league;
        row.m_Generated = TRUE;
        row.m_Basis = 1;
        row.m_RowCount = 1;
        row.m_RowIds = {player.m_Number, 0, 0};
        // The row has no position set, so its texts stand at y 0. The second of them, after the
        // name, is the handicap.
        EXPECT_EQ(Line(DrawItem(row), 0).value(1), c.ranked) << c.what;
        EXPECT_TRUE(HtmlOf(row).contains("<TD>" + c.ranked + "</TD>")) << c.what;

        // By team the mark stands on its own at the handicap's right edge.
        row.m_ByTeam = TRUE;
        row.m_RowIds = {1, 0, 0};
        const std::vector<DrawnText> byTeam = DrawItem(row);
        const DrawnText* mark = Find(byTeam, "e");
        EXPECT_EQ(mark != nullptr, c.ranked.contains('e')) << c.what;
        if (mark) {
            EXPECT_EQ(mark->at.x(), 2448);
        }
        EXPECT_NE(Find(byTeam, "  20"), nullptr) << c.what;
    }
}

// One resigned bowler leaves 23 of 24. The list must be the same when drawn again after storing
// and when drawn from the stored bytes, since rows are generated afresh from the placed item in
// both cases.
TEST_F(LegacyPlayerStatsTest, SavingTheLayoutAndDrawingAgainListsTheSameBowlers) {
    shown.m_Players[4]->m_Status |= PlayerStatus::Resigned;
    UseLayout(FALSE, FALSE);
    const QStringList before = Names(DrawReport());
    ASSERT_EQ(before.size(), 23);
    const QByteArray stored = StoreReportLayout(*shown.m_pCurrentReport);
    // Storing strips the generated rows from the live report and leaves the one placed item.
    EXPECT_EQ(shown.m_pCurrentReport->m_Items.GetCount(), 1);
    EXPECT_EQ(Names(DrawReport()), before);
    shown.m_ReportForms.RemoveAll();
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(LoadReportLayout(stored));
    EXPECT_EQ(Names(DrawReport()), before);
}

// ---- HTML of every old table, as a browser reads it ----

class LegacyHtmlTest : public HeadlessUiTest {
protected:
    LegacyHtmlTest() {
        LeagueBuilder(shown).Teams(2, 1).Round(1, {{1, 2}});
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_CurrentRound = 5;
        shown.m_NumRounds = 30;
        shown.m_FloatingSubsAsTeam = FALSE;
        CTeam& a = *shown.m_Teams.GetAt(0);
        CTeam& b = *shown.m_Teams.GetAt(1);
        // The name holds an ampersand and angle brackets, so each expected table also shows that
        // names are escaped in the markup.
        a.m_Name = QStringLiteral("A&B <1>");
        b.m_Name = QStringLiteral("Pins");
        a.m_WonH = 6, a.m_LostH = 2, a.m_WonS = 4, a.m_LostS = 4;
        b.m_WonH = 2, b.m_LostH = 6, b.m_WonS = 4, b.m_LostS = 4;
        a.m_PyramidWonH = 4, b.m_PyramidWonH = 3;
        a.m_GamesH = a.m_GamesS = b.m_GamesH = b.m_GamesS = 5;
        a.m_PinsS = 800, a.m_HandicapPinsH = 900, b.m_PinsS = 750, b.m_HandicapPinsH = 850;
        a.m_TeamHighs = {200, 230, 550, 640};
        b.m_TeamHighs = {190, 220, 520, 610};
        CPlayer& ann = *shown.m_Players[0];
        CPlayer& bob = *shown.m_Players[1];
        ann.m_FullName = QStringLiteral("Ann <A>");
        ann.m_GamesH = ann.m_GamesS = bob.m_GamesH = bob.m_GamesS = 5;
        ann.m_PinsH = 1000, ann.m_PinsS = 800, ann.m_Handicap = 12;
        bob.m_PinsH = 900, bob.m_PinsS = 750, bob.m_Handicap = 20;
    }

    // Prepares the report without a device context, as HTML needs no page measurements, then joins
    // the markup of its items. The opening and closing of a player statistics table come from
    // different items, so they must all be written, in list order.
    QString LayoutHtml(std::unique_ptr<CRepItem> item) {
        auto form = std::make_unique<CRepForm>();
        form->m_Items.AddTail(std::move(item));
        shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
        PrepareReport(shown, nullptr);
        HtmlWriter html;
        for (CRepItem* each : shown.m_pCurrentReport->m_Items) each->WriteHTML(html);
        return html.Html();
    }

    static QString Font(const QString& text) {
        return "<font face='Arial'><font color='#000000'>" + text + "</font></font>";
    }
    static QString Left(const QString& text) { return "<td align=left>" + Font(text) + "</td>\n"; }
    // For centred cells the line break falls before the closing bracket of the end tag, where HTML
    // allows white space. Left and right cells break after it. The tables are compared character
    // by character, so the difference must be kept.
    static QString Centre(const QString& text) { return "<td align=center>" + Font(text) + "</td\n>"; }
    static QString Right(const QString& text) { return "<td align=right>" + Font(text) + "</td>\n"; }
    static QString Table(const QString& width) {
        return "<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"" + width + "\" ALIGN=\"center\">\n";
    }
    static QString Bold(const QString& caption) { return "<TD>\n<B>\n" + caption + "</B>\n</TD>\n"; }
    static QString Cell(const QString& text) { return "<TD>\n" + text + "</TD>\n"; }

    ShownLeague shown;
};

// The HTML points table has Won and Lost columns where the drawn one has a single Points column,
// and puts the position first. Team 1 stores 6 units won and 2 lost, shown as "3 " and "1 ", and
// 900 pins over 5 games average 180.
TEST_F(LegacyHtmlTest, HandicapPointsTable) {
    auto item = std::make_unique<CRepItem_Standings>();
    item->m_Basis = 1;
    const QString expected =
        "<div align=center>\n" + Font("Handicap Standings - Round 5/30 ") + "</div>\n" + Table("100%") + "<TR>\n" +
        Centre("Pos") + Left("Team") + Right("Won") + Right("Lost") + Right("Pins(S)") + Right("Gms") +
        Right("Avg(S)") + Right("Hgs") + Right("Hss") + Right("Hgh") + Right("Hsh") + "</TR>\n" + "<TR>\n" +
        Centre("1") + Left("A&amp;B &lt;1&gt;") + Right("3 ") + Right("1 ") + Right("900") + Right("5") + Right("180") +
        Right("200") + Right("550") + Right("230") + Right("640") + "</TR>\n" + "<TR>\n" + Centre("2") + Left("Pins") +
        Right("1 ") + Right("3 ") + Right("850") + Right("5") + Right("170") + Right("190") + Right("520") +
        Right("220") + Right("610") + "</TR>\n" + "</TABLE></CENTER>\n";
    EXPECT_EQ(LayoutHtml(std::move(item)), expected);
}

// Both competitions add up here as well: 6 + 4 units won make 5 points and 2 + 4 lost make 3, so 5
// of 8 is 62.5 %. The scratch basis takes the scratch pins, 800 over 5 games, and leaves out the
// two handicap highs.
TEST_F(LegacyHtmlTest, ScratchCombinedTable) {
    auto item = std::make_unique<CRepItem_Standings>();
    item->m_StandingsKind = CRepItem_Standings::kWonLost;
    const QString expected = "<CENTER><H2>Combined Standings - Round 5 / 30</H2></CENTER>\n" + Table("90%") + "<TR>\n" +
                             Bold("Pos") + Bold("Team") + Bold("Won") + Bold("Lost") + Bold("Pct") + Bold("Pins(S)") +
                             Bold("Gms") + Bold("Avg(S)") + Bold("Hgs") + Bold("Hss") + "</TR>\n" + "<TR>\n" +
                             Cell("1") + Cell("A&amp;B &lt;1&gt;") + Cell("5 ") + Cell("3 ") + Cell("62.5") +
                             Cell("800") + Cell("5") + Cell("160") + Cell("200") + Cell("550") + "</TR>\n" + "<TR>\n" +
                             Cell("2") + Cell("Pins") + Cell("3 ") + Cell("5 ") + Cell("37.5") + Cell("750") +
                             Cell("5") + Cell("150") + Cell("190") + Cell("520") + "</TR>\n" + "</TABLE></CENTER>\n";
    EXPECT_EQ(LayoutHtml(std::move(item)), expected);
}

// Three units must come out as one and a half, with the half sign as an entity, while four units
// give "2 " with a blank in the place of the sign.
TEST_F(LegacyHtmlTest, HandicapPyramidTable) {
    auto item = std::make_unique<CRepItem_Standings>();
    item->m_StandingsKind = CRepItem_Standings::kPyramid;
    item->m_Basis = 1;
    const QString expected = "<CENTER><H2>Pyramid Handicap Standings - Round 5 / 30</H2></CENTER>\n" + Table("70%") +
                             "<TR>\n" + Bold("Pos") + Bold("Team") + Bold("Pts") + Bold("Gms") + "</TR>\n" + "<TR>\n" +
                             Cell("1") + Cell("A&amp;B &lt;1&gt;") + Cell("2 ") + Cell("5") + "</TR>\n" + "<TR>\n" +
                             Cell("2") + Cell("Pins") + Cell("1&#189;") + Cell("5") + "</TR>\n" + "</TABLE></CENTER>\n";
    EXPECT_EQ(LayoutHtml(std::move(item)), expected);
}

// Two bowlers fill two of the three columns. The third still gets five blank cells, so the row has
// as many cells as the caption row above it.
TEST_F(LegacyHtmlTest, RankedPlayerStatistics) {
    auto item = std::make_unique<CRepItem_PlayerStats>();
    item->m_Basis = 1;
    item->m_SexFilter = 3;
    QString captions;
    for (int column = 0; column < 3; ++column)
        for (const char* caption : {"Name", "Hcp", "Avg", "Pins", "Gms"})
            captions += QStringLiteral("<TD><B>\n%1</B>\n</TD>\n").arg(caption);
    const QString expected =
        Table("100%") + "<TR>\n" + captions + "</TR>\n" + "<TR>\n" +
        "<TD>Ann &lt;A&gt;</TD>\n<TD>  12</TD>\n<TD>  200.0</TD>\n<TD>1000</TD>\n<TD>5</TD>\n" +
        "<TD>Forename2 Surname2</TD>\n<TD>  20</TD>\n<TD>  180.0</TD>\n<TD>900</TD>\n<TD>5</TD>\n" +
        "<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n" + "</TR>\n" + "</TABLE></CENTER>\n";
    EXPECT_EQ(LayoutHtml(std::move(item)), expected);
}

// On the scratch basis there is no handicap column, so a team takes four cells and its name stands
// in place of the name caption. A row with a single dot follows the team row.
TEST_F(LegacyHtmlTest, PlayerStatisticsByTeam) {
    auto item = std::make_unique<CRepItem_PlayerStats>();
    item->m_ByTeam = TRUE;
    item->m_TwoColumns = TRUE;
    const QString captions = "<TD><B>Avg</B></TD>\n<TD><B>Pins</B></TD>\n<TD><B>Gms</B></TD>\n";
    const QString expected = Table("90%") + "<TR>\n" + "<TD><B>\nA&amp;B &lt;1&gt;</B></TD>\n" + captions +
                             "<TD><B>\nPins</B></TD>\n" + captions + "</TR>\n" + "<TR>\n" +
                             "<TD>Ann &lt;A&gt;</TD>\n<TD>  160.0</TD>\n<TD>800</TD>\n<TD>5</TD>\n" +
                             "<TD>Forename2 Surname2</TD>\n<TD>  150.0</TD>\n<TD>750</TD>\n<TD>5</TD>\n" + "</TR>\n" +
                             "<TR><TD>.</TD></TR>\n" + "</TABLE></CENTER>\n";
    EXPECT_EQ(LayoutHtml(std::move(item)), expected);
}

TEST_F(LegacyPlayerStatsTest, NumbersThatFindNobodyLeaveTheirEntriesEmpty) {
    CRepItem_PlayerStats row;
    row.m_Shown = &shown;
    row.m_Generated = TRUE;
    row.m_Basis = 1;
    row.m_RowCount = 2;
    // No bowler has number 999. That entry draws nothing, yet bowler 2 must stay in the second
    // column at x 4116 and not slide into the first; the HTML keeps the place with five blank
    // cells.
    row.m_RowIds = {999, 2, 0};
    const std::vector<DrawnText> ranked = DrawItem(row);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().text, "F. Surname2");  // up to the figure after it
    EXPECT_EQ(ranked.front().at.x(), 4116);
    const QString empty = "<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n<TD> </TD>\n";
    EXPECT_TRUE(HtmlOf(row).startsWith("<TR>\n" + empty + "<TD>Forename2 Surname2</TD>\n"));

    // By team, 0 stands for the floating substitutes; without them the slot is empty.
    shown.m_pFloatingSubsTeam.reset();
    row.m_ByTeam = TRUE;
    row.m_RowIds = {0, 2, 0};
    RecordingDc dc(true);
    // Team 2 has three bowlers, plus two further lines, at 200 twips a line in the three-column
    // form. The empty first slot adds no height.
    EXPECT_EQ(row.GetHeight(dc), (3 + 2) * -200);
    const std::vector<DrawnText> byTeam = DrawItem(row);
    EXPECT_EQ(FindDrawn(byTeam, "Team 2")->at.x(), 4116);
    for (const DrawnText& d : byTeam) EXPECT_NE(d.at.x(), 720) << d.text.toStdString();
    EXPECT_TRUE(HtmlOf(row).startsWith("<TR>\n" + empty + "<TD><B>\nTeam 2"));
}

// A layout file of an older version holding the three standings tables and both player statistics
// forms, written from the records: after the item count, each item's class record (or a reference to
// one) and its bytes; class records and objects share one index sequence.
QByteArray OldLayoutFile() {
    ByteBuilder b;
    // The indexes run as follows: the standings class takes 1 and its first object 2, the next two
    // objects take 3 and 4, so the statistics class gets 5 and its objects 6 and 7. Adding or
    // removing an item before it changes the number that ClassRef must use.
    b.W(5);
    b.NewClass("CRepItem_Standings").B(2).B(0).B(1);       // handicap points table: class 1, object 2
    b.ClassRef(1).B(2).B(1).B(1);                          // handicap pyramid
    b.ClassRef(1).B(2).B(2).B(0);                          // scratch combined
    // In the second byte the low bits hold the bowler filter, 3 for everyone, and 0x80 means by
    // team. Without the 0x40 flag the table is three across. The last byte is the basis, 1 for
    // handicap and 0 for scratch.
    b.NewClass("CRepItem_PlayerStats").B(3).B(0x03).B(1);  // ranked, everyone, handicap: class 5
    b.ClassRef(5).B(3).B(0x80).B(0);                       // by team, three across, scratch
    b.Str("Old Layout").D(0).D(0).B(0).B(0).Font(CFontData());
    return b;
}

TEST_F(LegacyPlayerStatsTest, AnOldLayoutFileIsImportedAndDrawn) {
    shown.m_FloatingSubsAsTeam = FALSE;
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(LoadReportLayout(OldLayoutFile()));
    RecordingDc dc(true);
    const int pages = LayoutReport(shown, dc);
    std::vector<DrawnText> texts;
    for (int page = 1; page <= pages; ++page) {
        RecordingDc drawn(true);
        DrawReportPage(shown, drawn, PrintInfo{page, pages});
        for (const DrawnText& d : DrawnTexts(drawn)) texts.push_back(d);
    }
    std::vector<const CRepItem*> standings;
    // Standings are picked out by m_Kind 2, the value that also leads their three records in the
    // file.
    for (const CRepItem* item : shown.m_pCurrentReport->m_Items)
        if (item->m_Kind == 2) standings.push_back(item);
    ASSERT_EQ(standings.size(), 3u);
    // Each table keeps the height it was set out with, 72 + 240 x (8 + 2 + 1), its rows fitting it at the
    // default fonts: a blank row and some below the last team of one table before the title of the next.
    EXPECT_EQ(standings[0]->m_Y - standings[1]->m_Y, 2712);
    EXPECT_EQ(standings[1]->m_Y - standings[2]->m_Y, 2712);
    for (std::size_t k = 0; k + 1 < standings.size(); ++k) {
        // Rows lie at negative y, so starting from 0 and taking the minimum finds the lowest team
        // row between this table and the next. That row lies 600 + 7 x 240 = 2280 below the
        // table's top, which leaves 432 of the 2712.
        int lastRow = 0;
        for (const DrawnText& d : texts)
            if (d.text.startsWith("Team ") && d.at.y() <= standings[k]->m_Y - 600 && d.at.y() > standings[k + 1]->m_Y)
                lastRow = std::min(lastRow, d.at.y());
        EXPECT_EQ(lastRow - standings[k + 1]->m_Y, 240 + 192) << k;
    }
    for (const char* title : {"Handicap Standings - Round 5 / 30", "Pyramid Handicap Standings - Round 5 / 30",
                              "Combined Standings - Round 5 / 30"})
        EXPECT_NE(Find(texts, title), nullptr) << title;
    // Every bowler ranked, and every bowler again team by team under the team names.
    EXPECT_EQ(Names(texts).size(), 2 * 24);
    EXPECT_NE(Find(texts, "  211.0"), nullptr);  // the best handicap average, ranked
    // The scratch combined table stands right of the handicap ones.
    EXPECT_EQ(Line(texts, standings[2]->m_Y - 360).front(), "Team");
    EXPECT_EQ(Find(texts, "Team 8")->at.y(), standings[0]->m_Y - 600 - 7 * 240);
    // Team by team, three across: the middle slot holds teams 2, 5 and 8.
    QStringList middle;
    for (const DrawnText& d : texts)
        if (d.at.x() == 4116 && d.text.startsWith("Team ")) middle << d.text;
    EXPECT_EQ(middle, (QStringList{"Team 2", "Team 5", "Team 8"}));
}

// One unit is a half point, or a hundredth under Petersen scoring. A switch counts only if its
// competition is played, so a handicap switch left on in a scratch league changes nothing. With
// both competitions, either switch turns both to hundredths, so that the two use one unit.
TEST(LegacyPointsTextTest, HundredthsOnlyWhereTheLeagueScoresPetersenPoints) {
    struct Case {
        const char* what;
        BOOL scratchLeague;
        BOOL handicapLeague;
        BOOL scratchSwitch;
        BOOL handicapSwitch;
        QString text;  // of one unit, whichever competition is shown
    };
    const std::vector<Case> cases = {
        {"scratch only, the handicap switch left on", TRUE, FALSE, FALSE, TRUE, kHalf},
        {"scratch only, the scratch switch on", TRUE, FALSE, TRUE, FALSE, "0.01"},
        {"both, the scratch switch on", TRUE, TRUE, TRUE, FALSE, "0.01"},
        {"both, the handicap switch on", TRUE, TRUE, FALSE, TRUE, "0.01"},
        {"both, no switch", TRUE, TRUE, FALSE, FALSE, kHalf},
    };
    for (const Case& c : cases) {
        ShownLeague shown;
        shown.m_ScratchLeague = c.scratchLeague;
        shown.m_HandicapLeague = c.handicapLeague;
        shown.m_PetersenPoints.m_ScratchOn = c.scratchSwitch;
        shown.m_PetersenPoints.m_HandicapOn = c.handicapSwitch;
        CRepItem item;
        item.m_Shown = &shown;
        for (const BOOL handicapShown : {FALSE, TRUE}) {
            // A single competition is shown as itself.
            if (!(c.scratchLeague && c.handicapLeague) && handicapShown) continue;
            // Formatting reads the state of the league, so the competition has to be set before
            // each call. The item needs no report or position, just its link to the league.
            Show(shown, handicapShown);
            EXPECT_EQ(item.FormatPoints(1), c.text) << c.what;
        }
    }
}

}  // namespace
