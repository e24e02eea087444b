#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/CFontData.h"
#include "platform/CTime.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"

class CFixture;

// The matches of one round under a heading with the round, its date and venue. In a layout it shows a
// round after the current one; the fixture list by round makes one per round.
class CRepItem_FixWeek : public CRepItem {
public:
    static constexpr const char* kClassName = "CRepItem_FixWeek";
    static constexpr BYTE kStoredMarker = 1;

    CRepItem_FixWeek();

    const char* GetClassName() const override { return kClassName; }
    // The record has no kind byte: it starts with the marker byte.
    void Serialize(Archive& ar) override;
    QString GetName() const override { return QStringLiteral("Fixtures for next round"); }
    // Opens the item's edit dialog (defined beside the dialog, in the designer).
    void Edit() override;
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;
    // Shows the next round of fixtures the lay-out has, all its matches until a page breaks the list; a part
    // that carries the list on keeps the round of the list.
    void TakeLayoutRound(LayoutRounds& rounds) override;
    // Breaks the list between two lines of matches, where the next would pass the room: the part carried on
    // repeats the round's heading above its matches. A match a team a line that no page holds whole below the
    // heading breaks between its own lines.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    // A round's list that a page holds moves to the next page whole, as it always has.
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Draws the round's matches whole again: a display that lays its lists out afresh (the fixture list)
    // calls it before it places them, as a report's lay-out does through TakeLayoutRound.
    void ShowWholeRound() { *m_Lines = RowRange{}; }
    // The height of the lines this item draws under the layout its last measure kept, without working the
    // layout out again; none while no measure has kept one. For the display that breaks the list just after
    // measuring it.
    std::optional<int> KeptHeight() const;
    // Whether the last drawing set a line's two lanes further apart than their fixed gap, a word space apart
    // at a large size; for what tells the list's forms apart from outside, never for drawing. Not stored.
    bool DrewLanesSetApart() const { return *m_LanesSetApart; }
    // Whether the last drawing put each match on lines of its own, a team a line, where not even one match a
    // line left every name the form that tells its team apart; for the same, never for drawing. Not stored.
    bool DrewATeamALine() const { return *m_TeamALine; }
    // Whether the last drawing put each match's lanes (or its "v") on a line of their own and each team's name on
    // a whole line below them, where beside its lane a name could not keep the form that tells its team apart;
    // for the same, never for drawing. Not stored.
    bool DrewLanesAbove() const { return *m_LanesAbove; }
    // How the last drawing dated each match of a split session a team a line, on the lines above it: not at all;
    // whole on one line; the day and its time a line each; each broken between its words, where not even those fit
    // the line. For the same, never for drawing. Not stored.
    enum class DateWay : BYTE { None, OneLine, TimeBelow, ByWords };
    DateWay DrewMatchDates() const { return *m_DateWay; }
    // How the last drawing set out the round's heading: on one line (cut at its end where no other form leaves a
    // page room for it); the round a line and its date and time on the next; the round, the date and the time a
    // line each; each broken between its words. For the same, never for drawing. Not stored.
    enum class HeadingWay : BYTE { OneLine, DateBelow, ALineEach, ByWords };
    HeadingWay DrewHeadingWay() const { return *m_HeadingWay; }
    // Whether the last drawing was of a list's first part under a heading in a form that leaves no page room for a
    // row under it, the parts carried on under a heading that does; for the same. Not stored.
    bool DrewHeadingAlone() const { return *m_HeadingAlone; }
    // Whether the last drawing carried a match on from the middle of its lines; for the same. Not stored.
    bool DrewMatchCarriedOn() const { return *m_MatchCarriedOn; }

    // Kind, page, spare byte, round, both fonts and both omit flags.
    void CopyFrom(const CRepItem_FixWeek& other);

    BYTE m_Round = 1;                     // 0 shows nothing; set by whoever lays the item out
    BYTE m_StoredMarker = kStoredMarker;  // always written as 1; read back, used by nothing
    BOOL m_OmitLanes = FALSE;             // not stored
    BOOL m_OmitTime = FALSE;              // not stored
    CFontData m_HeaderFont;
    CFontData m_DetailFont;

private:
    // How wide each team name of a match may be drawn.
    struct NameRooms {
        int first = 0;
        int second = 0;
    };
    // One match of the round as the layout placed it.
    struct PlacedMatch {
        const CFixture* fixture = nullptr;
        QString laneA;  // the lanes; empty where the list leaves them out
        QString laneB;
        QString date;                    // the match's own date, where split sessions print one a match beside it
        std::vector<QString> dateLines;  // a team a line: the match's own date over the lines above it
        int centre = 0;                  // where its lanes (or "v") stand, the first team's name ending nameGap before
        int line = 0;                    // its line below the heading
        NameRooms rooms;                 // how wide each team's name may be drawn
        FittedText nameA;
        FittedText nameB;
    };
    // The round's list as a measure works it out, for the drawing to walk.
    struct RoundLayout {
        BYTE round = 0;  // 0: none worked out
        int across = 1;  // matches to a line
        QString heading;
        // The heading as the list's first part draws it, a line each, in the first form that leaves a page room for
        // it and the first row; where none does, for it alone. The parts a page break carries on repeat it in the
        // first form that leaves room for a row, at the least one line cut at its end, so that their rows go on.
        std::vector<QString> headingLines;
        HeadingWay headingWay = HeadingWay::OneLine;
        std::vector<QString> carriedHeadingLines;
        HeadingWay carriedHeadingWay = HeadingWay::OneLine;
        int headingRoom = 0;
        std::optional<FittedText> venue;
        bool venueBelow = false;  // the venue on a line of its own under the heading
        int nameGap = 0;          // from the lanes to the names
        int laneGap = 0;          // from the middle to each lane
        bool teamALine = false;   // each match on lines of its own, a team a line
        // A team a line: the lines above each match its date takes (none where the round is dated in its heading
        // alone), and how it was broken over them.
        int dateLines = 0;
        DateWay dateWay = DateWay::None;
        // A team a line, each name with the whole line: the lanes on a line of their own above the two, or the "v"
        // on a line between them where the lanes are left out.
        bool lanesAbove = false;
        int laneEnd = 0;  // a team a line: where the lanes (or the "v") end, the names nameGap after
        std::vector<PlacedMatch> matches;
        // The lines of the detail font one match (one row of the list) takes.
        int MatchLines() const { return teamALine ? dateLines + (lanesAbove ? 3 : 2) : 1; }
    };

