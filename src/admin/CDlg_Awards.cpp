#include "admin/CDlg_Awards.h"

#include "admin/SetupSheet.h"
#include "league/League.h"

namespace {

using P1 = CDlg_Awards_PP1;

constexpr std::size_t kMinGamesSlot = 6;
constexpr int kWidth = 378;
constexpr int kHeight = 169;

const DialogTemplate& AwardsTemplate() {
    static const DialogTemplate t = DialogTemplate(CDlg_Awards::kTemplateId, QStringLiteral("Awards"), kWidth, kHeight)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, kHeight - 21, 50, 14)
                                        // Categories and issued awards are stored as they are made, so this
                                        // button undoes nothing and says so; it stores the minimum games too.
                                        .Button(IDCANCEL, QStringLiteral("Close"), kWidth - 57, kHeight - 21, 50, 14);
    return t;
}

}  // namespace

CDlg_Awards::CDlg_Awards() : Dialog(AwardsTemplate()) {}

void CDlg_Awards::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Awards"));
    m_Page1.m_League = m_League;
    m_Page2.m_League = m_League;
    m_Page3.m_League = m_League;
    CreateSetupSheet(*this, m_Sheet,
                     {{&m_Page1, QStringLiteral("Automatic Awards")},
                      {&m_Page2, QStringLiteral("Manual Awards")},
                      {&m_Page3, QStringLiteral("Edit Manual Awards Issued")}});
}

void CDlg_Awards::OnOK() {
    // A minimum out of range keeps the dialog open with its message, on the page that shows it: closing
    // would drop it unseen. Escape leaves all the same, keeping the minimum last accepted.
    if (!m_Page1.ReadMinGames() && !IsLeaving()) {
        if (m_Sheet.GetActivePage() != &m_Page1 && m_Sheet.SetActivePage(0)) m_Page1.SetFocus(P1::kIdMinGames);
        return;
    }
    m_Page1.Settle();
    m_Page2.Settle();
    m_Page3.Settle();
    if (m_Page1.IsCreated()) {
        const auto minGames = static_cast<DWORD>(m_Page1.m_MinGames);
        if (m_League->m_TailInts[kMinGamesSlot] != minGames) {
            m_League->m_TailInts[kMinGamesSlot] = minGames;
            m_League->MarkModified();
        }
    }
    EndDialog(IDOK);
}
