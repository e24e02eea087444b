/*
 * Lets the user build an ordered list of export fields out of a fixed set of names. A field's code
 * is its index in kExportFieldNames and travels with the row as item data, so the chosen list
 * alone holds the result until OK. OK then copies the codes into m_Fields.
 */
#include "admin/CDlg_Get_Export_Data_Fields.h"

#include "league/NameTables.h"
#include "platform/DataExchange.h"

namespace {

using D = CDlg_Get_Export_Data_Fields;

const DialogTemplate& FieldsTemplate() {
    static const DialogTemplate t =
        DialogTemplate(D::kTemplateId, QStringLiteral("Select Fields to Export"), 300, 200)
            .ListBox(D::kIdOffered, 7, 7, 120, 160, Style::kExtendedSel)
            .AddButton(D::kIdAdd, QStringLiteral(">>"), 133, 60, 30, 14)
            .Button(D::kIdRemove, QStringLiteral("<<"), 133, 80, 30, 14)
            .ListBox(D::kIdChosen, 170, 7, 120, 160, Style::kExtendedSel)
            .CheckBox(D::kIdUseDoubleQuotes, QStringLiteral("Use Double Quotes"), 7, 176, 100, 10)
            .DefButton(IDOK, QStringLiteral("OK"), 180, 176, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 240, 176, 50, 14);
    return t;
}

}  // namespace

CDlg_Get_Export_Data_Fields::CDlg_Get_Export_Data_Fields() : Dialog(FieldsTemplate()) {
    OnClicked(kIdAdd, [this] { AddSelected(); });
    OnDoubleClick(kIdOffered, [this] { AddSelected(); });
    OnClicked(kIdRemove, [this] { RemoveSelected(); });
    OnDoubleClick(kIdChosen, [this] { RemoveSelected(); });
}

void CDlg_Get_Export_Data_Fields::OnInitDialog() {
    // Database mode offers only the first 21 codes, 0 to 20; otherwise codes 0 to 34 are offered.
    // m_DatabaseMode must therefore be set before the dialog opens.
    m_OfferedCount = m_DatabaseMode ? kDatabaseFields : kMaxFields;
    DlgItem offered = Item(kIdOffered);
    for (int code = 0; code < m_OfferedCount; ++code) {
        offered.SetItemData(offered.AddString(kExportFieldNames[static_cast<std::size_t>(code)]), code);
    }
    Dialog::OnInitDialog();
}

void CDlg_Get_Export_Data_Fields::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdUseDoubleQuotes, m_UseDoubleQuotes);
}

// Adding leaves the offered list as it is, so the cap counts chosen rows, repeats included. In
// database mode with 20 rows chosen and three selected, only the first of the three is added.
void CDlg_Get_Export_Data_Fields::AddSelected() {
    DlgItem offered = Item(kIdOffered);
    DlgItem chosen = Item(kIdChosen);
    for (int row : offered.GetSelItems()) {
        if (chosen.GetCount() >= m_OfferedCount) break;
        chosen.SetItemData(chosen.AddString(offered.GetRowText(row)), offered.GetItemData(row));
    }
    // Cleared all at once: unselecting row by row would bring each row into view in turn, and leave the
    // list scrolled to its end under the user's mouse.
    offered.SetSel(-1, false);
}

void CDlg_Get_Export_Data_Fields::RemoveSelected() {
    DlgItem chosen = Item(kIdChosen);
    const std::vector<int> rows = chosen.GetSelItems();
    // Deleted from the bottom up, since each deletion shifts the rows below it. With rows 1 and 3
    // selected, removing 3 first leaves row 1 where it was.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) chosen.DeleteString(*it);
}

void CDlg_Get_Export_Data_Fields::OnOK() {
    // When the exchange fails the dialog stays open and m_Fields is untouched.
    if (!UpdateData(true)) return;
    DlgItem chosen = Item(kIdChosen);
    // Only the first m_FieldCount entries of m_Fields are meaningful; later ones are not cleared.
    // An empty list gives 0.
    m_FieldCount = std::min(chosen.GetCount(), kMaxFields);
    for (int row = 0; row < m_FieldCount; ++row)
        m_Fields[static_cast<std::size_t>(row)] = static_cast<int>(chosen.GetItemData(row));
    EndDialog(IDOK);
}
