/*
 * Edits ten text fields of one player's contact details, writing each into the player as it
 * changes. A single index ties together the label, the edit's id, the page's text and the player's
 * string, so these arrays must keep the same order. Setting turns the index into the player's
 * string and serves both to load the page and to write it back.
 */
#include "admin/CDlg_Player_Edit_PP2.h"

#include "league/CPlayer.h"
#include "league/League.h"

namespace {

using P = CDlg_Player_Edit_PP2;

const DialogTemplate& PageTemplate() {
    // The lambda lets the template be built in a loop and still be a static constant, made once on
    // first use.
    static const DialogTemplate t = [] {
        DialogTemplate d(P::kTemplateId, QStringLiteral("Contact Details"), 260, 200);
        d.Label(P::kIdForenameHeading, QString(), 7, 7, 100, 8, Style::kRight);
        d.Label(P::kIdSurnameHeading, QString(), 112, 7, 100, 8);
        const std::array<std::pair<int, const char*>, P::kFields> labels{{{1409, "Addr 1"},
                                                                          {1410, "Addr 2"},
                                                                          {1411, "City"},
                                                                          {1412, "County/State"},
                                                                          {1413, "Postcode/Zip"},
                                                                          {1414, "Home : "},
                                                                          {1415, "Mobile : "},
                                                                          {1416, "Work : "},
                                                                          {1419, "User Data 1"},
                                                                          {1420, "User Data 2"}}};
        for (int i = 0; i < P::kFields; ++i) {
            // Rows are 16 units apart: field 0 is at 22 and field 9 at 166, where its edit ends at
            // 178, inside the page height of 200.
            const int y = 22 + 16 * i;
            d.Label(labels[i].first, QString::fromLatin1(labels[i].second), 7, y + 2, 60, 8);
            d.Edit(P::kIdField[i], 70, y, 180, 12);
        }
        return d;
    }();
    return t;
}

}  // namespace

CDlg_Player_Edit_PP2::CDlg_Player_Edit_PP2() : LiveEditing(PageTemplate()) {
    // The index is captured by value, so each handler keeps its own field after the loop has
    // ended.
    for (int i = 0; i < kFields; ++i) LiveEdit(kIdField[i], [this, i] { Setting(i) = m_Field[i]; });
}

// The array of pointers is local, but the reference returned is to the player's own string, so it
// stays valid after the call. The index must be from 0 to kFields - 1; it is not checked.
QString& CDlg_Player_Edit_PP2::Setting(int field) const {
    CPlayer& p = *m_pPlayer;
    std::array<QString*, kFields> settings{&p.m_Address1, &p.m_Address2,  &p.m_Address3,    &p.m_Address4,
                                           &p.m_Postcode, &p.m_PhoneHome, &p.m_PhoneMobile, &p.m_PhoneWork,
                                           &p.m_User1,    &p.m_User2};
    return *settings[static_cast<std::size_t>(field)];
}

void CDlg_Player_Edit_PP2::OnInitDialog() {
    for (int i = 0; i < kFields; ++i) m_Field[i] = Setting(i);
    LiveEditing::OnInitDialog();
}

void CDlg_Player_Edit_PP2::OnSetActive() {
    LiveEditing::OnSetActive();
    // The names may have changed on the first page.
    SetItemText(kIdForenameHeading, m_pPlayer->m_Forename);
    SetItemText(kIdSurnameHeading, m_pPlayer->m_Surname);
}

void CDlg_Player_Edit_PP2::DoDataExchange(DataExchange& dx) {
    for (int i = 0; i < kFields; ++i) dx.Text(kIdField[i], m_Field[i]);
}
