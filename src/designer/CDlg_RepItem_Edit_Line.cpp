/*
 * Edits the four numbers of a CRepItem_line through a dialog that holds its own copies.
 * CRepItem_line::Edit first brings width and thickness into range, presets the dialog's members,
 * runs it, and on OK narrows the values back into the rule. Since the dialog has no pointer to the
 * rule, Cancel needs no backup to undo its entries.
 */
#include "designer/CDlg_RepItem_Edit_Line.h"

#include "platform/DataExchange.h"
#include "reports/CRepItem_line.h"

CDlg_RepItem_Edit_Line::CDlg_RepItem_Edit_Line() : Dialog(LineTemplate()) {}

const DialogTemplate& CDlg_RepItem_Edit_Line::LineTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 180, 98)
                                        .Label(kIdSpaceBeforeLabel, QString(), 7, 9, 100, 8)
                                        .Edit(kIdSpaceBefore, 110, 7, 30, 12)
                                        .Label(kIdWidthLabel, QString(), 7, 25, 100, 8)
                                        .Edit(kIdWidth, 110, 23, 30, 12)
                                        .Label(kIdSpaceAfterLabel, QString(), 7, 41, 100, 8)
                                        .Edit(kIdSpaceAfter, 110, 39, 30, 12)
                                        .Label(kIdThicknessLabel, QString(), 7, 57, 100, 8)
                                        .Edit(kIdThickness, 110, 55, 30, 12)
                                        .DefButton(IDOK, QStringLiteral("OK"), 67, 77, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 123, 77, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Line::OnInitDialog() {
    SetCaption(QStringLiteral("Edit Line Details"));
    // The template leaves the labels empty, so their texts are set here. By this label's scale a
    // space of 50 is half an inch.
    SetItemText(kIdSpaceBeforeLabel, QStringLiteral("Space before [100 = 1\"]"));
    SetItemText(kIdWidthLabel, QStringLiteral("Width (%)"));
    SetItemText(kIdSpaceAfterLabel, QStringLiteral("Space after [100 = 1\"]"));
    SetItemText(kIdThicknessLabel, QStringLiteral("Thickness (1 - 4)"));
    Dialog::OnInitDialog();
}

void CDlg_RepItem_Edit_Line::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdSpaceBefore, m_SpaceBefore, 0, kMaxSpaceBefore);
    dx.Text(kIdWidth, m_WidthPercent, 0, kMaxWidthPercent);
    dx.Text(kIdSpaceAfter, m_SpaceAfter, 0, kMaxSpaceAfter);
    dx.Text(kIdThickness, m_Thickness, kMinThickness, kMaxThickness);
}

// A rule read from a file may be wider than the page or have no usable pen: it is mended before the
// dialog opens, and stays mended whatever closes it. The four values come back after OK only, so a
// value the dialog refused never reaches the rule.
void CRepItem_line::Edit() {
    // A stored width of 140 becomes 100; a width of 0 is within the dialog's range and is kept.
    if (m_WidthPercent > CDlg_RepItem_Edit_Line::kMaxWidthPercent)
        m_WidthPercent = CDlg_RepItem_Edit_Line::kMaxWidthPercent;
    // Both ends fall back to the minimum: a thickness of 0 becomes 1, and so does 7, which is not
    // cut to the nearer limit of 4.
    if (m_Thickness == 0 || m_Thickness > CDlg_RepItem_Edit_Line::kMaxThickness)
        m_Thickness = CDlg_RepItem_Edit_Line::kMinThickness;
    CDlg_RepItem_Edit_Line dlg;
    dlg.m_SpaceBefore = m_SpaceAbove;
    dlg.m_WidthPercent = m_WidthPercent;
    dlg.m_SpaceAfter = m_SpaceBelow;
    dlg.m_Thickness = m_Thickness;
    if (dlg.DoModal() != IDOK) return;
    // The casts lose nothing: DoDataExchange limits the spaces to 100 and 65535, which fit a WORD,
    // and the width and thickness to 100 and 4, which fit a BYTE. Raising a limit there means
    // checking the cast here.
    m_SpaceAbove = static_cast<WORD>(dlg.m_SpaceBefore);
    m_WidthPercent = static_cast<BYTE>(dlg.m_WidthPercent);
    m_SpaceBelow = static_cast<WORD>(dlg.m_SpaceAfter);
    m_Thickness = static_cast<BYTE>(dlg.m_Thickness);
}
