/*
 * Opens the scratch competition's setup as a sheet of three pages inside one dialog.
 */
#include "admin/CDlg_Scratch_Setup.h"

#include "admin/SetupSheet.h"

CDlg_Scratch_Setup::CDlg_Scratch_Setup() : Dialog(SetupSheetTemplate(kTemplateId, 380, 174)) {}

void CDlg_Scratch_Setup::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Scratch League Setup"));
    // The pages read the league as they open, so they need it before the sheet is created.
    m_Page1.m_League = m_League;
    m_Page2.m_League = m_League;
    m_Page3.m_League = m_League;
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page1, QStringLiteral("Standings")},
                      {&m_Page2, QStringLiteral("Points")},
                      {&m_Page3, QStringLiteral("Petersen Points")}});
}
