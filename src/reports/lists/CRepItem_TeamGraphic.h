#pragma once

#include <vector>

#include "platform/CTime.h"
#include "reports/CRepItem.h"

class CFixture;
class CTeam;

// The full team details, a page a team: the season's figures, a row for every match up to the next
// round with its points, game totals and running pinfall, a line graph of the team's game totals and
// their running average, and beside it how the games fall into bands of 25 pins a bowler. Team > Full
// team details makes one per team for the item list display; never stored, edited or written as HTML.
class CRepItem_TeamGraphic : public CRepItem {
public:
    // One listed match: the fixture and the date of its row (the day bowled, else the day due).
    struct Match {
        const CFixture* fixture = nullptr;
        CTime date;
    };

    CRepItem_TeamGraphic();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The team's matches up to the due date of the next round, by row date. Changes nothing.
    std::vector<Match> ListMatches() const;
    // The band of a team total: 25 pins a bowler a band, the top band taking everything from 300 up.
    static int BandOf(int total, int players);

    // Where the match table of a season too long for one page breaks: the index (in ListMatches) of the
    // first match of each page after the first. Empty when the whole page fits.
    std::vector<int> PageBreaks(ReportDc& dc) const;

    CTeam* m_pTeam = nullptr;  // not owned
    // The matches this page draws, from the first up to (not including) the end; -1: to the last. A page
    // after the first (m_FirstRow above 0) repeats the name line and the captions, and carries the running
    // pins on.
    int m_FirstRow = 0;
    int m_EndRow = -1;

private:
    struct Page;
    struct Row;
    struct Table;
    // Lists the rows in the competition each shows, which it leaves shown.
    Table LayOutTable(ShownLeague& shown, int games, int players) const;
    void DrawCaptions(Page& page, bool handicap) const;
    void DrawTable(Page& page, const Table& table) const;
    void DrawChart(const Page& page, const Table& table) const;
};
