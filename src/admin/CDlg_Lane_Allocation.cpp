/*
 * Edits a league's lane settings and keeps three ways of sharing out lanes, split sessions, split
 * lanes and custom lanes, from being ticked together. The handlers work on what the controls show
 * at that moment, since the members change only when the exchange runs. Most settings wait in
 * those members for the caller, but leaving the last lane field writes the lane range to the
 * league at once, and the custom lane and squad time dialogs write theirs on their own OK. The
 * squad times button follows the split sessions box and the lane range.
 */
#include "admin/CDlg_Lane_Allocation.h"

#include <algorithm>

#include "admin/CDlg_Custom_Lanes.h"
#include "admin/CDlg_Squad_Delay_Times.h"
#include "league/CFixture.h"
#include "league/League.h"
#include "league/ScheduleCounts.h"
#include "platform/DataExchange.h"

CDlg_Lane_Allocation::CDlg_Lane_Allocation() : Dialog(AllocationTemplate()) {
    // Start lane and split start each begin a pair of lanes, so both are made odd when left. The
    // last lane is not rounded; leaving it stores the range instead.
    OnKillFocus(kIdStartLane, [this] { MakeOdd(kIdStartLane); });
    OnKillFocus(kIdSplitStart, [this] { MakeOdd(kIdSplitStart); });
    OnKillFocus(kIdLastLane, [this] { OnLastLaneKillFocus(); });
    OnClicked(kIdSplitSessions, [this] { OnSplitSessions(); });
    OnClicked(kIdSplitLanes, [this] { OnExclusive(kIdSplitLanes); });
    OnClicked(kIdUseCustomLanes, [this] { OnExclusive(kIdUseCustomLanes); });
    OnClicked(kIdCustomLanes, [this] { OnCustomLanes(); });
    OnClicked(kIdSquadTimes, [this] { OnSquadTimes(); });
}

const DialogTemplate& CDlg_Lane_Allocation::AllocationTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Lane Allocation Setup"), 220, 190)
                                        .Label(1825, QStringLiteral("Start Lane"), 7, 9, 70, 8)
                                        .Edit(kIdStartLane, 80, 7, 30, 12)
                                        .Label(1826, QStringLiteral("Last Lane (wrap)"), 7, 25, 70, 8)
                                        .Edit(kIdLastLane, 80, 23, 30, 12)
                                        .CheckBox(kIdSplitSessions, QStringLiteral("Split Sessions"), 7, 42, 80, 10)
                                        .Button(kIdSquadTimes, QStringLiteral("Set Squad Times"), 120, 40, 90, 14)
                                        .GroupBox(kIdSplitGroup, QStringLiteral("Split Lane Details"), 7, 60, 206, 60)
                                        .CheckBox(kIdSplitLanes, QStringLiteral("Split Lanes"), 14, 72, 80, 10)
                                        .Label(1833, QStringLiteral("Split start"), 14, 88, 70, 8)
                                        .Edit(kIdSplitStart, 100, 86, 30, 12)
                                        .Label(1834, QStringLiteral("Lanes before split"), 14, 104, 80, 8)
                                        .Edit(kIdLanesBeforeSplit, 100, 102, 30, 12)
                                        .CheckBox(kIdUseCustomLanes, QStringLiteral("Use Custom Lanes"), 7, 130, 90, 10)
                                        .Button(kIdCustomLanes, QStringLiteral("Custom Lanes"), 120, 128, 90, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 50, 166, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 120, 166, 50, 14);
    return t;
}

void CDlg_Lane_Allocation::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Lane Allocation Setup"));
    // Both conditions read the controls, so this has to come after the base call.
    EnableItem(kIdSquadTimes, GetCheck(kIdSplitSessions) != 0 && CanSplitSessions());
}

void CDlg_Lane_Allocation::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdStartLane, m_StartLane, 0u, unsigned{kMaxLane});
    dx.Text(kIdLastLane, m_LastLane, 0u, unsigned{kMaxLane});
    dx.Check(kIdSplitSessions, m_SplitSessions);
    dx.Check(kIdSplitLanes, m_SplitLanes);
    dx.Text(kIdSplitStart, m_SplitStart, 0u, unsigned{kMaxLane});
    dx.Text(kIdLanesBeforeSplit, m_LanesBeforeSplit, 0u, unsigned{kMaxLane});
    dx.Check(kIdUseCustomLanes, m_UseCustomLanes);
}

void CDlg_Lane_Allocation::MakeOdd(int id) {
    bool ok = false;
    const int lane = Item(id).GetInt(&ok);
    // 4 becomes 5 and 0 becomes 1, while 7 stays. Blank or unreadable text and values outside the
    // range are left as typed for the exchange to judge. The largest even lane accepted is 254, so
    // the result never passes 255.
    if (ok && lane >= 0 && lane < kMaxLane && lane % 2 == 0) SetItemInt(id, lane + 1);
}

int CDlg_Lane_Allocation::TypedLane(int id) {
    bool ok = false;
    const int lane = Item(id).GetInt(&ok);
    return ok ? lane : 0;
}

bool CDlg_Lane_Allocation::CanSplitSessions() {
    // Lanes 1 to 2 will do, 1 to 1 will not. A last lane that is blank or not a number counts as 0
    // and so refuses the split as long as the start lane is not negative.
    return TypedLane(kIdLastLane) > TypedLane(kIdStartLane);
}

