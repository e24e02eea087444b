#include "app/JuniorCommands.h"

#include "admin/CDlg_Junior_Categories.h"
#include "admin/CDlg_Junior_Fonts.h"
#include "app/CQuorvelView.h"
#include "app/CommandEnd.h"
#include "app/CommandIds.h"
#include "document/CQuorvelDoc.h"
#include "shown/DisplayMode.h"

namespace {

CJuniorReportData& JuniorData(CQuorvelDoc& doc) {
    auto& data = doc.m_JuniorReport.m_pData;
    if (!data) data = std::make_unique<CJuniorReportData>();
    return *data;
}

// The next junior lay-out works the order out again and builds its items anew.
void RebuildJuniorReport(CQuorvelDoc& doc) {
    CJuniorReportData& data = JuniorData(doc);
    data.m_Prepared = FALSE;
    data.m_Rebuild = TRUE;
}

void JuniorCategories(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CDlg_Junior_Categories dlg;
    dlg.m_League = &doc;
    dlg.DoModal();
    if (!dlg.m_Changed) return;
    // No junior may keep a category that is gone or an age range that changed, on screen or in a report.
    doc.AssignJuniorCategories();
    const bool shown = doc.m_DisplayMode == DisplayMode::Juniors;
    if (shown) RebuildJuniorReport(doc);
    // The dialog marked the league as it changed the categories; only the junior report shows them.
    FinishCommand(view, LeagueChange::AlreadyMarked | (shown ? LeagueChange::Nothing : LeagueChange::KeepScreen));
}

void JuniorReport(CQuorvelView& view, std::int32_t kind) {
    CQuorvelDoc& doc = view.GetDocument();
    doc.m_JuniorReport.m_ReportKind = kind;
    RebuildJuniorReport(doc);
    view.ShowDisplay(DisplayMode::Juniors);
}

void JuniorFonts(CQuorvelView& view) {
    CQuorvelDoc& doc = view.GetDocument();
    CJuniorReportData& data = JuniorData(doc);
    CDlg_Junior_Fonts dlg;
    dlg.m_pJuniorReport = &doc.m_JuniorReport;
    dlg.DoModal();
    if (!dlg.m_FontsChanged) return;
    data.m_Rebuild = TRUE;
    // The fonts are written as they are chosen, so Cancel keeps them too.
    FinishCommand(view, LeagueChange::StoredData);
}

}  // namespace

bool JuniorCommand(CQuorvelView& view, int id) {
    switch (id) {
        case ID_JUNIORS_CATEGORIES:
            JuniorCategories(view);
            return true;
        case ID_JUNIORS_ALL:
            JuniorReport(view, CJuniorReport::kAllJuniors);
            return true;
        case ID_JUNIORS_STATS:
            JuniorReport(view, CJuniorReport::kStats);
            return true;
        case ID_JUNIORS_FONTS:
            JuniorFonts(view);
            return true;
        default:
            return false;
    }
}

bool JuniorUpdate(CQuorvelView& view, CmdUI& ui) {
    switch (ui.id) {
        case ID_JUNIORS_CATEGORIES:
        case ID_JUNIORS_ALL:
        case ID_JUNIORS_STATS:
        case ID_JUNIORS_FONTS:
            ui.Enable(view.IsReady());
            return true;
        default:
            return false;
    }
}
