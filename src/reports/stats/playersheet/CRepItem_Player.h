#pragma once

#include <QString>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "league/CFontData.h"
#include "platform/CTime.h"
#include "reports/CRepItem.h"
#include "reports/WorkedOut.h"
#include "reports/stats/playersheet/PlayerRoundTable.h"

class CFixture;
class CPlayer;

// One bowler's record sheet, a whole page: name and team, category, averages, games, pins, highs,
// contact details, a row for every round up to the next one with the scores bowled, and a box with
// the scores as a line and their spread over bands of 25 pins. Player > Display and Display by Team
// make one per bowler for the player-details display; it is never stored, placed in a layout or
// written as HTML.
class CRepItem_Player : public CRepItem {
public:
    // One row of the round table: a match the bowler bowled (side 0 or 1), or a round he missed, dated
    // with its due date (side kMissed, the last match of the round).
    struct Row {
        static constexpr int kMissed = -1;
        const CFixture* fixture = nullptr;
        CTime date;
        int side = kMissed;
    };

    CRepItem_Player();

    // A whole page; takes the sheet's fonts from the league's general fonts the first time.
    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The rows of the round table, by date: every match the bowler bowled up to the due date of the next
    // round, and every earlier round he did not bowl in. Changes nothing in the league.
    std::vector<Row> BuildRows() const;
    // The rows of each bowler numbered, as BuildRows gives them, from one walk of the fixtures: a display
    // of every bowler asks for them all at once, as a walk for each sheet would take the bowlers times the
    // matches of the season.
    using RowsByBowler = std::unordered_map<WORD, std::vector<Row>>;
    static RowsByBowler BuildRowsOf(const ShownLeague& shown, const std::vector<WORD>& numbers);
    // The band of a score: 25 pins a band, the top band taking everything from 300 up.
    static int BandOf(int score);

    // Where the round table of a season too long for one page breaks: the index of the first row of each
    // page after the first. Empty when the whole sheet fits its page. The second form takes the bowler's
    // rows built already.
    std::vector<int> PageBreaks(ReportDc& dc);
    std::vector<int> PageBreaks(ReportDc& dc, const std::vector<Row>& rows);

    // Taken from the league at every measure.
    CFontData m_DetailFont;       // the detail lines and round rows; the league's general detail font
    CFontData m_HeaderFont;       // the name line and the table's captions; the general header font, bold
    CPlayer* m_Player = nullptr;  // not owned
    // The rows this page of the sheet draws, from the first up to (not including) the end; -1: to the
    // last. A page after the first (m_FirstRow above 0, or made by the lay-out to carry the table on)
    // repeats the name line and the captions, and carries the running pins on; a first page whose details
    // leave no room for a row (its end 0) leaves the table to the next.
    int m_FirstRow = 0;
    int m_EndRow = -1;
    // The rows the lay-out worked out for this sheet and the pages that carry it on, which drawing only
    // walks; null where no lay-out gave any, and Draw works them out itself.
    std::shared_ptr<const std::vector<Row>> m_Rows;
    // Which page of the bowler's sheet this is, 0 the first, as the lay-out numbers the pages that carry it
    // on; -1: the first page, or a page carrying the table on, as m_FirstRow and m_Generated say. Details
    // too many for the first page at a large font go on over the pages after it, before the table starts.
    int m_SheetPage = -1;
    // The pages the details take whole before the table starts, as PageBreaks found them and the lay-out
    // hands on: a page past them need not place the details to know it carries the table. -1: not known.
    int m_DetailsPages = -1;
    // A row taller than a page goes on over the next: the first line of m_FirstRow this page draws, and the
    // lines of row m_EndRow it draws too (0: none). What PageBreaks found, the line of each break's row at
    // which its page starts, is kept in m_BreakLines for the lay-out to hand on.
    int m_FirstLine = 0;
    int m_EndLine = 0;
    std::vector<int> m_BreakLines;

    // The forms the last drawing of this page took, for what tells them apart from outside; not stored.
    struct DrawnForms {
        PlayerRoundTable::Layout table;   // the round table's layout, the way it took among it
        bool valueBelowLabel = false;     // a detail's or contact line's value on the line below its label
        bool detailsOnLaterPage = false;  // details or contact lines on a page of the sheet after its first
        bool boxOnLaterPage = false;      // the box on a page of the sheet after its first
    };
    const DrawnForms& Drawn() const { return *m_Drawn; }

private:
    struct Sheet;
    struct Heading;
    void TakeFonts(ReportDc& dc);
    void EnsureFonts(ReportDc& dc);
    // A page after the first of the sheet, which carries its table on.
    bool Carried() const;
    // This page's number in the sheet: where the details run on past the first page, the pages they take
    // come first; a page past them carries the table on.
    int SheetPage() const;
    // The header font at the size the heading is drawn at: as set where the page holds the sheet below it.
    CFontData HeadingFont(Sheet& sheet, const std::vector<Row>& rows) const;
    // Where the heading's lines stand in `font`.
    Heading LayOutHeading(Sheet& sheet, const CFontData& font) const;
    void DrawHeading(Sheet& sheet, const Heading& heading) const;
    void DrawDetails(Sheet& sheet) const;
    void DrawContact(Sheet& sheet) const;
    void DrawCaptions(Sheet& sheet) const;
    void DrawRows(Sheet& sheet, const std::vector<Row>& rows) const;
    // The sheet's measures and the details above the round table, drawn unless `dry`.
    // The round table laid out at the sheet's fonts, unless `table` gives it.
    Sheet StartSheet(ReportDc& dc, bool dry, const std::vector<Row>& rows,
                     const PlayerRoundTable::Layout* table = nullptr) const;
    // Where the round table's fields stand at the sheet's fonts; the opponents of `rows` keep their room.
    PlayerRoundTable::Layout LayOutTable(Sheet& sheet, const std::vector<Row>& rows) const;
    // The round table laid out with its captions at `size` (twips of character height).
    PlayerRoundTable::Layout TableAt(Sheet& sheet, const std::vector<Row>& rows, int size) const;
    // A row none of whose games has a score takes no line.
    void DrawRow(Sheet& sheet, const Row& row, int step, int& runningPins) const;
    void DrawGraph(Sheet& sheet, int rows) const;

    WorkedOut<DrawnForms> m_Drawn;
};
