/*
 * Routes the list and button events of an award page to its virtual handlers and settles an open
 * edit before the selection changes or the page is left.
 */
#include "admin/AwardCategoryPage.h"

AwardCategoryPage::AwardCategoryPage(const DialogTemplate& pageTemplate) : PropertyPage(pageTemplate) {
    // The handlers run long after construction, so each reaches the page's own.
    OnSelChange(kIdList, [this] { OnSelect(); });
    OnClicked(kIdAdd, [this] { OnAdd(); });
    OnClicked(kIdEdit, [this] { OnEdit(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
    OnClicked(kIdUpdate, [this] { OnUpdate(); });
}

bool AwardCategoryPage::Settle() {
    // Before the page has been created there are no controls to show anything in, so it counts as
    // settled.
    if (!IsCreated()) return true;
    if (m_Session.Settle([this] { OnUpdate(); })) {
        ShowCurrent();
        return true;
    }
    return false;
}

bool AwardCategoryPage::OnKillActive() {
    // The result is dropped on purpose: the page may be left whether the edit was committed or
    // not.
    Settle();
    return true;
}

void AwardCategoryPage::OnSelect() {
    if (!Settle()) return;
    DlgItem list = Item(kIdList);
    // Read only after Settle has agreed; otherwise the index and the session keep their earlier
    // category.
    m_SelectionIndex = list.GetCurSel();
    m_Session.Show(m_SelectionIndex >= 0 ? list.GetItemDataPtr<CAwards>(m_SelectionIndex) : nullptr);
    ShowCurrent();
}
