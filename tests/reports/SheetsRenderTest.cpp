// The player and team sheets and lists drawn through the Qt context into pictures in the build folder,
// one page each, for a person to look at: record sheet, team graph, team details, cards, captains.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/QtReportDc.h"
#include "platform/RecordingDc.h"
#include "reports/PrintInfo.h"
#include "reports/ScoreGraph.h"
#include "reports/lists/CRepItem_AllPlayer.h"
#include "reports/lists/CRepItem_Captains.h"
#include "reports/lists/CRepItem_TeamDets.h"
#include "reports/lists/CRepItem_TeamGraphic.h"
#include "reports/stats/playersheet/CRepItem_Player.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"
#include "support/Showing.h"

namespace {

// Pixels of an area (twips) that are ink of any colour, and those that are red.
struct Ink {
    int dark = 0;
    int red = 0;
};
// Page coordinates run upwards, so a spot further down the page has a more negative y. The top is
// negated to give a pixel row, while the height already counts downwards and stays as it is.
Ink InkIn(const QImage& image, const QRect& twips) {
    const QRect area(RenderPixels(twips.left()), RenderPixels(-twips.top()), RenderPixels(twips.width()),
                     RenderPixels(twips.height()));
    Ink ink;
    // The area is clipped to the image because pixelColor is valid only inside it. An area wholly
    // off the page leaves nothing to scan and counts no ink.
    const QRect scan = area & image.rect();
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x) {
            // Red is tested first because pure red has a qGray of 87 and would pass the dark test
            // too. A pixel therefore adds to one count at most, and dark leaves out the red ink.
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                ++ink.red;
            else if (qGray(c.rgb()) < 128)
                ++ink.dark;
        }
    return ink;
}

// Draws one page of items on a fresh page, kept for a look while it is checked; the page is drawn with
// either competition shown, and must leave the league showing the one it found.
KeptPage Render(ShownLeague& shown, const char* file, const std::function<void(ReportDc&)>& draw) {
    QImage image = BlankReportPage();
    // The callback runs twice, scratch first and then handicap, so whatever it does must bear
    // repeating.
    for (const BOOL handicapShown : {FALSE, TRUE}) {
        // Wiping the first pass leaves only the handicap drawing in the page returned, and that is
        // the drawing the callers' ink counts judge.
        image.fill(Qt::white);
        Show(shown, handicapShown);
        QtReportDc dc(image, true);
        draw(dc);
        EXPECT_EQ(shown.m_HandicapCompetition, handicapShown) << file;
    }
    return KeptPage(image, QString::fromLatin1(file));
}

// Four teams of four bowling three games a night for twelve rounds, ten of them bowled.
class SheetsRender : public HeadlessUiTest {
protected:
    SheetsRender() {
        shown.m_Printing = TRUE;
        shown.m_GamesPerMatch = 3;
        shown.m_HandicapLeague = TRUE;
        shown.m_ScratchLeague = TRUE;
        shown.m_LeagueName = QStringLiteral("Riverside Tuesday League");
        LeagueBuilder build(shown);
        build.Teams(4, 4);
        const char* names[] = {"Pins & Needles", "Gutter Gang", "Split Happens", "Lane Rangers"};
        for (int t = 0; t < 4; ++t) shown.m_Teams[t]->m_Name = QString::fromLatin1(names[t]);
        for (int round = 1; round <= 12; ++round) {
            const BYTE r = static_cast<BYTE>(round);
            // Team 1 meets teams 2, 3 and 4 in turn, and the two left over play each other. Round
            // 1 gives 1 v 2 and 3 v 4, round 2 gives 1 v 3 and 2 v 4, round 3 gives 1 v 4 and 2 v
            // 3, and round 4 starts again.
            const BYTE opponent = static_cast<BYTE>(2 + (round - 1) % 3);
            const BYTE others[2] = {static_cast<BYTE>(opponent == 2 ? 3 : 2), static_cast<BYTE>(opponent == 4 ? 3 : 4)};
            build.Fixture(r, 1, opponent).Fixture(r, others[0], others[1]);
            for (BYTE match = 1; match <= 2; ++match) {
                CFixture& f = *shown.FindFixture(r, match);
                f.m_DateDue = CTime(2025, 9, 2 + 7 * round, 19, 30, 0);
                // Rounds 11 and 12 keep their fixtures and due dates but get no lineup, scores or
                // points.
                if (round > 10) continue;
                build.Played(r, match).RosterLineup(r, match);
                f.m_DatePlayedA = f.m_DateDue;
                f.m_DatePlayedB = f.m_DateDue;
                for (int side = 0; side < 2; ++side)
                    for (int p = 0; p < 4; ++p)
                        for (int g = 0; g < 3; ++g) {
                            // The remainder keeps each score between 135 and 254, and the
                            // multipliers spread the scores without chance, so each run draws the
                            // same picture. Round 1, match 1, first side, first player, first
                            // game: 37 + 13 = 50, a score of 185.
                            f.m_Score[g][side][p] =
                                static_cast<WORD>(135 + (round * 37 + p * 53 + g * 71 + side * 29 + match * 13) % 120);
                            f.m_Handicap[g][side][p] = 10 + 4 * p;
                        }
                // The two sides always share 8 points. Round 1 gives 2 to 6, round 2 an even 4 to
                // 4, and round 4 gives 0 to 8.
                f.m_HandicapPointsA = 2 * (round % 4);
                f.m_HandicapPointsB = 8 - f.m_HandicapPointsA;
            }
        }
        // This must agree with the last round given scores in the loop above.
        shown.m_CurrentRound = 10;
        CPlayer& p = *shown.m_Players[0];
        p.m_Pin = 1042;
        p.m_EnteringAverage = 1724;
        p.m_Address1 = QStringLiteral("12 Mill Lane");
        p.m_Address2 = QStringLiteral("Riverside");
        p.m_Postcode = QStringLiteral("RV1 2AB");
        p.m_PhoneHome = QStringLiteral("01632 960123");
        p.m_PhoneMobile = QStringLiteral("07700 900123");
        p.m_BirthDay = 5;
        p.m_BirthMonth = 3;
        p.m_BirthYear = 1964;
        p.m_AssociationNumber = QStringLiteral("N-0771");
        p.m_MembershipType = 1;
        shown.m_MembershipTypes = {QStringLiteral("Adult")};
        shown.m_Teams[0]->m_Captain = 1;
        shown.m_Teams[2]->m_Folded = TRUE;
        // The season totals are set by hand, not added up from the scores above, so the two do not
        // agree. Thirty games are ten rounds of three, and player number 1 gets 30 * 151 = 4530
        // pins, an average of 151.
        for (CPlayer* player : shown.m_Players) {
            player->m_GamesH = 30;
            player->m_GamesS = 30;
            player->m_PinsH = static_cast<WORD>(30 * (150 + player->m_Number));
            player->m_PinsS = player->m_PinsH;
        }
        for (CTeam* team : shown.m_Teams) {
            team->m_SeasonGamesH = 30;
            team->m_GamesH = 30;
            // Four bowlers at 180 a game make 21600 pins over 30 games. The handicap total allows
            // 200 each, making 24000.
            team->m_PinsH = 30 * 4 * 180;
            team->m_HandicapPinsH = 30 * 4 * 200;
            team->m_TeamHighs = {800, 890, 2250, 2500};
            team->m_OrderA = static_cast<WORD>(team->m_Number);
        }
    }

