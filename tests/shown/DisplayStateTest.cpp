#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/CRepItem.h"
#include "shown/DisplayMode.h"
#include "shown/DisplayState.h"
#include "support/EveryDisplay.h"

namespace {

// A zoom kept in the settings may be anything a hand-edited file holds; the page it makes must keep a size
// the screen can scroll through.
TEST(DisplayStateTest, AKeptZoomIsHeldWithinItsBoundsAndSizesThePage) {
    struct Case {
        DWORD kept;
        int percent;
    };
    for (const Case& c : {Case{0, 10}, Case{9, 10}, Case{10, 10}, Case{150, 150}, Case{400, 400}, Case{401, 400},
                          Case{0xFFFFFFFFu, 400}}) {
        DisplayState state;
        state.SetZoomPercent(c.kept);
        EXPECT_EQ(state.m_ZoomPercent, c.percent) << c.kept;
        EXPECT_EQ(state.m_ZoomedPageSize,
                  QSize(DisplayState::kPageWidth * c.percent / 100, DisplayState::kPageHeight * c.percent / 100))
            << c.kept;
        EXPECT_EQ(state.m_PageSize, QSize(DisplayState::kPageWidth, DisplayState::kPageHeight)) << c.kept;
    }
}

// What points into one league or was made for it goes with it; what the user set for the run stays until
// the next league sets it.
TEST(DisplayStateTest, ForgettingALeagueDropsWhatPointsIntoItAndKeepsTheRunsChoices) {
    CPlayer player;
    CTeam team;
    DisplayState state;
    state.m_DisplayMode = DisplayMode::Fixtures;
    state.m_ReportTitle = QStringLiteral("Week 12");
    state.m_ResultsTitle = QStringLiteral("Results");
    state.m_Zoom = FALSE;
    state.SetZoomPercent(80);
    state.m_LaneTable[0] = 7;
    state.m_RecapSheetRound = 5;
    FillEveryDisplay(state);
    state.m_pSelectedPlayers = std::make_unique<std::vector<CPlayer*>>(1, &player);
    state.m_pSelectedTeams = std::make_unique<std::vector<CTeam*>>(1, &team);
    state.m_pSelectedPlayer = &player;
    state.m_pSelectedTeam = &team;

    state.ForgetLeague();

    EXPECT_EQ(CountDisplayedItems(state), 0);
    EXPECT_EQ(state.m_pSelectedPlayers, nullptr);
    EXPECT_EQ(state.m_pSelectedTeams, nullptr);
    EXPECT_EQ(state.m_pSelectedPlayer, nullptr);
    EXPECT_EQ(state.m_pSelectedTeam, nullptr);
    EXPECT_EQ(state.m_RecapSheetRound, 0);

    EXPECT_EQ(state.m_DisplayMode, DisplayMode::Fixtures);
    EXPECT_EQ(state.m_ReportTitle, QStringLiteral("Week 12"));
    EXPECT_EQ(state.m_ResultsTitle, QStringLiteral("Results"));
    EXPECT_EQ(state.m_Zoom, FALSE);
    EXPECT_EQ(state.m_ZoomPercent, 80);
    EXPECT_EQ(state.m_LaneTable[0], 7);
    EXPECT_EQ(state.m_LaneTable[1], 2);
}

}  // namespace
