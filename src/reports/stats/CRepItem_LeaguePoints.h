#pragma once

#include <QString>

#include "league/Competition.h"
#include "reports/LeagueDetailsItem.h"

// The points a match awards in one competition, in the League Details display: individual and team
// points per game and per series, and the most a side can win in a match.
class CRepItem_LeaguePoints : public LeagueDetailsItem {
public:
    explicit CRepItem_LeaguePoints(Competition competition);

    QString GetName() const override { return QStringLiteral("League Points"); }
    // Seven, five or three detail lines as the competition awards individual points, team points, both
    // or neither (one more than are drawn).
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    Competition m_Competition;
};

// The League Details' text of a set-up value in half points: whole points and a half sign, without the
// blank that stands in for no half.
QString LeagueDetailsPoints(int halfPoints);
