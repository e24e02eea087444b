#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "league/CFontData.h"
#include "platform/ObjectList.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"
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

    CRepItem_CustomStandings();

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
    // position order: not for BYE teams, nor for positions no team holds. With a context laid out for, the
    // table chooses there how its names give way; without, its figures stay as they are.
    void ExpandRows(ObjectList<CRepItem>& items, ReportDc* layingOutFor = nullptr);
    // The rows, as ExpandRows.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A row that opens a page the table runs on to draws the column headings above its line.
    bool CarryCaptions(bool opensPage) override;
    // Whether the lay-out last had this row carry the column headings on to the page it opens.
    bool CarriesCaptions() const { return *m_CarriesCaptions; }
    // A row taller than the room a page leaves below the headings (its figures on many lines at a large size)
    // breaks between its lines at a page's foot: the part carried on draws its lines under the headings again.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    // Rows a page holds under the headings move to the next page whole; only rows taller than that break.
    bool BreaksOnlyTallerThanAPage() const override { return !m_RowsBreak; }
    // The fonts the column headings and the title are drawn in: the header font, at the sizes the preparation
    // chose.
    CFontData CaptionFont() const;
    CFontData TitleFont() const;
    // The title line: which standings, after which round, on which date.
    QString TitleText() const;
    // The title as it prints on the context: one line where it fits the width, condensed if need be; else
    // broken at its blanks into lines that each fit, so that no round or date of it is cut.
    QStringList TitleLines(ReportDc& dc) const;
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
    // How the table gives its teams' names room at its fonts (TableGivesWay), worked out with its rows on the
    // context it is laid out for and the same for every row: the stretch its figures condense to (0: as they
    // are, the names giving up room), and whether each name prints on a line of its own with the columns
    // before it, the figures and their captions on the line below. Not stored.
    Prepared<BYTE> m_FigureStretch{0};
    Prepared<BYTE> m_SecondLine{0};
    // m_SecondLine where not even a line of its own beside the position holds a name's told-apart form: the
    // name takes its line from the margin, the columns before it on a line of their own above it.
    static constexpr BYTE kNameFromMargin = 2;
    // Where even the names on lines of their own leave the figures' line past the right edge (a typewriter
    // face at 24 pt), how far the line closes up: 0 as set out; 1 its blank columns give up their room; 2 the
    // figures' line starts at the left margin too, under the position; 3 the second half of the figures takes
    // a line of its own below the first, from the left margin; 4 the figures on as many lines as they need,
    // every line from the left margin (a large size). Not stored.
    Prepared<BYTE> m_CloseUp{0};
    // Where the figures on as many lines as they need break: the first column of each line after the first
    // line of figures. Not stored.
    Prepared<std::vector<BYTE>> m_FigureBreaks;
    // Where the cells of a line stand with the table's figures fitted, shared by the rows of a preparation
    // with its figures: worked out by the first row drawn on a context and taken by the others. Not stored.
    struct FittedLine;
    std::shared_ptr<FittedLine> m_FittedLine;
    // The size (twips) the column headings are drawn at where the header font's would leave a page no room
    // below them for a row (RoomBelowCaptions); 0 where they keep the header font's. Not stored.
    Prepared<int> m_CaptionSize{0};
    // The size (twips) the title is drawn at where the header font's would leave its first page no room below
    // it for the headings at their least and a line of a row; 0 where it keeps the header font's. Not stored.
    Prepared<int> m_TitleSize{0};
    // Whether a row with the headings above it is taller than the room a page leaves below its heading, so
    // that rows break between their lines. Not stored.
    Prepared<BOOL> m_RowsBreak{FALSE};
    // The printed lines (the name's first) a generated row draws where a page breaks it; set by the lay-out,
    // not stored.
    WorkedOut<RowRange> m_Lines;

