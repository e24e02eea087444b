/*
 * Edits the league's settings for defaulted matches, writing to the league as the controls change.
 * OnInitDialog copies the stored settings into the members, DoDataExchange moves them between
 * members and controls, and the handlers bound in the constructor store the changed member back.
 * RefreshEnabling works from the controls instead, and shows the figures of the chosen robot only
 * while robots play for defaulted sides.
 */
#include "admin/CDlg_Misc_Setup_PP6.h"

#include "admin/RobotKinds.h"
#include "league/CRobot.h"
#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP6;

// The name, heading and value labels start empty because RefreshEnabling supplies their text.
const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(201, QStringLiteral("Defaulted Matches"), 360, 132)
            .Edit(P::kIdPenalty, 7, 7, 30, 12)
            .Label(1375, QStringLiteral("Penalty deduction for defaulting."), 42, 9, 200, 8)
            .CheckBox(P::kIdCountDefaulted, QStringLiteral("Count defaulted games in 'Games Played'."), 7, 26, 250, 10)
            .CheckBox(P::kIdPlayRobot, QStringLiteral("Play Robot scores if opponents default."), 7, 40, 250, 10)
            .GroupBox(P::kIdRobotGroup, QStringLiteral("Default robot"), 7, 54, 346, 56)
            .Combo(P::kIdRobot, 14, 70, 110, 80)
            .Label(P::kIdRobotName, QString(), 130, 72, 100, 8)
            .Label(P::kIdFirstHeading, QString(), 236, 62, 40, 8, Style::kCenter)
            .Label(P::kIdFirstValue, QString(), 236, 72, 40, 8, Style::kCenter)
            .Label(P::kIdSecondHeading, QString(), 290, 62, 40, 8, Style::kCenter)
            .Label(P::kIdSecondValue, QString(), 290, 72, 40, 8, Style::kCenter)
            .CheckBox(P::kIdDefaultingGains, QStringLiteral("Defaulting team can gain points."), 14, 92, 250, 10);
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP6::CDlg_Misc_Setup_PP6() : LiveEditing(PageTemplate()) {
    // The handlers take the member, not the control, so they rely on the exchange having run
    // first. The range set in DoDataExchange lets the penalty fit its byte.
    LiveEdit(kIdPenalty, [this] { m_League->m_DefaultPenalty = static_cast<BYTE>(m_Penalty); });
    LiveCheck(kIdCountDefaulted, [this] { m_League->m_CountDefaultedGames = m_CountDefaulted; });
    LiveCheck(kIdPlayRobot, [this] { m_League->m_PlayRobotIfOpponentsDefault = m_PlayRobot; });
    LiveCheck(kIdDefaultingGains, [this] { m_League->m_DefaultingTeamCanGainPoints = m_DefaultingGains; });
    LiveSelect(kIdRobot, [this] {
        // With no entry chosen m_Robot is -1, which as a byte would be stored as 255, so the
        // league keeps its old mode.
        if (m_Robot >= 0) m_League->m_DefaultRobotMode = static_cast<BYTE>(m_Robot);
    });
}

void CDlg_Misc_Setup_PP6::OnInitDialog() {
    // The row number is itself the stored mode, so the names must stay in mode order: row 2 is
    // kept as mode 2.
    for (const QString& name : kRobotKindNames) Item(kIdRobot).AddString(name);
    m_Penalty = m_League->m_DefaultPenalty;
    m_CountDefaulted = m_League->m_CountDefaultedGames;
    m_PlayRobot = m_League->m_PlayRobotIfOpponentsDefault;
    m_DefaultingGains = m_League->m_DefaultingTeamCanGainPoints;
    // A stored robot of no entry shows none and stays until one is chosen.
    m_Robot = m_League->m_DefaultRobotMode < kRobotKindCount ? m_League->m_DefaultRobotMode : -1;
    LiveEditing::OnInitDialog();
    // This comes last because it reads the check box and the list, which must already show the
    // league's values.
    RefreshEnabling();
}

void CDlg_Misc_Setup_PP6::DoDataExchange(DataExchange& dx) {
    ExchangeUnsigned(dx, kIdPenalty, m_Penalty, 0, kByteMax);
    dx.Check(kIdCountDefaulted, m_CountDefaulted);
    dx.Check(kIdPlayRobot, m_PlayRobot);
    dx.Check(kIdDefaultingGains, m_DefaultingGains);
    dx.Index(kIdRobot, m_Robot);
}

void CDlg_Misc_Setup_PP6::RefreshEnabling() {
    const bool play = GetCheck(kIdPlayRobot) != 0;
    for (int id : {kIdRobotGroup, kIdRobot, kIdDefaultingGains}) EnableItem(id, play);
    QString name, firstHeading, first, secondHeading, second;
    const int entry = Item(kIdRobot).GetCurSel();
    // Robots are fetched by a number one above the list row, so row 0 asks for robot 1. Without
    // play, or with no row chosen, there is no robot and the texts below stay empty.
    CRobot* robot = play && entry >= 0 ? m_League->GetRobot(static_cast<BYTE>(entry + 1)) : nullptr;
    if (robot) {
        name = kRobotKindNames[entry];
        // The entry chosen names the rule played; the figures are that rule's own.
        if (entry == CRobot::FlatScore) {
            firstHeading = QStringLiteral("Scr");
            first = QString::asprintf("%d", static_cast<int>(robot->m_Average));
        }
        // The mode is changed on a copy, so that looking at an entry does not alter the league's
        // robot. The copy must outlive the use of the value pointer taken from it.
        CRobot asEntry = *robot;
        asEntry.m_Mode = static_cast<BYTE>(entry);
        // A null result means that the rule has no second figure, and its heading is then left
        // empty too.
        if (const DWORD* value = RobotSecondValue(asEntry)) {
            secondHeading = RobotSecondHeading(asEntry, *m_League);
            second = QString::asprintf("%d", static_cast<int>(*value));
        }
    }
    // All five texts are written even when empty, which clears what an earlier choice left on the
    // page.
    SetItemText(kIdRobotName, name);
    SetItemText(kIdFirstHeading, firstHeading);
    SetItemText(kIdFirstValue, first);
    SetItemText(kIdSecondHeading, secondHeading);
    SetItemText(kIdSecondValue, second);
}
