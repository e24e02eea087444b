#pragma once

#include <QString>

#include "admin/LiveEditing.h"
#include "platform/ObjectList.h"
#include "platform/PropertyPage.h"

class CAccountItemType;

// "Post Income" and "Post Expenses": one posting at a time into the ledger, after the confirmation.
// The ledger stays ordered by round, then incomes before expenses, then item type; a posting goes after
// its equals.
class AccountsPostingPage : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdTypes = 1029;
    static constexpr int kIdAmount = 1002;
    static constexpr int kIdRound = 1188;
    static constexpr int kIdRoundLabel = 1189;
    static constexpr int kIdComment = 1016;
    static constexpr int kIdCommentLabel = 1186;
    static constexpr int kIdPost = 1187;
    // A posting belongs to a round of the season; round 0 would fold into the next round's sub-total.
    static constexpr int kFirstRound = 1;
    static constexpr int kLastRound = 255;

    AccountsPostingPage(int templateId, BOOL income);

    int m_Round = 0;
    QString m_Comment;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    ObjectList<CAccountItemType>& Types() const;
    CAccountItemType* SelectedType();
    void OnTypeChanged();
    void OnAmountKillFocus();
    void OnPost();

    BOOL m_Income;
};

class CDlg_Accounts_PP1 : public AccountsPostingPage {
public:
    CDlg_Accounts_PP1() : AccountsPostingPage(163, TRUE) {}
};

class CDlg_Accounts_PP2 : public AccountsPostingPage {
public:
    CDlg_Accounts_PP2() : AccountsPostingPage(164, FALSE) {}
};
