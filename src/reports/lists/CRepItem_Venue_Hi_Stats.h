#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CPlayer;
class CVenue;

// Two reports of the Venues menu share this item. As a block (m_LineMode 0) it lists one venue's high
// team and individual games and series, scratch and, in a handicap league, with handicap. As a line
// (m_LineMode 1) it is one bowler's scratch average at each venue, a column per venue, or, without a
// bowler, the venue names above those columns. Drawn in plain twips.
class CRepItem_Venue_Hi_Stats : public CRepItem {
public:
    // The tables hold ten entries; a block lists that many when the league's count is 0 or more.
    static constexpr int kMaxRows = 10;

    CRepItem_Venue_Hi_Stats() : CRepItem(RepItemKind::VenueHiStats) {}

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The entries listed per table for the league's count: 0 (never set) and anything above ten list ten.
    static int RowsFor(BYTE venueStatsCount);
    // A bowler's average at the venue in tenths, or 0 when he has not bowled there.
    static int AverageTenths(const CPlayer& player, BYTE venueId);

    BOOL m_LineMode = FALSE;
    CFontData m_HeadingFont;  // venue name, table titles, the venue names of the column captions
    CFontData m_DetailFont;   // table entries and bowler lines
    int m_Rows = kMaxRows;
    CVenue* m_pVenue = nullptr;    // the venue of a block; not owned
    CPlayer* m_pPlayer = nullptr;  // the bowler of a line, null for the column captions; not owned

private:
    // Takes the fonts and the row count from the league, as every lay-out does.
    void RefreshFromDocument();
    void DrawBlock(ReportDc& dc);
    void DrawLine(ReportDc& dc);
    int HeadingStep() const;
    int DetailStep() const;
};
