#include "app/ReportsCommands.h"

#include <algorithm>
#include <array>

#include "app/CQuorvelApp.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "designer/CDlg_ReportNewName.h"
#include "designer/CDlg_ReportSelect.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/CDlg_Reports_Fonts_Edit.h"
#include "displays/Displays.h"
#include "displays/ReportHtmlExport.h"
#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"
#include "platform/FileChoosers.h"
#include "platform/SaveFile.h"
#include "platform/UiHost.h"
#include "reports/CRepForm.h"
#include "reports/ReportLayoutFile.h"
#include "shown/DisplayMode.h"

namespace {

const QString kLayoutFilter = QStringLiteral("Report Files (*.rep) | *.rep | All Files (*.*) | *.* ||");
const QString kLayoutExtension = QStringLiteral("rep");
const QString kExportFailed = QStringLiteral("Unable to open Report Export file!");

constexpr std::array<int, 10> kCommands{ID_HTML_BACKGROUND, ID_HTML_REPORT,      ID_REPORTS_SELECT,  ID_REPORTS_ADD,
                                        ID_REPORTS_EDIT,    ID_REPORTS_DELETE,   ID_REPORTS_SAVE_AS, ID_REPORTS_EXPORT,
                                        ID_REPORTS_IMPORT,  ID_REPORTS_SET_FONTS};

// Every Reports command works on a current layout: a league without one gets its first layout, or a
// default one when it has none, and that change is the league's.
CRepForm& EnsureCurrentReport(CQuorvelDoc& doc) {
    if (doc.m_pCurrentReport && doc.m_ReportForms.Contains(doc.m_pCurrentReport)) return *doc.m_pCurrentReport;
    if (doc.m_ReportForms.IsEmpty()) doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
    doc.m_pCurrentReport = doc.m_ReportForms.GetHead();
    // Not a command's end: the command goes on with the layout chosen here, and may end unchanged.
    doc.MarkModified();
    return *doc.m_pCurrentReport;
}

// `shown` says how the layout is shown afterwards: one edited stays where the screen showed it (its
// page and scroll position), a new one is shown anew (FirstPage).
void EditCurrentReport(CQuorvelView& view, LeagueChange shown = LeagueChange::Nothing) {
    CQuorvelDoc& doc = view.GetDocument();
    CRepForm& report = EnsureCurrentReport(doc);
    CDlg_Report_Edit dlg;
    dlg.m_Shown = &doc;
    dlg.m_pReport = &report;
    dlg.m_Name = report.m_Name;
    const bool renamed = dlg.DoModal() == IDOK;
    if (renamed) report.m_Name = dlg.m_Name;
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    // The editor puts the items back on Cancel; at OK it keeps them and the name.
    FinishCommand(view, (renamed ? LeagueChange::StoredData : LeagueChange::Nothing) | shown);
}

// The new default layout stays, current, whatever closes the editor: it is the league's from now on.
void AddNewReport(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
    // Not the command's end: marked before the editor opens, since Cancel there keeps the new layout.
    doc.MarkModified();
    EditCurrentReport(view, LeagueChange::FirstPage);
}

void SelectOrDeleteReport(CQuorvelView& view, BOOL deleteMode) {
    CQuorvelDoc& doc = view.GetDocument();
    EnsureCurrentReport(doc);
    CDlg_ReportSelect dlg;
    dlg.m_Shown = &doc;
    dlg.m_DeleteMode = deleteMode;
    if (dlg.DoModal() != IDOK) return;
    doc.m_DisplayMode = DisplayMode::CurrentReport;
    FinishCommand(view, (dlg.m_Changed ? LeagueChange::StoredData : LeagueChange::Nothing) | LeagueChange::FirstPage);
}

void SaveReportAs(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CRepForm& current = EnsureCurrentReport(doc);
    CDlg_ReportNewName dlg;
    if (dlg.DoModal() != IDOK) return;
    auto copy = std::make_unique<CRepForm>();
    copy->CopyFrom(current);
    copy->m_Name = dlg.m_Name;
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(copy));
    FinishCommand(view, LeagueChange::StoredData);
}

// The file name the export chooser starts with: the layout's name, or "Report" when that cannot name
// a file (the HTML export's rule).
QString DefaultLayoutFileName(const QString& name) {
    QString file = DefaultHtmlFileName(name);
    file.chop(QStringLiteral("htm").size());
    return file + kLayoutExtension;
}

