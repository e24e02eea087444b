/*
 * Lets the user move one match to other lanes, two at a time, or mark it as cancelled. The two
 * step buttons change the first lane in the member itself and redraw the pair, while the check box
 * goes through the exchange. The league and fixture serve only to fill the labels, and neither is
 * written to.
 */
#include "admin/CDlg_Lane_Override.h"

#include <algorithm>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/LeagueRecords.h"
#include "platform/DataExchange.h"

namespace {

constexpr int kLaneStep = 2;

}  // namespace

CDlg_Lane_Override::CDlg_Lane_Override(LeagueRecords* league, CFixture* fixture)
    : Dialog(OverrideTemplate()), m_League(league), m_pFixture(fixture) {
    OnClicked(kIdDown, [this] { Step(-kLaneStep); });
    OnClicked(kIdUp, [this] { Step(kLaneStep); });
}

const DialogTemplate& CDlg_Lane_Override::OverrideTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Change Lanes"), 186, 96)
                                        .Label(kIdRound, QString(), 7, 7, 172, 8)
                                        .Label(kIdTeamA, QString(), 7, 21, 78, 8)
                                        .Label(IDC_STATIC, QStringLiteral("v"), 89, 21, 8, 8)
                                        .Label(kIdTeamB, QString(), 101, 21, 78, 8)
                                        .Label(kIdLanes, QString(), 62, 39, 60, 8)
                                        .Button(kIdDown, QStringLiteral("Down"), 7, 36, 45, 14)
                                        .Button(kIdUp, QStringLiteral("Up"), 134, 36, 45, 14)
                                        .CheckBox(kIdCancelled, QStringLiteral("Cancelled or Posponed"), 7, 56, 172, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 68, 75, 50, 14);
    return t;
}

void CDlg_Lane_Override::OnInitDialog() {
    SetCaption(QStringLiteral("Change Lanes"));
    // The caller's lane is brought into range before anything shows it, so a 0 opens as 1.
    m_FirstLane = std::clamp(m_FirstLane, kLowestLane, kHighestLane);
    if (m_pFixture) {
        SetItemText(kIdRound, QStringLiteral("%1 %2").arg(QStringLiteral("Round")).arg(m_pFixture->m_Round));
        // A team that cannot be found, or a missing league, leaves that side's name blank; the
        // lanes can still be changed.
        const CTeam* a = m_League ? m_League->FindTeam(m_pFixture->m_TeamA) : nullptr;
        const CTeam* b = m_League ? m_League->FindTeam(m_pFixture->m_TeamB) : nullptr;
        SetItemText(kIdTeamA, a ? a->m_Name : QString());
        SetItemText(kIdTeamB, b ? b->m_Name : QString());
    }
    Dialog::OnInitDialog();
    ShowLanes();
}

void CDlg_Lane_Override::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdCancelled, m_Cancelled);
}

void CDlg_Lane_Override::Step(int by) {
    // The step of 2 keeps an odd lane odd: 5 goes to 7 or 3. At the ends the clamp holds the lane,
    // so Down from 1 stays at 1.
    m_FirstLane = std::clamp(m_FirstLane + by, kLowestLane, kHighestLane);
    ShowLanes();
}

void CDlg_Lane_Override::ShowLanes() {
    SetItemText(kIdLanes, QStringLiteral("%1 / %2").arg(m_FirstLane).arg(m_FirstLane + 1));
}
