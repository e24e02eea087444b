/*
 * Edits the league's recurring payments and adds new ones, with one row of fields for the selected
 * payment and another for a new one. Both rows go through ReadEntry, which returns a complete
 * checked entry or nothing, so a refused entry never leaves a payment half changed. The combo
 * holds pointers to payments owned by the league, and FillItems rebuilds it after each change.
 * Selecting a payment in the combo copies it into the upper fields.
 */
#include "admin/CDlg_Accounts_PP5.h"

#include <memory>

#include "admin/MoneyEdit.h"
#include "league/CPaymentItem.h"
#include "league/League.h"
#include "platform/DataExchange.h"
#include "platform/UiHost.h"

namespace {

using P = CDlg_Accounts_PP5;

const DialogTemplate& ItemsTemplate() {
    static const DialogTemplate t =
        DialogTemplate(P::kTemplateId, QStringLiteral("Subs every round"), 300, 120)
            .Label(P::kIdDescriptionLabel, QStringLiteral("Description"), 7, 9, 50, 8)
            .Combo(P::kIdItems, 60, 7, 140, 100)
            .Label(P::kIdAmountLabel, QStringLiteral("Amount"), 162, 25, 60, 8)
            .Label(P::kIdRoundsLabel, QStringLiteral("Effective Rounds"), 225, 17, 70, 8)
            .Label(P::kIdStartLabel, QStringLiteral("Start"), 225, 27, 30, 8)
            .Label(P::kIdFinishLabel, QStringLiteral("Finish"), 260, 27, 30, 8)
            .Edit(P::kIdDescription, 7, 37, 150, 12)
            .Edit(P::kIdAmount, 162, 37, 58, 12, Style::kRight)
            .Edit(P::kIdStart, 225, 37, 30, 12)
            .Edit(P::kIdEnd, 260, 37, 30, 12)
            .Button(P::kIdUpdate, QStringLiteral("Update"), 240, 52, 50, 14)
            .GroupBox(P::kIdNewGroup, QStringLiteral("Enter new items here"), 4, 70, 292, 46)
            .Edit(P::kIdNewDescription, 10, 82, 147, 12)
            .Edit(P::kIdNewAmount, 162, 82, 58, 12, Style::kRight)
            .Edit(P::kIdNewStart, 225, 82, 30, 12)
            .Edit(P::kIdNewEnd, 260, 82, 30, 12)
            .AddButton(P::kIdAddNew, QStringLiteral("Add New"), 240, 98, 50, 14);
    return t;
}

const QString kStartAfterEnd = QStringLiteral("Start Round is after End Round!");

}  // namespace

