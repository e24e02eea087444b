/*
 * Runs a modal list of the standard colours and hands the choice back in m_Colour. Opening the
 * dialog fills the list and marks the row of the preset colour; OK and a double click both end in
 * OnOK, which reads the selected row.
 */
#include "reports/fontcolour/CDlg_GetColour.h"

#include "league/NameTables.h"

namespace {

using D = CDlg_GetColour;

const DialogTemplate& ColourTemplate() {
    static const DialogTemplate t = DialogTemplate(D::kTemplateId, QStringLiteral("Colour"), 150, 162)
                                        .ListBox(D::kIdList, 7, 7, 80, 148, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 93, 7, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 93, 26, 50, 14);
    return t;
}

}  // namespace

CDlg_GetColour::CDlg_GetColour() : Dialog(ColourTemplate()) {
    OnDoubleClick(kIdList, [this] { OnOK(); });
}

void CDlg_GetColour::OnInitDialog() {
    Dialog::OnInitDialog();
    DlgItem list = Item(kIdList);
    list.ResetContent();
    // The sixteen standard colours only: the name of every other colour, "Unknown", is no choice.
    for (int index = 0; index < kStandardColourCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        // The list sorts its rows, so a row number is no index into the colour tables; each row
        // carries its colour value as item data instead.
        list.SetItemData(list.AddString(kColourNames[at]), kColourValues[at]);
    }
    // Cleared first, so a preset colour that matches no row leaves nothing selected.
    list.SetCurSel(-1);
    for (int row = 0; row < list.GetCount(); ++row)
        if (static_cast<COLORREF>(list.GetItemData(row)) == m_Colour) list.SetCurSel(row);
}

void CDlg_GetColour::OnOK() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    // With no row selected the dialog still closes with IDOK, and m_Colour keeps its preset.
    if (row >= 0) m_Colour = static_cast<COLORREF>(list.GetItemData(row));
    EndDialog(IDOK);
}
