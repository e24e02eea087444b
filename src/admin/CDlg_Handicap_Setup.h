#pragma once

#include "admin/CDlg_Handicap_Setup_PP1.h"
#include "admin/CDlg_Handicap_Setup_PP2.h"
#include "admin/CDlg_Handicap_Setup_PP3.h"
#include "admin/CDlg_Handicap_Setup_PP5.h"
#include "admin/CDlg_Handicap_Setup_PP8.h"
#include "admin/CompetitionPetersenPage.h"
#include "admin/CompetitionPointsPage.h"
#include "admin/CompetitionStandingsPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class DocumentFlows;
class ShownLeague;

// The handicap competition's pages that the scratch sheet shares.
class CDlg_Handicap_Setup_PP4 : public CompetitionPetersenPage {
public:
    CDlg_Handicap_Setup_PP4() : CompetitionPetersenPage(CompetitionSetup::Handicap(), 185, true) {}
};
class CDlg_Handicap_Setup_PP6 : public CompetitionStandingsPage {
public:
    CDlg_Handicap_Setup_PP6() : CompetitionStandingsPage(CompetitionSetup::Handicap(), 188) {}
};
class CDlg_Handicap_Setup_PP7 : public CompetitionPointsPage {
public:
    CDlg_Handicap_Setup_PP7() : CompetitionPointsPage(CompetitionSetup::Handicap(), 189) {}
};

// "Handicap League Setup" (template 182): the rules of the handicap competition on seven live pages.
// Every change is in the league as it is made; there is no Cancel, and Escape or the close box keep
// what was changed. OK first brings the league up to date when it was changed.
class CDlg_Handicap_Setup : public Dialog {
public:
    static constexpr int kTemplateId = 182;

    // The document's flows: the figures on show follow the new rules at OK.
    explicit CDlg_Handicap_Setup(DocumentFlows& flows);

    ShownLeague* m_Shown = nullptr;
    DocumentFlows& m_Flows;

    PropertySheet m_Sheet;
    CDlg_Handicap_Setup_PP1 m_Page1;
    CDlg_Handicap_Setup_PP2 m_Page2;
    CDlg_Handicap_Setup_PP3 m_Page3;
    CDlg_Handicap_Setup_PP4 m_Page4;
    CDlg_Handicap_Setup_PP5 m_Page5;
    CDlg_Handicap_Setup_PP6 m_Page6;
    CDlg_Handicap_Setup_PP7 m_Page7;
    // The bonus points page is made with the sheet but shown only by the Miscellaneous Setup sheet.
    CDlg_Handicap_Setup_PP8 m_Page8;

protected:
    void OnInitDialog() override;
    void OnOK() override;
};
