#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"
#include "reports/lists/resultsummary/ResultSummaryLayout.h"

// The matches of one round in one table: teams, game totals, points and, in its second form, the
// match's high series. The layout pass gives it its round to show.
class CRepItem_ResultSummary : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_ResultSummary";

    CRepItem_ResultSummary();

    const char* GetClassName() const override { return kClassName; }
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Result Summary "); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;
    // Shows the next round of results the lay-out has for its sort (scratch or handicap), all its matches
    // until a page breaks the table; a part that carries the table on keeps the round of the table.
    void TakeLayoutRound(LayoutRounds& rounds) override;
    // Breaks the table between two matches, where the next would pass the room: the part carried on repeats
    // the column headings, and the averages follow the last match (alone on the next page, where a page the table
    // runs on to holds the rest of the last match but not them). A match taller than a page breaks between its
    // lines.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;

    // Whether this is a part a page break carried the table on in, from a line after the first match's first.
    bool CarriesTableOn() const { return m_Matches->first > 0; }

    // The forms the last drawing of this part took, for what tells them apart from outside; not stored.
    struct DrawnForms {
        bool highALine = false;          // the match high on a line of its own, its heading on a second line
        bool averageCondensed = false;   // an average drawn condensed to keep within its line
        bool averageCut = false;         // an average cut with "…" before its figure
        bool figuresSplit = false;       // a side's total and points on a line, its games across the next
        bool matchCarriedOn = false;     // a part carried on from inside a match taller than a page
        bool gamesOverLines = false;     // a side's games over more lines than one, below its total
        bool averagesCarriedOn = false;  // a part carried on with the averages alone, below the headings
    };
    const DrawnForms& Drawn() const { return *m_Drawn; }

    // Whether the summary shows handicap figures: asked for, or all a league without scratch has, or
    // implied by counting the pyramid handicap points. The stored choice stays as the user made it.
    bool ShowsHandicap() const;

    // The title above the summary of the round, then its shorter forms: its time left out, then its date. A
    // round without any fixture has only the first, without a date.
    static std::vector<QString> RoundTitleForms(const ShownLeague& shown, BYTE round, bool handicap, bool matchHigh);

    // Kind, page, spare byte, round, the five point and layout flags and the four fonts; not the two
    // spare flags.
    void CopyFrom(const CRepItem_ResultSummary& other);

    // The round the item shows, 0 nothing: the one the last layout pass gave it, else the round its
    // record carries.
    BYTE ShownRound() const { return m_LaidOutRound->value_or(m_Round); }
    // The layout pass gives each summary its round by where it stands; the record's round stays as read,
    // so showing a layout changes nothing the league stores.
    void SetShownRound(BYTE round) { *m_LaidOutRound = round; }

    BYTE m_Round = 0;               // the round the record carries
    BOOL m_HandicapPoints = FALSE;  // handicap figures and points ("Hcp"); else scratch ("Scr")
    BOOL m_ScratchPoints = FALSE;
    BOOL m_PyramidHandicapPoints = FALSE;
    BOOL m_PyramidScratchPoints = FALSE;
    BOOL m_Option5 = FALSE;  // kept in the file, no other use
    BOOL m_Option6 = FALSE;
    BOOL m_WithMatchHigh = FALSE;  // points and match high series instead of games
    CFontData m_HeaderFont;
    CFontData m_DetailFont;
    CFontData m_WinFont;
    CFontData m_LoseFont;

private:
    WorkedOut<std::optional<BYTE>> m_LaidOutRound;
    // The lines this item draws where a page breaks the table, by the layout's index of the lines of its matches.
    WorkedOut<RowRange> m_Matches;
    // The layout the last measure worked out, which drawing walks.
    KeptLayout<SummaryLayout> m_Layout;
    WorkedOut<DrawnForms> m_Drawn;

    // The matches of the round without a BYE team, each with what both layouts show of it.
    std::vector<SummaryRow> Rows() const;
    // The title of the round shown, then its shorter forms.
    std::vector<QString> TitleForms(bool matchHigh) const;
    QString AveragesText(bool league, bool html, bool matchHigh) const;
    // What the layout lays out: the fonts, texts and rows of the round shown.
    SummaryContent Content() const;
    void WriteHtmlBasic(HtmlWriter& html);
    void WriteHtmlWithMatchHigh(HtmlWriter& html);
};
