/*
 * Lets the user pick a venue from a sorted drop-down whose rows carry venue ids, not pointers. The
 * id is copied to m_VenueId at each change of selection, so OK needs no handler here to collect
 * it.
 */
#include "document/CDlg_Select_Venue.h"

#include "league/CVenue.h"
#include "league/LeagueRecords.h"

CDlg_Select_Venue::CDlg_Select_Venue() : Dialog(SelectVenueTemplate()) {
    OnSelChange(kIdVenues, [this] { OnSelectionChanged(); });
}

const DialogTemplate& CDlg_Select_Venue::SelectVenueTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Select Venue"), 190, 60)
                                        .Combo(kIdVenues, 7, 7, 176, 100, Style::kSorted)
                                        .DefButton(IDOK, QStringLiteral("OK"), 37, 39, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 103, 39, 50, 14);
    return t;
}

void CDlg_Select_Venue::OnInitDialog() {
    Dialog::OnInitDialog();
    DlgItem venues = Item(kIdVenues);
    if (m_League) {
        for (CVenue* venue : m_League->m_Venues) venues.SetItemData(venues.AddString(venue->m_Texts[0]), venue->m_Id);
    }
    if (venues.GetCount() > 0) venues.SetCurSel(0);
    // Run directly so that m_VenueId matches the first row even if the user never changes the
    // selection.
    OnSelectionChanged();
}

void CDlg_Select_Venue::OnSelectionChanged() {
    DlgItem venues = Item(kIdVenues);
    const int row = venues.GetCurSel();
    // An empty drop-down has no current row, and the id is then 0.
    m_VenueId = row >= 0 ? static_cast<int>(venues.GetItemData(row)) : 0;
}
