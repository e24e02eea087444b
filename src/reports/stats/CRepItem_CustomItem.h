#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/stats/TeamStatColumn.h"

class CTeam;

// One column of the custom standings table: a heading, an alignment, a width in hundredths of an inch
// and the team figure it shows. The table owns its columns, stores them as object records and tells
// each one, before every cell, which row it draws.
class CRepItem_CustomItem : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_CustomItem";
    static constexpr BYTE kAlignLeft = 0;
    static constexpr BYTE kAlignCentre = 1;
    static constexpr BYTE kAlignRight = 2;
    static constexpr WORD kDefaultWidth = 50;

    CRepItem_CustomItem() : CRepItem(RepItemKind::Unspecified) {}
    CRepItem_CustomItem(TeamStatColumn stat, const QString& heading, BYTE align, WORD width);

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte.
    void Serialize(Archive& ar) override;
    // The cell of the row the table set, at (m_X, m_Y) in m_Font; a team name leaves its hit rectangle.
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;

    // Heading, alignment, statistic, width, font and the row values the table set; not the base members.
    void CopyFrom(const CRepItem_CustomItem& other);
    // The cell's text for the row the table set. Some figures round in HTML where the drawn cell
    // truncates, and an unknown statistic reads differently there.
    QString CellText(bool html) const;
    // The column's width in twips on the context the document draws on.
    int CellWidth() const;
    // A standings position counted within the team's division when the league has divisions.
    static int PositionInDivision(const CQuorvelDoc* doc, const CTeam& team, int position);

    QString m_Heading;
    BYTE m_Align = kAlignRight;  // 0 left, 1 centre, 2 right
    BYTE m_StatId = 0;           // TeamStatColumn; Space is an empty column
    int m_Position = 0;          // the row's standings position, set by the table
    WORD m_Width = kDefaultWidth;
    BOOL m_HeadingRow = FALSE;
    BYTE m_RowBasis = 0;       // StandingsBasis of the table while drawing
    CTeam* m_pTeam = nullptr;  // the row's team, looked up by the table just before the cell; not owned
    CFontData m_Font;          // the table's header or detail font, with the position colour

private:
    // Whether there is a cell to draw or write at all.
    bool HasCell() const;
};
