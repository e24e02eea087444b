/*
 * Collects the basic details from which a new league is made, and hands them back in the dialog's
 * members. OnInitDialog fills the three combos and selects the caller's presets, while
 * DoDataExchange carries the texts, check boxes and player limit. The combos are not part of that
 * exchange: OnOK reads them itself once the other fields are accepted, turning rows into team and
 * player counts.
 */
#include "admin/CDlg_New_League.h"

#include <algorithm>

#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

// The order matters: the row of a name plus one is the number of players it stands for.
const std::array<const char*, CDlg_New_League::kTeamSizes> kTeamSizeNames{"Singles", "Doubles", "Triples", "Fours",
                                                                          "Fives"};
const std::array<const char*, CDlg_New_League::kOfficers> kOfficerTitles{"President", "Vice Pres.", "Secretary",
                                                                         "Treasurer"};
// Filling the list, selecting the preset and reading the choice back all use this step, so the
// three stay in agreement.
constexpr int kTeamStep = 2;

}  // namespace

CDlg_New_League::CDlg_New_League() : Dialog(NewLeagueTemplate()) {}

const DialogTemplate& CDlg_New_League::NewLeagueTemplate() {
    // The template is built once, in a function because the officers' rows are added by a loop.
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Basic League Details"), 290, 214);
        d.Label(1230, QStringLiteral("League Name"), 7, 9, 70, 8)
            .Edit(kIdLeagueName, 80, 7, 150, 12)
            .Label(1232, QStringLiteral("Bowling Association"), 7, 25, 70, 8)
            .Edit(kIdAssociation, 80, 23, 150, 12)
            .Label(1234, QStringLiteral("Sanction Number"), 7, 41, 70, 8)
            .Edit(kIdSanctionNumber, 80, 39, 80, 12)
            .GroupBox(1236, QStringLiteral("League Officers"), 7, 56, 223, 82)
            .Label(1245, QStringLiteral("Telephone"), 150, 66, 60, 8);
        // Label ids run downwards from the President's, as the rows do upwards.
        for (int i = 0; i < kOfficers; ++i) {
            // Rows are 14 units apart, at 78, 92, 106 and 120. The name ids then run from 1241 to
            // 1244 and the telephone ids from 1246 to 1249, leaving 1245 to the heading; a fifth
            // officer would collide with it.
            const int y = 78 + 14 * i;
            d.Label(1240 - i, QString::fromLatin1(kOfficerTitles[i]), 14, y + 2, 40, 8)
                .Edit(kIdFirstOfficerName + i, 56, y, 90, 12)
                .Edit(kIdFirstOfficerPhone + i, 150, y, 74, 12);
        }
        d.GroupBox(1250, QStringLiteral("League"), 7, 142, 223, 66)
            .Combo(kIdTeams, 14, 154, 50, 150)
            .Label(1251, QStringLiteral("Teams"), 68, 156, 30, 8)
            .Combo(kIdGames, 100, 154, 70, 80)
            .Label(1252, QStringLiteral("Series"), 174, 156, 30, 8)
            .Combo(kIdTeamSize, 14, 172, 50, 80)
            .Label(1253, QStringLiteral("Format"), 68, 174, 30, 8)
            .CheckBox(kIdHandicap, QStringLiteral("Handicap"), 100, 172, 44, 10)
            .CheckBox(kIdScratch, QStringLiteral("Scratch"), 146, 172, 40, 10)
            .CheckBox(kIdPyramid, QStringLiteral("Pyramid"), 188, 172, 48, 10)
            .Label(1254, QStringLiteral("Max. registered players per team."), 14, 192, 120, 8)
            .Edit(kIdMaxRegistered, 136, 190, 24, 12, Style::kDigitsOnly)
            .DefButton(IDOK, QStringLiteral("OK"), 236, 7, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 236, 25, 50, 14);
        return d;
    }();
    return t;
}

void CDlg_New_League::OnInitDialog() {
    SetCaption(QStringLiteral("Basic League Details"));
    DlgItem games = Item(kIdGames);
    for (int n = 1; n <= kMaxGames; ++n) games.AddString(QString::asprintf("%d %s %s", n, "Game", "Series"));
    // The index counts from 0, so index 2 selects the entry for three games.
    games.SetCurSel(m_GamesIndex);
    DlgItem teams = Item(kIdTeams);
    for (int n = kFewestTeams; n <= kMostTeams; n += kTeamStep)
        teams.AddString(QString::asprintf("%2d %s", n, "Teams"));
    // Turns a number of teams into its row: 10 teams give (10 - 4) / 2 = row 3. An odd number is
    // rounded down, so 11 selects row 3 as well.
    teams.SetCurSel((m_Teams - kFewestTeams) / kTeamStep);
    DlgItem size = Item(kIdTeamSize);
    for (const char* name : kTeamSizeNames) size.AddString(QString::fromLatin1(name));
    size.SetCurSel(m_TeamSize);
    Dialog::OnInitDialog();
}

void CDlg_New_League::DoDataExchange(DataExchange& dx) {
    // The text is exchanged first so that the check below sees what was typed. Spaces alone count
    // as no name, but a name that is accepted keeps its own spaces.
    dx.Text(kIdLeagueName, m_LeagueName);
    // Every page and the window's title carry the league's name: a league is not made without one.
    if (dx.Saving() && !dx.Failed() && m_LeagueName.trimmed().isEmpty())
        dx.Refuse(kIdLeagueName, QStringLiteral("Enter the league name."));
    dx.Text(kIdAssociation, m_Association);
    dx.Text(kIdSanctionNumber, m_SanctionNumber);
    for (int i = 0; i < kOfficers; ++i) {
        dx.Text(kIdFirstOfficerName + i, m_OfficerNames[i]);
        dx.Text(kIdFirstOfficerPhone + i, m_OfficerPhones[i]);
    }
    dx.Check(kIdHandicap, m_Handicap);
    dx.Check(kIdScratch, m_Scratch);
    dx.Check(kIdPyramid, m_Pyramid);
    dx.Text(kIdMaxRegistered, m_MaxRegisteredPlayers, 0u, static_cast<unsigned>(kMaxRegisteredLimit));
}

void CDlg_New_League::OnOK() {
    // When a field is refused the dialog stays open, and the members taken from the combos keep
    // their presets.
    if (!UpdateData(true)) return;
    DlgItem teams = Item(kIdTeams);
    DlgItem games = Item(kIdGames);
    DlgItem size = Item(kIdTeamSize);
    // A combo without a selection gives -1, which is taken as its first row.
    const int teamRow = std::max(0, teams.GetCurSel());
    const int gamesRow = std::max(0, games.GetCurSel());
    const int sizeRow = std::max(0, size.GetCurSel());
    m_TeamSizeText = size.GetRowText(sizeRow);
    m_GamesText = games.GetRowText(gamesRow);
    // The reverse of the selection made in OnInitDialog: row 3 gives 2 * 3 + 4 = 10 teams.
    m_Teams = kTeamStep * teamRow + kFewestTeams;
    // The member changes meaning here, from row to players: row 2, Triples, becomes 3. The caller
    // must preset it again before showing the same dialog object once more.
    m_TeamSize = sizeRow + 1;
    m_GamesIndex = gamesRow;
    EndDialog(IDOK);
}
