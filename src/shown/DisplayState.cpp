#include "shown/DisplayState.h"

#include <algorithm>

// The display lists own report items, so the state is made and emptied here, where the items are whole.
#include "reports/CRepItem.h"

DisplayState::DisplayState() {
    for (int i = 0; i < LeagueSettings::kMaxMatches; ++i) m_LaneTable[i] = static_cast<BYTE>(i + 1);
}

DisplayState::~DisplayState() = default;

void DisplayState::SetZoomPercent(DWORD percent) {
    m_ZoomPercent = static_cast<int>(std::clamp<DWORD>(percent, kMinZoomPercent, kMaxZoomPercent));
    m_ZoomedPageSize = QSize(kPageWidth * m_ZoomPercent / 100, kPageHeight * m_ZoomPercent / 100);
}

void DisplayState::ForgetLeague() {
    m_pSelectedPlayers.reset();
    m_pSelectedTeams.reset();
    m_pSelectedTeam = nullptr;
    // The selected player is one of the league's players; a pointer to it must not outlive them.
    m_pSelectedPlayer = nullptr;
    // The recap sheets of the last league's round would tell this league's bowlers the entering
    // averages of a round they never reached.
    m_RecapSheetRound = 0;
    RemoveDisplayItems();
}

void DisplayState::RemoveDisplayItems() {
    for (auto& [mode, items] : m_DisplayItems) items.RemoveAll();
}

ObjectList<CRepItem>& DisplayState::DisplayItems(DisplayMode mode) {
    return m_DisplayItems[mode];
}
