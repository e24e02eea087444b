#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ReportFont.h"
#include "reports/CRepItem.h"
#include "reports/Prepared.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

class CFontData;
class CPlayer;
class CTeam;

// The older player statistics item of layouts from earlier versions: bowlers ranked by average in three
// (or two) columns, or team by team. Report preparation follows it with generated copies, one per
// printed row, that carry the row's player or team numbers.
class CRepItem_PlayerStats : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_PlayerStats";
    static constexpr int kMaxRowEntries = 3;

    CRepItem_PlayerStats();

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
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // A ranked list's row that opens a page the list runs on to draws the captions above its bowlers; a team
    // row carries its teams' captions anyway.
    bool CarryCaptions(bool opensPage) override;
    // A team row taller than a page (the floating substitutes of a big league) keeps the member lines that
    // stand above the page's foot and carries the rest on in a part of its own, under its teams' names and
    // captions again; a row that fits a page moves to the next whole. A bowler whose own lines no page holds
    // below the captions (a typed size past the largest) breaks between them in the same way, the part carried
    // on naming him again above the rest of his figures where the page leaves that line room; and so does a
    // ranked row, under the captions again.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    // A team row or a ranked row (or the part of one a page carried on) that no page holds whole starts on the
    // page it comes to, where that holds some of its lines: the next page would break it all the same.
    bool BreaksOnlyTallerThanAPage() const override;
    // Whether this is a part of a team row that a page broke, carrying its member lines on; and whether it
    // carries them on from the middle of a bowler's lines.
    bool CarriesRowOn() const { return m_Members->first > 0; }
    bool CarriesBowlerOn() const { return m_Members->first % LinesARow() != 0; }
    // Whether the lay-out last had this row carry the captions on to the page it opens.
    bool CarriesCaptions() const { return *m_CarriesCaptions; }

    // The line below the first of a bowler's figure lines each figure stands on (0 beside or just below the
    // name): handicap, average, pins, games.
    using FigureLineOf = std::array<int, 4>;
    // Where the cells of one column (or team slot) stand; the name is left-aligned, the rest end there.
    struct ColumnX {
        int name;
        int handicap;
        int average;
        int pinsCaption;
        int pins;
        int games;
    };
    // How the table gives its names room at the font it is laid out in, chosen at preparation and carried
    // by its rows; not stored: so many across (0: as set), the figures' stretch (0: where the table set them
    // out, moved only as far as their widths need), whether each name stands on a line of its own above
    // its figures, and on how many lines below it the figures stand (more than one only where the line
    // cannot hold them all, the first line the larger share).
    struct Way {
        int across = 0;
        int figureStretch = 0;
        bool secondLine = false;
        int figureLines = 1;
    };

    BYTE m_Basis = 0;      // ScoreBasis: 0 scratch, 1 handicap figures
    BYTE m_SexFilter = 0;  // ranked list: 0 male, 1 female, 2 junior, any other value everyone
    BOOL m_ByTeam = FALSE;
    BOOL m_TwoColumns = FALSE;
    // A generated row's entries: player numbers, or team numbers by team; not stored.
    int m_RowCount = 0;
    std::array<WORD, kMaxRowEntries> m_RowIds{};
    Prepared<Way> m_Way;
    // Where the captions at the table's font would leave a page too little room below them for a bowler's lines
    // (a large font, the figures on lines of their own), the size in twips they are drawn at instead, by team
    // with the teams' names above them: as large as still leaves that room, never smaller than ten points.
    // 0: the table's font. Worked out with the way, the same for every row; not stored.
    Prepared<int> m_CaptionSize{0};
    // The room a page leaves below its heading (negative) on the context laid out for; 0 where nothing was
    // laid out. Not stored.
    Prepared<int> m_PageRoom{0};

