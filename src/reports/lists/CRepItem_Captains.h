#pragma once

#include <QStringList>
#include <array>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/WorkedOut.h"

class CPlayer;
class CTeam;

// One line of the captains contact list: up to three teams side by side, each with its name and its
// captain's name, phones and address. Team > Team Captains List builds them; never stored, edited or
// written as HTML. Names and details are read from the league each time the item is measured or drawn.
class CRepItem_Captains : public CRepItem {
public:
    static constexpr int kColumns = 3;

    CRepItem_Captains();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The lines of a column: the team's name line, then the captain's lines that have text. Empty for a
    // column without a team.
    QStringList ColumnLines(int column) const;
    // How many teams the last drawing stood across the page: three as set out, two or one where their names
    // give way. For what tells the list's forms apart from outside, never for drawing; not stored.
    int DrewAcross() const { return *m_DrawnAcross; }

    // How many lines the item prints in where, in the way across it takes, it is taller than `room` (negative
    // twips: a page below its heading); 0 where it prints as one item. Sets the item to draw every line.
    int LinesGivingWay(ReportDc& dc, int room);

    std::array<CTeam*, kColumns> m_pTeam{};  // not owned; null where the item has fewer teams
    CFontData m_HeaderFont;                  // the team names; the league's captains heading font
    CFontData m_DetailFont;                  // the captains' lines; the league's captains details font
    // Where its fonts make the item taller than a page below its heading, it prints a line an item, so that
    // it runs on over the pages: the lines this item draws, from m_FirstLine up to m_EndLine (-1: to the
    // last), counted over its rows of teams, each a line of the team names, its captains' lines and a spare
    // line. The display makes the items of the later lines afresh at every lay-out.
    int m_FirstLine = 0;
    int m_EndLine = -1;

    // How many of the item's teams stand across the page, and where their columns start.
    struct Across {
        int columns;
        std::array<int, kColumns> x;
    };

private:
    // The captain of a column's team when the lines name one that is in the league.
    CPlayer* CaptainOf(int column) const;
    // The column's lines as drawn in the selected font: a telephone line too wide for the column is
    // parted into its label and, below it, the number.
    QStringList DrawnLines(ReportDc& dc, int column, int slot) const;
    // The first way across in which every team's and captain's name keeps the letters that tell it apart.
    Across AcrossThatHolds(ReportDc& dc) const;
    // The captains' lines of each row of teams the way across makes: the most of any of its columns, one at
    // the least.
    std::vector<int> RowDetailLines(ReportDc& dc, const Across& across) const;
    // Whether the line counted over the rows of teams is one this item draws.
    bool DrawsLine(int line) const { return line >= m_FirstLine && (m_EndLine < 0 || line < m_EndLine); }
    int RowHeight(const CFontData& font) const;

    WorkedOut<int> m_DrawnAcross;
};
