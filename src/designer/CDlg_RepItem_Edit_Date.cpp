/*
 * Edits the format, alignment, spacing and font of a report's date line, with a live preview of
 * the current date. Edit copies the item's values into the dialog and copies them back after OK,
 * so those are lost on Cancel. The font takes another path: its button works on the item itself.
 * Format and alignment are picked up as soon as they are chosen, while the two spaces pass through
 * DoDataExchange.
 */
#include "designer/CDlg_RepItem_Edit_Date.h"

#include <cstdint>
#include <limits>

#include "designer/ItemEditChoices.h"
#include "platform/CTime.h"
#include "platform/DataExchange.h"
#include "reports/lists/CRepItem_Date.h"

namespace {

// The spaces are stored as signed 16-bit values.
constexpr int kMinSpace = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxSpace = std::numeric_limits<std::int16_t>::max();

}  // namespace

CDlg_RepItem_Edit_Date::CDlg_RepItem_Edit_Date(CRepItem_Date& item) : Dialog(DateTemplate()), m_pItem(&item) {
    OnSelChange(kIdFormat, [this] {
        // The choice must be stored first, since ShowPreview formats the date from m_Format.
        TakeChoice(*this, kIdFormat, m_Format);
        ShowPreview();
    });
    OnSelChange(kIdAlign, [this] { TakeChoice(*this, kIdAlign, m_Alignment); });
    m_FontButton.Attach(*this, kIdFont, kIdFontText, [this]() -> CFontData& { return m_pItem->m_Font; });
}

const DialogTemplate& CDlg_RepItem_Edit_Date::DateTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 230, 130)
            .Edit(kIdPreview, 7, 7, 216, 12, Style::kCenter | Style::kReadOnly | Style::kNoTabStop)
            .Combo(kIdFormat, 7, 25, 90, 80)
            .Combo(kIdAlign, 104, 25, 60, 60)
            .Label(kIdSpaceBeforeLabel, QString(), 7, 45, 100, 8)
            .Edit(kIdSpaceBefore, 110, 43, 36, 12)
            .Label(kIdSpaceAfterLabel, QString(), 7, 61, 100, 8)
            .Edit(kIdSpaceAfter, 110, 59, 36, 12)
            .Button(kIdFont, QString(), 7, 79, 50, 14)
            .Label(kIdFontText, QString(), 62, 82, 160, 8)
            .DefButton(IDOK, QStringLiteral("OK"), 117, 109, 50, 14)
            .Button(IDCANCEL, QStringLiteral("Cancel"), 173, 109, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Date::OnInitDialog() {
    SetCaption(QStringLiteral("Edit date report item"));
    SetItemText(kIdSpaceBeforeLabel, QStringLiteral("Space before [100 = 1\"]"));
    SetItemText(kIdSpaceAfterLabel, QStringLiteral("Space after [100 = 1\"]"));
    // The chosen entry ends up in m_Format, which FormatReportDate interprets, so the order of
    // this list must agree with that function.
    ShowChoices(*this, kIdFormat,
                {QStringLiteral("dd mm yy"), QStringLiteral("mm dd yy"), QStringLiteral("dd mth yy"),
                 QStringLiteral("dd mth yyyy"), QStringLiteral("dd month yyyy")},
                m_Format);
    ShowChoices(*this, kIdAlign, AlignmentChoices(), m_Alignment);
    Dialog::OnInitDialog();
    m_FontButton.Show(QStringLiteral("Font"));
    ShowPreview();
}

// Format and alignment are missing here because their selection handlers already keep the members
// up to date. The limits match the 16-bit casts in Edit, so a value within them is stored
// unchanged. By the labels' scale, 150 stands for one and a half inches.
void CDlg_RepItem_Edit_Date::DoDataExchange(DataExchange& dx) {
    dx.Text(kIdSpaceBefore, m_SpaceBefore, kMinSpace, kMaxSpace);
    dx.Text(kIdSpaceAfter, m_SpaceAfter, kMinSpace, kMaxSpace);
}

// Shown directly, so the values typed in the other edits stay as typed.
void CDlg_RepItem_Edit_Date::ShowPreview() {
    m_Preview = FormatReportDate(m_Format, CTime::GetCurrentTime());
    SetItemText(kIdPreview, m_Preview);
}

// Values in, values back after OK. The font is the item's own: its change stays whatever closes.
void CRepItem_Date::Edit() {
    CDlg_RepItem_Edit_Date dlg(*this);
    dlg.m_SpaceBefore = m_SpaceBefore;
    dlg.m_SpaceAfter = m_SpaceAfter;
    dlg.m_Format = m_Format;
    dlg.m_Alignment = m_Align;
    // Leaving here keeps the item's spaces, format and alignment as they were, as the dialog
    // changed copies of them.
    if (dlg.DoModal() != IDOK) return;
    m_SpaceBefore = static_cast<std::int16_t>(dlg.m_SpaceBefore);
    m_SpaceAfter = static_cast<std::int16_t>(dlg.m_SpaceAfter);
    // Format and alignment are held as int in the dialog but as a single byte in the item, hence
    // the narrowing.
    m_Format = static_cast<BYTE>(dlg.m_Format);
    m_Align = static_cast<BYTE>(dlg.m_Alignment);
}
