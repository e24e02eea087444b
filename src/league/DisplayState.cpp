#include "league/DisplayState.h"

#include <algorithm>

// The display lists own report items: the league layer may include the stored layout.
#include "reports/CRepItem.h"

DisplayState::DisplayState() {
    // A zoom far out of range makes pages of no size or of sizes that overflow, so keep it within bounds.
    DWORD zoom = kDefaultZoomPercentage;
    RegGetDword(kRegistryKey, kRegZoomPercentage, zoom, kDefaultZoomPercentage);
    m_ZoomPercent = static_cast<int>(std::clamp<DWORD>(zoom, kMinZoomPercent, kMaxZoomPercent));

    for (int i = 0; i < LeagueSettings::kMaxMatches; ++i) m_LaneTable[i] = static_cast<BYTE>(i + 1);

    m_PageSize = QSize(kPageWidth, kPageHeight);
    m_ZoomedPageSize = QSize(kPageWidth * m_ZoomPercent / 100, kPageHeight * m_ZoomPercent / 100);
}

DisplayState::~DisplayState() = default;
