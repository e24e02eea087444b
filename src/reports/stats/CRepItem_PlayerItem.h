#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/stats/PlayerStatColumn.h"

class CPlayer;
class CTeam;

// One column of the custom player statistics table: a heading, an alignment, a width in percent of the
// block width and the statistic it shows. The table owns its columns and stores them as object records.
class CRepItem_PlayerItem : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_PlayerItem";
    static constexpr BYTE kAlignLeft = 0;
    static constexpr BYTE kAlignCentre = 1;
    static constexpr BYTE kAlignRight = 2;
    static constexpr WORD kDefaultWidth = 15;
    static constexpr BYTE kScratchBasis = 1;

    CRepItem_PlayerItem() : CRepItem(RepItemKind::Unspecified) {}
    CRepItem_PlayerItem(PlayerStatColumn stat, const QString& heading, BYTE align, WORD width);

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte.
    void Serialize(Archive& ar) override;
    // The cell of the line the table set, at (m_X, m_Y) in m_Font; a name leaves its hit rectangle.
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;

    // Every column member, run-time ones included; not the base members.
    void CopyFrom(const CRepItem_PlayerItem& other);
    // The cell's text for the line the table set; the name's counted mark and the position of a team
    // list read differently in HTML.
    QString CellText(bool html) const;

    QString m_Heading;
    BYTE m_Align = kAlignRight;    // 0 left, 1 centre, 2 right
    BYTE m_RowBasis = 0;           // the table's basis while drawing: 0 handicap, 1 scratch
    BYTE m_StatId = 0;             // PlayerStatColumn; Space is an empty column
    int m_CellWidth = 0;           // twips, set by the table
    WORD m_Width = kDefaultWidth;  // percent of the block width
    BOOL m_HeadingRow = FALSE;
    BOOL m_ByTeam = FALSE;
    BOOL m_MarkCounted = FALSE;
    CPlayer* m_pPlayer = nullptr;  // looked up by the table just before the cell; not owned
    int m_Number = 0;
    CTeam* m_pTeam = nullptr;  // the same
    CFontData m_Font;          // the table's header or detail font while drawing

private:
    enum class Cell { None, Empty, Text };
    // Whether the line has a cell here, and whether it is one without a text.
    Cell CellKind() const;
    QString BowlerText(bool html) const;
    QString LastMatchText(bool handicap) const;
};
