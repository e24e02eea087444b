/*
 * Shows and edits the amount owed by one record, which the derived classes supply as a pointer
 * into a player or a team. Typing, adding an item and clearing all end in SetOwed, the one place
 * that writes through that pointer. ShowOwed then reads the record again, so the edit shows what
 * is stored. The league and the record must be set before the dialog runs.
 */
#include "admin/ArrearsDialog.h"

#include <optional>

#include "admin/MoneyEdit.h"
#include "league/CAccountItemType.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/Money.h"

namespace {

using A = ArrearsDialog;

DialogTemplate ArrearsTemplate(int id) {
    return DialogTemplate(id, QStringLiteral("Dialog"), 230, 110)
        .Label(A::kIdName, QString(), 7, 7, 216, 10)
        .Combo(A::kIdTypes, 7, 24, 130, 100)
        .Label(A::kIdItemAmount, QString(), 142, 26, 50, 8, Style::kRight)
        .AddButton(A::kIdAddItem, QStringLiteral("Add Selected Item"), 142, 40, 81, 14)
        .Label(A::kIdOwedLabel, QStringLiteral("Amount Owed"), 7, 64, 50, 8)
        .Edit(A::kIdOwed, 60, 62, 77, 12, Style::kRight)
        .Button(A::kIdClear, QStringLiteral("Clear Arrears"), 142, 61, 81, 14)
        .DefButton(IDOK, QStringLiteral("OK"), 90, 89, 50, 14);
}

}  // namespace

ArrearsDialog::ArrearsDialog(int templateId) : Dialog(ArrearsTemplate(templateId)) {
    OnSelChange(kIdTypes, [this] { OnTypeChanged(); });
    OnClicked(kIdAddItem, [this] { OnAddItem(); });
    OnKillFocus(kIdOwed, [this] { OnOwedKillFocus(); });
    OnClicked(kIdClear, [this] { OnClear(); });
}

void ArrearsDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Arrears"));
    SetItemText(kIdName, Name());
    DlgItem types = Item(kIdTypes);
    // The row carries the default amount itself rather than a pointer to the type; OnTypeChanged
    // casts it back.
    for (const CAccountItemType* type : m_League->m_IncomeItemTypes)
        types.SetItemData(types.AddString(type->m_Description), static_cast<ItemData>(type->m_DefaultAmount));
    if (types.GetCount() > 0) {
        types.SetCurSel(0);
        // Called directly so that m_ItemAmount is filled before the first "Add Selected Item".
        OnTypeChanged();
    } else {
        // Without income types only adding is off; the amount can still be typed or cleared.
        EnableItem(kIdTypes, false);
        EnableItem(kIdAddItem, false);
    }
    ShowOwed();
}

void ArrearsDialog::ShowOwed() {
    const std::int32_t* arrears = Arrears();
    m_Owed = arrears ? *arrears : 0;
    m_OwedText = FormatMoney(m_Owed);
    SetItemText(kIdOwed, m_OwedText);
}

void ArrearsDialog::SetOwed(std::int32_t amount) {
    std::int32_t* arrears = Arrears();
    if (!arrears) return;
    if (*arrears != amount) {
        *arrears = amount;
        m_League->MarkModified();
    }
    // Runs even when the amount is unchanged, so typed text is put back into the money format.
    ShowOwed();
}

void ArrearsDialog::OnTypeChanged() {
    DlgItem types = Item(kIdTypes);
    const int row = types.GetCurSel();
    if (row < 0) return;
    m_ItemAmount = static_cast<std::int32_t>(types.GetItemData(row));
    m_ItemAmountText = FormatMoney(m_ItemAmount);
    SetItemText(kIdItemAmount, m_ItemAmountText);
}

void ArrearsDialog::OnAddItem() {
    const std::int32_t* arrears = Arrears();
    if (!arrears) return;
    // A sum past what an amount holds is refused rather than wrapped into a credit.
    const std::int64_t sum = static_cast<std::int64_t>(*arrears) + m_ItemAmount;
    if (sum != static_cast<std::int32_t>(sum)) return;
    SetOwed(static_cast<std::int32_t>(sum));
}

void ArrearsDialog::OnOwedKillFocus() {
    // Unreadable text changes nothing in the record.
    if (const std::optional<std::int32_t> amount = ReadMoneyEdit(*this, kIdOwed)) SetOwed(*amount);
}

void ArrearsDialog::OnClear() {
    SetOwed(0);
}

// Points into the player itself, so a write through it changes the record at once.
std::int32_t* CDlg_Player_Arrears::Arrears() {
    return m_pPlayer ? &m_pPlayer->m_Arrears : nullptr;
}

QString CDlg_Player_Arrears::Name() const {
    return m_pPlayer ? m_pPlayer->m_FullName : QString();
}

std::int32_t* CDlg_Team_Arrears::Arrears() {
    return m_pTeam ? &m_pTeam->m_Arrears : nullptr;
}

QString CDlg_Team_Arrears::Name() const {
    return m_pTeam ? m_pTeam->m_Name : QString();
}
