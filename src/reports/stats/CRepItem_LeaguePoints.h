#pragma once

#include <QString>
#include <memory>

#include "league/Competition.h"
#include "reports/LeagueDetailsItem.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

// The points a match awards in one competition, in the League Details display: individual and team
// points per game and per series, and the most a side can win in a match.
class CRepItem_LeaguePoints : public LeagueDetailsItem {
public:
    // The part a page break carries the table on in.
    CRepItem_LeaguePoints() : CRepItem_LeaguePoints(Competition::Scratch) {}
    explicit CRepItem_LeaguePoints(Competition competition);

    QString GetName() const override { return QStringLiteral("League Points"); }
    // Seven, five or three detail lines as the competition awards individual points, team points, both
    // or neither (one more than are drawn); a part a page break made, the lines it draws.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // Where its fonts make the table taller than the page's room (72 points), it keeps the lines that fit
    // and carries the rest on to the next page; it moves whole where the next page holds it.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    void CopyFrom(const CRepItem_LeaguePoints& other) { CopySettings(*this, other); }

    Competition m_Competition;

private:
    // The height of the lines from `first` up to `end`, under the title where the part starts the table.
    int PartHeight(ReportDc& dc, int first, int end);

    // The lines this part draws; the title stands above the first.
    WorkedOut<RowRange> m_Lines;
};

// The League Details' text of a set-up value in half points: whole points and a half sign, without the
// blank that stands in for no half.
QString LeagueDetailsPoints(int halfPoints);
