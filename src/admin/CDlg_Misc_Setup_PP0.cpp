/*
 * Builds the page of general league details and ties each control to one setting of the league.
 * The constructor registers a handler per control that copies the page's member into the league,
 * and OnInitDialog makes the same journey backwards before the page is shown. DoDataExchange moves
 * values between controls and members, so a setting passes from control to member to league. A new
 * setting therefore needs a line in each of these three places, besides its control in the
 * template.
 */
#include "admin/CDlg_Misc_Setup_PP0.h"

#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

using P = CDlg_Misc_Setup_PP0;

// The template is built on the first call and shared by later ones. The ids in it must match those
// the constructor and DoDataExchange use, since the id is the one link between a control and its
// setting.
const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(195, QStringLiteral("General Details"), 360, 132)
            .Label(1324, QStringLiteral("League Name"), 7, 9, 80, 8)
            .Edit(P::kIdLeagueName, 90, 7, 160, 12)
            .Label(1325, QStringLiteral("Bowling Association"), 7, 25, 80, 8)
            .Edit(P::kIdAssociation, 90, 23, 160, 12)
            .Label(1326, QStringLiteral("Sanction Number"), 7, 41, 80, 8)
            .Edit(P::kIdSanction, 90, 39, 80, 12)
            .Edit(P::kIdMaxRegistered, 7, 55, 24, 12)
            .Label(1327, QStringLiteral("Max. registered players per team."), 36, 57, 150, 8)
            .CheckBox(P::kIdHandicapLeague, QStringLiteral("Handicap League"), 7, 74, 100, 10)
            .CheckBox(P::kIdScratchLeague, QStringLiteral("Scratch League"), 7, 88, 100, 10)
            .CheckBox(P::kIdPyramid, QStringLiteral("Pyramid Scoring"), 7, 102, 100, 10)
            .CheckBox(P::kIdPositionGamesBoth, QStringLiteral("Score position games both Scr and Hcp"), 120, 74, 200,
                      10)
            .CheckBox(P::kIdFloatingSubs, QStringLiteral("Display floating subs as a team."), 120, 88, 200, 10)
            .CheckBox(P::kIdPrivacy, QStringLiteral("Privacy.  Omit contact details from player report."), 120, 102,
                      220, 10)
            .CheckBox(P::kIdFivePin, QStringLiteral("5 Pin bowling rules"), 120, 116, 200, 10);
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP0::CDlg_Misc_Setup_PP0() : LiveEditing(PageTemplate()) {
    LiveEdit(kIdLeagueName, [this] { m_League->m_LeagueName = m_LeagueName; });
    LiveEdit(kIdAssociation, [this] { m_League->m_BowlingAssociation = m_Association; });
    LiveEdit(kIdSanction, [this] { m_League->m_SanctionNumber = m_Sanction; });
    // The league keeps this number in one byte, so the cast relies on the limit of kByteMax that
    // DoDataExchange sets for the field.
    LiveEdit(kIdMaxRegistered, [this] { m_League->m_MaxRegisteredPlayers = static_cast<BYTE>(m_MaxRegistered); });
    LiveCheck(kIdHandicapLeague, [this] { m_League->m_HandicapLeague = m_HandicapLeague; });
    LiveCheck(kIdScratchLeague, [this] { m_League->m_ScratchLeague = m_ScratchLeague; });
    LiveCheck(kIdPyramid, [this] { m_League->m_PyramidScoring = m_Pyramid; });
    LiveCheck(kIdPositionGamesBoth, [this] { m_League->m_PositionGamesBoth = m_PositionGamesBoth; });
    LiveCheck(kIdFloatingSubs, [this] { m_League->m_FloatingSubsAsTeam = m_FloatingSubs; });
    LiveCheck(kIdPrivacy, [this] { m_League->m_Privacy = m_Privacy; });
    LiveCheck(kIdFivePin, [this] { m_League->m_FivePinRules = m_FivePin; });
}

void CDlg_Misc_Setup_PP0::OnInitDialog() {
    m_LeagueName = m_League->m_LeagueName;
    m_Association = m_League->m_BowlingAssociation;
    m_Sanction = m_League->m_SanctionNumber;
    m_MaxRegistered = m_League->m_MaxRegisteredPlayers;
    m_HandicapLeague = m_League->m_HandicapLeague;
    m_ScratchLeague = m_League->m_ScratchLeague;
    m_Pyramid = m_League->m_PyramidScoring;
    m_PositionGamesBoth = m_League->m_PositionGamesBoth;
    m_FloatingSubs = m_League->m_FloatingSubsAsTeam;
    m_Privacy = m_League->m_Privacy;
    m_FivePin = m_League->m_FivePinRules;
    // The members are loaded before the base call, and RefreshEnabling follows it because it reads
    // the check boxes themselves and not the members.
    LiveEditing::OnInitDialog();
    RefreshEnabling();
}

void CDlg_Misc_Setup_PP0::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdLeagueName, m_LeagueName);
    dx.Text(kIdAssociation, m_Association);
    dx.Text(kIdSanction, m_Sanction);
    // Unlike the three texts above, this field has a range, 0 to kByteMax, which keeps the later
    // narrowing to a byte from changing the number.
    ExchangeSigned(dx, kIdMaxRegistered, m_MaxRegistered, 0, kByteMax);
    dx.Check(kIdHandicapLeague, m_HandicapLeague);
    dx.Check(kIdScratchLeague, m_ScratchLeague);
    dx.Check(kIdPyramid, m_Pyramid);
    dx.Check(kIdPositionGamesBoth, m_PositionGamesBoth);
    dx.Check(kIdFloatingSubs, m_FloatingSubs);
    dx.Check(kIdPrivacy, m_Privacy);
    dx.Check(kIdFivePin, m_FivePin);
}

void CDlg_Misc_Setup_PP0::RefreshEnabling() {
    // Scoring position games both ways has a meaning just when the league runs both competitions:
    // with Handicap ticked and Scratch clear the box is greyed. Greying leaves its tick and the
    // stored setting as they are, so the choice is back when both are ticked again.
    EnableItem(kIdPositionGamesBoth, GetCheck(kIdHandicapLeague) && GetCheck(kIdScratchLeague));
}
