/*
 * Shows one labelled lane edit per match number and moves the entries to and from m_FirstLanes.
 * UsedMatches decides both which rows are enabled and which are held to the lane range, so the two
 * cannot disagree.
 */
#include "admin/CDlg_Custom_Lanes.h"

#include "league/LeagueSettings.h"
#include "platform/DataExchange.h"

CDlg_Custom_Lanes::CDlg_Custom_Lanes() : Dialog(LanesTemplate()) {}

const DialogTemplate& CDlg_Custom_Lanes::LanesTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Custom Lanes"), 300, 250);
        constexpr int kRowHeight = 16;
        constexpr int kRows = kMatches / 2;
        // Two columns of 13 rows: match index 12 ends the left column, and index 13 starts the
        // right one at the top again, y = 7.
        for (int m = 0; m < kMatches; ++m) {
            const int x = m < kRows ? 7 : 152;
            const int y = 7 + (m % kRows) * kRowHeight;
            d.Label(kLabelIds[m], QString(), x, y + 2, 95, 8).Edit(kEditIds[m], x + 100, y, 30, 12);
        }
        d.DefButton(IDOK, QStringLiteral("OK"), 90, 7 + kRows * kRowHeight + 6, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 160, 7 + kRows * kRowHeight + 6, 50, 14);
        return d;
    }();
    return t;
}

// 20 teams give 10, so indexes 0 to 9 are in use; without a league all 26 are.
int CDlg_Custom_Lanes::UsedMatches() const {
    return m_League ? (m_League->m_NumTeams) / 2 : kMatches;
}

void CDlg_Custom_Lanes::OnInitDialog() {
    Dialog::OnInitDialog();
    for (int m = 0; m < kMatches; ++m) {
        SetItemText(kLabelIds[m], QStringLiteral("%1 %2").arg(QStringLiteral("1st Lane for match #")).arg(m + 1));
        const bool used = m < UsedMatches();
        EnableItem(kLabelIds[m], used);
        EnableItem(kEditIds[m], used);
    }
}

void CDlg_Custom_Lanes::DoDataExchange(DataExchange& dx) {
    for (int m = 0; m < kMatches; ++m) {
        // Unused rows are exchanged without a range, so a 0 in a disabled edit does not hold up
        // OK.
        if (m < UsedMatches())
            dx.Text(kEditIds[m], m_FirstLanes[m], kLowestLane, kHighestLane);
        else
            dx.Text(kEditIds[m], m_FirstLanes[m]);
        if (dx.Failed()) return;
    }
}
