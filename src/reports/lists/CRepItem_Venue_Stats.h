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

    CRepItem_Venue_Stats() : LeagueDetailsItem(RepItemKind::VenueStats) {}
    explicit CRepItem_Venue_Stats(CVenue* venue) : LeagueDetailsItem(RepItemKind::VenueStats), m_pVenue(venue) {}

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
};
