/*
 * Edits the main details of one player, writing each change into the CPlayer record as it is made.
 * OnInitDialog loads the page's members from the player; after that, the handlers registered in
 * the constructor carry a changed member back. A list row of -1 means nothing is selected, and the
 * handlers then leave the stored value alone. Changing the team also updates the member lists of
 * the old and new teams, and removing the player closes the owning dialog. The player and league
 * pointers must be set before the page is initialised.
 */
#include "admin/CDlg_Player_Edit_PP1.h"

#include <cmath>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/SinglesTeamName.h"
#include "platform/DecimalText.h"
#include "platform/UiHost.h"

namespace {

using P = CDlg_Player_Edit_PP1;

// The highest average the page stores, in tenths: 3000 is 300.0 pins.
constexpr WORD kMaxAverageTenths = 3000;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(P::kTemplateId, QStringLiteral("Player"), 260, 200)
            .Label(1397, QStringLiteral("Forename"), 7, 9, 60, 8)
            .Edit(P::kIdForename, 70, 7, 120, 12)
            .Label(1398, QStringLiteral("Surname"), 7, 25, 60, 8)
            .Edit(P::kIdSurname, 70, 23, 120, 12)
            .Label(1399, QStringLiteral("Team"), 7, 41, 60, 8)
            .Combo(P::kIdTeam, 70, 39, 120, 120, Style::kSorted)
            .Label(1400, QStringLiteral("Status"), 7, 57, 60, 8)
            .Combo(P::kIdStatus, 70, 55, 80, 80)
            .Label(1401, QStringLiteral("Category"), 7, 73, 60, 8)
            .Combo(P::kIdCategory, 70, 71, 80, 80)
            .Label(1404, QStringLiteral("Designation"), 7, 89, 60, 8)
            .Combo(P::kIdDesignation, 70, 87, 80, 80)
            .Label(1403, QStringLiteral("PIN"), 160, 57, 30, 8)
            .Edit(P::kIdPin, 195, 55, 55, 12)
            .Label(1402, QStringLiteral("Entering Average"), 7, 105, 80, 8)
            .Edit(P::kIdEnteringAverage, 90, 103, 50, 12)
            .Label(1409, QStringLiteral("Avg. for 'Most Improved'. (0.0 = use Entering AVg.)"), 7, 121, 180, 8)
            .Edit(P::kIdImprovedBase, 195, 119, 55, 12)
            .CheckBox(P::kIdFloatingSub, QStringLiteral("Floating Sub"), 7, 139, 80, 10)
            .CheckBox(P::kIdResigned, QStringLiteral("Resigned"), 90, 139, 70, 10)
            .CheckBox(P::kIdReserve, QStringLiteral("Reserve"), 165, 139, 70, 10)
            .CheckBox(P::kIdIgnoreEntering, QStringLiteral("Do NOT apply 'Games with Entering Avg'"), 7, 153, 180, 10)
            .CheckBox(P::kIdIneligible, QStringLiteral("Ineligible for 'Most Improved' prize."), 7, 167, 180, 10)
            .Button(P::kIdRemove, QStringLiteral("Remove"), 200, 180, 50, 14);
    return t;
}

// The status list's rows and the low bits each writes.
constexpr std::array<WORD, 4> kStatusBits{PlayerStatus::Male, PlayerStatus::Junior | PlayerStatus::Male,
                                          PlayerStatus::Female, PlayerStatus::Junior | PlayerStatus::Female};

