#pragma once

#include "admin/AccountsItemTypesPage.h"
#include "admin/AccountsPostingPage.h"
#include "admin/CDlg_Accounts_PP5.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class League;

// "Administer Accounts" (template 162): the league's ledger and item types on five live pages; every
// Post, Update and Add New writes the league at once, so "Finished" only closes.
class CDlg_Accounts_Admin : public Dialog {
public:
    static constexpr int kTemplateId = 162;

    CDlg_Accounts_Admin();

    League* m_League = nullptr;
    // Carried through for the caller, which copies it back whatever closed the dialog.
    BOOL m_TreasurerListsPlayers = FALSE;

    PropertySheet m_Sheet;
    CDlg_Accounts_PP1 m_PostIncome;
    CDlg_Accounts_PP2 m_PostExpenses;
    CDlg_Accounts_PP3 m_IncomeItems;
    CDlg_Accounts_PP4 m_ExpenseItems;
    CDlg_Accounts_PP5 m_Subs;

protected:
    void OnInitDialog() override;
};