// Teams divided by lanes, rounded up, so that a part-filled squad still counts: lanes 1 to 8 with
// 20 teams give (20 + 7) / 8 = 3 squads. A range that holds no lane gives 0, which also keeps the
// division from a zero divisor.
int CDlg_Lane_Allocation::Squads() {
    const int lanes = TypedLane(kIdLastLane) - TypedLane(kIdStartLane) + 1;
    const int teams = m_League ? CountPlayingTeams(*m_League) : 0;
    return lanes > 0 ? (std::max(teams, 0) + lanes - 1) / lanes : 0;
}

void CDlg_Lane_Allocation::OnSplitSessions() {
    const bool severalRoundsANight = m_League && m_League->m_RoundsPerDate > 1;
    // The tick is taken back when the league plays more than one round a date or the range is too
    // short. The box is then read again below, so the rest follows the state that was allowed and
    // not the one clicked.
    if (GetCheck(kIdSplitSessions) && (severalRoundsANight || !CanSplitSessions())) SetCheck(kIdSplitSessions, 0);
    const bool split = GetCheck(kIdSplitSessions) != 0;
    if (split) {
        SetCheck(kIdSplitLanes, 0);
        SetCheck(kIdUseCustomLanes, 0);
    }
    // The delay dialog has room for kMaxSquads squads, so a split into more leaves the box ticked
    // but the button disabled.
    EnableItem(kIdSquadTimes, split && Squads() <= CDlg_Squad_Delay_Times::kMaxSquads);
}

void CDlg_Lane_Allocation::OnLastLaneKillFocus() {
    // The lanes a wrap runs over take effect in the league at once, and stay even when the dialog is
    // cancelled; a value the exchange would refuse is left for OK to point out.
    bool startOk = false;
    bool lastOk = false;
    const int start = Item(kIdStartLane).GetInt(&startOk);
    const int last = Item(kIdLastLane).GetInt(&lastOk);
    // A start lane of 0 is accepted but a last lane of 0 is not. The upper limits keep both values
    // within the BYTE members they are cast to.
    if (m_League && startOk && lastOk && start >= 0 && start <= kMaxLane && last > 0 && last <= kMaxLane) {
        m_League->m_StartLane = static_cast<BYTE>(start);
        m_League->m_LastLane = static_cast<BYTE>(last);
        m_League->MarkModified();
    }
    // A changed last lane may leave split sessions without the lanes they need.
    OnSplitSessions();
}

// Clearing a tick changes nothing else, so all three boxes may be empty. Setting one unticks split
// sessions along with the other option, which is why the squad times button is disabled without a
// further test.
void CDlg_Lane_Allocation::OnExclusive(int clicked) {
    if (!GetCheck(clicked)) return;
    for (int id : {kIdSplitSessions, kIdSplitLanes, kIdUseCustomLanes})
        if (id != clicked) SetCheck(id, 0);
    EnableItem(kIdSquadTimes, false);
}

void CDlg_Lane_Allocation::OnCustomLanes() {
    if (!m_League) return;
    CDlg_Custom_Lanes dlg;
    dlg.m_League = m_League;
    // Two teams make a match, so 13 teams fill 6 entries. The cap keeps the loop inside the
    // dialog's own array.
    const int used = std::min<int>(m_League->m_NumTeams / 2, CDlg_Custom_Lanes::kMatches);
    for (int m = 0; m < used && 2 * m < LeagueSettings::kMaxMatches; ++m)
        dlg.m_FirstLanes[m] = m_League->m_CustomLanes[2 * m];
    if (dlg.DoModal() != IDOK) return;
    m_League->MarkModified();
    // Match numbers 1 to 25 fill the 50 bytes, a pair each.
    for (int m = 0; 2 * m + 1 < LeagueSettings::kMaxMatches; ++m) {
        // Only the first lane of a pair is edited and the second is derived: first lane 7 for the
        // third match stores 7 in byte 4 and 8 in byte 5.
        const int first = std::clamp(dlg.m_FirstLanes[m], 0, CDlg_Custom_Lanes::kHighestLane);
        m_League->m_CustomLanes[2 * m] = static_cast<BYTE>(first);
        m_League->m_CustomLanes[2 * m + 1] = static_cast<BYTE>(first + 1);
    }
}

void CDlg_Lane_Allocation::OnSquadTimes() {
    if (!m_League || !CanSplitSessions()) return;
    CDlg_Squad_Delay_Times dlg;
    // The range comes from the fields, so the squads match what is typed now, even if it has not
    // been through the exchange.
    dlg.m_Lanes = TypedLane(kIdLastLane) - TypedLane(kIdStartLane) + 1;
    dlg.m_Teams = CountPlayingTeams(*m_League);
    dlg.m_Squads = Squads();
    for (int k = 0; k < CDlg_Squad_Delay_Times::kMaxSquads; ++k) dlg.m_Delays[k] = m_League->m_SquadDelayMinutes[k];
    // The first fixture's due date serves as the start of the first squad. With no fixtures the
    // dialog keeps its own initial value.
    if (const CFixture* first = m_League->m_Fixtures.GetHead()) dlg.m_FirstSquadStart = first->m_DateDue;
    if (dlg.DoModal() != IDOK) return;
    // Only the delays the dialog edits are stored; any beyond them stay as they were.
    for (int k = 0; k < CDlg_Squad_Delay_Times::kMaxSquads; ++k)
        m_League->m_SquadDelayMinutes[k] = static_cast<WORD>(std::clamp(dlg.m_Delays[k], 0, 0xFFFF));
    // Reached only after OK, so a cancelled dialog neither changes the delays nor marks the league
    // modified.
    m_League->MarkModified();
}
