/*
 * Hosts the handicap rule pages in one property sheet and hands them the league they edit. The
 * pages write to that league themselves, so closing with OK has no values to collect and only
 * refreshes the figures.
 */
#include "admin/CDlg_Handicap_Setup.h"

#include "admin/SetupSheet.h"
#include "league/DocumentFlows.h"
#include "shown/DisplayMode.h"
#include "shown/ShownLeague.h"

CDlg_Handicap_Setup::CDlg_Handicap_Setup(DocumentFlows& flows)
    : Dialog(SetupSheetTemplate(kTemplateId, 380, 174)), m_Flows(flows) {}

void CDlg_Handicap_Setup::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Handicap League Setup"));
    // The league must be handed over before the sheet is created, because a page may read it while
    // starting up; the first page does so without a null test.
    for (LiveEditing<PropertyPage>* page : std::initializer_list<LiveEditing<PropertyPage>*>{
             &m_Page1, &m_Page2, &m_Page3, &m_Page4, &m_Page5, &m_Page6, &m_Page7}) {
        page->m_League = m_Shown;
    }
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page1, QStringLiteral("Handicap")},
                      {&m_Page2, QStringLiteral("Team Handicap")},
                      {&m_Page4, QStringLiteral("Petersen Points")},
                      {&m_Page3, QStringLiteral("Miscellaneous")},
                      {&m_Page5, QStringLiteral("Rolling Average")},
                      {&m_Page6, QStringLiteral("Standings")},
                      {&m_Page7, QStringLiteral("Points")}});
}

// With no league, or an unmodified one, OK just closes. The display mode is set before EndChange,
// so it already applies when the change is processed.
void CDlg_Handicap_Setup::OnOK() {
    // The figures on show follow the new rules at once; the opener evaluates again afterwards.
    if (m_Shown && m_Flows.LeagueModified()) {
        m_Shown->m_DisplayMode = DisplayMode::CurrentReport;
        m_Flows.EndChange(LeagueChange::Figures);
    }
    EndDialog(IDOK);
}