private:
    // Gives a column the row it draws or writes (a team's row, or the headings): the fonts, flags,
    // position, team and position colour.
    void PrepareColumn(CRepItem_CustomItem& column, CTeam* team, bool row) const;
    // Sets m_FigureStretch and m_SecondLine so that every team's name keeps the form that tells it from the
    // league's other teams and the figures keep within the line, measured on the context laid out for.
    void ChooseWay(ReportDc& dc, const std::vector<CTeam*>& teams, const FigureShapes& figures);
    // A team's name in a name column, with the first text after it on the line that ends its room: what
    // every way tried measures, gathered once for them all.
    struct NameToHold {
        CTeam* team = nullptr;
        int column = 0;
        QString text;
        int next = 0;  // the column of the first text after the name; the count of columns when none
        QString nextText;
    };
    std::vector<NameToHold> NamesToHold(const std::vector<CTeam*>& teams);
    // Whether every name keeps its told-apart form the way the table is set to. The name that gives way
    // moves to the front, to be tried first in the next way.
    bool NamesHold(ReportDc& dc, std::vector<NameToHold>& names, const FigureShapes& figures);
    // The slots of a line from the left margin, its figure columns fitted as the table gives way.
    std::vector<CRepItem_StatColumn::Slot> LineSlots(ReportDc& dc, const FigureShapes& figures);
    // LineSlots with the table's figures, as m_FittedLine has them for the context where it can.
    std::vector<CRepItem_StatColumn::Slot> SharedLineSlots(ReportDc& dc);
    static bool KeepsInLine(const std::vector<CRepItem_StatColumn::Slot>& slots);
    // The first column a second line prints (the one after the first name); the count of columns on one line.
    int SecondLineFrom() const;
    // The first column of each printed line: the name's line, then each line of figures below it.
    std::vector<int> LineStarts() const;
    // The printed line (0 the name's) a column stands on, of the lines starting at `starts`.
    static int LineOf(const std::vector<int>& starts, int column);
    // The printed lines of figures below a name on a line of its own: 0 with none, 1, or more where split.
    int LinesBelowName() const;
    // Where the figures break onto as many lines as they need, each from the left margin.
    std::vector<BYTE> FigureBreaksFor(ReportDc& dc, const FigureShapes& figures);
    // The room a row's slots leave a text that starts at each cell, a line at a time.
    void SetSlotEnds(ReportDc& dc, std::vector<CRepItem_StatColumn::Slot>& slots) const;
    // Adds the figures each column shows for the team at a standings position.
    void AddFigures(FigureShapes& figures, CTeam* team, int position) const;
    // Where each column's cell of the line stands, worked out by Draw before it draws anything and then only
    // walked.
    std::vector<CRepItem_StatColumn::Place> LayOut(ReportDc& dc, CTeam* team, bool row);
    // The height of the column headings' line (two where a name takes a line of its own), in their font or in
    // the font given.
    int CaptionsHeight() const;
    int CaptionsHeight(const CFontData& font) const;
    // The lines a row prints: the name's and those of the figures below it.
    int PrintedLines() const;
    // The step from one of a row's lines to the next, clear of the cell of a face tall for its size.
    int RowStep() const;
    // The title's lines in a font.
    QStringList TitleLines(ReportDc& dc, const CFontData& font) const;
    // The height of a row drawing its printed lines [first, end), the headings above them where it carries them.
    int PartHeight(int first, int end) const;
    // Sets m_CaptionSize and m_RowsBreak for the rows' heights on the context laid out for.
    void ChooseCaptionSize(ReportDc& dc);
    // Draws the headings' line (`row` false) or a team's (its figures on the line below where the table
    // gives its names a line of their own) from y.
    void DrawColumns(ReportDc& dc, const PrintInfo& info, int y, CTeam* team, bool row);
    KeptLayout<QStringList> m_TitleLines;  // the layout item's, worked out when measured; not stored
    WorkedOut<bool> m_CarriesCaptions;     // a row's, set by the lay-out
};
