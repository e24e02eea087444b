/*
 * Lists the matches still without a full result, both on the drawn report and in HTML. One class
 * plays two parts: the item placed in the layout is the heading, and Prepare adds a generated row
 * for each match to print, told apart by m_Generated in GetHeight, Draw and WriteHTML. Prepare has
 * to run before any of these, since it sets the count that HeadingShown reads and gives each row
 * its league, font and match. The match pointer is borrowed from the league, so a row must not
 * outlive it.
 */
#include "reports/lists/CRepItem_LateGames.h"

#include <algorithm>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_LateGames::CRepItem_LateGames() : CRepItem(RepItemKind::LateGames) {
    m_HeaderFont.m_Bold = 1;
}

void CRepItem_LateGames::Serialize(Archive& ar) {
    // The order of these calls is the record's layout in files. The outstanding count and the
    // match stay out, as Prepare works them out afresh.
    SerializeKind(ar);
    ar.Io(m_Title).Io(m_AlwaysPrintHeading).Io(m_Align);
    m_HeaderFont.Serialize(ar);
    m_DetailFont.Serialize(ar);
}

void CRepItem_LateGames::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::LateMatchesHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::LateMatchesDets);
}

void CRepItem_LateGames::CopyFrom(const CRepItem_LateGames& other) {
    // The match belongs to a generated row, never to the layout's copy.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_LateGames::m_pFixture);
}

void CRepItem_LateGames::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc*) {
    std::vector<CFixture*> late;
    for (CFixture* fixture : shown.m_Fixtures) {
        // Stopping here relies on the fixtures standing in round order; a match of an earlier
        // round placed after a later one would be missed.
        if (fixture->m_Round > shown.m_CurrentRound) break;
        if (!fixture->m_PlayedA || !fixture->m_PlayedB) late.push_back(fixture);
    }
    // Counted before the byes are dropped: three late matches, one of them a bye, give a count of
    // 3 but two rows. A lone bye therefore still brings up the heading, with no row below it.
    m_OutstandingCount = static_cast<std::int32_t>(late.size());
    for (CFixture* fixture : late) {
        if (fixture->IsByeMatch()) continue;
        auto* row = items.Emplace<CRepItem_LateGames>();
        row->m_Shown = &shown;
        row->m_Generated = TRUE;
        row->m_DetailFont = m_DetailFont;
        row->m_pFixture = fixture;
    }
}

namespace {

constexpr int kHeadingPercent = 120;
constexpr int kRowPercent = 115;
constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;
// The stretch from 5400 to 6120 is kept free of both names, for the "v" between them.
constexpr int kSideAEnd = 5400;
constexpr int kSideBStart = 6120;

}  // namespace

// Reads m_pFixture unchecked, so callers test it first, as Draw and WriteHTML do before asking for
// a name.
const CTeam* CRepItem_LateGames::SideTeam(bool sideA) const {
    return m_Shown ? m_Shown->FindTeam(sideA ? m_pFixture->m_TeamA : m_pFixture->m_TeamB) : nullptr;
}

QString CRepItem_LateGames::SideTeamName(bool sideA) const {
    const CTeam* team = SideTeam(sideA);
    return team ? team->m_Name : QStringLiteral("??? Team not known! ???");
}

int CRepItem_LateGames::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    // A generated row without a match takes no height, in step with Draw, which then prints
    // nothing.
    if (m_Generated) return m_pFixture ? ReportLineStep(kRowPercent, m_DetailFont) : 0;
    return HeadingShown() ? ReportLineStep(kHeadingPercent, m_HeaderFont) : 0;
}

void CRepItem_LateGames::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    if (!m_Generated) {
        if (!HeadingShown()) return;
        SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height,
                         QStringLiteral("System Error - Failed to create Hddr font in ri_lates"));
        if (m_Align == kAlignCentre)
            DrawTextCentred(dc, kReportCentreLine, m_Y, m_Title);
        else if (m_Align == kAlignRight)
            DrawTextRightAligned(dc, kReportRightEdge, m_Y, m_Title);
        else
            DrawTextClipped(dc, kReportLeftEdge, m_Y, m_Title);
        return;
    }
    if (!m_pFixture) return;
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height,
                     QStringLiteral("System Error - Failed to create Dets font in ri_lates"));
    const QString when = QStringLiteral("%1 %2 - ").arg(QStringLiteral("Rnd")).arg(m_pFixture->m_Round, 2) +
                         m_pFixture->m_DateDue.Format(QStringLiteral("%b %d %y"));
    // Each team keeps to its side of "v": the first an em clear of the round and date, which stay whole,
    // the second inside the right margin; a name too long is cut by the rule that tells every team apart.
    const int whenEnd = kReportLeftEdge + TextWidth(dc, when) + EmWidth(dc);
    // A wide date can leave no room before side A's end; the room passed on is then 1, never zero
    // or negative.
    DrawTeamNameRightAligned(dc, kSideAEnd, m_Y, SideTeam(true), SideTeamName(true), std::max(1, kSideAEnd - whenEnd));
    DrawTeamName(dc, kSideBStart, m_Y, SideTeam(false), SideTeamName(false), kReportRightEdge - kSideBStart);
    DrawTextCentred(dc, kReportCentreLine, m_Y, QStringLiteral("v"));
    DrawTextClipped(dc, kReportLeftEdge, m_Y, when);
}

void CRepItem_LateGames::WriteHTML(HtmlWriter& html) {
    if (!m_Generated) {
        if (HeadingShown()) WriteHtmlDivAligned(html, m_Align, m_HeaderFont, m_Title);
        return;
    }
    if (!m_pFixture) return;
    // Rows are separate items with nothing to open or close a common table, so each writes a whole
    // table of its own.
    html.Markup(u"<CENTER><TABLE WIDTH=90%>");
    html.Markup(u"<TR>");
    WriteHtmlCellLeft(html, m_DetailFont,
                      QStringLiteral("Rnd %1 - ").arg(m_pFixture->m_Round, 2) +
                          m_pFixture->m_DateDue.Format(QStringLiteral("%b %d %y")));
    WriteHtmlCellLeft(html, m_DetailFont, SideTeamName(true) + QStringLiteral(" v ") + SideTeamName(false));
    html.Markup(u"</TR>");
    html.Markup(u"</TABLE></CENTER>");
}