CDlg_Accounts_PP5::CDlg_Accounts_PP5() : LiveEditing(ItemsTemplate()) {
    OnSelChange(kIdItems, [this] { OnItemChanged(); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
    OnClicked(kIdAddNew, [this] { OnAddNew(); });
}

void CDlg_Accounts_PP5::OnInitDialog() {
    LiveEditing::OnInitDialog();
    // Zero leaves both ends open, so a new item applies to every round unless the treasurer types
    // a limit.
    SetItemText(kIdNewStart, QStringLiteral("0"));
    SetItemText(kIdNewEnd, QStringLiteral("0"));
    FillItems(nullptr);
}

void CDlg_Accounts_PP5::OnSetActive() {
    LiveEditing::OnSetActive();
    EnableUpdate();
}

void CDlg_Accounts_PP5::EnableUpdate() {
    // With no payments there is nothing to choose or update; the fields for a new item stay
    // usable.
    const bool any = !m_League->m_WeeklyPayments.IsEmpty();
    for (int id : {kIdItems, kIdDescription, kIdAmount, kIdStart, kIdEnd, kIdUpdate}) EnableItem(id, any);
}

CPaymentItem* CDlg_Accounts_PP5::SelectedItem() {
    DlgItem items = Item(kIdItems);
    const int row = items.GetCurSel();
    return row >= 0 ? items.GetItemDataPtr<CPaymentItem>(row) : nullptr;
}

// Rebuilds the combo and selects the given payment again. Null, or a payment not in the list,
// falls back to the first row; an empty list ends with row -1 and no selection.
void CDlg_Accounts_PP5::FillItems(const CPaymentItem* selected) {
    DlgItem items = Item(kIdItems);
    items.ResetContent();
    int chosen = -1;
    for (CPaymentItem* payment : m_League->m_WeeklyPayments) {
        const int row = items.AddString(payment->m_Description);
        items.SetItemDataPtr(row, payment);
        if (payment == selected) chosen = row;
    }
    if (chosen < 0 && items.GetCount() > 0) chosen = 0;
    items.SetCurSel(chosen);
    // Called directly so that the fields follow the row chosen here.
    OnItemChanged();
}

void CDlg_Accounts_PP5::OnItemChanged() {
    const CPaymentItem* payment = SelectedItem();
    // With nothing selected the fields keep their text.
    if (!payment) return;
    SetItemText(kIdDescription, payment->m_Description);
    SetItemText(kIdAmount, AccountsMoneyText(payment->m_Amount));
    SetItemInt(kIdStart, payment->m_StartRound);
    SetItemInt(kIdEnd, payment->m_EndRound);
}

// Takes control ids so that the same checks serve the upper fields and those for a new item.
std::optional<CDlg_Accounts_PP5::Entry> CDlg_Accounts_PP5::ReadEntry(int description, int amount, int start, int end) {
    int startRound = 0;
    int endRound = 0;
    DataExchange dx(*this, true);
    ExchangeByte(dx, start, startRound);
    ExchangeByte(dx, end, endRound);
    if (dx.Failed()) return std::nullopt;
    // An end of 0 is open and passes with any start. Start 5 with end 3 is refused, while 5 with 5
    // is a single round and 5 with 0 runs on without end.
    if (endRound != 0 && endRound < startRound) {
        MessageBox(kStartAfterEnd, MB_OK);
        // Puts the user back at the start round, the first of the two fields in question.
        GoToField(start);
        return std::nullopt;
    }
    const std::optional<std::int32_t> money = TakeMoneyEdit(*this, amount);
    if (!money) return std::nullopt;
    return Entry{ItemText(description), *money, static_cast<BYTE>(startRound), static_cast<BYTE>(endRound)};
}

void CDlg_Accounts_PP5::OnUpdate() {
    CPaymentItem* payment = SelectedItem();
    if (!payment) return;
    const std::optional<Entry> entry = ReadEntry(kIdDescription, kIdAmount, kIdStart, kIdEnd);
    // All four values are known before the first one is written, so a refusal leaves the payment
    // as it was.
    if (!entry) return;
    payment->m_Description = entry->description;
    payment->m_Amount = entry->amount;
    payment->m_StartRound = entry->start;
    payment->m_EndRound = entry->end;
    // Sets the one bit and keeps the other flags of an existing payment; a new one in OnAddNew has
    // just this bit.
    payment->m_Flags |= CPaymentItem::kEnabled;
    // The description may have changed, so the combo texts are rebuilt with the same payment
    // selected.
    FillItems(payment);
    m_League->MarkModified();
}

void CDlg_Accounts_PP5::OnAddNew() {
    const std::optional<Entry> entry = ReadEntry(kIdNewDescription, kIdNewAmount, kIdNewStart, kIdNewEnd);
    if (!entry) return;
    auto payment = std::make_unique<CPaymentItem>();
    payment->m_Description = entry->description;
    payment->m_Amount = entry->amount;
    payment->m_StartRound = entry->start;
    payment->m_EndRound = entry->end;
    payment->m_Flags = CPaymentItem::kEnabled;
    // The league owns the payment from here; the returned pointer serves only to select it below.
    CPaymentItem* added = m_League->m_WeeklyPayments.AddTail(std::move(payment));
    // Emptied only after the item was stored, so a refused entry keeps its text for correction.
    SetItemText(kIdNewDescription, QString());
    SetItemText(kIdNewAmount, QString());
    SetItemText(kIdNewStart, QStringLiteral("0"));
    SetItemText(kIdNewEnd, QStringLiteral("0"));
    // The first payment added turns on the upper fields, which were off for an empty list.
    EnableUpdate();
    m_League->MarkModified();
    FillItems(added);
    // The next item is typed where this one was: its description first.
    GoToField(kIdNewDescription);
}
