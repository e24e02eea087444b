#pragma once

#include <QString>

#include "reports/stats/CRepItem_StatColumn.h"
#include "reports/stats/PlayerStatColumn.h"

class CPlayer;

// A figure held in tenths of a pin as the averages print it: "169.2", "-0.5".
QString TenthsText(long tenths);

// One column of the custom player statistics table: its width is in percent of the block width and its
// figure a bowler's (m_StatId a PlayerStatColumn; m_RowBasis 0 handicap, 1 scratch). The table owns its
// columns and stores them as object records.
class CRepItem_PlayerItem : public CRepItem_StatColumn {
public:
    static constexpr const char* kClassName = "CRepItem_PlayerItem";
    static constexpr WORD kDefaultWidth = 15;
    static constexpr BYTE kScratchBasis = 1;

    CRepItem_PlayerItem() : CRepItem_StatColumn(kDefaultWidth) {}
    CRepItem_PlayerItem(PlayerStatColumn stat, const QString& heading, BYTE align, WORD width)
        : CRepItem_StatColumn(static_cast<BYTE>(stat), heading, align, width) {}

    const char* GetClassName() const override { return kClassName; }
    // The cell of the line the table set, at (m_X, m_Y) in m_Font; a name leaves its hit rectangle.
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;

    // Every column member, run-time ones included; not the report item's members.
    void CopyFrom(const CRepItem_PlayerItem& other);
    // The cell's text for the line the table set; the name's counted mark and the position of a team
    // list read differently in HTML.
    QString CellText(bool html) const;
    QString DrawnText() const override { return CellKind() == Cell::Text ? CellText(false) : QString(); }
    bool ShowsName() const override { return m_StatId == static_cast<BYTE>(PlayerStatColumn::Name); }
    const CTeam* NamedTeam() const override { return m_HeadingRow && m_ByTeam ? m_pTeam : nullptr; }

    int m_CellWidth = 0;  // twips, set by the table
    BOOL m_ByTeam = FALSE;
    BOOL m_MarkCounted = FALSE;
    CPlayer* m_pPlayer = nullptr;  // looked up by the table just before the cell; not owned
    int m_Number = 0;

protected:
    CentredLeft Centring() const override;

private:
    enum class Cell { None, Empty, Text };
    // Whether the line has a cell here, and whether it is one without a text.
    Cell CellKind() const;
    QString BowlerText(bool html) const;
    // The name with its marks: the counted star (drawn cells only) and a team list's captain or reserve.
    QString NameText(bool html) const;
    // The averages and the pinfall a handicap is worked out from, in the table's basis.
    QString AverageText() const;
    // The four win percentages, in hundredths or tenths of a per cent.
    QString WinPercentText() const;
    QString LastMatchText(bool handicap) const;
};
