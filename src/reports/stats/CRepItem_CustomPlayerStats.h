#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "platform/ReportFont.h"
#include "reports/CRepItem.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"
#include "reports/stats/CRepItem_PlayerItem.h"
#include "reports/stats/ColumnList.h"
#include "reports/stats/ReportTeamRef.h"

class CPlayer;
class CTeam;
class OneFormPerBowler;

// A table of bowlers with columns the user chooses, as a ranked player list or team by team. A recap
// sheet owns one for the two teams of its match.
class CRepItem_CustomPlayerStats : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_CustomPlayerStats";
    static constexpr WORD kDefaultSexMask = 7;  // male, female and junior
    static constexpr BYTE kMaxColumnsAcross = 2;
    static constexpr int kMaxRowEntries = 3;

    // How far a bowler's figures on the line below his name close up where they still pass the block's edge, each
    // step giving more than the one before: as set out; the blank columns giving up their room; the figures'
    // line starting at the block's left; its second half on a line of its own, from the left too; the figures
    // on as many lines as they need, every line from the left, and a column wider than the block itself kept
    // inside it.
    enum CloseUp : BYTE {
        kAsSetOut = 0,
        kBlanksGiveWay = 1,
        kFiguresFromLeft = 2,
        kFiguresInHalves = 3,
        kFiguresAsNeeded = 4,
    };

    CRepItem_CustomPlayerStats();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Custom Player Stats"); }
    // A player list's headings or one line of bowlers; a team list's row of team blocks.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void WriteHTML(HtmlWriter& html) override;
    // The header and detail fonts of the default slots for one, two or three bowlers per line.
    void ApplyDefaultFonts() override;
    // Runs its edit dialog on the item, restoring the item unless the dialog ends with OK; then, when
    // asked and the table is a layout's, gives its fonts to every such table of the open layout editor.
    void Edit() override;

    // The row data, every setting, the pending-defaults flag, both fonts and a new copy of every column;
    // not the base members, nor the embedded mark.
    void CopyFrom(const CRepItem_CustomPlayerStats& other);
    // While defaults are pending: the default columns for the bowlers per line and the basis, a team gap
    // of 5 and the default fonts.
    void SetDefaultColumns();
    // The columns' widths added up, in percent.
    int GetTotalColumnWidth() const;
    // Ranks and filters the bowlers, or gathers the teams, and appends the generated rows to the list
    // right after this item. With a context laid out for, the table chooses there how many blocks a line
    // hold its names; without, it keeps the count as set.
    void ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor = nullptr);
    // The rows, as ExpandRows.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A player list's line that opens a page the list runs on to draws the captions above its bowlers; a
    // team list's rows carry their teams' captions anyway.
    bool CarryCaptions(bool opensPage) override;
    // A team list's row taller than a page (the floating substitutes of a large league at a large font)
    // breaks between its member lines: the part carried on heads its bowlers with the teams and captions
    // again, and the team lines follow the last bowlers. A player list's line taller than a page leaves below
    // its heading and captions (its figures on many lines at a large font) breaks between its printed lines,
    // and the part carried on stands under the captions again. A row a page holds moves to it whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // For a row drawn with the teams it is given rather than prepared with a report (a recap sheet's, its
    // match's two teams side by side): chooses on the context it is laid out for how its names keep the
    // forms that tell them apart, as a report's table does in its preparation, its teams staying side by
    // side: its figures condensed, or each name on a line of its own; and, where a team's heading cannot keep
    // its form beside the captions, the headings on a line of their own. Sets m_FigureStretch, m_SecondLine
    // and m_HeadingsOwnLine.
    void ChooseWayForRowTeams(ReportDc& layingOutFor);
    // The team or bowler of block k of this row as it stands now, or null.
    CTeam* RowTeam(int k) const;
    CPlayer* RowPlayer(int k) const;
    // The figures of a team's average line: entering-average figure, current-average figure and the
    // number of members counted. Kind 1 also marks the members it counted.
    struct TeamLine {
        long entering = 0;
        long average = 0;
        int count = 0;
    };
    TeamLine ComputeTeamLine(CTeam& team) const;
    // The line's text for the item's kind of line; averages in tenths print with their point. Without the
    // count, the line leaves out its "(N Players)", which gives way before a figure is cut.
    QString TeamLineText(const TeamLine& line, bool withCount = true) const;

    BYTE m_Embedded = 0;               // the table of a recap sheet; not stored
    BYTE m_Basis = 0;                  // 0 handicap figures, 1 scratch figures
    BYTE m_ColumnsAcross = 1;          // bowlers (or teams) per line, minus one: 0 to 2
    BYTE m_SortOrder = 0;              // PlayerStatsSortOrder
    WORD m_SexMask = kDefaultSexMask;  // PlayerStatus bits of the bowlers listed
    BYTE m_ListByTeam = 0;
    BYTE m_TeamGap = 0;  // below each team block, hundredths of an inch, 0 to 127
    BOOL m_DefaultsPending = FALSE;
    BOOL m_SubsOnly = FALSE;
    BOOL m_TeamAverage = FALSE;  // a team-average line below each team
    BYTE m_TeamAverageKind = 0;  // TeamAverageKind, 0 to 31
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    // A player list's generated line that opens a page its list runs on to, with the captions above it; set by
    // the lay-out, not stored.
    WorkedOut<bool> m_CarriesCaptions;
    // The printed lines of its bowlers a row draws where a page breaks it, a team list's counted over its member
    // lines one after the other (a bowler's name and the lines of figures below it): from the first up to the end
    // (none: the last); set by the lay-out, not stored.
    WorkedOut<RowRange> m_Members;
    // Rows made by report preparation, and the recap sheet's teams; not stored. Teams and bowlers are
    // kept by number and looked up whenever the row is used (RowTeam, RowPlayer).
    int m_RowCount = 0;
    std::array<ReportTeamRef, kMaxRowEntries> m_RowTeams{};
    std::array<WORD, kMaxRowEntries> m_RowPlayers{};  // player numbers, 0 = the block is empty
    std::array<int, kMaxRowEntries> m_RowNumbers{};
    ColumnList<CRepItem_PlayerItem> m_Columns;  // of one block, left to right
    // The figures of every bowler the table lists, gathered with its rows and shared by them, so that
    // every row draws its figure columns alike; none for a table drawn without them (a recap sheet's),
    // which takes its own row's figures. Not stored.
    std::shared_ptr<const FigureShapes> m_Figures;
    // The blocks a line the table's fonts leave room for, at most as many as it is set to: worked out with
    // its rows on the context it is laid out for, and the same for every row, so that a bowler prints one
    // way in the table. 0: as set (a table not laid out, a recap sheet's). Not stored.
    Prepared<BYTE> m_BlocksForFonts{0};
    // Where even one block a line leaves a bowler less than his told-apart form at the table's fonts, the
    // stretch its figures condense to (75 to 100 per cent) while the name column also takes the room the
    // line leaves at its end; worked out with m_BlocksForFonts, the same for every row. 0: figures as they
    // are. Not stored.
    Prepared<BYTE> m_FigureStretch{0};
    // Where not even the narrowest figures leave a bowler his told-apart form, each name (and each team
    // heading) prints on a line of its own with the columns before it, the figures and their captions on
    // the line below; worked out with m_BlocksForFonts. Not stored.
    Prepared<BYTE> m_SecondLine{0};
    // Where the bowlers keep their lines but a team's heading cannot keep the form that tells it apart before
    // the captions, the heading line prints the teams' names on a line of their own, up to each block's
    // edge, and the captions on the line below; worked out with m_SecondLine (which does as much for every
    // line). Not stored.
    Prepared<BYTE> m_HeadingsOwnLine{0};
    // Where a bowler's figures on the line below his name still pass the block's edge, how far the table
    // closes them up (kCloseUp...): the blank columns give up their room, the figures' line starts at the
    // block's left, its second half takes a line of its own, or the figures take as many lines as they need;
    // worked out with m_SecondLine. Not stored.
    Prepared<BYTE> m_CloseUp{0};
    // The columns after the first that begin a further line of figures below a name (closed up to halves or
    // to as many lines as they need), in order. Not stored.
    Prepared<std::vector<BYTE>> m_FigureBreaks;
    // Where the heading line at the header font would leave a page too little room below it for a line of
    // bowlers (a large font, the figures on many lines), the size in twips it is drawn at instead: as large as
    // still leaves that room, never smaller than ten points (CaptionSizeLeavingRoom). Worked out with the rows on
    // the context laid out for, the same for every row. 0: the header font as set. Not stored.
    Prepared<int> m_CaptionSize{0};
    // What the last drawing of the row drew: its heading line smaller than the header font.
    struct DrawnForms {
        bool captionsSmaller = false;
    };
    const DrawnForms& Drawn() const { return *m_Drawn; }
    // The stretch of the heading line's captions as the row's last lay-out worked it out (CaptionStretch);
    // 100 before. Not stored.
    int m_CaptionStretch = kFontStretchNormal;
    // The bowlers' forms of the recap sheet drawing the table, which every name cell goes through; not
    // owned, not stored, not copied.
    OneFormPerBowler* m_NameForms = nullptr;

