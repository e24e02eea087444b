#include "reports/stats/LegacyTables.h"

#include "league/CFontData.h"
#include "league/FontSlot.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

void SelectLegacyItemFont(ReportDc& dc, const ShownLeague* shown) {
    CFontData font;
    if (shown)
        if (const CFontData* detail = shown->m_pFontSlots[FontSlot::GeneralDetail].get()) font = *detail;
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
    dc.SetTextColour(0);
}

void WriteLegacyTableStart(HtmlWriter& html, QStringView width) {
    html.Markup(u"<CENTER><TABLE CELLSPACING=\"1\" CELLPADDING=\"1\" WIDTH=\"");
    html.Markup(width);
    html.Markup(u"\" ALIGN=\"center\">\n");
}

void WriteEnclosed(HtmlWriter& html, QStringView open, const QString& text, QStringView close) {
    html.Markup(open);
    html.Text(text);
    html.Markup(close);
}