    ShownLeague shown;
};

TEST_F(SheetsRender, RecordSheetWithTenRowsItsGraphAndBars) {
    CRepItem_Player sheet;
    sheet.m_Shown = &shown;
    sheet.m_Player = shown.m_Players[0];
    sheet.m_X = 720;
    sheet.m_Y = -720;
    // One row is expected for each of the ten bowled rounds. The assertion ends the test here,
    // before a sheet with the wrong rows is drawn.
    ASSERT_EQ(sheet.BuildRows().size(), 10u);
    const KeptPage page = Render(shown, "player-record-sheet.png", [&](ReportDc& dc) {
        sheet.GetHeight(dc);
        sheet.Draw(dc, PrintInfo{});
    });
    // The box with its lines and the bars beside it, red and black ink both.
    const Ink graph = InkIn(page.Image(), QRect(2520, -1188, 7200 + 1800, 3000));
    // The floors tell a drawn graph from an empty box. They do not check its shape, which is left
    // to the person looking at the picture.
    EXPECT_GT(graph.dark, 500);
    EXPECT_GT(graph.red, 200);
    // The round table below it.
    EXPECT_GT(InkIn(page.Image(), QRect(720, -4400, 10000, 2600)).dark, 1000);
}

TEST_F(SheetsRender, TeamGraphPage) {
    CRepItem_TeamGraphic graph;
    graph.m_Shown = &shown;
    graph.m_pTeam = shown.m_Teams[0];
    graph.m_X = 720;
    graph.m_Y = -720;
    const KeptPage page = Render(shown, "team-graph.png", [&](ReportDc& dc) { graph.Draw(dc, PrintInfo{}); });
    const Ink chart = InkIn(page.Image(), QRect(2520, -1100, 8300, 3200));
    EXPECT_GT(chart.dark, 500);
    EXPECT_GT(chart.red, 200);
}

