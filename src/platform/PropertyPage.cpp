/*
 * Carries a tab page from attachment through creation to its repeated showings and leavings.
 */
#include "platform/PropertyPage.h"

PropertyPage::PropertyPage(DialogTemplate dialogTemplate) : Dialog(std::move(dialogTemplate)) {}

void PropertyPage::OnSetActive() {
    // Skipped on the first showing, which directly follows OnInitDialog in Create.
    if (m_ShownBefore) UpdateData(false);
    m_ShownBefore = true;
}

bool PropertyPage::OnKillActive() {
    return UpdateData(true);
}

void PropertyPage::Attach(PropertySheet& sheet, Dialog& parent) {
    m_OwnerSheet = &sheet;
    m_Parent = &parent;
    m_Created = false;
    m_ShownBefore = false;
}

void PropertyPage::Create() {
    ResetControls();
    m_Created = true;
    OnInitDialog();
}
