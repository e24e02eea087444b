#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

// The round analysis: a title, an optional block of league totals and up to ten rows the user defines,
// each counting or averaging the game or series scores of one kind of bowler over a range of rounds.
class CRepItem_Analysis1 : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_Analysis1";
    static constexpr std::size_t kRowCount = 10;
    // The gap below the totals of items from files older than the stored gap.
    static constexpr WORD kOldSpaceAfter = 5;
    using RowBytes = std::array<BYTE, kRowCount>;
    using RowWords = std::array<WORD, kRowCount>;
    struct Rounds {
        WORD first = 0;
        WORD last = 0;
    };

    CRepItem_Analysis1();

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Round Analysis"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    // The title, the totals block with the gap below it when it prints, and a line for each enabled row
    // (more where a caption takes further lines). Measured and drawn as one column whatever m_Columns holds.
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    // The analysis slots of the item's own league (m_Shown), when it has one.
    void ApplyDefaultFonts() override;
    // Taller than a page (a large font), the lines break between them where they would pass the bottom
    // limit, and the rest goes on at the next page's top without the title.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }

    // Kind, page, spare byte, the league, every setting, the ten rows and both fonts.
    void CopyFrom(const CRepItem_Analysis1& other);
    // Takes `shown` as the item's league and counts the rounds its range boxes and the current round
    // give; a round left 0 is the first or the current one.
    void Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) override;
    // "Handicap League Statistics for Round 3 thru round 7"; a single round has no "thru round".
    QString TitleText() const;

    // The rounds the item counts and names: those the last report preparation worked out from the range
    // boxes and the current round, else the range as stored.
    Rounds CoveredRounds() const { return m_Covered->value_or(Rounds{m_FromRound, m_ToRound}); }
    // Report preparation works the range out afresh each time; the stored range keeps what the user
    // entered, so showing a layout changes nothing the league stores.
    void SetCoveredRounds(Rounds rounds) { *m_Covered = rounds; }
    // Whether the last drawing put a figure on a line of its own below its caption, a word of which left it no
    // room; for what tells the analysis's forms apart from outside, never for drawing. Not stored.
    bool DrewFigureAlone() const { return *m_FigureAlone; }

    BYTE m_AllRoundsToCurrent = 0;
    BYTE m_CurrentRoundOnly = 1;
    BYTE m_IncludeGeneralStats = 1;
    BYTE m_LeagueBasis = 0;  // ScoreBasis named in the title
    WORD m_SpaceAfter = 0;   // below the totals, hundredths of an inch
    WORD m_FromRound = 0;
    WORD m_ToRound = 0;
    WORD m_Columns = 0;  // AnalysisColumns: 0 one column, 1 two, 2 three
    RowWords m_RowLow{};
    RowWords m_RowHigh{};
    RowBytes m_RowEnabled{};
    RowBytes m_RowCategory{};  // 0 every bowler, 1 to 3 average category A to C
    RowBytes m_RowBasis{};     // ScoreBasis
    RowBytes m_RowMeasure{};   // AnalysisMeasure: 0 percent, 1 total, 2 average
    RowBytes m_RowSex{};       // SexFilter
    RowBytes m_RowGame{};      // AnalysisGame: 0 every game, 1 series, 2 to 5 game 1 to 4
    CFontData m_HeaderFont;
    CFontData m_DetailFont;

private:
    // The totals and the rows as a measure lays them out at the detail font (defined in the source).
    struct Lines;
    // Each line's caption and figure: the figures where they were set, moved right as far as a caption
    // needs (no further than the margin); the captions condensed alike a step at a time where they still do
    // not fit before their figures, and broken between their words onto further lines where not even the
    // narrowest fit; where a word of one still leaves its figure no room, the captions from the left margin.
    Lines LayOut(ReportDc& dc) const;
    // The lines fitted before their figures from where their captions stand, in the detail font the context
    // has selected.
    static Lines FitLines(ReportDc& dc, Lines laid);
    // The height of the part drawing lines [first, end): the title above the first, the gap below the totals
    // where it falls inside the part.
    int PartHeight(const Lines& laid, int first, int end) const;

    WorkedOut<std::optional<Rounds>> m_Covered;
    KeptLayout<Lines> m_Lines;
    // The lines this part draws, where a page break carried the rest on.
    WorkedOut<RowRange> m_Part;
    WorkedOut<bool> m_FigureAlone;
};