// The reverse of kStatusBits: a masked 5 is row 1, Junior Male. A masked value without a case of
// its own, 0 included, shows as row 0, Male, but the stored bits change only when a row is chosen.
int StatusRow(WORD status) {
    switch (status & PlayerStatus::CategoryMask) {
        case 2:
            return 2;
        case 3:
            return 3;
        case 5:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

CDlg_Player_Edit_PP1::CDlg_Player_Edit_PP1() : LiveEditing(PageTemplate()) {
    // Each name handler passes its own new text and the player's stored text for the other name,
    // so editing one name leaves the other as it was.
    LiveEdit(kIdForename, [this] { Rename(m_Forename, m_pPlayer->m_Surname); });
    LiveEdit(kIdSurname, [this] { Rename(m_pPlayer->m_Forename, m_Surname); });
    LiveSelect(kIdTeam, [this] { ChangeTeam(); });
    LiveSelect(kIdStatus, [this] {
        if (m_StatusRow < 0) return;
        // Only the bits under CategoryMask are replaced; the rest of the status word is carried
        // over.
        m_pPlayer->m_Status = static_cast<WORD>((m_pPlayer->m_Status & ~PlayerStatus::CategoryMask) |
                                                kStatusBits[static_cast<std::size_t>(m_StatusRow)]);
    });
    LiveSelect(kIdCategory, [this] {
        // The row is the stored value itself, because the list begins with Undefined at 0:
        // Category B is row 2 and is stored as 2.
        if (m_CategoryRow >= 0) m_pPlayer->m_AverageCategory = static_cast<BYTE>(m_CategoryRow);
    });
    LiveSelect(kIdDesignation, [this] {
        if (m_DesignationRow >= 0) m_pPlayer->m_RobotNumber = static_cast<BYTE>(m_DesignationRow);
    });
    // The PIN and the averages are taken when the user leaves them, as whole entries.
    OnKillFocus(kIdPin, [this] { LiveStep(kIdPin, [this] { WritePin(); }); });
    OnKillFocus(kIdEnteringAverage, [this] {
        LiveStep(kIdEnteringAverage, [this] {
            const WORD tenths = ParseAverage(m_EnteringAverage);
            // Both fields must be written together: this page loads from the stored one, while the
            // category dialog compares m_EnteringAverage.
            m_pPlayer->m_EnteringAverageStored = tenths;
            m_pPlayer->m_EnteringAverage = tenths;
            // The edit is rewritten from the value kept, so the user sees what was stored: 185.67
            // becomes 1856 and shows as 185.6.
            m_EnteringAverage = FormatAverage(tenths);
            SetItemText(kIdEnteringAverage, m_EnteringAverage);
        });
    });
    OnKillFocus(kIdImprovedBase, [this] {
        LiveStep(kIdImprovedBase, [this] {
            const WORD tenths = ParseAverage(m_ImprovedBase);
            // 0 is a meaningful entry here: as the page's label says, it stands for using the
            // entering average.
            m_pPlayer->m_StoredImprovedBase = tenths;
            m_ImprovedBase = FormatAverage(tenths);
            SetItemText(kIdImprovedBase, m_ImprovedBase);
        });
    });
    // The stored bit has the opposite sense to the check, so ticking the box clears it.
    LiveCheck(kIdFloatingSub, [this] { SetStatusBit(PlayerStatus::NotFloatingSub, !m_FloatingSub); });
    LiveCheck(kIdResigned, [this] { SetStatusBit(PlayerStatus::Resigned, m_Resigned); });
    LiveCheck(kIdReserve, [this] { SetStatusBit(PlayerStatus::Reserve, m_Reserve); });
    LiveCheck(kIdIgnoreEntering, [this] { SetStatusBit(PlayerStatus::IgnoreEnteringAverage, m_IgnoreEntering); });
    LiveCheck(kIdIneligible, [this] { m_pPlayer->m_ImprovedBaseLocked = m_Ineligible; });
    OnClicked(kIdRemove, [this] { OnRemove(); });
}

WORD CDlg_Player_Edit_PP1::ParseAverage(const QString& text) {
    // The exchange has refused any text that is not a number; a blank edit is no average.
    const float pins = static_cast<float>(ReadDecimal(text).value_or(0.0));
    // Infinity and NaN must be turned away before the cast below, since converting them to a WORD
    // is undefined.
    if (!std::isfinite(pins) || pins <= 0.0f) return 0;
    // Further decimals are cut off, not rounded: 199.99 gives 1999, not 2000.
    const float tenths = std::trunc(pins * 10.0f);
    // The limit is applied while the value is still a float, so a large entry cannot overflow the
    // WORD: 7000 pins would be 70000 tenths and becomes 3000.
    return tenths >= kMaxAverageTenths ? kMaxAverageTenths : static_cast<WORD>(tenths);
}

QString CDlg_Player_Edit_PP1::FormatAverage(WORD tenths) {
    // Integer division keeps the tenths exact: 1856 splits into 185 and 6 and gives 185.6 after
    // two spaces. 0 shows as 0.0, not as a blank.
    return QString::asprintf("%5d.%d", tenths / 10, tenths % 10);
}

void CDlg_Player_Edit_PP1::OnInitDialog() {
    CPlayer& p = *m_pPlayer;
    m_Forename = p.m_Forename;
    m_Surname = p.m_Surname;
    m_Pin = p.m_Pin;
    // A bowler of a team is never a floating substitute.
    if (p.m_TeamNumber != 0) p.m_Status &= static_cast<WORD>(~PlayerStatus::NotFloatingSub);
    m_FloatingSub = (p.m_Status & PlayerStatus::NotFloatingSub) == 0;
    m_Resigned = (p.m_Status & PlayerStatus::Resigned) != 0;
    m_Reserve = (p.m_Status & PlayerStatus::Reserve) != 0;
    m_IgnoreEntering = (p.m_Status & PlayerStatus::IgnoreEnteringAverage) != 0;
    m_Ineligible = p.m_ImprovedBaseLocked;
    FillTeams();

    DlgItem status = Item(kIdStatus);
    for (const char* text : {"Male", "Junior Male", "Female", "Junior Female"})
        status.AddString(QString::fromLatin1(text));
    m_StatusRow = StatusRow(p.m_Status);
    // A category or designation beyond the lists shows none and stays as stored until one is chosen.
    DlgItem category = Item(kIdCategory);
    category.AddString(QStringLiteral("Undefined"));
    for (const char* letter : {"A", "B", "C"}) category.AddString(QStringLiteral("Category ") + QLatin1String(letter));
    m_CategoryRow = p.m_AverageCategory <= CPlayer::kMaxAverageCategory ? p.m_AverageCategory : -1;
    DlgItem designation = Item(kIdDesignation);
    designation.AddString(QStringLiteral("Human"));
    for (int robot = 1; robot <= CPlayer::kMaxRobotNumber; ++robot) {
        designation.AddString(QStringLiteral("Robot #%1").arg(robot));
    }
    m_DesignationRow = p.m_RobotNumber <= CPlayer::kMaxRobotNumber ? p.m_RobotNumber : -1;

    m_EnteringAverage = FormatAverage(p.m_EnteringAverageStored);
    m_ImprovedBase = FormatAverage(p.m_StoredImprovedBase);
    // Called once the lists are filled and the members loaded, so that the rows to be selected
    // already exist.
    LiveEditing::OnInitDialog();
    RefreshEnabling();
}

// The list is sorted by name, so a row says nothing about the team number. Each row therefore
// carries its number as item data, with 0 for no team, and ChangeTeam reads the choice back from
// there.
void CDlg_Player_Edit_PP1::FillTeams() {
    DlgItem list = Item(kIdTeam);
    list.ResetContent();
    // The leading blank keeps "No Team" first in the sorted list.
    list.SetItemData(list.AddString(QStringLiteral(" No Team")), 0);
    const int teams = m_League->m_Teams.GetCount();
    for (int number = 1; number <= teams; ++number) {
        const CTeam* team = m_League->FindTeam(static_cast<WORD>(number));
        // A number that finds no team gets no row, so the rows can be fewer than the count.
        if (!team) continue;
        // The tilde is only part of the list's text; the team's own name is not altered.
        const QString name = team->m_OptionFlag3 ? QStringLiteral("~") + team->m_Name : team->m_Name;
        list.SetItemData(list.AddString(name), number);
    }
    // A team number naming no team selects nothing: the player keeps it until a team is chosen.
    m_TeamRow = -1;
    // Looked up only after all names are in, because a later insertion into a sorted list can move
    // earlier rows.
    for (int row = 0; row < list.GetCount(); ++row) {
        if (list.GetItemData(row) == m_pPlayer->m_TeamNumber) m_TeamRow = row;
    }
}

void CDlg_Player_Edit_PP1::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdForename, m_Forename);
    dx.Text(kIdSurname, m_Surname);
    dx.Index(kIdTeam, m_TeamRow);
    dx.Index(kIdStatus, m_StatusRow);
    dx.Index(kIdCategory, m_CategoryRow);
    dx.Index(kIdDesignation, m_DesignationRow);
    // The upper limit keeps the PIN within a WORD, so the cast in WritePin loses nothing.
    ExchangeUnsigned(dx, kIdPin, m_Pin, 0, kWordMax);
    dx.DecimalText(kIdEnteringAverage, m_EnteringAverage);
    dx.DecimalText(kIdImprovedBase, m_ImprovedBase);
    dx.Check(kIdFloatingSub, m_FloatingSub);
    dx.Check(kIdResigned, m_Resigned);
    dx.Check(kIdReserve, m_Reserve);
    dx.Check(kIdIgnoreEntering, m_IgnoreEntering);
    dx.Check(kIdIneligible, m_Ineligible);
}

