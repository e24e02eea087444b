#pragma once

#include "admin/LiveEditing.h"
#include "platform/ObjectList.h"
#include "platform/PropertyPage.h"

class CAccountItemType;

// "Manage Income Items" and "Manage Expense Items": the item types of one kind with their default
// amounts. A type is renamed or given a new amount with "Update", or added with "Add New"; types are
// never removed, since postings refer to them by id.
class AccountsItemTypesPage : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdTypes = 1029;
    static constexpr int kIdDescriptionLabel = 1194;
    static constexpr int kIdDefaultAmount = 1002;
    static constexpr int kIdDefaultAmountLabel = 1195;
    static constexpr int kIdDescription = 1016;
    static constexpr int kIdAmount = 1003;
    static constexpr int kIdUpdate = 1196;
    static constexpr int kIdNewGroup = 1807;
    static constexpr int kIdNewDescription = 1017;
    static constexpr int kIdNewAmount = 1004;
    static constexpr int kIdAddNew = 1197;

    AccountsItemTypesPage(int templateId, BOOL income);

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    ObjectList<CAccountItemType>& Types() const;
    CAccountItemType* SelectedType();
    // Fills the list and selects the type of that id (the first when none has it).
    void FillTypes(int id);
    void OnTypeChanged();
    void EnableUpdate();
    void OnUpdate();
    void OnAddNew();

    BOOL m_Income;
};

class CDlg_Accounts_PP3 : public AccountsItemTypesPage {
public:
    CDlg_Accounts_PP3() : AccountsItemTypesPage(165, TRUE) {}
};

class CDlg_Accounts_PP4 : public AccountsItemTypesPage {
public:
    CDlg_Accounts_PP4() : AccountsItemTypesPage(166, FALSE) {}
};
