#pragma once

#include <QString>

#include "reports/stats/CRepItem_StatColumn.h"
#include "reports/stats/TeamStatColumn.h"

// One column of the custom standings table: its width is in hundredths of an inch and its figure a team's
// (m_StatId a TeamStatColumn, m_RowBasis a StandingsBasis). The table owns its columns, stores them as
// object records and tells each one, before every cell, which row it draws.
class CRepItem_CustomItem : public CRepItem_StatColumn {
public:
    static constexpr const char* kClassName = "CRepItem_CustomItem";
    static constexpr WORD kDefaultWidth = 50;

    CRepItem_CustomItem() : CRepItem_StatColumn(kDefaultWidth) {}
    CRepItem_CustomItem(TeamStatColumn stat, const QString& heading, BYTE align, WORD width)
        : CRepItem_StatColumn(static_cast<BYTE>(stat), heading, align, width) {}

    const char* GetClassName() const override { return kClassName; }
    // The cell of the row the table set, at (m_X, m_Y) in m_Font; a team name leaves its hit rectangle.
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;

    // Heading, alignment, statistic, width, font and the row values the table set; not the report item's
    // members.
    void CopyFrom(const CRepItem_CustomItem& other);
    // The cell's text for the row the table set. Some figures round in HTML where the drawn cell
    // truncates, and an unknown statistic reads differently there.
    QString CellText(bool html) const;
    QString DrawnText() const override { return HasCell() ? CellText(false) : QString(); }
    bool ShowsName() const override { return m_StatId == static_cast<BYTE>(TeamStatColumn::TeamName); }
    const CTeam* NamedTeam() const override { return m_HeadingRow ? nullptr : m_pTeam; }
    // The column's width in twips on the context the document draws on.
    int CellWidth() const;
    // A standings position counted within the team's division when the league has divisions.
    static int PositionInDivision(const ShownLeague* shown, const CTeam& team, int position);

    int m_Position = 0;     // the row's standings position, set by the table
    int m_DrawnWidth = -1;  // twips the table draws the cell at, set before each cell; -1: its stored width

protected:
    CentredLeft Centring() const override;

private:
    // Whether there is a cell to draw or write at all.
    bool HasCell() const;
};