    // The round's heading: its number, the first match's date and, for a position round, which one.
    QString HeadingText(const CFixture& first) const;
    // The same in its parts: the round, the day, the time unless the list leaves it out, and which position round.
    std::vector<QString> HeadingParts(const CFixture& first) const;
    void LayOutHeadingLines(ReportDc& dc, const CFixture& first, RoundLayout& layout) const;
    // The heading in its first form that leaves a page (`page` below its heading) room for it and `rows` lines of the
    // list under it, in the heading's font, which the context has selected.
    std::pair<HeadingWay, std::vector<QString>> HeadingForm(ReportDc& dc, const std::vector<QString>& parts,
                                                            const RoundLayout& layout, int page, int rows) const;
    // The heading this part draws: the first part's, or the one the parts carried on repeat.
    const std::vector<QString>& HeadingLinesOf(const RoundLayout& layout) const;
    RoundLayout LayOut(ReportDc& dc);
    std::vector<PlacedMatch> ListedMatches(ShownLeague& shown) const;
    void LayOutHeading(ReportDc& dc, const CFixture& first, RoundLayout& layout) const;
    void LayOutOneColumn(ReportDc& dc, std::vector<PlacedMatch>& matches, bool datePerMatch, RoundLayout& layout) const;
    void LayOutTeamALine(ReportDc& dc, std::vector<PlacedMatch>& matches, bool datePerMatch, bool lanesAbove,
                         RoundLayout& layout) const;
    void LayOutMatchDates(ReportDc& dc, std::vector<PlacedMatch>& matches, RoundLayout& layout) const;
    // A match a team a line, its first line at `y`: those of its lines the part draws, counted from its first.
    void DrawTeamALine(ReportDc& dc, const RoundLayout& layout, const PlacedMatch& match, int y, int line,
                       const RowRange& drawn) const;
    int WidestMiddle(ReportDc& dc, const std::vector<PlacedMatch>& matches, int laneGap) const;
    void LayOutMatches(ReportDc& dc, std::vector<PlacedMatch>& matches, int columns, bool datePerMatch,
                       RoundLayout& layout) const;
    void ShareNameRooms(ReportDc& dc, std::vector<PlacedMatch>& matches, int columns, int columnGap,
                        const RoundLayout& layout) const;

    // The lines this item draws where a page breaks the list: from the first up to the end (none: the last). A
    // line of matches counts one; a match a team a line as many as it takes, so that one taller than a page breaks
    // between them.
    WorkedOut<RowRange> m_Lines;
    // The lines of the round's list as the measure counts them.
    int LineCount(const RoundLayout& layout) const;
    // The height of the lines [first, end) under the round's heading as this part draws it; under a heading of
    // `headingLines` lines.
    int PartHeight(const RoundLayout& layout, int first, int end) const;
    int ListHeight(const RoundLayout& layout, int headingLines, int first, int end) const;

    // The list the last measure worked out, for the drawing after it.
    KeptLayout<RoundLayout> m_Layout;
    WorkedOut<bool> m_LanesSetApart;
    WorkedOut<bool> m_TeamALine;
    WorkedOut<bool> m_LanesAbove;
    WorkedOut<DateWay> m_DateWay;
    WorkedOut<HeadingWay> m_HeadingWay;
    WorkedOut<bool> m_HeadingAlone;
    WorkedOut<bool> m_MatchCarriedOn;
};

// A free date of the league's calendar between the rounds of a fixture list: "Free Date", the date and
// the reason. Made by the fixture-list commands only, never stored.
class CRepItem_FreeWeek : public CRepItem {
public:
    CRepItem_FreeWeek();

    QString GetName() const override { return QStringLiteral("Next Round's Fixtures"); }
    int GetHeight(ReportDc& dc) override;
    void WriteHTML(HtmlWriter& html) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    QString Text() const;

    CTime m_Date;
    QString m_Reason;
    BOOL m_OmitLanes = FALSE;  // set by the commands from their dialog; not used here
    BOOL m_OmitTime = FALSE;
    CFontData m_HeaderFont;
    CFontData m_DetailFont;  // kept with the defaults; the line uses the header font
};
