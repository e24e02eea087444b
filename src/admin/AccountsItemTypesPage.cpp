/*
 * Lets the user edit the income or expense item types of a league, the flag given at construction
 * choosing which list Types returns. The combo box holds a pointer to a type in each row, and
 * FillTypes rebuilds it after every change, then has OnTypeChanged copy the selected type into the
 * fields. OnUpdate and OnAddNew both read the amount first and give up without changing anything
 * when there is none; otherwise they change the list, refill the combo box and mark the league as
 * modified. The league has to be set before the page is initialised.
 */
#include "admin/AccountsItemTypesPage.h"

#include <algorithm>
#include <memory>

#include "admin/MoneyEdit.h"
#include "league/CAccountItemType.h"
#include "league/League.h"
#include "platform/DialogDriver.h"

namespace {

using P = AccountsItemTypesPage;

// The read-only amount shows what is stored, while the editable one beside the description takes
// the new value for "Update".
DialogTemplate ItemTypesTemplate(int id, BOOL income) {
    return DialogTemplate(id, income ? QStringLiteral("Manage Income Items") : QStringLiteral("Manage Expense Items"),
                          300, 120)
        .Label(P::kIdDescriptionLabel, QStringLiteral("Description"), 7, 9, 56, 8)
        .Combo(P::kIdTypes, 66, 7, 134, 100)
        .Label(P::kIdDefaultAmountLabel, QStringLiteral("Default Amount"), 7, 27, 56, 8)
        .Edit(P::kIdDefaultAmount, 66, 25, 70, 12, Style::kRight | Style::kReadOnly)
        .Edit(P::kIdDescription, 7, 45, 150, 12)
        .Edit(P::kIdAmount, 162, 45, 70, 12, Style::kRight)
        .Button(P::kIdUpdate, QStringLiteral("Update"), 240, 44, 50, 14)
        .GroupBox(P::kIdNewGroup, QStringLiteral("Enter new items here"), 4, 66, 292, 36)
        .Edit(P::kIdNewDescription, 10, 81, 147, 12)
        .Edit(P::kIdNewAmount, 162, 81, 70, 12, Style::kRight)
        .AddButton(P::kIdAddNew, QStringLiteral("Add New"), 240, 80, 50, 14);
}

}  // namespace

AccountsItemTypesPage::AccountsItemTypesPage(int templateId, BOOL income)
    : LiveEditing(ItemTypesTemplate(templateId, income)), m_Income(income) {
    OnSelChange(kIdTypes, [this] { OnTypeChanged(); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
    OnClicked(kIdAddNew, [this] { OnAddNew(); });
}

ObjectList<CAccountItemType>& AccountsItemTypesPage::Types() const {
    return m_Income ? m_League->m_IncomeItemTypes : m_League->m_ExpenseItemTypes;
}

void AccountsItemTypesPage::OnInitDialog() {
    LiveEditing::OnInitDialog();
    // Enter on this page (taken once the page is in its sheet): an item typed into the new-item fields is added, never
    // thrown away by the sheet closing under it. With nothing typed there, Enter closes the sheet as "Finished" does.
    OnClicked(IDOK, [this] {
        // Text in either field is enough to add an item; both are trimmed first, so spaces alone
        // count as nothing typed.
        if (!ItemText(kIdNewDescription).trimmed().isEmpty() || !ItemText(kIdNewAmount).trimmed().isEmpty())
            OnAddNew();
        else
            DialogDriver(Root()).Click(IDOK);
    });
    FillTypes(0);
}

void AccountsItemTypesPage::OnSetActive() {
    LiveEditing::OnSetActive();
    EnableUpdate();
}

// With no types there is nothing to select or update. The new-item fields are left out of this, so
// the first type can still be added.
void AccountsItemTypesPage::EnableUpdate() {
    const bool any = !Types().IsEmpty();
    for (int id : {kIdTypes, kIdDescription, kIdAmount, kIdUpdate}) EnableItem(id, any);
}

// Returns null when no row is selected, as in an empty list; callers have to check for it.
CAccountItemType* AccountsItemTypesPage::SelectedType() {
    DlgItem types = Item(kIdTypes);
    const int row = types.GetCurSel();
    return row >= 0 ? types.GetItemDataPtr<CAccountItemType>(row) : nullptr;
}

void AccountsItemTypesPage::FillTypes(int id) {
    DlgItem types = Item(kIdTypes);
    types.ResetContent();
    int selected = types.GetCount() > 0 ? 0 : -1;
    for (CAccountItemType* type : Types()) {
        const int row = types.AddString(type->m_Description);
        types.SetItemDataPtr(row, type);
        if (type->m_Id == id) selected = row;
    }
    // No type has the wanted id, so the first row is taken; an empty list keeps -1, and
    // OnTypeChanged then leaves the fields as they are.
    if (selected < 0 && types.GetCount() > 0) selected = 0;
    types.SetCurSel(selected);
    OnTypeChanged();
}

void AccountsItemTypesPage::OnTypeChanged() {
    const CAccountItemType* type = SelectedType();
    if (!type) return;
    SetItemText(kIdDescription, type->m_Description);
    SetItemText(kIdDefaultAmount, AccountsMoneyText(type->m_DefaultAmount));
    SetItemText(kIdAmount, AccountsMoneyText(type->m_DefaultAmount));
}

void AccountsItemTypesPage::OnUpdate() {
    CAccountItemType* type = SelectedType();
    if (!type) return;
    // Read before the type is touched, so a missing amount does not leave a new description beside
    // the old amount.
    const std::optional<std::int32_t> amount = TakeMoneyEdit(*this, kIdAmount);
    if (!amount) return;
    type->m_Description = ItemText(kIdDescription);
    type->m_DefaultAmount = *amount;
    type->m_Income = m_Income;
    // The rows show the descriptions, so a renamed type needs the list rebuilt; passing its id
    // keeps it selected.
    FillTypes(type->m_Id);
    m_League->MarkModified();
}

void AccountsItemTypesPage::OnAddNew() {
    const std::optional<std::int32_t> amount = TakeMoneyEdit(*this, kIdNewAmount);
    if (!amount) return;
    ObjectList<CAccountItemType>& types = Types();
    // Ids follow the order of adding, 0 upwards, as the statement lists them; a file whose ids have a gap
    // gets the largest id + 1 instead, so that no two types share one.
    int id = types.GetCount();
    int next = 0;
    bool taken = false;
    for (const CAccountItemType* type : types) {
        next = std::max(next, type->m_Id + 1);
        taken = taken || type->m_Id == id;
    }
    // With ids 0 and 2 the count, 2, is taken and the new type gets 3. With ids 0, 1 and 5 the
    // count, 3, is free and is used although there is a gap.
    if (taken) id = next;
    auto type = std::make_unique<CAccountItemType>();
    type->m_Id = static_cast<WORD>(id);
    type->m_Income = m_Income;
    type->m_Description = ItemText(kIdNewDescription);
    type->m_DefaultAmount = *amount;
    // The list owns the type from here on and `type` is empty, which is why the code below goes by
    // `id`.
    types.AddTail(std::move(type));
    // The first type added to an empty list makes the selection and update controls usable.
    EnableUpdate();
    // The fields are cleared only once the item is in the list; when no amount was taken, what was
    // typed stays for correction.
    SetItemText(kIdNewDescription, QString());
    SetItemText(kIdNewAmount, QString());
    FillTypes(id);
    m_League->MarkModified();
    // The next item is typed where this one was: its description first.
    GoToField(kIdNewDescription);
}
