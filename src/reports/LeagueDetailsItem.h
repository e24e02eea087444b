#pragma once

#include <QString>

#include "league/CFontData.h"
#include "reports/CRepItem.h"

// The items the League Details display builds for itself each time it is laid out: the points tables
// and the handicap tables. They are never stored, edited or written as HTML. Their fonts are copies of
// the league's general fonts taken the first time each is needed, so one lay-out draws in one set of
// fonts even if the defaults change while it is shown.
class LeagueDetailsItem : public CRepItem {
public:
    explicit LeagueDetailsItem(RepItemKind kind) : CRepItem(kind) {}

    CFontData m_DetailFont;  // a copy of the general detail font (slot 0)
    CFontData m_HeaderFont;  // a copy of the general header font (slot 1)

protected:
    // Copies the font from its slot and measures it, unless it has been measured already. A forced bold
    // header is bold whatever the slot says.
    void EnsureDetailFont(ReportDc& dc);
    void EnsureHeaderFont(ReportDc& dc, bool forceBold = false);
    // Selects the font at its own height; the text colour stays as the context has it.
    void SelectFont(ReportDc& dc, const CFontData& font) const;
    // One plain line of the font.
    int LineStep(const CFontData& font) const;
    // The step from a line of `above` to a line of `below`: a plain line of `above`, or more where the cell of
    // `above` reaches lower than that into the letters of `below` (a face whose cell is tall for its size).
    // Both fonts measured.
    int StepBetween(const CFontData& above, const CFontData& below) const;
};
