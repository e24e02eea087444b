#pragma once

#include "admin/CDlg_Handicap_Setup_PP8.h"
#include "admin/CDlg_Misc_Setup_PP0.h"
#include "admin/CDlg_Misc_Setup_PP1.h"
#include "admin/CDlg_Misc_Setup_PP2.h"
#include "admin/CDlg_Misc_Setup_PP3.h"
#include "admin/CDlg_Misc_Setup_PP4.h"
#include "admin/CDlg_Misc_Setup_PP5.h"
#include "admin/CDlg_Misc_Setup_PP6.h"
#include "admin/CDlg_Misc_Setup_PP7.h"
#include "admin/CDlg_Misc_Setup_PP8.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class League;

// "Miscellaneous Setup" (template 194): the league settings that belong to no competition, on ten live
// pages. Every way of closing keeps what was changed; a bonus rule still being edited is settled first.
class CDlg_Misc_Setup : public Dialog {
public:
    static constexpr int kTemplateId = 194;
    static constexpr int kSplitSeasonTab = 5;
    static constexpr int kBonusPointsTab = 6;

    CDlg_Misc_Setup();

    League* m_League = nullptr;

    PropertySheet m_Sheet;
    CDlg_Misc_Setup_PP0 m_Page0;
    CDlg_Misc_Setup_PP1 m_Page1;
    CDlg_Misc_Setup_PP2 m_Page2;
    CDlg_Misc_Setup_PP3 m_Page3;
    CDlg_Misc_Setup_PP4 m_Page4;
    CDlg_Misc_Setup_PP5 m_Page5;
    CDlg_Handicap_Setup_PP8 m_BonusPage;
    CDlg_Misc_Setup_PP6 m_Page6;
    CDlg_Misc_Setup_PP7 m_Page7;
    CDlg_Misc_Setup_PP8 m_Page8;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Close(int result);
};