// Both controls depend on the player's team: Floating Sub can be changed only without one, and a
// player with a team cannot be removed. The flag is read again from the player because ChangeTeam
// may have altered it.
void CDlg_Player_Edit_PP1::RefreshEnabling() {
    const bool teamless = m_pPlayer->m_TeamNumber == 0;
    EnableItem(kIdFloatingSub, teamless);
    m_FloatingSub = (m_pPlayer->m_Status & PlayerStatus::NotFloatingSub) == 0;
    SetCheck(kIdFloatingSub, m_FloatingSub);
    EnableItem(kIdRemove, MayRemove());
}

void CDlg_Player_Edit_PP1::Rename(const QString& forename, const QString& surname) {
    // Must be made before the names change and told to follow only after MakeFullName, because
    // whether the team bears the bowler's name can be judged only against the old one.
    const SinglesTeamName team(*m_League, *m_pPlayer);
    m_pPlayer->m_Forename = forename;
    m_pPlayer->m_Surname = surname;
    m_pPlayer->MakeFullName();
    team.Follow();
}

void CDlg_Player_Edit_PP1::ChangeTeam() {
    if (m_TeamRow < 0) return;
    CPlayer& p = *m_pPlayer;
    const WORD number = static_cast<WORD>(Item(kIdTeam).GetItemData(m_TeamRow));
    // Choosing the present team again must not run the move: it would take the player out and
    // append him at the end, changing his place among the members.
    if (number != p.m_TeamNumber) {
        if (CTeam* old = m_League->FindTeam(p.m_TeamNumber)) {
            const qsizetype at = old->m_Members.indexOf(p.m_Number);
            // A player missing from the old team's list is no error; the move goes on.
            if (at >= 0) old->m_Members.remove(at);
        }
        // With number 0 the player is only taken out of the old team and joins no other.
        if (CTeam* team = number ? m_League->FindTeam(number) : nullptr) {
            team->m_Members.append(p.m_Number);
            // A singles team is known by its one bowler.
            if (m_League->m_PlayersPerTeam == 1 && m_League->m_MaxRegisteredPlayers <= 1) team->m_Name = p.m_FullName;
        }
        p.m_TeamNumber = number;
    }
    if (p.m_TeamNumber != 0) p.m_Status &= static_cast<WORD>(~PlayerStatus::NotFloatingSub);
}

