#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <memory>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/CRepForm.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

// Dark pixels in a band of the page, given in twips from the top.
int Ink(const QImage& image, int topTwips, int bottomTwips) {
    int count = 0;
    for (int y = RenderPixels(topTwips); y < RenderPixels(bottomTwips) && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ++count;
    return count;
}

// Four teams of four with a season's figures set by hand, the standings and both forms of the player
// statistics in one layout, drawn through the Qt context to a picture (kept in the build folder when asked for or
// failing).
TEST(CustomTablesRenderTest, StandingsAndPlayerStatisticsRenderToAnImage) {
    ShownLeague shown;
    LeagueBuilder(shown).Teams(4, 4).Round(1, {{1, 2}, {3, 4}}).Round(2, {{1, 3}, {2, 4}});
    shown.m_HandicapLeague = TRUE;
    shown.m_GamesPerMatch = 3;
    shown.m_CurrentRound = 2;
    shown.m_Printing = TRUE;
    shown.m_Fixtures[2]->m_DateDue = CTime(2024, 9, 10, 19, 0, 0);
    const char* names[] = {"Pins & Needles", "Gutter Gang", "Split Happens", "Lane Rangers"};
    for (int t = 0; t < 4; ++t) {
        CTeam& team = *shown.m_Teams[t];
        team.m_Name = QString::fromLatin1(names[t]);
        team.m_GamesH = 6;
        team.m_WonH = 14 - 3 * t;
        team.m_LostH = 14 - team.m_WonH;
        team.m_HandicapPinsH = static_cast<int>(4200 - 60 * t);
        team.m_PinsH = static_cast<DWORD>(team.m_HandicapPinsH + 900);
        team.m_TeamHighs = {static_cast<WORD>(760 - 10 * t), static_cast<WORD>(910 - 10 * t),
                            static_cast<WORD>(2150 - 20 * t), static_cast<WORD>(2600 - 20 * t)};
    }
    for (CPlayer* p : shown.m_Players) {
        p->m_GamesH = 6;
        p->m_PinsH = static_cast<WORD>(6 * (210 - 3 * p->m_Number));
        p->m_Handicap = 3 * p->m_Number;
        p->m_HighGameScratch = static_cast<WORD>(230 - p->m_Number);
        p->m_HighSeriesScratch = static_cast<WORD>(620 - 2 * p->m_Number);
    }

    auto form = std::make_unique<CRepForm>();
    auto* standings = form->m_Items.Emplace<CRepItem_CustomStandings>();
    standings->m_Shown = &shown;
    standings->m_Basis = static_cast<WORD>(StandingsBasis::Handicap);
    standings->m_DefaultsPending = TRUE;
    standings->SetDefaultColumns();
    for (BYTE byTeam : {BYTE(1), BYTE(0)}) {
        auto* stats = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
        stats->m_Shown = &shown;
        stats->m_ListByTeam = byTeam;
        stats->m_TeamAverage = byTeam;
        stats->m_DefaultsPending = TRUE;
        stats->SetDefaultColumns();
        stats->m_HeaderFont.m_Bold = 1;
    }
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));

    QImage image = BlankReportPage();
    EXPECT_EQ(DrawFirstReportPage(shown, image), 1);
    const KeptPage kept(image, QStringLiteral("custom-tables-page1.png"));

    // The title, the headings and every team's row sit where the layout put them; each team's name
    // left its rectangle for the right-click.
    const CRepItem* title = shown.m_pCurrentReport->m_Items[1];
    EXPECT_GT(Ink(image, -title->m_Y, -title->m_Y + 250), 0);
    for (CTeam* team : shown.m_Teams) EXPECT_FALSE(team->m_Rects.isEmpty()) << team->m_Name.toStdString();
    for (CPlayer* player : shown.m_Players) EXPECT_EQ(player->m_Rects.size(), 2) << player->m_FullName.toStdString();
}

}  // namespace
