#include "displays/ReportHtmlExport.h"

#include <algorithm>

#include "displays/Displays.h"
#include "league/CFontData.h"
#include "platform/FileChoosers.h"
#include "platform/ProgramVersion.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"

namespace {

// Characters that a file name cannot hold on some system, or that would make the name a path.
const QString kUnsafeNameCharacters = QStringLiteral("@~':;\"\\./");
const QString kTableEnd = QStringLiteral("</TABLE></CENTER>\n");
const QString kListTableStart = QStringLiteral("<CENTER><TABLE  BORDER=\"1\" WIDTH=\"99%\">\n");

bool IsKind(const CRepItem* item, RepItemKind kind) {
    return item->m_Kind == static_cast<BYTE>(kind);
}

// The layout's heading font dresses the header table; a display shown without a layout takes the
// default font.
const CFontData& HeaderFont(const ShownLeague& shown) {
    static const CFontData kDefaultFont;
    return shown.m_pCurrentReport ? shown.m_pCurrentReport->m_HeadingFont : kDefaultFont;
}

QString HexColour(DWORD value) {
    return QString::number(value, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

void WriteHead(HtmlWriter& html, const ShownLeague& shown) {
    html.Markup(u"<HTML>\n");
    html.Markup(u"<HEAD>\n");
    html.Markup(u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\n");
    html.Markup(u"<META NAME=\"GENERATOR\" CONTENT=\"Quorvel Tenpin Bowling League manager\">\n");
    html.Markup(u"<META NAME=\"KeyWords\" CONTENT=\"Quorvel Tenpin Bowling League Report\">\n");
    html.Markup(u"<TITLE>");
    if (shown.m_pCurrentReport) html.Text(shown.m_pCurrentReport->m_Name);
    html.Markup(u"</TITLE>\n");
    html.Markup(u"</HEAD>\n");
    html.Markup(u"\n<BODY TEXT=\"#000000\" ");
    html.Markup(QStringLiteral("BGCOLOR=\"#%1\" ").arg(HexColour(shown.m_HtmlBackColour)));
    html.Markup(u"LINK=\"#0000EE\" ");
    html.Markup(u"VLINK=\"#009900\" ");
    html.Markup(u"ALINK=\"#66FFFF\" ");
    if (!shown.m_HtmlBackgroundImage.isEmpty()) {
        html.Markup(u"BACKGROUND=\"");
        html.Text(shown.m_HtmlBackgroundImage);
        html.Markup(u"\" ");
    }
    html.Markup(u">\n");
}

void WriteHeaderTable(HtmlWriter& html, const ShownLeague& shown) {
    const CFontData& font = HeaderFont(shown);
    html.Markup(u"<CENTER><TABLE BORDER=0 COLS=3 WIDTH=\"100%\" >\n");
    html.Markup(u"<TR>\n");
    CRepItem::WriteHtmlCellLeft(html, font, shown.m_LeagueName);
    CRepItem::WriteHtmlCellCentre(html, font, HtmlReportTitle(shown));
    // The program's name and version as plain text: the program has no web site to link to, and a link
    // to anything on the secretary's machine would be broken on a published page and show its folders.
    CRepItem::WriteHtmlCellRight(html, font, HtmlContent::Markup(QLatin1String(kQuorvelTitle)));
    html.Markup(u"</TR>\n");
    if (!shown.m_BowlingAssociation.isEmpty() || !shown.m_SanctionNumber.isEmpty()) {
        HtmlContent line = HtmlContent::Text(shown.m_BowlingAssociation);
        if (!shown.m_SanctionNumber.isEmpty()) {
            if (!shown.m_BowlingAssociation.isEmpty()) line += HtmlContent::Markup(QStringLiteral(" "));
            line +=
                HtmlContent::Markup(QStringLiteral("Sanction Number  ")) + HtmlContent::Text(shown.m_SanctionNumber);
        }
        html.Markup(u"<TR>\n");
        CRepItem::WriteHtmlCellLeft(html, font, line);
        html.Markup(u"</TR>\n");
    }
    html.Markup(u"</TABLE></CENTER>\n");
}

// With inRows, each item sits in a row and cell of its own: a fixture list item writes a whole table,
// which may not stand directly inside another.
void WriteList(HtmlWriter& html, ShownLeague& shown, const ObjectList<CRepItem>& items, bool inRows = false) {
    html.Markup(kListTableStart);
    for (CRepItem* item : items) {
        if (!item) continue;
        item->m_Shown = &shown;
        if (inRows) html.Markup(u"<TR><TD>");
        item->WriteHTML(html);
        if (inRows) html.Markup(u"</TD></TR>\n");
    }
    html.Markup(kTableEnd);
}

// The report's items in order. Rows of a custom player statistics item share one table that the export
// opens; a custom standings item opens its own. Either table is closed before the first item that is
// not part of it, and at the end.
void WriteReportItems(HtmlWriter& html, ShownLeague& shown) {
    if (!shown.m_pCurrentReport) return;
    bool playerStatsOpen = false;
    bool standingsOpen = false;
    for (CRepItem* item : shown.m_pCurrentReport->m_Items) {
        if (!item || IsKind(item, RepItemKind::PageHeading)) continue;
        item->m_Shown = &shown;
        const bool playerStats = IsKind(item, RepItemKind::CustomPlayerStats);
        const bool standings = IsKind(item, RepItemKind::CustomStandings);
        if (playerStatsOpen && !playerStats) {
            html.Markup(kTableEnd);
            playerStatsOpen = false;
        }
        if (standingsOpen && !standings) {
            html.Markup(kTableEnd);
            standingsOpen = false;
        }
        if (playerStats && !playerStatsOpen) {
            html.Markup(u"<CENTER><TABLE WIDTH=\"100%\">\n");
            playerStatsOpen = true;
        }
        if (standings) standingsOpen = true;
        item->WriteHTML(html);
    }
    if (playerStatsOpen || standingsOpen) html.Markup(kTableEnd);
}

void WriteBody(HtmlWriter& html, ShownLeague& shown) {
    switch (shown.m_DisplayMode) {
        case DisplayMode::Results: {
            // The result items switch the competition they show as they go.
            const ScopedLeagueMode competition(shown.m_HandicapCompetition);
            WriteList(html, shown, shown.DisplayItems(DisplayMode::Results));
            break;
        }
        case DisplayMode::Fixtures:
            WriteList(html, shown, shown.DisplayItems(DisplayMode::Fixtures), true);
            break;
        case DisplayMode::CurrentReport:
            // As a paint does: the generated rows and the rankings the items keep are made afresh, so a
            // page exported before it was ever shown is the page the screen would show. An export has no fonts
            // to measure, so its tables keep the columns as set.
            PrepareReport(shown, nullptr);
            WriteReportItems(html, shown);
            break;
        default:
            break;
    }
}

}  // namespace

bool CanExportReportHtml(const ShownLeague& shown) {
    return shown.m_DisplayMode == DisplayMode::Fixtures || shown.m_DisplayMode == DisplayMode::Results ||
           shown.m_DisplayMode == DisplayMode::CurrentReport;
}

QString HtmlReportTitle(const ShownLeague& shown) {
    if (shown.m_DisplayMode == DisplayMode::Results) return shown.m_ResultsTitle;
    return shown.m_pCurrentReport ? shown.m_pCurrentReport->m_Name : QString();
}

QString DefaultHtmlFileName(const QString& title) {
    const bool unsafe = title.isEmpty() || std::any_of(title.begin(), title.end(),
                                                       [](QChar c) { return kUnsafeNameCharacters.contains(c); });
    return (unsafe ? QStringLiteral("Report") : title) + QStringLiteral(".htm");
}

QByteArray BuildReportHtml(ShownLeague& shown) {
    // Writing the page is drawing it: the league shows what it showed before.
    const ScopedLeagueModes modes(shown);
    HtmlWriter html;
    WriteHead(html, shown);
    WriteHeaderTable(html, shown);
    WriteBody(html, shown);
    html.Markup(u"</BODY>\n");
    html.Markup(u"</HTML>\n");
    QString page = html.Html();
    page.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Every character is ASCII, the writer turned the others into references: the bytes read the same as
    // the ISO-8859-1 the head declares and as the UTF-8 many web hosts send in their stead.
    return page.toLatin1();
}

bool WriteReportHtml(ShownLeague& shown, const QString& path, QString* error) {
    if (!CanExportReportHtml(shown)) {
        if (error) *error = QStringLiteral("Only Standings and results available in HTML!");
        return false;
    }
    return WriteFileAtomically(path, BuildReportHtml(shown), error);
}

void ExportReportHtml(ShownLeague& shown) {
    if (!CanExportReportHtml(shown)) {
        MessageBox(QStringLiteral("Only Standings and results available in HTML!"), MB_OK);
        return;
    }
    FileDialogOptions options;
    options.filter = QStringLiteral("HTML Files (*.htm) | *.htm | All Files (*.*) | *.* ||");
    options.defaultExtension = QStringLiteral("htm");
    options.defaultName = DefaultHtmlFileName(HtmlReportTitle(shown));
    QString path;
    if (!ChooseFileToSave(FileKind::Html, options, path) || path.isEmpty()) return;
    QString error;
    if (!WriteReportHtml(shown, path, &error))
        MessageBox(WriteFailureText(QStringLiteral("Unable to open HTML file!"), error), MB_OK);
    ShowReportNotices();
}
