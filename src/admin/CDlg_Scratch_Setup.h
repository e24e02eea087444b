#pragma once

#include "admin/CompetitionPetersenPage.h"
#include "admin/CompetitionPointsPage.h"
#include "admin/CompetitionStandingsPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class League;

// The scratch twins of the handicap sheet's standings, points and Petersen pages.
class CDlg_Scratch_Setup_PP1 : public CompetitionStandingsPage {
public:
    CDlg_Scratch_Setup_PP1() : CompetitionStandingsPage(CompetitionSetup::Scratch(), 192) {}
};
class CDlg_Scratch_Setup_PP2 : public CompetitionPointsPage {
public:
    CDlg_Scratch_Setup_PP2() : CompetitionPointsPage(CompetitionSetup::Scratch(), 193) {}
};
class CDlg_Scratch_Setup_PP3 : public CompetitionPetersenPage {
public:
    CDlg_Scratch_Setup_PP3() : CompetitionPetersenPage(CompetitionSetup::Scratch(), 252, false) {}
};

// "Scratch League Setup" (template 191): the rules of the scratch competition on three live pages;
// OK only closes it, and every way of closing keeps what was changed.
class CDlg_Scratch_Setup : public Dialog {
public:
    static constexpr int kTemplateId = 191;

    CDlg_Scratch_Setup();

    League* m_League = nullptr;

    PropertySheet m_Sheet;
    CDlg_Scratch_Setup_PP1 m_Page1;
    CDlg_Scratch_Setup_PP2 m_Page2;
    CDlg_Scratch_Setup_PP3 m_Page3;

protected:
    void OnInitDialog() override;
};
