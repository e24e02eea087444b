#pragma once

#include <QString>
#include <optional>

#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/KeptLayout.h"
#include "reports/WorkedOut.h"

class CFixture;

// One line of a team's fixture list, or of the list of outstanding matches: round and date, the two
// teams with their lanes, and the venue. Made by the fixture-list commands, never stored; it writes no
// HTML.
class CRepItem_FixTeam : public CRepItem {
public:
    static constexpr WORD kNoParticularTeam = 999;

    CRepItem_FixTeam();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;
    void ApplyDefaultFonts() override;

    CFixture* m_pFixture = nullptr;  // not owned
    WORD m_TeamNumber = 0;           // whose list the line is in; kNoParticularTeam for none
    CFontData m_DetailFont;          // the date, the listed team and the venue
    CFontData m_HeaderFont;          // the opponent and the position-round text
    BOOL m_OmitLanes = FALSE;
    BOOL m_OmitTime = FALSE;
    int m_ByeMatchesBefore = 0;

    // Whether the last drawing put the match a team a line, where beside its round and date or below them its
    // names could not keep the letters that tell their teams apart; for what tells the line's forms apart from
    // outside, never for drawing. Not stored.
    bool DrewATeamALine() const { return *m_TeamALine; }
    // Whether the last drawing put the match's lanes on a line of their own above its teams, each name with the
    // whole line, where beside its lane a name could not keep the letters that tell its team apart; for the same,
    // never for drawing. Not stored.
    bool DrewLanesAbove() const { return *m_LanesAbove; }
    // How many lines the last drawing gave the round and date: one, or more where the line could not hold the
    // date whole beside the round (the date below it, and its time below that); for the same. Not stored.
    int DrewWhenLines() const { return *m_WhenLines; }

private:
    struct LineLayout;

    // The listed team's (and every team's in a list of no particular team) is the detail font.
    const CFontData& FontOfTeam(int number) const;
    LineLayout LayOut(ReportDc& dc) const;
    void PlaceTexts(ReportDc& dc, bool whenAbove, const std::optional<QString>& venue, LineLayout& layout) const;
    bool Holds(ReportDc& dc, const LineLayout& layout) const;
    // The match a team a line below its round and date, from y.
    void DrawTeamALine(ReportDc& dc, const LineLayout& layout, int y) const;
    // The same with the lanes on a line of their own above the names.
    void DrawLanesAbove(ReportDc& dc, const LineLayout& layout, int y) const;

    // The line the last measure worked out, for the drawing after it.
    KeptLayout<LineLayout> m_Layout;
    WorkedOut<bool> m_TeamALine;
    WorkedOut<bool> m_LanesAbove;
    WorkedOut<int> m_WhenLines;
};
