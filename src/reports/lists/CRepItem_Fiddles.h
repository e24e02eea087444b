#pragma once

#include <QString>
#include <optional>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

class CFixture;
class CTeam;

// One line of the points adjustments report: a match whose points were adjusted by hand, with the
// adjustments of each competition that has any. Made by the report command for the general items
// display; never stored, placed in a layout or written as HTML.
class CRepItem_Fiddles : public CRepItem {
public:
    // The kind byte the report has always given it, shared with the league officers item.
    CRepItem_Fiddles();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The line as drawn, from the match as it stands now.
    QString LineText() const;

    CFontData m_Font;                // the general detail font, taken at every measure
    CFixture* m_pFixture = nullptr;  // not owned

private:
    // The line's parts: a narrow line keeps the round and the adjustments whole and fits the teams apart.
    struct Line {
        QString round;
        const CTeam* teamA = nullptr;
        QString nameA;
        const CTeam* teamB = nullptr;
        QString nameB;
        QString adjustments;
        QString Text() const { return round + nameA + QStringLiteral(" v ") + nameB + adjustments; }
    };
    std::optional<Line> Parts() const;
};