private:
    WorkedOut<DrawnForms> m_Drawn;
    // The font of the heading line: the header font, at m_CaptionSize (or `size`, twips) where it gives way.
    CFontData CaptionsFont() const { return CaptionsFont(m_CaptionSize); }
    CFontData CaptionsFont(int size) const;
    // The height of the heading line in `captions`: a team list's with its teams' names.
    int CaptionsHeight(const CFontData& captions) const;
    // Works out m_CaptionSize on the context the table is laid out for.
    void ChooseCaptionSize(ReportDc& dc);
    // The cells of one line across the blocks: headings or bowlers, and the team of each block. A team
    // line leaves out the blocks without a team; a player line keeps every block.
    struct Line {
        bool heading = false;
        bool teamsOnly = false;
        std::array<CTeam*, kMaxRowEntries> teams{};
        std::array<CPlayer*, kMaxRowEntries> players{};
        std::array<int, kMaxRowEntries> numbers{};
    };
    Line RowTeamsLine() const;
    Line PlayerListLine() const;
    // A line of the row as it prints: its cells, how far below the row's top, and the places of each
    // block's columns (none for a block a team line leaves out).
    struct LaidOutLine {
        Line line;
        int y = 0;
        // The columns the line prints, [first, end): all of them, or those up to the name and those after
        // it on a second line.
        int first = 0;
        int end = 0;
        std::array<std::vector<CRepItem_StatColumn::Place>, kMaxRowEntries> blocks;
    };
    // The row as it prints, worked out by Draw before it draws anything and then only walked: its lines of
    // headings and bowlers, and a team list's average lines.
    struct RowLayout {
        std::vector<LaidOutLine> lines;
        int teamLineY = 0;
        int teamLineRoom = 0;
        std::array<std::optional<QString>, kMaxRowEntries> teamLines;
    };
    RowLayout LayOut(ReportDc& dc);
    // Of the bowlers' printed lines placed from line `from` of the layout on, keeps the `kept` after the first
    // `skipped`, the first of them where the first placed stands: a part of a row a page broke.
    void KeepPrintedLines(RowLayout& layout, std::size_t from, int skipped, int kept) const;
    // The slots of block k's columns, its figure columns fitted to the table's figures: the same on every
    // line of the row. Closed up the most, a column wider than the block is kept inside it unless
    // `keepInside` is false (to measure where the figures break).
    std::vector<CRepItem_StatColumn::Slot> BlockSlots(ReportDc& dc, int k, const FigureShapes& figures,
                                                      bool keepInside = true);
    // Places the cells of one line, block by block, from the blocks' slots, as one printed line or two;
    // returns the y of its last printed line.
    int PlaceLine(ReportDc& dc, const Line& line, int y,
                  std::array<std::vector<CRepItem_StatColumn::Slot>, kMaxRowEntries>& slots, RowLayout& layout);
    // The step below a line of `font`, whatever follows it, and from the captions to the first line of
    // bowlers below them: the table's own, or more where a face's cell is tall for its size (StepBelowFont,
    // StepClearingCell), as a row may end a page or stand above another table. Fonts measured.
    int LineStep(const CFontData& font) const;
    int HeadingStep(const CFontData& captions) const;
    // The printed lines one line of the table takes: two where its name stands on a line of its own, more
    // where its figures break over further lines.
    int PartsOfLine(bool heading) const;
    // The first column each printed line of a heading or a bowler's line begins with: the first column alone
    // where the line prints as one.
    std::vector<int> LineStarts(bool heading) const;
    // The first name column, or the count of columns where there is none.
    int NameColumn() const;
    // The columns printed line `part` of a heading's or a bowler's line prints, [first, end).
    std::pair<int, int> ColumnsOfLine(int part, bool heading) const;
    // The line's part of a row's slots.
    std::vector<CRepItem_StatColumn::Slot> SlotsOfLine(const std::vector<CRepItem_StatColumn::Slot>& slots, int part,
                                                       bool heading) const;
    // The columns where the figures below a name break on to a further line, closed up `closeUp` far, from the
    // slots of a block whose figures start its second line at the block's left.
    std::vector<BYTE> FigureBreaksFor(ReportDc& dc, BYTE closeUp, const FigureShapes& figures);
    // The team-average line below each team of a team-list row.
    void LayOutTeamLines(ReportDc& dc, const Line& teams, int y, RowLayout& layout) const;
    void DrawLine(ReportDc& dc, const PrintInfo& info, const LaidOutLine& laid);
    void WriteLine(HtmlWriter& html, const Line& line);
    // The right edge of block k's texts: the next block starts with a text of its own.
    int BlockRight(int k) const;
    // Where block k's figures end when they give their room up to the names (m_FigureStretch): a blank of the
    // heading's font short of a block after it, whose team's heading starts at its left edge.
    int FiguresRight(ReportDc& dc, int k) const;

    int BlockCount() const;
    // The width of a block, and of each column in it, in twips on the context drawn on.
    int BlockWidth() const;
    // The bowlers of each block's team, robots left out, in roster order: taken once per drawing of a
    // team-list row, as a row of the floating substitutes can hold every bowler of the league.
    using RowMembers = std::array<std::vector<CPlayer*>, kMaxRowEntries>;
    RowMembers MembersOfRow() const;
    // The most bowlers among the row's teams: the member lines of a team-list row.
    static int MemberLines(const RowMembers& members);
    // The height of a team list's row drawing printed lines [first, end) of its `lines`: the heading line
    // above them, and the team lines and the gap below the last.
    int TeamRowHeight(int first, int end, int lines) const;
    // The height of a player list's line drawing its printed lines [first, end), and the captions above them
    // where it carries them.
    int PlayerLineHeight(int first, int end) const;
    // The bowlers of a player list, ranked and filtered, in list order.
    std::vector<CPlayer*> RankedPlayers() const;
    // A generated copy of this item with no teams or bowlers yet, appended to the list.
    CRepItem_CustomPlayerStats* AppendRow(ObjectList<CRepItem>& items) const;
    void ExpandTeamRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor);
    void ExpandPlayerRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor);
    // Sets a column up for one cell: position, width, flags, font and the line's bowler or team.
    void PrepareColumn(CRepItem_PlayerItem& column, bool heading, const CFontData& font, CTeam* team, CPlayer* player,
                       int number) const;
    // The figures each column shows for the bowlers given, with their teams (a team list) or their list
    // numbers (a player list).
    struct ListedBowler {
        CPlayer* player = nullptr;
        CTeam* team = nullptr;
        int number = 0;
    };
    FigureShapes FiguresOf(const std::vector<ListedBowler>& bowlers) const;
    // The way the table gives its names room (TableGivesWay), so that every name of the listed bowlers keeps
    // the form that tells him from the league's others and every team heading the form that tells its team,
    // measured in the context's fonts: sets m_BlocksForFonts, m_FigureStretch and m_SecondLine, and returns
    // the blocks a line.
    // A table whose blocks must stay side by side gives `fewest` as many as it is set to.
    int BlocksThatHoldNames(ReportDc& dc, const std::vector<ListedBowler>& bowlers, const std::vector<CTeam*>& teams,
                            const FigureShapes& figures, int fewest = 1);
    // Whether every name keeps that room with the blocks a line, the figures' stretch and the second line
    // as the table is set now.
    bool NamesHold(ReportDc& dc, const std::vector<ListedBowler>& bowlers, const std::vector<CTeam*>& teams,
                   const FigureShapes& figures);
    // The one stretch the captions of the heading line are drawn at: as far as the caption that needs the
    // most condensing to keep within its column, so that no caption looks larger than its neighbours.
    // In the blocks' slots, as the row lays them out.
    int CaptionStretch(ReportDc& dc,
                       const std::array<std::vector<CRepItem_StatColumn::Slot>, kMaxRowEntries>& slots) const;
    // Whether the figures of a line keep within the block, as the table is set now.
    bool FiguresKeepInLine(ReportDc& dc, const FigureShapes& figures);
    // The figures' room on a line as m_FigureStretch has it, for a line ending at `rightEdge`.
    std::optional<CRepItem_StatColumn::RoomForNames> RoomForNames(int rightEdge) const;
    // The figures of this row's own bowlers, for a table drawn without its rows' figures.
    FigureShapes RowFigures() const;
    // Puts on the line the bowler of member line m of each block with a team (its m-th bowler), or null.
    static void SetMembersOnLine(Line& line, const RowMembers& members, int m);
};
