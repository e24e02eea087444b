/*
 * Edits the names and telephones of the league's officers and the teams of two of them. Officers
 * are handled by index, and NameSetting and PhoneSetting turn that index into the league's own
 * field for both loading and storing. The team lists carry each team's number as item data:
 * OnInitDialog looks up the row for the stored number, and the select handler turns the chosen row
 * back into a number.
 */
#include "admin/CDlg_Misc_Setup_PP1.h"

#include <algorithm>
#include <vector>

#include "league/CTeam.h"
#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP1;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(196, QStringLiteral("League Officers"), 360, 132);
        // The order here must be that of kIdName, kIdPhone and the two setting functions, because
        // one index runs through them all.
        const std::array<std::pair<int, const char*>, P::kOfficers> labels{
            {{1330, "President"}, {1331, "Vice Pres."}, {1332, "Secretary"}, {1333, "Treasurer"}}};
        d.Label(1785, QStringLiteral("Telephone"), 200, 8, 80, 8);
        for (int i = 0; i < P::kOfficers; ++i) {
            // Rows are 18 units apart: officer 0 stands at 20 and officer 3 at 74.
            const int y = 20 + 18 * i;
            d.Label(labels[i].first, QString::fromLatin1(labels[i].second), 7, y + 2, 50, 8);
            d.Edit(P::kIdName[i], 60, y, 130, 12);
            d.Edit(P::kIdPhone[i], 196, y, 84, 12);
        }
        // The teams sit on the secretary's and the treasurer's rows.
        d.Combo(P::kIdSecretaryTeam, 286, 20 + 18 * 2, 67, 100);
        d.Combo(P::kIdTreasurerTeam, 286, 20 + 18 * 3, 67, 100);
        return d;
    }();
    return t;
}

// Index 0 is the secretary and 1 the treasurer, the same order as m_OfficerTeams and m_TeamRow.
constexpr std::array<int, 2> kIdTeams{P::kIdSecretaryTeam, P::kIdTreasurerTeam};

}  // namespace

CDlg_Misc_Setup_PP1::CDlg_Misc_Setup_PP1() : LiveEditing(PageTemplate()) {
    for (int i = 0; i < kOfficers; ++i) {
        // The index is captured by value, since the handler runs long after the loop variable is
        // gone.
        LiveEdit(kIdName[i], [this, i] { NameSetting(i) = m_Name[i]; });
        LiveEdit(kIdPhone[i], [this, i] { PhoneSetting(i) = m_Phone[i]; });
    }
    for (int k = 0; k < 2; ++k) {
        LiveSelect(kIdTeams[k], [this, k] {
            // Row -1 means no entry is chosen; returning here keeps the stored number and avoids
            // asking for the data of a row that does not exist.
            if (m_TeamRow[k] < 0) return;
            m_League->m_OfficerTeams[k] = static_cast<BYTE>(Item(kIdTeams[k]).GetItemData(m_TeamRow[k]));
        });
    }
}

// Returns a reference into the league, so the same function serves to read the setting and to
// assign it. The index must lie from 0 to kOfficers - 1, as nothing checks it.
QString& CDlg_Misc_Setup_PP1::NameSetting(int officer) const {
    std::array<QString*, kOfficers> names{&m_League->m_PresidentName, &m_League->m_VicePresidentName,
                                          &m_League->m_SecretaryName, &m_League->m_TreasurerName};
    return *names[officer];
}

QString& CDlg_Misc_Setup_PP1::PhoneSetting(int officer) const {
    std::array<QString*, kOfficers> phones{&m_League->m_PresidentPhone, &m_League->m_VicePresidentPhone,
                                           &m_League->m_SecretaryPhone, &m_League->m_TreasurerPhone};
    return *phones[officer];
}

void CDlg_Misc_Setup_PP1::OnInitDialog() {
    for (int i = 0; i < kOfficers; ++i) {
        m_Name[i] = NameSetting(i);
        m_Phone[i] = PhoneSetting(i);
    }
    // The teams that play, by number: the stored number names the team, whatever position a change
    // of the league's size gives it in the list.
    std::vector<const CTeam*> teams;
    for (const CTeam* team : m_League->m_Teams) {
        if (!team->m_Bye && !team->m_OptionFlag3) teams.push_back(team);
    }
    // The sort is stable, so teams of equal number keep the order they have in the league.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const CTeam* a, const CTeam* b) { return a->m_Number < b->m_Number; });
    for (int k = 0; k < 2; ++k) {
        DlgItem list = Item(kIdTeams[k]);
        // The entry for no team carries 0, so a stored 0 selects it by the same search that finds
        // a team.
        list.SetItemData(list.AddString(QStringLiteral("No Team")), 0);
        for (const CTeam* team : teams) list.SetItemData(list.AddString(team->m_Name), team->m_Number);
        // A number that names no playing team shows none and stays as it is until a team is chosen.
        m_TeamRow[k] = -1;
        // The search compares item data and not positions: with teams 1, 3 and 4 listed after the
        // first entry, a stored 3 gives row 2.
        for (int row = 0; row < list.GetCount(); ++row) {
            if (list.GetItemData(row) == m_League->m_OfficerTeams[k]) m_TeamRow[k] = row;
        }
    }
    LiveEditing::OnInitDialog();
}

void CDlg_Misc_Setup_PP1::DoDataExchange(DataExchange& dx) {
    for (int i = 0; i < kOfficers; ++i) {
        dx.Text(kIdName[i], m_Name[i]);
        dx.Text(kIdPhone[i], m_Phone[i]);
    }
    for (int k = 0; k < 2; ++k) dx.Index(kIdTeams[k], m_TeamRow[k]);
}
