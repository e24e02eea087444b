#pragma once

#include <array>
#include <cstdint>

#include "reports/LeagueDetailsItem.h"

class CVenue;

// One venue of the venue statistics report: the matches played there, and the venue's average game and
// the share of its games in eight score bands set against the whole league's, as bars. The figures are
// collected once, when the report is made.
class CRepItem_Venue_Stats : public LeagueDetailsItem {
public:
    static constexpr int kBands = 8;

    CRepItem_Venue_Stats();
    explicit CRepItem_Venue_Stats(CVenue* venue);

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // Counts the games, pins and bands of every match of the league and of those at the venue.
    void CollectStatistics();
    // "Venue (+ 3.25)", "Venue (-2.10)", "Venue ( 0.00)".
    static QString VenueLabel(double venueAverage, double leagueAverage);

    std::int32_t m_LeagueGames = 0;
    std::int32_t m_LeaguePins = 0;
    std::int32_t m_VenueGames = 0;
    std::int32_t m_VenuePins = 0;
    std::int32_t m_VenueMatches = 0;
    std::array<std::int32_t, kBands> m_LeagueBands{};
    std::array<std::int32_t, kBands> m_VenueBands{};
    CVenue* m_pVenue = nullptr;  // not owned
    // Where its fonts make the block taller than it stores, it prints a section an item (the name, the
    // matches and the average game; then each band), so that it runs on over the pages: the sections this
    // item draws, from m_FirstSection up to m_EndSection (-1: to the last). The display makes the items of
    // the later sections afresh at every lay-out.
    int m_FirstSection = 0;
    int m_EndSection = -1;
    // Where the first section is taller than a page below its heading, the average game is a section of its
    // own after the name and the matches.
    bool m_AverageApart = false;

    // How many sections the whole block prints in where its fonts make it taller than it stores, the first
    // no taller than `room` (negative twips: a page below its heading) where it can be, on the context it is
    // laid out for; 0 where it keeps its stored height and prints as one item. Sets the item to draw the
    // whole block.
    int SectionsGivingWay(ReportDc& dc, int room);

private:
    // The sections before the bands: the name, the matches and the average game, or the average apart.
    int LeadingSections() const { return m_AverageApart ? 2 : 1; }
    int Sections() const { return m_VenueMatches != 0 ? LeadingSections() + kBands : 1; }
    // Walks the block from the item's top, drawing it when `draw` is set, the fonts selected as it goes;
    // returns the y below it.
    int Walk(ReportDc& dc, bool draw);
};