// The bars of the games' spread beside the graph stand clear of the figures on both sides of them: the
// band figures of the box's axis and the counts at the right edge, each as wide as its font draws it, at
// either competition shown. Cells are in twips, y downwards from the page's top.
TEST_F(SheetsRender, NoBarOfTheSpreadCoversAFigure) {
    CRepItem_Player sheet;
    sheet.m_Player = shown.m_Players[0];
    CRepItem_TeamGraphic graph;
    graph.m_pTeam = shown.m_Teams[0];
    const struct {
        const char* what;
        CRepItem& item;
    } items[] = {{"the player record sheet", sheet}, {"the team graph", graph}};
    for (const auto& c : items) {
        c.item.m_Shown = &shown;
        c.item.m_X = 720;
        c.item.m_Y = -720;
        for (const BOOL handicapShown : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(c.what) + (handicapShown ? ", handicap" : ", scratch"));
            Show(shown, handicapShown);
            // A fresh context for each pass keeps one competition's calls from being checked
            // against the other's.
            RecordingDc dc;
            c.item.GetHeight(dc);
            c.item.Draw(dc, PrintInfo{});
            std::vector<std::pair<QRect, QString>> figures;
            std::vector<QRect> bars;
            for (const RecordedCall& call : dc.Calls()) {
                // A call that carries no points is read as standing at 0,0.
                const QPoint at(call.points.empty() ? QPoint() : call.points[0]);
                if (call.operation == DcOperation::TextOut && at.x() > ScoreGraph::kBoxLeft + ScoreGraph::kBoxWidth) {
                    // The text is measured in a context of its own, with the font it was drawn in,
                    // so that the measuring adds nothing to the recorded drawing being walked
                    // through.
                    RecordingDc measure;
                    measure.SelectFont(call.state.font);
                    figures.emplace_back(QRect(QPoint(at.x(), -at.y()), measure.GetTextExtent(call.text)), call.text);
                }
                if (call.operation == DcOperation::LineTo && call.state.pen.width == ScoreGraph::kBarPenWidth) {
                    // A bar is a single thick line, known by its pen width. The line runs along
                    // the bar's middle, so half the width is added above and below it to get the
                    // area inked.
                    const int half = ScoreGraph::kBarPenWidth / 2;
                    bars.push_back(QRect(QPoint(at.x(), -at.y() - half), QPoint(call.points[1].x(), -at.y() + half)));
                }
            }
            // Without bars or figures the loops below would compare nothing and the test would
            // pass, so both must be found first.
            ASSERT_FALSE(bars.empty());
            ASSERT_GT(figures.size(), 13u);
            // The comparisons are strict, so edges that only touch do not count as covering: a bar
            // ending at 9000 clears a figure starting at 9000.
            for (const QRect& bar : bars)
                for (const auto& [cell, text] : figures)
                    EXPECT_FALSE(bar.left() < cell.right() && cell.left() < bar.right() && bar.top() < cell.bottom() &&
                                 cell.top() < bar.bottom())
                        << "the bar from " << bar.left() << " to " << bar.right() << " covers " << text.toStdString();
        }
    }
}

TEST_F(SheetsRender, TeamDetailsThreeToAPage) {
    shown.m_RecapSheetsPerPage = 3;
    // The items are added once, outside the callback. Inside it, the second pass would add the
    // four teams again and upset the page count.
    for (CTeam* team : shown.m_Teams)
        shown.DisplayItems(DisplayMode::ItemList).Emplace<CRepItem_TeamDets>()->m_pTeam = team;
    const KeptPage page = Render(shown, "team-details.png", [&](ReportDc& dc) {
        const int pages = LayoutItemList(shown, dc);
        EXPECT_EQ(pages, 2);
        DrawItemListPage(shown, dc, PrintInfo{1, pages});
    });
    // Three teams fill the first page, 5520 twips apart, and the fourth goes to the second page,
    // which is not drawn.
    for (const int top : {-720, -6240, -11760})
        EXPECT_GT(InkIn(page.Image(), QRect(720, top, 10080, 1500)).dark, 300) << top;
}

TEST_F(SheetsRender, PlayerCardsAndCaptainsList) {
    shown.m_PlayerListColumns = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE};
    int rank = 0;
    // Ranks follow the order of the player list, from 1 up, with no ties.
    for (CPlayer* player : shown.m_Players) player->m_RankPosition = ++rank;
    const KeptPage cards = Render(shown, "player-cards.png", [&](ReportDc& dc) {
        const int pages = LayoutPlayerList(shown, dc);
        DrawPlayerPage(shown, dc, PrintInfo{1, pages});
    });
    EXPECT_GT(InkIn(cards.Image(), QRect(720, -1300, 10080, 3000)).dark, 1000);

    // Each item holds up to three teams, so four teams make two items. The inner loop stops at the
    // end of the list, and the second item is given one team only.
    for (int i = 0; i < shown.m_Teams.GetCount(); i += 3) {
        auto* item = shown.DisplayItems(DisplayMode::CaptainsList).Emplace<CRepItem_Captains>();
        item->m_HeaderFont.m_Bold = 1;
        item->m_HeaderFont.m_Height = -240;
        for (int c = 0; c < 3 && i + c < shown.m_Teams.GetCount(); ++c)
            item->m_pTeam[static_cast<std::size_t>(c)] = shown.m_Teams[i + c];
    }
    // The title is set only after the cards are drawn, so it cannot appear on their page.
    shown.m_ReportTitle = QStringLiteral("Captains Contact List");
    const KeptPage captains = Render(shown, "captains-list.png", [&](ReportDc& dc) {
        const int pages = LayoutCaptainsList(shown, dc);
        EXPECT_EQ(pages, 1);
        DrawCaptainsPage(shown, dc, PrintInfo{1, pages});
    });
    EXPECT_GT(InkIn(captains.Image(), QRect(720, -1300, 10080, 1500)).dark, 300);
}

}  // namespace
