/*
 * Edits how many minutes after the first squad the later squads start, using one set of days,
 * hours and minutes boxes for whichever squad is picked. Picking another squad stores the typed
 * delay before the next one is loaded; leaving a box only refreshes the start time shown. OK
 * stores the delay on screen, then refuses to close until the delays rise from squad to squad.
 */
#include "admin/CDlg_Squad_Delay_Times.h"

#include <algorithm>
#include <cstdint>

#include "platform/UiHost.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
const QString kTimeFormat = QStringLiteral("%A %d %b %Y %I:%M %p");

}  // namespace

CDlg_Squad_Delay_Times::CDlg_Squad_Delay_Times() : Dialog(SquadTemplate()) {
    for (int id : {kIdDays, kIdHours, kIdMinutes})
        OnKillFocus(id, [this] {
            if (ReadDelay()) ShowTimes();
        });
    OnSelChange(kIdSquads, [this] { OnSquadChange(); });
}

const DialogTemplate& CDlg_Squad_Delay_Times::SquadTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Squad times"), 220, 140)
                                        .Label(kIdSize, QString(), 7, 7, 206, 8)
                                        .Combo(kIdSquads, 7, 22, 80, 120)
                                        .Label(kIdFirstStart, QString(), 95, 24, 118, 8)
                                        .GroupBox(kIdGroup, QStringLiteral("Delay after 1st squad"), 7, 42, 206, 44)
                                        .Label(1842, QStringLiteral("Days"), 14, 54, 40, 8)
                                        .Label(1843, QStringLiteral("Hrs"), 74, 54, 40, 8)
                                        .Label(1844, QStringLiteral("Mins"), 134, 54, 40, 8)
                                        .Edit(kIdDays, 14, 66, 50, 12)
                                        .Edit(kIdHours, 74, 66, 50, 12)
                                        .Edit(kIdMinutes, 134, 66, 50, 12)
                                        .Label(kIdSquadStart, QString(), 7, 94, 206, 8)
                                        .DefButton(IDOK, QStringLiteral("OK"), 85, 116, 50, 14);
    return t;
}

void CDlg_Squad_Delay_Times::OnInitDialog() {
    Dialog::OnInitDialog();
    // Keeps the loops here and in OnOK inside m_Delays, which has kMaxSquads entries.
    m_Squads = std::clamp(m_Squads, 0, kMaxSquads);
    DlgItem combo = Item(kIdSquads);
    // The first squad has no row: row 0 is squad 2, whose delay is entry 1, so a row's entry is
    // row + 1.
    for (int squad = 2; squad <= m_Squads; ++squad) {
        m_Text = QStringLiteral("%1 #%2 ").arg(QStringLiteral("Squad")).arg(squad);
        combo.AddString(m_Text);
    }
    SetItemText(kIdSize, QStringLiteral("%1 %2 %3 %4 = %5 %6.")
                             .arg(m_Teams)
                             .arg(QStringLiteral("Teams on"))
                             .arg(m_Lanes)
                             .arg(QStringLiteral("Lanes"))
                             .arg(m_Squads)
                             .arg(QStringLiteral("Squads")));
    combo.SetCurSel(combo.GetCount() > 0 ? 0 : -1);
    LoadDelay(1);
}

void CDlg_Squad_Delay_Times::LoadDelay(int squad) {
    m_CurrentSquad = std::clamp(squad, 1, kMaxSquads - 1);
    m_CurrentDelay = std::max(m_Delays[m_CurrentSquad], 0);
    // 1530 minutes split into 1 day (1440), and the 90 left over give 1 hour and 30 minutes.
    m_Days = m_CurrentDelay / kMinutesPerDay;
    m_Hours = m_CurrentDelay % kMinutesPerDay / kMinutesPerHour;
    m_Minutes = m_CurrentDelay % kMinutesPerHour;
    SetItemInt(kIdDays, m_Days);
    SetItemInt(kIdHours, m_Hours);
    SetItemInt(kIdMinutes, m_Minutes);
    ShowTimes();
}

bool CDlg_Squad_Delay_Times::ReadDelay() {
    bool okDays = false, okHours = false, okMinutes = false;
    const int days = Item(kIdDays).GetInt(&okDays);
    const int hours = Item(kIdHours).GetInt(&okHours);
    const int minutes = Item(kIdMinutes).GetInt(&okMinutes);
    // Nothing is assigned until all three boxes hold numbers, so the last good delay survives a
    // bad entry.
    if (!okDays || !okHours || !okMinutes) return false;
    m_Days = days;
    m_Hours = hours;
    m_Minutes = minutes;
    // Hours and minutes have no upper limit of their own: 0 days, 0 hours and 90 minutes is 90,
    // and loads again as 1 hour 30. A negative sum becomes 0.
    m_CurrentDelay = std::max(m_Minutes + m_Hours * kMinutesPerHour + m_Days * kMinutesPerDay, 0);
    return true;
}

void CDlg_Squad_Delay_Times::ShowTimes() {
    SetItemText(kIdFirstStart, m_FirstSquadStart.Format(kTimeFormat));
    // Widened before multiplying, because 24,856 days in seconds already overflow a 32-bit int.
    const CTimeSpan delay(std::int64_t{m_Days} * 86400 + std::int64_t{m_Hours} * 3600 + std::int64_t{m_Minutes} * 60);
    SetItemText(kIdSquadStart, (m_FirstSquadStart + delay).Format(kTimeFormat));
}

void CDlg_Squad_Delay_Times::OnSquadChange() {
    // m_CurrentSquad still names the squad being left, until LoadDelay changes it. An entry that
    // is not a number is dropped, and that squad keeps its stored delay.
    if (ReadDelay()) m_Delays[m_CurrentSquad] = m_CurrentDelay;
    const int row = Item(kIdSquads).GetCurSel();
    if (row >= 0) LoadDelay(row + 1);
}

void CDlg_Squad_Delay_Times::OnOK() {
    if (!ReadDelay()) {
        MessageBox(QStringLiteral("Enter an integer."), MB_OK | MB_ICONEXCLAMATION);
        for (int id : {kIdDays, kIdHours, kIdMinutes}) {
            bool isNumber = false;
            Item(id).GetInt(&isNumber);
            if (isNumber) continue;
            GoToField(id);
            break;
        }
        return;
    }
    // Stored before the order check, so that the check sees the delay on screen.
    m_Delays[m_CurrentSquad] = m_CurrentDelay;
    if (m_Squads > 2) {
        for (int k = 2; k < m_Squads; ++k) {
            // Equal delays are refused as well: with entries 1 and 2 both 60, the loop stops at k
            // = 2 and shows squad 3 on row 1.
            if (m_Delays[k] <= m_Delays[k - 1]) {
                MessageBox(QStringLiteral("Squad delays MUST be in ascending date/time order"),
                           MB_OK | MB_ICONEXCLAMATION);
                // The squad out of order is shown, its delay ready to be typed again.
                Item(kIdSquads).SetCurSel(k - 1);
                LoadDelay(k);
                GoToField(kIdDays);
                return;
            }
        }
    }
    Dialog::OnOK();
}
