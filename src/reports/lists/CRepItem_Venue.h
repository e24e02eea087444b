#pragma once

#include <QStringList>
#include <vector>

#include "reports/LeagueDetailsItem.h"

class CVenue;

// One venue of the venue details report: its name with its telephone and address on one line, then its
// directions word-wrapped across the page. Drawn in plain twips; the name in the general
// header font, the rest in the general detail font.
class CRepItem_Venue : public LeagueDetailsItem {
public:
    CRepItem_Venue();
    explicit CRepItem_Venue(CVenue* venue);

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The directions cut at each line break; a last piece of fewer than three characters after a break is
    // dropped, and an empty text is one empty paragraph.
    static QStringList Paragraphs(const QString& directions);

    CVenue* m_pVenue = nullptr;  // not owned
    // Where its fonts make the venue taller than a page below its heading, it prints a line an item, so
    // that it runs on over the pages: the lines this item draws, from m_FirstLine up to m_EndLine (-1: to
    // the last), line 0 being the name with the fields after it and each after it a line of the
    // directions. The display makes the items of the later lines afresh at every lay-out.
    int m_FirstLine = 0;
    int m_EndLine = -1;

    // How many lines the venue prints in where it is taller than `room` (negative twips: a page below its
    // heading), on the context it is laid out for; 0 where it prints as one item. Sets the item to draw
    // the whole venue.
    int LinesGivingWay(ReportDc& dc, int room);

private:
    // The directions broken into the lines they print in, paragraph after paragraph, in the detail font.
    std::vector<QString> DirectionLines(ReportDc& dc) const;
    // The name with the telephone, address and postcode after it, drawn when `draw` is set; the height
    // taken (twips, negative).
    int DrawFirstLines(ReportDc& dc, const CVenue& venue, bool draw);
    // One line of the detail font, a plain line at the least.
    int DetailStep() const;
};
