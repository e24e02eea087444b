/*
 * Ties controls to the dialog's working copies through a list of bindings. Single events take one
 * control, and DoDataExchange walks the whole list in either direction, in the order of binding.
 */
#include "admin/WorkingCopyPage.h"

#include "admin/LiveEditing.h"
#include "platform/DataExchange.h"

void WorkingCopyPage::BindNumber(int id, int* value, int max) {
    m_Bindings.push_back({id, value, nullptr, max});
    // The handler keeps its own copy of the binding, as a reference into the vector would dangle
    // once it grows.
    OnKillFocus(id, [this, binding = m_Bindings.back()] {
        DataExchange dx(*this, true);
        Exchange(dx, binding);
    });
}

void WorkingCopyPage::BindCheck(int id, BOOL* value, std::function<void()> clicked) {
    m_Bindings.push_back({id, nullptr, value, 0});
    OnClicked(id, [this, value, id, clicked = std::move(clicked)] {
        *value = GetCheck(id) ? TRUE : FALSE;
        if (clicked) clicked();
    });
}

void WorkingCopyPage::ClearBindings() {
    m_Bindings.clear();
}

void WorkingCopyPage::DoDataExchange(DataExchange& dx) {
    for (const Binding& binding : m_Bindings) Exchange(dx, binding);
}

void WorkingCopyPage::Exchange(DataExchange& dx, const Binding& binding) {
    // Exactly one of the two pointers is set by the Bind functions.
    if (binding.number) {
        ExchangeUnsigned(dx, binding.id, *binding.number, 0, binding.max);
    } else {
        dx.Check(binding.id, *binding.check);
    }
}
