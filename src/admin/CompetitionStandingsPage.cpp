/*
 * Shows and edits three packed rule codes of one competition. On opening, each code is taken out
 * of m_StandingsRules and turned into a list row; when the user picks another row, the registered
 * write puts that one code back. Rows count from 0 and codes from 1, so the two directions
 * subtract and add 1.
 */
#include "admin/CompetitionStandingsPage.h"

#include "league/LeagueSettings.h"
#include "league/StandingsRule.h"

namespace {

// The order is fixed by the stored codes: row 0 is code 1, row 5 is code 6. Moving a name would
// change the meaning of saved leagues.
const std::array<const char*, CompetitionStandingsPage::kRuleCount> kRuleNames{
    "Points Scored", "Percentage Wins", "Scratch Pinfall", "Team Average", "Games Played", "Handicap Pinfall"};

}  // namespace

CompetitionStandingsPage::CompetitionStandingsPage(const CompetitionSetup& competition, int templateId)
    : LiveEditing(MakeTemplate(templateId)), m_Competition(competition) {
    for (int n = 0; n < 3; ++n) {
        LiveSelect(kRuleIds[n], [this, n] {
            // With no row selected, -1 + 1 would store 0 and silently return the field to its
            // default.
            if (m_Rule[n] < 0) return;
            const int shift = m_Competition.standingsShift[n];
            // Clears the four bits of this rule, then sets the new code. With shift 4 and row 2,
            // 0x121 becomes 0x101 and then 0x131.
            m_League->m_StandingsRules =
                (m_League->m_StandingsRules & ~(kFieldMask << shift)) | (static_cast<DWORD>(m_Rule[n] + 1) << shift);
        });
    }
}

DialogTemplate CompetitionStandingsPage::MakeTemplate(int templateId) {
    DialogTemplate t(templateId, QStringLiteral("Standings"), 360, 121);
    for (int n = 0; n < 3; ++n) {
        const int y = 14 + 20 * n;
        t.Label(IDC_STATIC, QStringLiteral("Rule %1").arg(n + 1), 18, y + 2, 36, 8);
        t.Combo(kRuleIds[n], 60, y, 120, 100);
    }
    return t;
}

void CompetitionStandingsPage::OnInitDialog() {
    for (int id : kRuleIds) {
        for (const char* name : kRuleNames) Item(id).AddString(QString::fromLatin1(name));
    }
    for (int n = 0; n < 3; ++n) {
        const int code =
            static_cast<int>((m_League->m_StandingsRules >> m_Competition.standingsShift[n]) & StandingsRule::kMask);
        const int shown = code == StandingsRule::Default ? m_Competition.standingsDefault[n] : code;
        // A code above 6 has no row: 9 gives -1, while 6 gives row 5.
        m_Rule[n] = shown <= kRuleCount ? shown - 1 : -1;
    }
    LiveEditing::OnInitDialog();
}

void CompetitionStandingsPage::DoDataExchange(DataExchange& dx) {
    for (int n = 0; n < 3; ++n) dx.Index(kRuleIds[n], m_Rule[n]);
}