private:
    // A ranked list's generated row that opens a page, with the captions above it; set by the lay-out.
    WorkedOut<bool> m_CarriesCaptions;
    // The lines of its teams' members a team row draws (of its bowlers, a ranked row), where a page broke it,
    // counted line by line over the members (a member's lines are LinesARow() of them); set by the lay-out.
    WorkedOut<RowRange> m_Members;
    // The most members a team of the row lists, and the height of its part drawing member lines [first, end):
    // the teams' names and captions, a bowler's name again where the part starts inside his lines, the lines,
    // and the empty line after the row's last part.
    int LongestRoster() const;
    int TeamRowHeight(int first, int end, int longest) const;
    // The same without the empty line: the teams' names and captions (a ranked row's captions where it carries
    // them), and the member lines; and the height of those lines on a page they open, under the captions.
    int MemberLinesHeight(int first, int end) const;
    int OpeningHeight(int first, int end) const;
    // Whether a part starting at member line `first`, inside a bowler's lines, names him again above them: where
    // a page holds the captions, his name and a line of his figures, so that every page carries some on.
    bool RepeatsName(int first) const;

    // The widest text of each figure column over the table's bowlers: handicap (with its mark), average,
    // pins and games.
    using WidestFigures = std::array<QString, 4>;
    // Each bowler comes with his name as the table prints it (a captain starred, by team).
    using Listed = std::vector<std::pair<CPlayer*, QString>>;

    int SetColumns() const { return m_TwoColumns ? 2 : kMaxRowEntries; }
    int Columns() const { return m_Way->across != 0 ? m_Way->across : SetColumns(); }
    // Where the cells of each column stand in the way the table takes, in the context's selected font
    // (the table's own), which it keeps; `fits` says whether every figure stands clear inside its column.
    std::vector<ColumnX> PlaceColumns(ReportDc& dc, bool* fits = nullptr) const;
    // The right edge of a column's room: the next column's name, or the margin.
    int ColumnRight(const std::vector<ColumnX>& columns, std::size_t k) const;
    // The line step of the table at its font.
    int LineStep() const;
    // The font the captions (by team, the teams' names with them) are drawn in at `size` twips (m_CaptionSize):
    // the table's, or at that size where one is set; the step from one of their lines to the next; and the
    // height they take above a row, as many lines as a bowler takes.
    CFontData CaptionFont(int size) const;
    int CaptionStep(int size) const;
    int CaptionsHeight(int size) const;
    // Sets m_CaptionSize for the way the table takes, on the context laid out for.
    void ChooseCaptionSize(ReportDc& dc);
    // The lines a bowler (or a team's name with its captions) takes in the way the table takes.
    int LinesARow() const;
    // The line each figure stands on in the way the table takes, its figures shared out over the lines it
    // gives them in order, the first line the larger share.
    FigureLineOf FigureLines() const;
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
    // The widest texts over the bowlers, in the context's selected font.
    WidestFigures WidestOf(ReportDc& dc, const Listed& bowlers) const;
    // Chooses the way the table takes for the bowlers (and teams) it lists.
    void ChooseWay(ReportDc& dc, const Listed& bowlers, const std::vector<CTeam*>& teams);
    bool NamesHold(ReportDc& dc, const Listed& bowlers, const std::vector<CTeam*>& teams) const;
    // The handicap text drawn beside a bowler's name: a ranked list puts the entering mark before it.
    QString HandicapText(const Cells& cells) const;
    // What every row of a draw is drawn by, worked out once for both forms of the table.
    struct RowPen {
        std::vector<ColumnX> columns;
        bool handicapColumn = false;
        int line = 0;
        int figureLine = 0;  // below the name, on a second line, or beside it
        FigureLineOf figureLines{};
        ReportFont full;  // the table's font before its figures are condensed
    };
    RowPen StartRows(ReportDc& dc) const;
    // Selects the captions' font where it is not the table's.
    void SelectCaptionFont(ReportDc& dc) const;
    // A team's name (where it has one) and the captions of its column, at the row's top.
    void DrawTeamCaptions(ReportDc& dc, const RowPen& pen, std::size_t column, CTeam* team);
    // The lines of a bowler a part of a row draws: [from, end) of his own, and his name on the line above `from`
    // where the part carries him on from the middle of his lines.
    struct BowlerLines {
        int from = 0;
        int end = std::numeric_limits<int>::max();
        bool nameAbove = false;
    };
    // A bowler's name in the column's room and his figures, `y` the top of his first line.
    void DrawBowlerRow(ReportDc& dc, const RowPen& pen, std::size_t column, int y, CPlayer& player, const QString& name,
                       const BowlerLines& lines);
    void DrawRanked(ReportDc& dc);
    void DrawByTeam(ReportDc& dc);
    void WriteRanked(HtmlWriter& html);
    void WriteByTeam(HtmlWriter& html);
    // A bowler's cells in a row of the HTML table, or empty cells where there is nobody.
    void WritePlayerCells(HtmlWriter& html, CPlayer* player);

    // The widest figures of the table, shared by its rows; none before a preparation that measured them.
    std::shared_ptr<const WidestFigures> m_Widest;
};
