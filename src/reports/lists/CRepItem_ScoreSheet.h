#pragma once

#include <functional>
#include <memory>

#include "league/CFixture.h"
#include "league/CFontData.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"
#include "reports/CRepItem_Notes.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"

class CFixture;
class OneFormPerBowler;
class ShownLeague;

// A recap (score) sheet for one match. The document keeps one as the style every sheet of the recap
// display copies; that style is stored in the league file with its note and player table embedded.
class CRepItem_ScoreSheet : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_ScoreSheet";
    static constexpr BYTE kDefaultSheetsPerPage = 2;
    static constexpr BYTE kMaxSheetsPerPage = 4;

    // Without a document and without the note and player table; reading makes them when they are missing.
    CRepItem_ScoreSheet() : CRepItem(RepItemKind::ScoreSheet) {}
    // A sheet of the document: lines for the league's players per team, the note and the player table of
    // the two teams, each with the document's default fonts.
    explicit CRepItem_ScoreSheet(ShownLeague* shown);
    ~CRepItem_ScoreSheet() override;

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // Runs the style dialog on this sheet; defined with the dialog in the designer.
    void Edit() override;

    // Every setting and run-time value but the position and the generated flag, then the note and the
    // player table.
    void CopyFrom(const CRepItem_ScoreSheet& other);

    ShownLeague* m_Shown = nullptr;  // the sheet's document, which its note and table get too
    CFixture* m_pFixture = nullptr;  // the match printed; not stored
    BYTE m_PrintNote = 0;
    BYTE m_PrintPlayerStats = 0;
    BYTE m_SpareByte = 0;  // stored, never read
    BYTE m_PrintNextOpponents = 0;
    BYTE m_OptionBits = 0;  // the next two flags packed for the file
    BOOL m_FillInNames = FALSE;
    BOOL m_PrintTeamAverage = FALSE;
    BYTE m_PlayerLines = 0;  // bowler lines per team
    BYTE m_AllowSpaceAllPlayers = 0;
    BYTE m_SheetsPerPage = kDefaultSheetsPerPage;  // SheetsPerPage: 0 economy, 1 to 4
    BYTE m_PrintLanes = 0;
    BYTE m_SideBySide = 1;
    BYTE m_OverrideLane = 0;     // first lane chosen for the match, 0 = from the lane table; not stored
    int m_ByeMatchesBefore = 0;  // bye matches earlier in the round; not stored
    CFontData m_HeaderFont;
    CFontData m_NameFont;
    std::unique_ptr<CRepItem_Notes> m_pNote;
    std::unique_ptr<CRepItem_CustomPlayerStats> m_pPlayerStats;

    // The first and second lane of the sheet's match, as "%d" or "?" where the lane table has none.
    QString FirstLaneText() const;
    QString SecondLaneText() const;
    // Bowler-line widths as the grid draws them, for the two layouts.
    static int SideBySideNameWidth(int games);
    static int StackedNameWidth(int games);
    static int StackedColumnUnit(int games);

private:
    struct Measures;
    Measures Measure() const;
    // The match as the sheet prints it: with a team handicap and the team average asked for, a copy
    // whose unbowled sides are filled from the team rosters and handicapped; the match itself is never
    // changed.
    const CFixture& PrintedMatch() const;
    // The title row: the match's date and time, the league and the round (and lanes) at the right.
    void DrawTitleRow(ReportDc& dc, const Measures& m, const CFixture& match, int top, const QString& right);
    // A side's heading in either layout, at the places its layout gives: `lead` and the team's name (with
    // the team's average on a prefilled sheet) from the name cell's left, made to fit before the captions
    // after it; then the handicap caption where the bowlers have their own handicaps, and "Avg" where
    // the names are filled in.
    struct HeadingPlaces;
    void DrawSideHeading(ReportDc& dc, const Measures& m, const CFixture& match, int side, int top, const QString& lead,
                         const HeadingPlaces& at);
    // The whole sheet, every bowler's name through `names`.
    void DrawSheet(ReportDc& dc, OneFormPerBowler& names);
    // Draws the grid from (x, y) and returns the y of its bottom.
    int DrawSideBySide(ReportDc& dc, const Measures& m, int top, OneFormPerBowler& names);
    int DrawStacked(ReportDc& dc, const Measures& m, int top, OneFormPerBowler& names);
    int GridHeight(const Measures& m) const;
    // The width a column of figures needs for its caption (header font, narrowest) and, on a sheet with
    // the names filled in, each line's figure (name font), at least `base`.
    int FigureColumnWidth(ReportDc& dc, const Measures& m, int base, const QString& caption,
                          const std::function<QString(int, int)>& figure);
    QString OpponentsText(int side) const;
    QString LineName(int side, int line) const;
    QString LineHandicap(int side, int line) const;
    QString LineAverage(int side, int line) const;

    std::unique_ptr<CFixture> m_PrefilledMatch;  // PrintedMatch's copy, made afresh for every drawing

    // Whether the sheet is printed side by side: as the style asks, unless at its fonts the halves cannot
    // hold what a secretary must read on them (SideBySideHolds); then one team above the other. Chosen
    // afresh on every measuring and drawing.
    bool m_PrintedSideBySide = true;
    void ChooseLayout(ReportDc& dc);
    // Whether side by side every bowler filled in keeps at least his told-apart name, every total row
    // its text and label whole (condensed to 75 % at the most) and a prefilled sheet its team handicaps
    // whole inside their game cells.
    bool SideBySideHolds(ReportDc& dc);
    // The side-by-side handicap column: as wide as its caption and figures need, at least the grid's.
    int SideBySideHandicapWidth(ReportDc& dc, const Measures& m);

    // Makes the note and the player table when the sheet has none, the table set up as a sheet's.
    void EnsureSubItems();
};
