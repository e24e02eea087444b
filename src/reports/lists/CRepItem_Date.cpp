/*
 * Prints the time the league was last saved as one line of a report, either drawn or written as
 * HTML. Both outputs take their text from FormatReportDate and print nothing when it comes back
 * empty, though GetHeight still returns a height for the line. Positions run downwards in negative
 * twips, so a space is subtracted to move down the page.
 */
#include "reports/lists/CRepItem_Date.h"

#include <algorithm>
#include <array>

#include "league/FontSlot.h"
#include "platform/CTime.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "shown/ShownLeague.h"

CRepItem_Date::CRepItem_Date() : CRepItem(RepItemKind::Date) {}

namespace {

constexpr int kLinePercent = 125;
constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;
constexpr BYTE kAlignCentre = 1;
constexpr BYTE kAlignRight = 2;

// Twips of a space in hundredths of an inch.
int SpaceTwips(int hundredths) {
    // Multiplying first keeps the fraction of 14.4 twips a hundredth: 25 gives 360, where dividing
    // first would give 350.
    return hundredths * kTwipsPerInch / kHundredthsPerInch;
}

}  // namespace

QString FormatReportDate(int format, const CTime& time) {
    // A format's place in this table is its stored code, so reordering the entries would change
    // the dates of saved layouts.
    static const std::array<QString, 5> kFormats = {QStringLiteral("%d %m %y"), QStringLiteral("%m %d %y"),
                                                    QStringLiteral("%d %b %y"), QStringLiteral("%d %b %Y"),
                                                    QStringLiteral("%d %B %Y")};
    if (time.GetTime() == CTime::kInvalidTime) return QString();
    const int code = std::clamp(format, 0, static_cast<int>(kFormats.size()) - 1);
    return time.Format(kFormats[static_cast<std::size_t>(code)]);
}

void CRepItem_Date::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Format).Io(m_Align).Io(m_SpaceBefore).Io(m_SpaceAfter);
    m_Font.Serialize(ar);
}

void CRepItem_Date::ApplyDefaultFonts() {
    CopyDefaultFont(m_Font, FontSlot::DateHddr);
}

void CRepItem_Date::CopyFrom(const CRepItem_Date& other) {
    CopySettings(*this, other);
}

// The date item's font, positions and spaces stand as stored.
int CRepItem_Date::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_Font);
    // A negative space before pulls the line up, so it shortens the item as well.
    const int space = m_SpaceBefore < 0 ? m_SpaceAfter + m_SpaceBefore : m_SpaceAfter;
    // With -50 before and 20 after, space is -30, or -432 twips; subtracting it makes the negative
    // step 432 twips shorter.
    return ReportLineStep(kLinePercent, m_Font) - SpaceTwips(space);
}

void CRepItem_Date::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    const QString text = FormatReportDate(m_Format, m_Shown->m_LastSaved);
    if (text.isEmpty()) return;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
    const int y = m_Y - SpaceTwips(m_SpaceBefore);
    if (m_Align == kAlignCentre)
        DrawTextCentred(dc, kReportCentreLine, y, text);
    else if (m_Align == kAlignRight)
        DrawTextRightAligned(dc, kReportRightEdge, y, text);
    else
        DrawTextClipped(dc, kReportLeftEdge, y, text);
}

void CRepItem_Date::WriteHTML(HtmlWriter& html) {
    if (!m_Shown) return;
    const QString text = FormatReportDate(m_Format, m_Shown->m_LastSaved);
    if (text.isEmpty()) return;
    // The alignment and font carry over to the HTML; the spaces before and after are not passed
    // on.
    WriteHtmlDivAligned(html, m_Align, m_Font, text);
}
