#include "admin/CDlg_Accounts_Admin.h"

#include "admin/SetupSheet.h"

CDlg_Accounts_Admin::CDlg_Accounts_Admin() : Dialog(SetupSheetTemplate(kTemplateId, 316, 170)) {}

void CDlg_Accounts_Admin::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Administer Accounts"));
    for (LiveEditing<PropertyPage>* page : std::initializer_list<LiveEditing<PropertyPage>*>{
             &m_PostIncome, &m_PostExpenses, &m_IncomeItems, &m_ExpenseItems, &m_Subs}) {
        page->m_League = m_League;
    }
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_PostIncome, QStringLiteral("Post Income")},
                      {&m_PostExpenses, QStringLiteral("Post Expenses")},
                      {&m_IncomeItems, QStringLiteral("Manage Income Items")},
                      {&m_ExpenseItems, QStringLiteral("Manage Expense Items")},
                      {&m_Subs, QStringLiteral("Subs every round")}});
    SetItemText(IDOK, QStringLiteral("Finished"));
    // Post Income takes the OK command for itself and does nothing with it: the treasurer types a run
    // of incomes there, and Enter after an amount must not close the whole sheet. "Finished" clicked
    // still closes it, as Enter does on the other pages.
    m_PostIncome.OnClicked(IDOK, [] {});
}
