/*
 * Keeps a note's title and body and gives them three outputs: a stored record, a drawn page and
 * HTML. SplitLines cuts the body into lines for measuring, drawing and HTML alike, so all three
 * agree on where a line ends. MeasureLines and Draw must use the same fonts, edges and line
 * percentages, since the height reported by the one is the room the other fills. Font measuring
 * happens in MeasureLines, not in Draw.
 */
#include "reports/CRepItem_Notes.h"

#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Notes::CRepItem_Notes() : CRepItem(RepItemKind::Notes) {}

namespace {

// Notes gained their alignment byte and fonts in this version.
constexpr int kVersionFonts = 36;
// The alignment byte carries the body's centring in its top bit.
constexpr BYTE kCentreTextBit = 0x80;
constexpr BYTE kAlignMask = 0x7F;

}  // namespace

// One routine reads and writes, so the order of the fields is the record format. A record older
// than the fonts ends after the text, and alignment, centring and fonts then keep the values they
// had.
void CRepItem_Notes::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_Title).Io(m_Text);
    if (!FieldPresent(ar, kVersionFonts)) return;
    if (ar.IsStoring()) {
        // Alignment 1 with a centred body is stored as 0x81 and read back as 1 and TRUE.
        ar << static_cast<BYTE>((m_Align & kAlignMask) | (m_CentreText ? kCentreTextBit : 0));
    } else {
        BYTE align = 0;
        ar >> align;
        m_Align = align & kAlignMask;
        m_CentreText = (align & kCentreTextBit) ? TRUE : FALSE;
    }
    m_TitleFont.Serialize(ar);
    m_TextFont.Serialize(ar);
}

void CRepItem_Notes::ApplyDefaultFonts() {
    // The body's font is tried only once the title's has been copied.
    if (CopyDefaultFont(m_TitleFont, FontSlot::SecretaryNotesHddr))
        CopyDefaultFont(m_TextFont, FontSlot::SecretaryNotesDets);
}

void CRepItem_Notes::CopyFrom(const CRepItem_Notes& other) {
    CopySettings(*this, other);
}

namespace {

// The title's line takes 120 % of its font, a body line 125 %.
constexpr int kTitlePercent = 120;
constexpr int kBodyPercent = 125;

}  // namespace

QStringList CRepItem_Notes::SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        lines << text.mid(start, end - start);
        // Leaves before text[end] is read below, where end would be past the last character.
        if (end == text.size()) return lines;
        start = end + 1;
        // Takes CR LF as one break: "A\r\n\r\nB" gives "A", an empty line and "B", not extra empty
        // lines.
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
        if (start == text.size()) return lines;
    }
}

int CRepItem_Notes::MeasureLines(ReportDc& dc) {
    EnsureFontMeasured(dc, m_TitleFont);
    EnsureFontMeasured(dc, m_TextFont);
    int height = m_Title.isEmpty() ? 0 : ReportLineStep(kTitlePercent, m_TitleFont);
    // Measured in the font and width the body is drawn in, so the room taken is the room drawn.
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_TextFont, m_TextFont.m_Height, QString());
    const int left = kReportLeftEdge;
    const int right = kReportRightEdge;
    const int step = ReportLineStep(kBodyPercent, m_TextFont);
    // An empty line must count too, or the lines below it would outgrow the height.
    for (const QString& line : SplitLines(m_Text)) height += step * CountWrappedLines(dc, left, line, right);
    return height;
}

void CRepItem_Notes::Draw(ReportDc& dc, const PrintInfo&) {
    const int left = kReportLeftEdge;
    const int right = kReportRightEdge;
    KeepFontAndColour keep(dc);
    int y = m_Y;
    if (!m_Title.isEmpty()) {
        SelectReportFont(dc, m_TitleFont, m_TitleFont.m_Height, QString());
        DrawTitleAligned(dc, m_Align, left, right, y, m_Title);
        y += ReportLineStep(kTitlePercent, m_TitleFont);
    }
    if (m_Text.isEmpty()) return;
    SelectReportFont(dc, m_TextFont, m_TextFont.m_Height, kFontCreateFailedMessage);
    const int step = ReportLineStep(kBodyPercent, m_TextFont);
    for (const QString& line : SplitLines(m_Text)) {
        const int lines = m_CentreText ? DrawTextWrappedCentred(dc, left, y, line, right, step)
                                       : DrawTextWrapped(dc, left, y, line, right, step);
        // Advances by the wrapped lines actually drawn, so a long line pushes down those after it.
        y += step * lines;
    }
}

void CRepItem_Notes::WriteHTML(HtmlWriter& html) {
    html.Markup(u"<P>");
    WriteHtmlDivAligned(html, m_Align, m_TitleFont, m_Title);
    html.Markup(u"</P>");
    for (const QString& line : SplitLines(m_Text)) {
        // The break comes before each line, so an empty line of the body still takes its place.
        html.Markup(u"<BR>");
        WriteHtmlDivLeft(html, m_TextFont, line);
    }
    html.Markup(u"<BR>");
}
