/*
 * Lets the user add, rename and delete the award categories whose rule is Manual. The list rows
 * carry pointers to the league's categories, and m_Session holds the one on show or being edited.
 * FillList hands the selected row to the session and ShowCurrent shows it with the name locked.
 * Add and Edit unlock the name, typing one opens "Update", and OnUpdate commits and fills the list
 * again. m_League must be set before the page is initialised, because OnInitDialog already reads
 * it.
 */
#include "admin/CDlg_Awards_PP2.h"

#include "admin/AwardCategories.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/League.h"
#include "platform/UiHost.h"

namespace {

using P = CDlg_Awards_PP2;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = DialogTemplate(P::kTemplateId, QStringLiteral("Manual Awards"), 370, 140)
                                        .ListBox(P::kIdList, 7, 7, 150, 120, Style::kSorted)
                                        .AddButton(P::kIdAdd, QStringLiteral("Add New"), 162, 7, 50, 14)
                                        .Button(P::kIdEdit, QStringLiteral("Edit"), 162, 25, 50, 14)
                                        .Button(P::kIdDelete, QStringLiteral("Delete"), 162, 43, 50, 14)
                                        .Button(P::kIdUpdate, QStringLiteral("Update"), 162, 61, 50, 14)
                                        .Edit(P::kIdName, 218, 7, 145, 12);
    return t;
}

}  // namespace

CDlg_Awards_PP2::CDlg_Awards_PP2() : AwardCategoryPage(PageTemplate()) {
    OnChanged(kIdName, [this] { OnNameChanged(); });
}

void CDlg_Awards_PP2::OnInitDialog() {
    PropertyPage::OnInitDialog();
    m_SelectionIndex = 0;
    EnableItem(kIdUpdate, false);
    FillList();
}

void CDlg_Awards_PP2::FillList() {
    DlgItem list = Item(kIdList);
    list.ResetContent();
    for (CAwards* category : m_League->m_AwardDefinitions) {
        if (category->m_Extra1 != 0 || category->m_RuleType != AwardRule::Manual) continue;
        // The list is sorted, so a row number says nothing about the place in m_AwardDefinitions;
        // the pointer is stored at the row AddString returns.
        list.SetItemDataPtr(list.AddString(category->m_Description), category);
    }
    while (m_SelectionIndex >= list.GetCount()) --m_SelectionIndex;
    // The loop above pulls back an index past the end: with 2 rows left, 2 becomes 1, and an empty
    // list ends at -1. This line selects the first row again once a list that was empty has one.
    if (m_SelectionIndex < 0 && list.GetCount() > 0) m_SelectionIndex = 0;
    list.SetCurSel(m_SelectionIndex);
    const bool any = list.GetCount() > 0;
    m_Session.Show(any ? list.GetItemDataPtr<CAwards>(m_SelectionIndex) : nullptr);
    ShowCurrent();
    EnableItem(kIdEdit, any);
    EnableItem(kIdDelete, any);
}

void CDlg_Awards_PP2::ShowCurrent() {
    EnableItem(kIdName, false);
    EnableItem(kIdUpdate, false);
    const CAwards* category = m_Session.Current();
    SetItemText(kIdName, category ? category->m_Description : QString());
}

void CDlg_Awards_PP2::OnAdd() {
    if (!Settle()) return;
    auto category = std::make_unique<CAwards>();
    category->m_RuleType = AwardRule::Manual;
    m_Session.BeginNew(std::move(category));
    EnableItem(kIdName, true);
    EnableItem(kIdUpdate, false);
    SetItemText(kIdName, QString());
    GoToField(kIdName);
}

void CDlg_Awards_PP2::OnEdit() {
    if (Item(kIdList).GetCount() == 0 || !m_Session.BeginEdit()) return;
    EnableItem(kIdName, true);
}

void CDlg_Awards_PP2::OnNameChanged() {
    CAwards* category = m_Session.Current();
    if (!m_Session.IsEditing() || !category) return;
    const QString name = Item(kIdName).Text();
    // The name is stored before the empty test, so typing "A" and erasing it leaves an empty name
    // with "Update" still open. OnUpdate therefore tests the name again.
    category->m_Description = name;
    // A category needs a name: an empty one cannot be committed.
    if (name.isEmpty()) return;
    m_Session.MarkChanged();
    EnableItem(kIdUpdate, true);
}

void CDlg_Awards_PP2::OnDelete() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (row < 0) return;
    CAwards* category = list.GetItemDataPtr<CAwards>(row);
    // The id links the issued awards to the category; it serves both the count for the question
    // and the removal below.
    const WORD id = category->m_Id;
    int issued = 0;
    for (const CAwardData* award : m_League->m_AwardResults)
        if (award->m_AwardId == id) ++issued;
    if (issued > 0 && MessageBox(QStringLiteral("%1 %2").arg(issued).arg(
                                     QStringLiteral("manually entered Awards will be deleted.  Continue?")),
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    m_Session.Drop();
    m_League->m_AwardResults.RemoveIf([id](const CAwardData* award) { return award->m_AwardId == id; });
    m_Session.Forget(category);
    // The row is kept so that FillList selects whatever moves up into it, or the last row when the
    // end of the list was deleted.
    m_SelectionIndex = row;
    AwardCategories::MarkDeleted(*m_League, *category);
    FillList();
}

void CDlg_Awards_PP2::OnUpdate() {
    if (!m_Session.IsEditing()) return;
    // A category needs a name: an edit holding an empty one is dropped.
    if (m_Session.Current()->m_Description.isEmpty()) {
        m_Session.Drop();
        ShowCurrent();
        return;
    }
    AwardCategories::Commit(*m_League, m_Session, true);
    FillList();
}
