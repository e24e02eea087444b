// A page kept for a person to look at is named so that its path can be typed, pasted and globbed as the
// failure prints it: letters, digits and dashes, whatever the display or the league called the page.
#include <gtest/gtest.h>

#include <QString>

#include "support/RenderedPage.h"

namespace {

TEST(KeptPageNames, AreLettersDigitsAndDashesWithTheirFolderAndExtension) {
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"cut-marks.png", "cut-marks.png"},
        {"sample: standings (page 2).png", "sample-standings-page-2.png"},
        {"long-names-player sheets [by team]-p3.png", "long-names-player-sheets-by-team-p3.png"},
        {"dialogs/CDlg_Get_Score1 (Enter Scores).png", "dialogs/CDlg-Get-Score1-Enter-Scores.png"},
        {"zoom 1.5 x.png", "zoom-1-5-x.png"},
        {"Ærøskøbing — 'd'Arcy'.png", "r-sk-bing-d-Arcy.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageFileName(QString::fromUtf8(c.given)), QString::fromUtf8(c.kept)) << c.given;
}

}  // namespace
