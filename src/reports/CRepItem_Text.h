#pragma once

#include <QString>
#include <memory>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CPlayer;

// A line of text placed by an anchor, used by the junior displays. Never stored.
class CRepItem_Text : public CRepItem {
public:
    static constexpr int kDefaultAnchorX = 720;

    CRepItem_Text();

    // One line of its font, or nothing while the item takes no room.
    int GetHeight(ReportDc& dc) override;
    // Drawn also while it takes no room: it then stands where the next item starts.
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    std::unique_ptr<CFontData> m_pFont;
    QString m_Text;
    BOOL m_Visible = FALSE;  // takes vertical room
    int m_AnchorX = kDefaultAnchorX;
    int m_Align = 0;  // 0 starts at the anchor, 1 centred on it, 2 ends at it
    // A text that starts at the anchor is fitted to this width, so it stays in its column; 0: no limit. A
    // centred text is fitted to it too; 0: as wide as the margins let it be about its anchor.
    int m_MaxWidth = 0;
    // The bowler whose name the text is, shortened by the bowler rule; none for any other text.
    const CPlayer* m_pBowler = nullptr;
};
