#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <cmath>
#include <memory>

#include "reports/CRepForm.h"
#include "reports/CRepItem_Officers.h"
#include "reports/ReportGeometry.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "shown/ShownLeague.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

bool HasInk(const QImage& image, const QRect& area) {
    const QRect scan = area & image.rect();
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// The layout a new league gets: the officers, then the player statistics by team, under a bold heading.
// (The custom standings table that comes between them in the full program is not in this build.)
void AddDefaultLayout(ShownLeague& shown) {
    auto form = std::make_unique<CRepForm>();
    form->m_Items.Emplace<CRepItem_Officers>()->m_Shown = &shown;
    auto* stats = form->m_Items.Emplace<CRepItem_CustomPlayerStats>();
    stats->m_Shown = &shown;
    stats->m_Basis = 0;
    stats->m_DefaultsPending = TRUE;
    stats->m_ListByTeam = 1;
    stats->SetDefaultColumns();
    stats->m_HeaderFont.m_Bold = 1;
    form->m_HeadingFont.m_Bold = 1;
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(form));
}

TEST(ReportRenderTest, DefaultReportPageOneRendersToAnImage) {
    ShownLeague shown;
    LeagueBuilder(shown).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
    shown.m_HandicapLeague = TRUE;
    shown.m_LeagueName = QStringLiteral("Riverside Tuesday League");
    shown.m_BowlingAssociation = QStringLiteral("NTBA");
    shown.m_SanctionNumber = QStringLiteral("S-1042");
    shown.m_PresidentName = QStringLiteral("Ann Carter");
    shown.m_PresidentPhone = QStringLiteral("01632 960001");
    shown.m_SecretaryName = QStringLiteral("Bob Dale");
    shown.m_VicePresidentName = QStringLiteral("Cy Evans");
    shown.m_TreasurerName = QStringLiteral("Di Ford");
    shown.m_TreasurerPhone = QStringLiteral("01632 960004");
    shown.m_Printing = TRUE;
    AddDefaultLayout(shown);

    QImage image = BlankReportPage();
    EXPECT_EQ(DrawFirstReportPage(shown, image), 1);
    const KeptPage kept(image, QStringLiteral("default-report-page1.png"));

    // The heading's title row and the officers' two rows carry ink where they are laid out; the
    // margins stay clean.
    auto row = [&](int topTwips, int heightTwips) {
        return QRect(0, RenderPixels(-topTwips), image.width(), RenderPixels(heightTwips));
    };
    EXPECT_TRUE(HasInk(image, row(-720, 240)));
    EXPECT_TRUE(HasInk(image, row(-1288, 240)));
    EXPECT_TRUE(HasInk(image, row(-1288 - 264, 240)));
    EXPECT_FALSE(HasInk(image, QRect(0, 0, image.width(), RenderPixels(700))));
    EXPECT_FALSE(HasInk(image, QRect(0, 0, RenderPixels(700), image.height())));
}

}  // namespace
