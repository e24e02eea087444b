/*
 * Writes a report text as an HTML table cell or an aligned block, carrying over its font's face,
 * colour, size and weight. The public writers differ only in the frame they choose; a single
 * function does the writing. Markup goes out as it is, while the face name and the league's texts
 * are escaped on the way.
 */
#include "league/CFontData.h"
#include "reports/CRepItem.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportLabels.h"

namespace {

// HTML sizes count from the browser's normal text, taken as 10 points.
constexpr int kHtmlBasePointSize = 10;

// The strings around the text that differ between the writers.
struct HtmlFrame {
    const char16_t* open;
    const char16_t* boldOpen;
    const char16_t* sizeAttribute;  // the size tag's spelling: "SIZE" in cells, "size" in blocks
    const char16_t* boldClose;
    const char16_t* close;
    bool boldBeforeFace;  // cells open bold before the font tags, blocks after them
};

// The frames differ in letter case, line breaks and the place of the bold tag as well as in
// alignment, so changing one alters the bytes of the pages written through it.
constexpr HtmlFrame kCellLeft{u"<td align=left>", u"<b>", u"SIZE", u"</b>", u"</td>\n", true};
constexpr HtmlFrame kCellCentre{u"<td align=center>", u"<b>", u"SIZE", u"</b>\n", u"</td\n>", true};
constexpr HtmlFrame kCellRight{u"<td align=right>", u"<b>", u"SIZE", u"</b>\n", u"</td>\n", true};
constexpr HtmlFrame kDivLeft{u"<div align=left>\n", u"<b>\n", u"size", u"</b>\n", u"</div>\n", false};
constexpr HtmlFrame kDivCentre{u"<div align=center>\n", u"<b>\n", u"size", u"</b>\n", u"</div>\n", false};
constexpr HtmlFrame kDivRight{u"<div align=right>\n", u"<b>\n", u"size", u"</b>\n", u"</div>\n", false};

// Reads up to the terminating zero, so the frame strings must be zero-terminated, as literals are.
QString Str(const char16_t* text) {
    return QString::fromUtf16(text);
}

void WriteFramed(HtmlWriter& html, const HtmlFrame& frame, const CFontData& font, const HtmlContent& text) {
    html.Markup(Str(frame.open));
    if (font.m_Bold && frame.boldBeforeFace) html.Markup(Str(frame.boldOpen));
    html.Markup(u"<font face='");
    // The face name stands inside a single-quoted attribute, so it goes in as text: an apostrophe
    // in it would otherwise end the attribute.
    html.Text(font.m_FaceName);
    html.Markup(u"'>");
    const QString colour = QString::number(ColourToHtml(font.m_Colour), 16).toUpper();
    // Padded with zeros to six digits: a value of 0xFF is written as #0000FF.
    html.Markup(QStringLiteral("<font color='#%1'>").arg(colour, 6, QLatin1Char('0')));
    if (font.m_Bold && !frame.boldBeforeFace) html.Markup(Str(frame.boldOpen));
    // The size is written relative to the base: 12 points give +2, 8 points give -2, and 10 points
    // give no size tag at all.
    const int sizeStep = font.m_PointSize - kHtmlBasePointSize;
    const bool sized = sizeStep != 0;
    if (sized) {
        // Zero has been ruled out, so a step below 1 is negative and brings its own minus sign;
        // only a positive one needs the plus added.
        html.Markup(QStringLiteral("<font %1=%2%3>")
                        .arg(Str(frame.sizeAttribute), sizeStep < 1 ? QString() : QStringLiteral("+"))
                        .arg(sizeStep));
    }
    text.WriteTo(html);
    // Closed under the same condition as it was opened, before the colour and face tags that
    // surround it.
    if (sized) html.Markup(u"</font>");
    html.Markup(u"</font></font>");
    if (font.m_Bold) html.Markup(Str(frame.boldClose));
    html.Markup(Str(frame.close));
}

}  // namespace

void CRepItem::WriteHtmlCellLeft(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kCellLeft, font, text);
}

void CRepItem::WriteHtmlCellCentre(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kCellCentre, font, text);
}

void CRepItem::WriteHtmlCellRight(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kCellRight, font, text);
}

void CRepItem::WriteHtmlDivLeft(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kDivLeft, font, text);
}

void CRepItem::WriteHtmlDivCentre(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kDivCentre, font, text);
}

void CRepItem::WriteHtmlDivRight(HtmlWriter& html, const CFontData& font, const HtmlContent& text) {
    WriteFramed(html, kDivRight, font, text);
}

// Alignment 1 is centred and 2 is right; every other value falls back to left.
void CRepItem::WriteHtmlDivAligned(HtmlWriter& html, BYTE align, const CFontData& font, const HtmlContent& text) {
    constexpr BYTE kCentred = 1;
    constexpr BYTE kRight = 2;
    WriteFramed(html, align == kCentred ? kDivCentre : (align == kRight ? kDivRight : kDivLeft), font, text);
}
