/*
 * Fills a venue combo and a multi-select list of round dates from the league, then writes venue
 * ids straight into the league's fixtures. The chosen id travels from the combo's item data
 * through m_VenueId to the fixtures. List rows stand for positions in m_RoundDates, so that
 * collection must keep its order while the dialog is open. m_League must be set before the dialog
 * opens.
 */
#include "admin/CDlg_Assign_Venues.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CVenue.h"
#include "league/LeagueRecords.h"

namespace {

constexpr int kColumnWidth = 240;

}  // namespace

CDlg_Assign_Venues::CDlg_Assign_Venues() : Dialog(AssignTemplate()) {
    OnSelChange(kIdVenue, [this] { OnVenueChanged(); });
    OnClicked(kIdAssign, [this] { OnAssign(); });
    OnClicked(kIdClearAll, [this] { OnClearAll(); });
}

const DialogTemplate& CDlg_Assign_Venues::AssignTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Assign Venue to Rounds"), 340, 200)
                                        .ListBox(kIdList, 7, 7, 250, 186, Style::kMultiColumn | Style::kExtendedSel)
                                        .Combo(kIdVenue, 264, 7, 70, 100)
                                        .Button(kIdAssign, QStringLiteral("Assign Venue"), 264, 25, 70, 14)
                                        .Button(kIdClearAll, QStringLiteral("Clear All"), 264, 43, 70, 14)
                                        .DefButton(IDOK, QStringLiteral("Finished"), 264, 161, 70, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 264, 179, 70, 14);
    return t;
}

void CDlg_Assign_Venues::OnInitDialog() {
    SetCaption(QStringLiteral("Assign Venue to Rounds"));
    Dialog::OnInitDialog();
    DlgItem venues = Item(kIdVenue);
    for (const CVenue* venue : m_League->m_Venues) {
        const int row = venues.AddString(venue->m_Texts[0]);
        venues.SetItemData(row, venue->m_Id);
    }
    // Without a venue there is nothing to assign; Clear All still empties the matches' venues.
    EnableItem(kIdAssign, venues.GetCount() > 0);
    // m_VenueId has to match the row shown before the first Assign click, so the handler is called
    // directly once row 0 is selected.
    if (venues.GetCount() > 0) {
        venues.SetCurSel(0);
        OnVenueChanged();
    }
    DlgItem list = Item(kIdList);
    list.SetColumnWidth(kColumnWidth);
    QString text;
    // Free dates get a row too, although OnAssign passes over them: leaving them out would shift
    // later rows away from their m_RoundDates index.
    for (const CFreeWeek* entry : m_League->m_RoundDates) {
        entry->GetDescription(text);
        list.AddString(text);
    }
}

void CDlg_Assign_Venues::OnVenueChanged() {
    DlgItem venues = Item(kIdVenue);
    const int row = venues.GetCurSel();
    if (row >= 0) m_VenueId = static_cast<BYTE>(venues.GetItemData(row));
}

void CDlg_Assign_Venues::OnAssign() {
    if (Item(kIdVenue).GetCurSel() < 0) return;
    std::vector<int> rows = Item(kIdList).GetSelItems();
    if (rows.size() > kMaxSelected) rows.resize(kMaxSelected);
    for (int row : rows) {
        if (row < 0 || row >= m_League->m_RoundDates.GetCount()) continue;
        const CFreeWeek* entry = m_League->m_RoundDates.GetAt(row);
        if (entry->m_FreeDate) continue;
        for (CFixture* f : m_League->m_Fixtures) {
            // Both ends are inclusive: a night holding rounds 3 to 4 takes the fixtures of rounds
            // 3 and 4 and leaves round 5. A fixture already at the venue is skipped, so m_Changed
            // reports real differences only.
            if (f->m_Round < entry->m_FirstRound || f->m_Round > entry->m_LastRound || f->m_VenueId == m_VenueId)
                continue;
            f->m_VenueId = m_VenueId;
            m_Changed = TRUE;
        }
    }
}

// Works on the whole season whatever rows are selected; id 0 stands for no venue.
void CDlg_Assign_Venues::OnClearAll() {
    for (CFixture* f : m_League->m_Fixtures) {
        if (f->m_VenueId == 0) continue;
        f->m_VenueId = 0;
        m_Changed = TRUE;
    }
}
