/*
 * Posts one income or expense at a time into the league's ledger, with the constructor flag
 * choosing which item types are offered. Choosing a type loads its default amount into the edit;
 * Post then reads the fields back, asks for confirmation and inserts a new item at its sorted
 * place. The combo rows hold pointers to the league's own type records, so the rows are refilled
 * when the page becomes active and the number of types has changed. The ledger order relies on
 * OnPost alone, since nothing is sorted afterwards.
 */
#include "admin/AccountsPostingPage.h"

#include <memory>

#include "admin/CDlg_Accounts_Confirm.h"
#include "admin/MoneyEdit.h"
#include "league/CAccountItem.h"
#include "league/CAccountItemType.h"
#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

using P = AccountsPostingPage;

// Expenses sort after the incomes of their round.
constexpr int kExpenseKeyOffset = 1000;

DialogTemplate PostingTemplate(int id, BOOL income) {
    return DialogTemplate(id, income ? QStringLiteral("Post Income") : QStringLiteral("Post Expenses"), 300, 120)
        .Combo(P::kIdTypes, 7, 7, 180, 100)
        .Edit(P::kIdAmount, 200, 7, 90, 12, Style::kRight)
        .Label(P::kIdRoundLabel, QStringLiteral("Round"), 7, 30, 40, 8)
        .Edit(P::kIdRound, 50, 28, 40, 12)
        .Label(P::kIdCommentLabel, QStringLiteral("Comment"), 7, 50, 40, 8)
        .Edit(P::kIdComment, 50, 48, 240, 12)
        .Button(P::kIdPost, QStringLiteral("Post"), 240, 90, 50, 14);
}

// Folds kind and item type into one number to compare: type 3 gives 3 as an income and 1003 as an
// expense.
int LedgerKey(WORD itemType, BOOL income) {
    return income ? itemType : itemType + kExpenseKeyOffset;
}

}  // namespace

AccountsPostingPage::AccountsPostingPage(int templateId, BOOL income)
    : LiveEditing(PostingTemplate(templateId, income)), m_Income(income) {
    OnSelChange(kIdTypes, [this] { OnTypeChanged(); });
    OnKillFocus(kIdAmount, [this] { OnAmountKillFocus(); });
    OnClicked(kIdPost, [this] { OnPost(); });
}

ObjectList<CAccountItemType>& AccountsPostingPage::Types() const {
    return m_Income ? m_League->m_IncomeItemTypes : m_League->m_ExpenseItemTypes;
}

void AccountsPostingPage::OnInitDialog() {
    // Set before the base initialisation, so whatever that shows from m_Round is already the
    // current round.
    m_Round = m_League->m_CurrentRound;
    LiveEditing::OnInitDialog();
    DlgItem types = Item(kIdTypes);
    for (CAccountItemType* type : Types()) types.SetItemDataPtr(types.AddString(type->m_Description), type);
    if (types.GetCount() > 0) types.SetCurSel(0);
    OnTypeChanged();
}

void AccountsPostingPage::OnSetActive() {
    LiveEditing::OnSetActive();
    // Types may have been added on the management pages since this page was last shown.
    DlgItem types = Item(kIdTypes);
    // With an unchanged count the rows stay, and with them the selection and a typed amount; a
    // refill goes back to the first type and its default amount.
    if (types.GetCount() != Types().GetCount()) {
        types.ResetContent();
        for (CAccountItemType* type : Types()) types.SetItemDataPtr(types.AddString(type->m_Description), type);
        if (types.GetCount() > 0) {
            types.SetCurSel(0);
            OnTypeChanged();
        }
    }
    const bool any = !Types().IsEmpty();
    for (int id : {kIdTypes, kIdAmount, kIdComment, kIdRound, kIdPost}) EnableItem(id, any);
}

void AccountsPostingPage::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdRound, m_Round, kFirstRound, kLastRound);
    dx.Text(kIdComment, m_Comment);
}

CAccountItemType* AccountsPostingPage::SelectedType() {
    DlgItem types = Item(kIdTypes);
    const int row = types.GetCurSel();
    return row >= 0 ? types.GetItemDataPtr<CAccountItemType>(row) : nullptr;
}

void AccountsPostingPage::OnTypeChanged() {
    if (const CAccountItemType* type = SelectedType()) SetItemText(kIdAmount, AccountsMoneyText(type->m_DefaultAmount));
}

void AccountsPostingPage::OnAmountKillFocus() {
    // Text that cannot be read as money is left as typed; a readable amount is rewritten in the
    // accounts format.
    if (const std::optional<std::int32_t> amount = ReadMoneyEdit(*this, kIdAmount))
        SetItemText(kIdAmount, AccountsMoneyText(*amount));
}

void AccountsPostingPage::OnPost() {
    const CAccountItemType* type = SelectedType();
    // UpdateData runs DoDataExchange, which holds the round to 1..255; a failure stops here,
    // before the confirmation opens.
    if (!type || !UpdateData(true)) return;
    // An amount that cannot be read is never posted, not even as nothing.
    const std::optional<std::int32_t> amount = TakeMoneyEdit(*this, kIdAmount);
    if (!amount) return;
    CDlg_Accounts_Confirm confirm;
    confirm.m_Description = type->m_Description;
    confirm.m_AmountText = ItemText(kIdAmount);
    confirm.m_Comment = m_Comment;
    confirm.m_Income = type->m_Income;
    confirm.m_Round = m_Round;
    if (confirm.DoModal() != IDOK) return;

    auto posting = std::make_unique<CAccountItem>(type->m_Id, type->m_Income);
    posting->m_Comment = m_Comment;
    posting->m_Amount = *amount;
    posting->m_Round = static_cast<WORD>(m_Round);
    ObjectList<CAccountItem>& ledger = m_League->m_AccountPostings;
    const int key = LedgerKey(posting->m_ItemType, posting->m_Income);
    // Stops at the first entry that sorts after the new one, so equals stay in front. With round 1
    // keys 2 and 1001 stored, a new round 1 income of type 2 passes the first, stops at 1001 and
    // goes in at index 1. An empty ledger gives index 0.
    int at = 0;
    for (; at < ledger.GetCount(); ++at) {
        const CAccountItem* other = ledger[at];
        if (other->m_Round > posting->m_Round) break;
        if (other->m_Round == posting->m_Round && LedgerKey(other->m_ItemType, other->m_Income) > key) break;
    }
    ledger.InsertAt(at, std::move(posting));
    m_League->MarkModified();
    // Only the comment is emptied, in member and edit alike; type, amount and round stay for the
    // next posting.
    m_Comment.clear();
    SetItemText(kIdComment, QString());
}
