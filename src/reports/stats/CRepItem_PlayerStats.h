#pragma once

#include <QString>
#include <array>

#include "reports/CRepItem.h"

class CPlayer;
class CTeam;

// The older player statistics item of layouts from earlier versions: bowlers ranked by average in three
// (or two) columns, or team by team. Report preparation follows it with generated copies, one per
// printed row, that carry the row's player or team numbers.
class CRepItem_PlayerStats : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_PlayerStats";
    static constexpr int kMaxRowEntries = 3;

    CRepItem_PlayerStats() : CRepItem(RepItemKind::PlayerStats) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Players Stats"); }
    // Ranked: one line for the captions or a row of bowlers. By team: a title line and the longest
    // roster of the row's teams, and one line more; the layout's item itself takes no room.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // Its successor is the custom player statistics; there is nothing here to edit.
    void Edit() override;

    // Kind, page, spare byte, the settings and the row's entries; not the document, position or
    // generated flag.
    void CopyFrom(const CRepItem_PlayerStats& other);
    // Lists the item's teams or its bowlers in generated copies of itself after it, two or three
    // entries a row, then an empty row.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items) override;

    BYTE m_Basis = 0;      // ScoreBasis: 0 scratch, 1 handicap figures
    BYTE m_SexFilter = 0;  // ranked list: 0 male, 1 female, 2 junior, any other value everyone
    BOOL m_ByTeam = FALSE;
    BOOL m_TwoColumns = FALSE;
    // A generated row's entries: player numbers, or team numbers by team; not stored.
    int m_RowCount = 0;
    std::array<WORD, kMaxRowEntries> m_RowIds{};

private:
    int Columns() const { return m_TwoColumns ? 2 : kMaxRowEntries; }
    // A generated row's team in a slot: the floating substitutes for a number that finds no team.
    CTeam* SlotTeam(int slot) const;
    // The competition shown: the item's own when the league runs both, else the league's.
    bool ShowsHandicap() const;
    bool ShowsHandicapColumn() const;
    // The texts of a bowler's cells: handicap (without its mark), mark, average, pins, games.
    struct Cells {
        QString handicap;
        QChar mark;
        QString average;
        QString pins;
        QString games;
    };
    Cells CellsOf(CPlayer& player) const;
    void DrawRanked(ReportDc& dc);
    void DrawByTeam(ReportDc& dc);
    void WriteRanked(HtmlWriter& html);
    void WriteByTeam(HtmlWriter& html);
    // A bowler's cells in a row of the HTML table, or empty cells where there is nobody.
    void WritePlayerCells(HtmlWriter& html, CPlayer* player);
};
