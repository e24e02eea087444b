#pragma once

#include <memory>

#include "league/CFixture.h"
#include "league/CFontData.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"
#include "reports/CRepItem_Notes.h"
#include "reports/KeptLayout.h"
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
    CRepItem_ScoreSheet();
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

    // Where the sheet as last measured is taller than a page, what follows its grid continues at the top
    // of another page: the display that places the sheet places that part on `page` and is given its
    // height (negative twips). A sheet that keeps to one page returns 0 and has no such page.
    int PlaceRunOn(int page);
    // The page what follows the grid continues on, as last placed; 0 where the sheet keeps to one page.
    int RunOnPage() const { return m_RunOnPage; }
    // How many pages the sheet goes on to after its own, as last placed: what follows the grid takes one; a
    // grid longer than two pages, one for each piece after the first; 0 where the sheet keeps to one page.
    int RunOnPages() const { return m_RunOnPages; }

    // The ways the grid may print, in the order it gives way: side by side, then stacked with its unheaded
    // columns narrowed, the total rows' shorter texts and the names on rows of their own; a way's name as a
    // test reports it; and the way the sheet as last laid out took, by its place among them (-1 where it
    // has no grid).
    static int GridWayCount();
    static QString GridWayName(int way);
    int GridWayTaken() const;
    // How the title of the sheet as last laid out gave way where its date or round is wider than the sheet (0
    // not at all, 1 condensed, 2 the time on a row of its own), and whether its stacked figure columns gave
    // back room to the name cell; for what tells the sheet's forms apart from outside, never for drawing.
    int TitleWayTaken() const;
    bool ColumnsSqueezed() const;
    // Whether the grid of the sheet as last laid out, split over pages, carried a block's total rows on to a
    // page after the one its last bowler line stands on; likewise for telling its forms apart, not for drawing.
    bool TotalsRunOn() const;
    // The height the header font was drawn at in the sheet as last laid out (negative twips, as a font's): its
    // own, or nearer 0 where the title and the headings a split grid repeats on every page gave way to a smaller
    // size.
    int HeaderHeightTaken() const;
    // Whether a team's heading in the sheet as last laid out put its lane on a row of its own above its name's.
    bool LaneRowTaken() const;
    // Whether the stacked grid of the sheet as last laid out put its total rows' labels on rows of their own.
    bool LabelsOwnRowsTaken() const;
    // Whether, the labels on rows of their own, a total row's text of that sheet took a row of its own above its
    // label's.
    bool TextOwnRowTaken() const;
    // Whether its stacked headings drew their column captions smaller than the header font.
    bool CaptionsSmallerTaken() const;

    // The first and second lane of the sheet's match, as "%d" or "?" where the lane table has none.
    QString FirstLaneText() const;
    QString SecondLaneText() const;
    // Bowler-line widths as the grid draws them, for the two layouts.
    static int SideBySideNameWidth(int games);
    static int StackedNameWidth(int games);
    static int StackedColumnUnit(int games);

protected:
    // The height of what follows the grid where the sheet as last measured runs on, else 0.
    virtual int RunOnHeight() const;

private:
    // The sheet's layout, worked out when it is measured and walked when it is drawn (RecapSheetParts.h).
    struct Measures;
    struct Layout;
    class LayingOut;
    // The rows' measures with the header font at `headerHeight`.
    Measures Measure(bool sideBySide, int headerHeight) const;
    static int GridHeight(const Layout& layout);
    // Stacked or side by side (as the style asks, unless at its fonts the halves cannot hold what a
    // secretary must read on them; then one team above the other), the columns and their widths, and
    // every text of the grid fitted to its place. With `headingRows`, a heading that cannot hold its
    // team's name whole takes a row of its own. A league's name that cannot keep whole between the date
    // and the round takes a title row of its own. The header font at `headerHeight`, 0 for its own.
    Layout LayOut(ReportDc& dc, bool headingRows, bool stackedOnly = false, int headerHeight = 0);
    // The layout the sheet is measured and drawn by: with the headings on rows of their own where they need
    // one, running on to the next page where the sheet is taller than a page, and split over as many pages
    // as its grid needs where it is taller than two.
    Layout LayOutToFit(ReportDc& dc);
    // The sheet laid out stacked, its parts measured, split over as many pages as its grid needs
    // (Layout::pieces).
    void SplitOverPages(Layout& layout) const;
    // The heights of the sheet laid out so, into `layout`: its grid, and what follows it (the player
    // table, the officers' lanes and the note).
    void MeasureParts(ReportDc& dc, Layout& layout);
    // The match as the sheet prints it: with a team handicap and the team average asked for, a copy
    // whose unbowled sides are filled from the team rosters and handicapped; the match itself is never
    // changed.
    const CFixture& PrintedMatch() const;
    // The whole sheet as laid out, every bowler's name through `names`.
    enum class Part { Whole, Grid, RunOn };
    void DrawSheet(ReportDc& dc, const Layout& layout, OneFormPerBowler& names, Part part);
    void DrawTitleRow(ReportDc& dc, const Layout& layout, int top);
    // Draws the grid from its top and returns the y of its bottom.
    int DrawSideBySide(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names);
    // Stacked, the title and the blocks of the sides from `first` up to `end`.
    int DrawStacked(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names, int first, int end);
    int DrawStackedSide(ReportDc& dc, const Layout& layout, int top, OneFormPerBowler& names, int side, int firstLine,
                        int endLine, int firstTotal, int endTotal);
    // One piece of a sheet split over pages, at the item's place or, after the first, at the top of its page.
    void DrawPiece(ReportDc& dc, const Layout& layout, OneFormPerBowler& names, std::size_t index);
    void DrawStackedTotals(ReportDc& dc, const Layout& layout, int side, int top, int first, int end);
    void DrawRest(ReportDc& dc, const Layout& layout, int y, OneFormPerBowler& names);
    // The next round's opponents line of a side, with the opponent it names (none where it names none).
    QString OpponentsText(int side, const CTeam*& opponent) const;
    QString LineName(int side, int line) const;
    QString LineHandicap(int side, int line) const;
    QString LineAverage(int side, int line) const;

    std::unique_ptr<CFixture> m_PrefilledMatch;  // PrintedMatch's copy, made afresh for every layout
    // The layout of the last measuring, for the drawing after it.
    KeptLayout<Layout> m_Layout;
    int m_RunOnPage = 0;     // as the display placed it; not stored
    int m_RunOnPages = 0;    // likewise
    int m_LastGridWay = -1;  // the grid's way as last laid out (GridWayTaken); not stored
    // The title's way and the squeeze as last laid out (TitleWayTaken, ColumnsSqueezed); not stored.
    int m_LastTitleWay = 0;
    bool m_LastColumnsSqueezed = false;
    bool m_LastTotalsRunOn = false;      // TotalsRunOn; not stored
    int m_LastHeaderHeight = 0;          // HeaderHeightTaken; not stored
    bool m_LastLaneRow = false;          // LaneRowTaken; not stored
    bool m_LastLabelsOwnRows = false;    // LabelsOwnRowsTaken; not stored
    bool m_LastTextOwnRow = false;       // TextOwnRowTaken; not stored
    bool m_LastCaptionsSmaller = false;  // CaptionsSmallerTaken; not stored

    // Makes the note and the player table when the sheet has none, the table set up as a sheet's.
    void EnsureSubItems();
};
