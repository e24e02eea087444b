#pragma once

#include <QString>

#include "reports/LeagueDetailsItem.h"

// The handicap table of one handicap row in the League Details display: the row's rule, then the
// handicap every average from 50 to 224 gives, seven "average : handicap" entries to a line.
class CRepItem_HcapTable : public LeagueDetailsItem {
public:
    static constexpr BYTE kCombined = 8;
    static constexpr BYTE kMale = 4;
    static constexpr BYTE kFemale = 2;
    static constexpr BYTE kJunior = 1;

    explicit CRepItem_HcapTable(BYTE category) : LeagueDetailsItem(RepItemKind::HcapTable), m_Category(category) {}

    QString GetName() const override { return QStringLiteral("Handicap Table"); }
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The heading line: the row's label and its rule.
    QString HeadingText() const;

    BYTE m_Category;  // kCombined, kMale, kFemale or kJunior; any other value shows nothing
};
