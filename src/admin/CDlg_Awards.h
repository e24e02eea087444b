#pragma once

#include "admin/CDlg_Awards_PP1.h"
#include "admin/CDlg_Awards_PP2.h"
#include "admin/CDlg_Awards_PP3.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class League;

// "Awards" (template 172): the league's award categories, automatic and manual, and the manual awards
// issued. Categories are committed one at a time on their pages and stay whatever closes the dialog, so
// its cancel button reads "Close" and closes as OK does: each page is settled and the minimum games for
// the average award are stored.
class CDlg_Awards : public Dialog {
public:
    static constexpr int kTemplateId = 172;

    CDlg_Awards();

    League* m_League = nullptr;
    PropertySheet m_Sheet;
    CDlg_Awards_PP1 m_Page1;
    CDlg_Awards_PP2 m_Page2;
    CDlg_Awards_PP3 m_Page3;

protected:
    void OnInitDialog() override;
    void OnOK() override;
};
