#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"
#include "reports/stats/CRepItem_CustomItem.h"
#include "reports/stats/ColumnList.h"
#include "reports/stats/ReportTeamRef.h"
#include "reports/stats/StandingsBasis.h"

class CTeam;

// The league's standings with columns the user chooses. The item in the layout draws the title and the
// column headings; report preparation follows it with one generated copy per standings position.
class CRepItem_CustomStandings : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_CustomStandings";
    static constexpr WORD kBasisMask = 0x000F;

    CRepItem_CustomStandings() : CRepItem(RepItemKind::CustomStandings) {}

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Custom Standings"); }
    // The layout's item: the title and the column headings; a generated row: one team's line.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;
    // The header and detail fonts of the custom standings slots, when the league has the header slot.
    void ApplyDefaultFonts() override;
    // Runs its edit dialog on the item, restoring the item unless the dialog ends with OK.
    void Edit() override;

    // The row values, the basis, the three colours, the pending flag, both fonts and a new copy of
    // every column; not the spare values, nor the base members.
    void CopyFrom(const CRepItem_CustomStandings& other);
    // While defaults are pending: the position colours, the default font sizes and the twelve default
    // columns of the scratch or the handicap set, chosen by the basis.
    void SetDefaultColumns();
    StandingsBasis Basis() const { return static_cast<StandingsBasis>(m_Basis & kBasisMask); }
    // Orders the standings of the basis and appends one generated row per position to the list, in
    // position order: not for BYE teams, nor for positions no team holds.
    void ExpandRows(ObjectList<CRepItem>& items);
    // The rows, as ExpandRows.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items) override;
    // The title line: which standings, after which round, on which date.
    QString TitleText() const;
    // The team of a generated row as it stands now; null for the layout's item or a team gone since.
    CTeam* RowTeam() const { return m_Team.Resolve(m_Shown); }

    int m_Position = 0;  // of a generated row, from 1
    BOOL m_DefaultsPending = FALSE;
    BOOL m_NewDivision = FALSE;  // a generated row that starts a division
    DWORD m_Spare1 = 0;          // stored, never read
    DWORD m_Spare2 = 0;
    COLORREF m_Colour1st = 0;  // the rows in positions 1 to 3 of their division
    COLORREF m_Colour2nd = 0;
    COLORREF m_Colour3rd = 0;
    ReportTeamRef m_Team;  // of a generated row
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    ColumnList<CRepItem_CustomItem> m_Columns;  // left to right
    WORD m_Basis = 0;                           // StandingsBasis in bits 0-3, CombinedSource bits 8-11
    // The figures of every row of the table, gathered with the rows and shared by them, so that every row
    // draws its figure columns alike; none for a row drawn without them, which takes its own. Not stored.
    std::shared_ptr<const FigureShapes> m_Figures;

private:
    // Gives a column the row it draws or writes: the fonts, flags, position, team and position colour.
    void PrepareColumn(CRepItem_CustomItem& column, CTeam* team) const;
    // Adds the figures each column shows for the team at a standings position.
    void AddFigures(FigureShapes& figures, CTeam* team, int position) const;
    // Where each column's cell of the line stands, worked out when the item is measured and walked by the
    // Draw that follows (an item drawn unmeasured lays itself out first).
    std::vector<CRepItem_StatColumn::Place> LayOut(ReportDc& dc);
    std::optional<std::vector<CRepItem_StatColumn::Place>> m_Places;  // not stored, not copied
};
