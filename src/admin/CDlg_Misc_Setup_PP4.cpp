/*
 * Edits how the league's robots score, one row of controls per robot. What the two number fields
 * of a row mean depends on the robot's kind, so choosing a kind stores it and calls ShowRow, which
 * sets the headings and shows or hides the fields. RobotSecondValue finds the value the second
 * field stands for, or null if the kind has none. A flag per robot records changes since the page
 * was last activated, and OnKillActive tests the flagged robots before the page may be left.
 */
#include "admin/CDlg_Misc_Setup_PP4.h"

#include "admin/RobotKinds.h"
#include "league/CRobot.h"
#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP4;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(199, QStringLiteral("Robot/Vacancy Rules"), 360, 132);
        d.Label(1374, QStringLiteral("Exclude from Team Series/Game"), 250, 4, 100, 16);
        // Each row's controls share one index with m_Rows, m_ChangedThisVisit and the league's
        // robots.
        for (int r = 0; r < P::kRobots; ++r) {
            const int y = 24 + 22 * r;
            d.Label(P::kIdLabel[r], QString(), 7, y + 2, 40, 8);
            d.Combo(P::kIdKind[r], 50, y, 100, 80);
            d.Label(P::kIdFirstHeading[r], QString(), 156, y - 9, 36, 8, Style::kCenter);
            d.Edit(P::kIdFirst[r], 156, y, 36, 12);
            d.Label(P::kIdSecondHeading[r], QString(), 200, y - 9, 36, 8, Style::kCenter);
            d.Edit(P::kIdSecond[r], 200, y, 36, 12);
            d.CheckBox(P::kIdNotCounted[r], QString(), 290, y + 1, 12, 10);
        }
        d.CheckBox(P::kIdCannotGainPoints, QStringLiteral("Robots cannot gain points"), 7, 114, 150, 10);
        return d;
    }();
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP4::CDlg_Misc_Setup_PP4() : LiveEditing(PageTemplate()) {
    for (int r = 0; r < kRobots; ++r) {
        // Both references are to elements of arrays held by the page, so the handlers that capture
        // them stay valid as long as the page itself stays in place.
        Row& row = m_Rows[r];
        bool& changed = m_ChangedThisVisit[static_cast<std::size_t>(r)];
        LiveSelect(kIdKind[r], [this, r, &row, &changed] {
            // No kind is chosen, so the stored mode is left alone; this also covers a mode the
            // list has no entry for.
            if (row.kind < 0) return;
            Robot(r).m_Mode = static_cast<BYTE>(row.kind);
            changed = true;
            // Follows the storing of the mode, because ShowRow reads the robot and not the row's
            // member.
            ShowRow(r);
        });
        LiveEdit(kIdFirst[r], [this, r, &row, &changed] {
            Robot(r).m_Average = row.first;
            changed = true;
        });
        LiveEdit(kIdSecond[r], [this, r, &row, &changed] {
            // The target is looked up at each edit, since a change of kind can move the second
            // field to another value or leave it with none.
            if (DWORD* value = RobotSecondValue(Robot(r))) {
                *value = row.second;
                changed = true;
            }
        });
        // This setting plays no part in the flat score test, so it does not mark the robot as
        // changed.
        LiveCheck(kIdNotCounted[r], [this, r, &row] { Robot(r).m_NotCounted = row.notCounted ? 1 : 0; });
    }
    LiveCheck(kIdCannotGainPoints, [this] { m_League->m_RobotsCannotGainPoints = m_CannotGainPoints; });
}

void CDlg_Misc_Setup_PP4::OnInitDialog() {
    for (int r = 0; r < kRobots; ++r) {
        for (const QString& name : kRobotKindNames) Item(kIdKind[r]).AddString(name);
        const CRobot& robot = Robot(r);
        Row& row = m_Rows[r];
        // A mode beyond the known kinds shows no selection and remains stored until one is chosen.
        row.kind = robot.m_Mode < kRobotKindCount ? robot.m_Mode : -1;
        row.first = robot.m_Average;
        const DWORD* second = RobotSecondValue(Robot(r));
        row.second = second ? *second : 0;
        row.notCounted = robot.m_NotCounted ? TRUE : FALSE;
        SetItemText(kIdLabel[r], QStringLiteral("%1 #%2").arg(QStringLiteral("Robot")).arg(r + 1));
    }
    m_CannotGainPoints = m_League->m_RobotsCannotGainPoints;
    LiveEditing::OnInitDialog();
    // Comes after the base call so that the headings and hidden fields are set last, according to
    // each robot's kind.
    for (int r = 0; r < kRobots; ++r) ShowRow(r);
}

void CDlg_Misc_Setup_PP4::DoDataExchange(DataExchange& dx) {
    for (int r = 0; r < kRobots; ++r) {
        Row& row = m_Rows[r];
        dx.Index(kIdKind[r], row.kind);
        dx.Text(kIdFirst[r], row.first);
        dx.Text(kIdSecond[r], row.second);
        dx.Check(kIdNotCounted[r], row.notCounted);
    }
    dx.Check(kIdCannotGainPoints, m_CannotGainPoints);
}

void CDlg_Misc_Setup_PP4::ShowRow(int r) {
    CRobot& robot = Robot(r);
    // The first field applies to the flat score alone; for other kinds it is hidden and its
    // heading blanked.
    const bool flat = robot.m_Mode == CRobot::FlatScore;
    DWORD* second = RobotSecondValue(robot);
    SetItemText(kIdFirstHeading[r], flat ? QStringLiteral("Scr") : QStringLiteral(" "));
    ShowItem(kIdFirst[r], flat);
    SetItemText(kIdSecondHeading[r], RobotSecondHeading(robot, *m_League));
    ShowItem(kIdSecond[r], second != nullptr);
    // A hidden edit keeps its text; a shown one shows the value its kind writes.
    if (second) {
        // The member is brought up to date along with the text, so that the next exchange does not
        // work from the value of the previous kind.
        m_Rows[r].second = *second;
        SetItemText(kIdSecond[r], QString::number(*second));
    }
}

void CDlg_Misc_Setup_PP4::OnSetActive() {
    LiveEditing::OnSetActive();
    // A new visit starts with no robot marked, so values left from an earlier one are not tested
    // again unless they are edited.
    m_ChangedThisVisit.fill(false);
}

bool CDlg_Misc_Setup_PP4::OnKillActive() {
    // The base's refusal comes first; the robots are tested just when it agrees to leave.
    if (!LiveEditing::OnKillActive()) return false;
    for (int r = 0; r < kRobots; ++r) {
        const CRobot& robot = Robot(r);
        if (!m_ChangedThisVisit[static_cast<std::size_t>(r)]) continue;
        // The gross value includes the scratch score, so it may equal it but not fall below:
        // scratch 150 with gross 150 passes, with gross 140 the page stays.
        if (robot.m_Mode == CRobot::FlatScore && robot.m_Average > robot.m_FlatGross) {
            MessageBox(kFlatScoreMessage, MB_OK);
            // The gross value the message speaks of, ready to be typed again.
            GoToField(kIdSecond[r]);
            // Stops at the first robot that fails, so further ones are reported on the next
            // attempt to leave.
            return false;
        }
    }
    return true;
}
