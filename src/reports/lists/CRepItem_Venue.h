#pragma once

#include <QStringList>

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

private:
    // The name with the telephone, address and postcode after it, drawn when `draw` is set; the height
    // taken (twips, negative).
    int DrawFirstLines(ReportDc& dc, const CVenue& venue, bool draw);
    // One line of the detail font, a plain line at the least.
    int DetailStep() const;
};
