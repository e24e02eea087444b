#include "admin/CDlg_Misc_Setup.h"

#include "admin/SetupSheet.h"
#include "league/League.h"

CDlg_Misc_Setup::CDlg_Misc_Setup() : Dialog(SetupSheetTemplate(kTemplateId, 380, 178)) {}

void CDlg_Misc_Setup::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Miscellaneous Setup"));
    for (LiveEditing<PropertyPage>* page : std::initializer_list<LiveEditing<PropertyPage>*>{
             &m_Page0, &m_Page1, &m_Page2, &m_Page3, &m_Page4, &m_Page5, &m_BonusPage, &m_Page6, &m_Page7, &m_Page8}) {
        page->m_League = m_League;
    }
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page0, QStringLiteral("General Details")},
                      {&m_Page1, QStringLiteral("League Officers")},
                      {&m_Page2, QStringLiteral("Individual Award Rules")},
                      {&m_Page3, QStringLiteral("Pyramid Points")},
                      {&m_Page4, QStringLiteral("Robot/Vacancy Rules")},
                      {&m_Page5, QStringLiteral("Split Season")},
                      {&m_BonusPage, QStringLiteral("Bonus Points")},
                      {&m_Page6, QStringLiteral("Defaulted Matches")},
                      {&m_Page7, QStringLiteral("Association")},
                      {&m_Page8, QStringLiteral("Average Buster")}});
    // The split season page's opening rules (the old form converted, a single split switched off) run
    // whenever the sheet opens, visited or not.
    m_Sheet.SetActivePage(kSplitSeasonTab);
    m_Sheet.SetActivePage(0);
}

void CDlg_Misc_Setup::OnOK() {
    Close(IDOK);
}

void CDlg_Misc_Setup::OnCancel() {
    Close(IDCANCEL);
}

void CDlg_Misc_Setup::Close(int result) {
    // A bonus rule typed but never committed is not dropped unasked; one refused keeps the sheet open on
    // its page, to be put right or dropped.
    if (!m_BonusPage.SettlePendingEdit()) {
        // The page, made active, shows its rule afresh, which puts each field's caret before its text: the
        // refused field is gone to again once the page shows, its text selected for typing anew.
        const int refused = m_BonusPage.FocusedId();
        m_Sheet.SetActivePage(kBonusPointsTab);
        if (refused != 0) m_BonusPage.GoToField(refused);
        return;
    }
    // A league of no competition evaluates nothing: every figure would be wrong. As a new league does,
    // it plays the scratch competition.
    if (m_League && !m_League->m_HandicapLeague && !m_League->m_ScratchLeague) {
        m_League->m_ScratchLeague = TRUE;
        m_League->MarkModified();
    }
    EndDialog(result);
}