void CDlg_Player_Edit_PP1::WritePin() {
    CPlayer& p = *m_pPlayer;
    const WORD typed = static_cast<WORD>(m_Pin);
    // 0 is no PIN: the stored one stays.
    if (typed != 0) {
        for (const CPlayer* other : m_League->m_Players) {
            // The player's own entry is passed over by number, so typing the same PIN again is
            // accepted.
            if (other->m_Pin != typed || other->m_Number == p.m_Number) continue;
            MessageBox(QStringLiteral("That PIN is in use by %1").arg(other->m_FullName), MB_OK);
            // On a clash the page goes back to the stored PIN and the focus returns to the edit;
            // the player has not been touched.
            m_Pin = p.m_Pin;
            SetItemInt(kIdPin, m_Pin);
            GoToField(kIdPin);
            return;
        }
        p.m_Pin = typed;
    }
    // This matters when 0 was typed: the member takes the stored PIN again. Otherwise the two
    // already agree.
    m_Pin = p.m_Pin;
}

void CDlg_Player_Edit_PP1::SetStatusBit(WORD bit, BOOL on) {
    // Cleared first and then set on request, so the result does not depend on the earlier state
    // and the other bits are kept.
    m_pPlayer->m_Status &= static_cast<WORD>(~bit);
    if (on) m_pPlayer->m_Status |= bit;
}

bool CDlg_Player_Edit_PP1::MayRemove() const {
    const CPlayer& p = *m_pPlayer;
    // A player still being added is not in the league: removing it would destroy what the adding flow
    // holds.
    if (!m_League->m_Players.Contains(&p)) return false;
    // A player with a team or with games in either count stays; these cheap tests come before the
    // walk through all fixtures.
    if (p.m_TeamNumber != 0 || p.m_GamesS != 0 || p.m_GamesH != 0) return false;
    for (const CFixture* fixture : m_League->m_Fixtures) {
        // The loops cover a fixture's full capacity, not just the games and positions in use, so a
        // mention in any place blocks the removal. Substitutes count too, as a fixture would
        // otherwise keep the number of a player who is gone.
        for (int game = 0; game < CFixture::kMaxGames; ++game) {
            for (int side = 0; side < CFixture::kSides; ++side) {
                for (int position = 0; position < CFixture::kMaxPlayersPerTeam; ++position) {
                    if (fixture->PlayerId(game, side, position) == p.m_Number ||
                        fixture->SubstituteId(game, side, position) == p.m_Number) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

void CDlg_Player_Edit_PP1::OnRemove() {
    // Tested again at the click, so the rule does not rest on the button being disabled.
    if (!MayRemove()) return;
    const QString question =
        QStringLiteral("%1 '%2'").arg(QStringLiteral("Confirm remove player"), m_pPlayer->m_FullName);
    // No is the default button, so pressing Enter by habit removes nobody.
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    for (const CPlayer* p : m_League->m_Players) {
        if (p->m_Number != m_pPlayer->m_Number) continue;
        m_League->m_Players.Remove(p);
        // The walk must stop here, because Remove has just changed the list being walked.
        break;
    }
    // The name and number were needed up to this point; from here the page has no player, and only
    // the league and the owner may be used.
    m_pPlayer = nullptr;
    // The command that opened the editor evaluates and repaints as it closes.
    m_League->MarkModified();
    if (m_pOwner) m_pOwner->EndDialog(IDOK);
}
