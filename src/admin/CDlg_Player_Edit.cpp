/*
 * Hosts three property pages that edit the same player of the same league, and returns two extra
 * checks to the opener. The opener sets the league, the player and m_HideRepeat before the dialog
 * is initialised. OnInitDialog then hands the pointers to the pages before it builds the sheet,
 * because the pages read the player as they load.
 */
#include "admin/CDlg_Player_Edit.h"

#include "admin/SetupSheet.h"
#include "league/CPlayer.h"

namespace {

constexpr int kWidth = 276;
constexpr int kHeight = 250;

const DialogTemplate& EditTemplate() {
    static const DialogTemplate t =
        SetupSheetTemplate(CDlg_Player_Edit::kTemplateId, kWidth, kHeight)
            .CheckBox(CDlg_Player_Edit::kIdRepeat, QStringLiteral("Repeat"), 7, kHeight - 19, 50, 10)
            .CheckBox(CDlg_Player_Edit::kIdFormatText, QStringLiteral("Format Text"), 58, kHeight - 19, 52, 10);
    return t;
}

}  // namespace

CDlg_Player_Edit::CDlg_Player_Edit(DocumentFlows& flows, void* /*parent*/) : Dialog(EditTemplate()), m_Page3(flows) {}

void CDlg_Player_Edit::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Player Edit"));
    for (int id : {kIdRepeat, kIdFormatText}) {
        EnableItem(id, !m_HideRepeat);
        ShowItem(id, !m_HideRepeat);
    }
    m_Page1.m_League = m_Page2.m_League = m_Page3.m_League = m_League;
    m_Page1.m_pPlayer = m_Page2.m_pPlayer = m_Page3.m_pPlayer = m_pPlayer;
    m_Page1.m_pOwner = this;
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page1, QStringLiteral("Player")},
                      {&m_Page2, QStringLiteral("Contact Details")},
                      {&m_Page3, QStringLiteral("Miscellaneous")}});
}

void CDlg_Player_Edit::DoDataExchange(DataExchange& dx) {
    dx.Check(kIdRepeat, m_Repeat);
    dx.Check(kIdFormatText, m_FormatText);
}

void CDlg_Player_Edit::OnOK() {
    // Brings the two checks into their members for the opener; a refused exchange leaves the
    // dialog open.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}
