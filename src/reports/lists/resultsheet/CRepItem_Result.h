#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"

class CFixture;
namespace ResultSheet {
struct DrawnSheet;
}

// The result sheet of one match: both teams side by side with every bowler's games, series and
// handicaps, the line-up changes and substitutes, team totals, handicap totals and the points won.
// The results commands make one per match; never stored.
class CRepItem_Result : public CRepItem {
public:
    CRepItem_Result();
    ~CRepItem_Result() override;

    QString GetName() const override { return QStringLiteral("Result"); }
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    CFontData m_Font;                // names, handicaps, handicap scores, round and date
    CFontData m_BoldFont;            // team names, scores, series, totals, points
    CFixture* m_pFixture = nullptr;  // not owned

private:
    // The sheet as GetHeight worked it out, for the Draw that follows it.
    KeptLayout<ResultSheet::DrawnSheet> m_Sheet;
};
