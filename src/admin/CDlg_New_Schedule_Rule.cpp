/*
 * Asks which rule the fixtures follow after a change of league size. The two check boxes act as a
 * pair: a click on either reads both into the members, sets the other to its opposite and writes
 * both back.
 */
#include "admin/CDlg_New_Schedule_Rule.h"

#include "platform/DataExchange.h"

CDlg_New_Schedule_Rule::CDlg_New_Schedule_Rule() : Dialog(RuleTemplate()) {
    OnClicked(kIdSync, [this] { OnSync(); });
    OnClicked(kIdRestart, [this] { OnRestart(); });
}

const DialogTemplate& CDlg_New_Schedule_Rule::RuleTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("New Schedule Rule"), 230, 124)
            .GroupBox(1437, QStringLiteral("Sync"), 7, 7, 216, 44)
            .CheckBox(kIdSync, QStringLiteral("Sync"), 14, 19, 40, 10)
            .Label(1436,
                   QStringLiteral("Set the schedule so the new size league is as it would be had the league "
                                  "started at the new size."),
                   56, 17, 160, 28)
            .GroupBox(1438, QStringLiteral("Restart"), 7, 55, 216, 40)
            .CheckBox(kIdRestart, QStringLiteral("Restart"), 14, 67, 40, 10)
            .Label(1440, QStringLiteral("Start the fixtures for new sized league with a round 1 schedule"), 56, 65, 160,
                   24)
            .DefButton(IDOK, QStringLiteral("OK"), 90, 102, 50, 14);
    return t;
}

void CDlg_New_Schedule_Rule::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdSync, m_Sync);
    dx.Check(kIdRestart, m_Restart);
}

// The clicked box must be read before the other is derived from it. From the defaults, ticking
// Sync reads both as ticked, then clears Restart; unticking Sync ticks Restart again.
void CDlg_New_Schedule_Rule::OnSync() {
    UpdateData(true);
    m_Restart = !m_Sync;
    UpdateData(false);
}

void CDlg_New_Schedule_Rule::OnRestart() {
    UpdateData(true);
    m_Sync = !m_Restart;
    UpdateData(false);
}
