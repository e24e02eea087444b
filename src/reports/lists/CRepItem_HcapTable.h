#pragma once

#include <QString>
#include <vector>

#include "reports/LeagueDetailsItem.h"

// The handicap table of one handicap row in the League Details display: the row's rule, then the handicap every average
// from 50 to 224 gives, seven "average : handicap" entries to a line where its fonts leave them room, else as many as
// the line holds.
class CRepItem_HcapTable : public LeagueDetailsItem {
public:
    static constexpr BYTE kCombined = 8;
    static constexpr BYTE kMale = 4;
    static constexpr BYTE kFemale = 2;
    static constexpr BYTE kJunior = 1;

    explicit CRepItem_HcapTable(BYTE category);

    QString GetName() const override { return QStringLiteral("Handicap Table"); }
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The heading line: the row's label and its rule.
    QString HeadingText() const;

    BYTE m_Category;  // kCombined, kMale, kFemale or kJunior; any other value shows nothing
    // Where its fonts leave the table fewer entries a line than it stores, it prints a line of entries an item, so that
    // it runs on over the pages: the lines this item draws, from m_FirstLine up to m_EndLine (-1: to the last), the
    // heading with the first. The display makes the items of the later lines afresh at every lay-out.
    int m_FirstLine = 0;
    int m_EndLine = -1;

    // How many lines of entries the table takes in its fonts where it gives way, on the context it is laid out for; 0
    // where it keeps its stored columns and heading and prints as one item.
    int LinesGivingWay(ReportDc& dc);

private:
    // The table as it prints in its fonts: the heading's lines, and the entries so many to a line, one step apart.
    struct Table {
        std::vector<QString> heading;
        std::vector<QString> entries;
        int across = 1;
        int step = 0;
        bool stored = true;  // in its stored columns, the heading on one line

        int Lines() const { return (static_cast<int>(entries.size()) + across - 1) / across; }
    };
    std::vector<QString> Entries() const;
    Table LayOut(ReportDc& dc) const;
};
