/*
 * Lets the user pick one report item kind from a sorted list box. The caller sets m_Shown before
 * running the dialog, since OnInitDialog asks Offers about each kind while it fills the list. A
 * kind travels as the item data of its row, because sorting separates row numbers from kind
 * numbers; OnOK reads it back into m_Kind.
 */
#include "designer/CDlg_Report_AddNewItem.h"

#include "reports/CRepItem.h"
#include "reports/RepItemKind.h"
#include "shown/ShownLeague.h"

namespace {

constexpr BYTE kFirstOffered = static_cast<BYTE>(RepItemKind::HiPlayers);
constexpr BYTE kLastOffered = static_cast<BYTE>(RepItemKind::AvgBusters);

}  // namespace

CDlg_Report_AddNewItem::CDlg_Report_AddNewItem() : Dialog(AddNewItemTemplate()) {
    OnDoubleClick(kIdKindList, [this] { OnOK(); });
}

const DialogTemplate& CDlg_Report_AddNewItem::AddNewItemTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 186, 130)
                                        .ListBox(kIdKindList, 7, 7, 116, 116, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 129, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 129, 24, 50, 14);
    return t;
}

bool CDlg_Report_AddNewItem::Offers(BYTE kind) const {
    // Without a league neither condition below can be checked, so both conditional kinds are left
    // out.
    if (!m_Shown) return kind != static_cast<BYTE>(RepItemKind::Awards) && kind != kLastOffered;
    if (kind == static_cast<BYTE>(RepItemKind::Awards)) return !m_Shown->m_AwardDefinitions.IsEmpty();
    if (kind == static_cast<BYTE>(RepItemKind::AvgBusters))
        return m_Shown->m_AvgBusterUnits != 0 || m_Shown->m_AvgBusterPoints[0] != 0;
    return true;
}

void CDlg_Report_AddNewItem::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Select a new report item"));
    DlgItem list = Item(kIdKindList);
    for (int kind = kFirstOffered; kind <= kLastOffered; ++kind) {
        if (!Offers(static_cast<BYTE>(kind))) continue;
        // AddString returns the row where sorting put the name, and the kind must be attached to
        // that row.
        const int row = list.AddString(CRepItem::KindName(static_cast<BYTE>(kind)));
        list.SetItemData(row, static_cast<ItemData>(kind));
    }
    list.SetCurSel(0);
    SetFocus(kIdKindList);
}

void CDlg_Report_AddNewItem::OnOK() {
    DlgItem list = Item(kIdKindList);
    const int row = list.GetCurSel();
    // With no row selected the dialog stays open and m_Kind keeps its value.
    if (row < 0) return;
    m_Kind = static_cast<BYTE>(list.GetItemData(row));
    EndDialog(IDOK);
}