void ExportCurrentReport(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CRepForm& report = EnsureCurrentReport(doc);
    FileDialogOptions options;
    options.filter = kLayoutFilter;
    options.defaultExtension = kLayoutExtension;
    options.defaultName = DefaultLayoutFileName(report.m_Name);
    QString path;
    if (!ChooseFileToSave(FileKind::Layout, options, path) || path.isEmpty()) return;
    // A name typed with the extension and given it again by the chooser keeps one.
    if (path.endsWith(QStringLiteral(".rep.rep"), Qt::CaseInsensitive)) path.chop(4);
    QString error;
    if (!WriteReportLayoutFile(path, report, &error)) MessageBox(WriteFailureText(kExportFailed, error), MB_OK);
}

void ImportReport(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    EnsureCurrentReport(doc);
    FileDialogOptions options;
    options.filter = kLayoutFilter;
    options.defaultExtension = kLayoutExtension;
    options.defaultName = QStringLiteral("*.rep");
    QString path;
    if (!ChooseFileToOpen(FileKind::Layout, options, path) || path.isEmpty()) return;
    std::unique_ptr<CRepForm> layout;
    QString error;
    try {
        layout = ReadReportLayoutFile(path, &error);
    } catch (const ArchiveError& damage) {
        MessageBox(QStringLiteral("Unable to read %1: %2").arg(path, QString::fromStdString(damage.what())), MB_OK);
        return;
    }
    if (!layout) {
        MessageBox(error, MB_OK);
        return;
    }
    doc.m_pCurrentReport = doc.m_ReportForms.AddTail(std::move(layout));
    FinishCommand(view, LeagueChange::StoredData);
}

void SetReportFonts(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    EnsureCurrentReport(doc);
    CDlg_Reports_Fonts_Edit dlg;
    dlg.m_Shown = &doc;
    dlg.DoModal();
    // The fonts are written as they are chosen, so Cancel keeps them too.
    FinishCommand(view, dlg.m_Changed ? LeagueChange::StoredData : LeagueChange::Nothing);
}

}  // namespace

bool ReportsCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_HTML_BACKGROUND:
            MessageBox(QStringLiteral("To Do!  HTML background"), MB_OK);
            return true;
        case ID_HTML_REPORT:
            ExportReportHtml(view.GetDocument());
            return true;
        case ID_REPORTS_SELECT:
            SelectOrDeleteReport(view, FALSE);
            return true;
        case ID_REPORTS_ADD:
            AddNewReport(view);
            return true;
        case ID_REPORTS_EDIT:
            EditCurrentReport(view);
            return true;
        case ID_REPORTS_DELETE:
            SelectOrDeleteReport(view, TRUE);
            return true;
        case ID_REPORTS_SAVE_AS:
            SaveReportAs(view);
            return true;
        case ID_REPORTS_EXPORT:
            ExportCurrentReport(view);
            return true;
        case ID_REPORTS_IMPORT:
            ImportReport(view);
            return true;
        case ID_REPORTS_SET_FONTS:
            SetReportFonts(view);
            return true;
        default:
            return false;
    }
}

bool ReportsUpdate(CQuorvelView& view, CmdUI& ui) {
    if (std::find(kCommands.begin(), kCommands.end(), ui.id) == kCommands.end()) return false;
    const bool ready = view.IsReady();
    const int layouts = view.GetDocument().m_ReportForms.GetCount();
    switch (ui.id) {
        case ID_HTML_BACKGROUND:
            ui.SetText(QStringLiteral("Background"));
            ui.Enable(ready);
            break;
        case ID_HTML_REPORT:
            ui.SetText(QStringLiteral("Report"));
            ui.Enable(ready);
            break;
        case ID_REPORTS_SELECT:
            ui.SetText(QStringLiteral("Choose a report"));
            ui.Enable(ready && layouts > 1);
            break;
        case ID_REPORTS_ADD:
            ui.SetText(QStringLiteral("Create a new report"));
            ui.Enable(ready);
            break;
        case ID_REPORTS_EDIT:
            ui.SetText(QStringLiteral("Edit Current report"));
            ui.Enable(ready);
            break;
        case ID_REPORTS_DELETE:
            // The dialog itself refuses the last layout: every display needs a current one.
            ui.Enable(ready && layouts != 1);
            break;
        default:
            ui.Enable(ready);
            break;
    }
    return true;
}
