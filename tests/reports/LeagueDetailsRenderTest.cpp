/*
 * Draws real pages into an image through the Qt device context and looks for ink in chosen bands,
 * so it checks where things land, not the exact wording or glyphs. Each test fills a ShownLeague,
 * lays the page out, draws page one with the page count the layout returned, and reads the image
 * once the device context is gone. The bands are measured from the m_Y the items hold afterwards,
 * so layout and drawing must come before any band is worked out.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <memory>

#include "displays/Displays.h"
#include "league/CBonusPts.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/QtReportDc.h"
#include "reports/CRepForm.h"
#include "reports/PrintInfo.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_PlayerStats.h"
#include "reports/stats/CRepItem_Standings.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/PageChecks.h"
#include "support/RenderedPage.h"

namespace {

// A band of the page, from a y in twips (negative downwards) and a height, across the given x range.
QRect Band(int topTwips, int heightTwips, int leftTwips = 0, int rightTwips = kReportPageWidth) {
    // The y is negated because page positions fall below zero going down while image rows count
    // up: Band(-1000, 230, 1440, 4000) starts 1000 twips down and is 2560 wide.
    return QRect(RenderPixels(leftTwips), RenderPixels(-topTwips), RenderPixels(rightTwips - leftTwips),
                 RenderPixels(heightTwips));
}

void NameOfficers(ShownLeague& shown) {
    shown.m_LeagueName = QStringLiteral("Riverside Tuesday League");
    shown.m_PresidentName = QStringLiteral("Ann Carter");
    shown.m_SecretaryName = QStringLiteral("Bob Dale");
    shown.m_VicePresidentName = QStringLiteral("Cy Evans");
    shown.m_TreasurerName = QStringLiteral("Di Ford");
}

TEST(LeagueDetailsRenderTest, SetUpPageRendersToAnImage) {
    ShownLeague shown;
    LeagueBuilder(shown).Teams(4, 4).Round(1, {{1, 2}, {3, 4}});
    NameOfficers(shown);
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_HcpIndividualPoints = TRUE;
    shown.m_GamePoints[12] = shown.m_GamePoints[13] = shown.m_GamePoints[14] = 1;
    for (BYTE points : {2, 3, 4}) shown.m_BonusRules.Emplace<CBonusPts>()->m_Points = points;
    // Separate tables for male and female only, which puts the male table straight after the bonus
    // rules. The basis and percent arrays below differ in slot order: the male row reads 210 and
    // 90, so an average of 50 gets 90% of 160, or 144.
    shown.m_HcpCombined = FALSE;
    shown.m_HcpCategory = {TRUE, TRUE, FALSE};
    shown.m_HcpBasis = {200, 210, 220, 230};
    shown.m_HcpPercent = {75, 80, 85, 90};
    shown.m_ReportTitle = QStringLiteral("Weekly");
    shown.m_Printing = TRUE;

    QImage image = BlankReportPage();
    int pages = 0;
    {
        // The inner block destroys the device context, ending its drawing, before the image is
        // searched for ink.
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        pages = LayoutLeagueDetails(shown, dc);
        DrawLeagueDetailsPage(shown, dc, PrintInfo{1, pages});
    }
    // Two handicap tables of 28 lines each do not fit on one page.
    EXPECT_EQ(pages, 2);
    const KeptPage kept(image, QStringLiteral("league-details-page1.png"));

    // The points tables' captions from x 1440 and values up to 5760; the bonus lines centred; the male
    // handicap table's entries seven across from x 1080 to the right margin.
    const CRepItem* points = shown.DisplayItems(DisplayMode::LeagueDetails)[2];
    // The indexes follow the order of the display's items, with the scratch points table at 3
    // between these two; an item added earlier in the display would shift them.
    const CRepItem* bonus = shown.DisplayItems(DisplayMode::LeagueDetails)[4];
    const CRepItem* male = shown.DisplayItems(DisplayMode::LeagueDetails)[5];
    EXPECT_TRUE(HasInk(image, Band(points->m_Y - 230, 230, 1440, 4000)));
    EXPECT_TRUE(HasInk(image, Band(points->m_Y - 230, 230, 5000, 5760)));
    // The values end at 5760, and the 40 twips beyond it allow for a slight overhang.
    EXPECT_FALSE(HasInk(image, Band(points->m_Y - 230, 230, 5800, kReportPageWidth)));
    EXPECT_TRUE(HasInk(image, Band(bonus->m_Y, 234, 5000, 6500)));
    // The seventh entry of a line starts at 1080 + 6 * 1440 = 9720.
    EXPECT_TRUE(HasInk(image, Band(male->m_Y - 300, 230, 9720, 10800)));
    EXPECT_FALSE(HasInk(image, Band(male->m_Y - 300, 230, 0, 1000)));
}

TEST(LeagueDetailsRenderTest, OldLayoutPageRendersToAnImage) {
    ShownLeague shown;
    LeagueBuilder(shown).Teams(8, 3).Round(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    NameOfficers(shown);
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_CurrentRound = 5;
    shown.m_NumRounds = 30;
    shown.m_Divisions = TRUE;
    shown.m_DivisionBase = 2;
    shown.m_FloatingSubsAsTeam = FALSE;
    for (int i = 0; i < shown.m_Teams.GetCount(); ++i) {
        CTeam& team = *shown.m_Teams.GetAt(i);
        team.m_Name = QStringLiteral("Strikers %1").arg(i + 1);
        team.m_Division = static_cast<BYTE>(i < 4 ? 1 : 2);
        // Handicap wins fall from 24 to 3 down the teams while scratch wins rise from 1 to 8, so
        // the two sets of figures rank the teams in opposite orders.
        team.m_WonH = 3 * (8 - i);
        team.m_LostH = 2 * i;
        team.m_WonS = i + 1;
        team.m_LostS = 8 - i;
        team.m_GamesH = team.m_GamesS = 15;
        team.m_PinsS = 7500 + 37 * static_cast<DWORD>(i);
        team.m_HandicapPinsH = 7600 + 41 * i;
        team.m_TeamHighs = {530, 610, 1480, 1720};
    }
    for (CPlayer* player : shown.m_Players) {
        player->m_GamesS = player->m_GamesH = 15;
        player->m_PinsS = static_cast<WORD>(2400 + 13 * player->m_Number);
        player->m_PinsH = static_cast<WORD>(2700 + 11 * player->m_Number);
        player->m_Handicap = 30 - player->m_Number;
        player->m_FullName = QStringLiteral("Bowler %1").arg(player->m_Number);
    }
    auto form = std::make_unique<CRepForm>();
    form->m_Name = QStringLiteral("Old Layout");
    form->m_HeadingFont.m_Bold = 1;
    auto* standings = form->m_Items.Emplace<CRepItem_Standings>();
    standings->m_Basis = 1;
    auto* combined = form->m_Items.Emplace<CRepItem_Standings>();
    combined->m_StandingsKind = CRepItem_Standings::kWonLost;
    auto* stats = form->m_Items.Emplace<CRepItem_PlayerStats>();
    stats->m_Basis = 1;
    stats->m_SexFilter = 3;
    // The league takes over the form here. The item pointers taken above stay good, as moving the
    // unique_ptr does not move the form. LayoutReport is given no form, so the current one must be
    // set first.
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
    shown.m_Printing = TRUE;

    QImage image = BlankReportPage();
    int pages = 0;
    {
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        // As the view draws: the figures of the tight old columns may touch, and must not blank each other.
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        pages = LayoutReport(shown, dc);
        DrawReportPage(shown, dc, PrintInfo{1, pages});
    }
    EXPECT_EQ(pages, 1);
    const KeptPage kept(image, QStringLiteral("legacy-layout-page1.png"));

    // The title centred, the first row's name and its last figure, and the empty row before division 2.
    const int top = standings->m_Y;
    EXPECT_TRUE(HasInk(image, Band(top, 240, 4000, 7500)));
    // Ink here would mean a title set from the left margin instead of centred.
    EXPECT_FALSE(HasInk(image, Band(top, 240, 0, 2500)));
    EXPECT_TRUE(HasInk(image, Band(top - 600, 240, 720, 2000)));
    EXPECT_TRUE(HasInk(image, Band(top - 600, 240, 10400, 10800)));
    // Rows are 240 apart and the first starts 600 below the top, so division 1's four rows end at
    // 1560 and the empty row runs to 1800. The band covers 1600 to 1760, keeping 40 clear of the
    // letters on either side.
    EXPECT_FALSE(HasInk(image, Band(top - 600 - 4 * 240 - 40, 160)));
    // The sixth row down, at 1800, is the first team of division 2.
    EXPECT_TRUE(HasInk(image, Band(top - 600 - 5 * 240, 240, 720, 2000)));
}

}  // namespace
