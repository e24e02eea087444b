/*
 * Shows two check boxes and two number edits, and ties them to values that live outside the page,
 * reached through its four pointers. The pointers are read when the page initialises, so the owner
 * has to set them before then.
 */
#include "admin/CDlg_Blind_Score_PP3.h"

#include "admin/LiveEditing.h"

namespace {

using P = CDlg_Blind_Score_PP3;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(171, QStringLiteral("Miscellaneous"), 375, 116)
            .CheckBox(P::kIdSequentialOnly, QStringLiteral("Count sequential blind games only."), 14, 10, 250, 10)
            .CheckBox(P::kIdIncludePinfall, QStringLiteral("Include blind pinfall in team total."), 14, 26, 250, 10)
            .Edit(P::kIdMaxGames, 14, 44, 32, 12)
            .Label(IDC_STATIC, QStringLiteral("Maximum blind games per player (0 = no limit)"), 52, 46, 250, 8)
            .Edit(P::kIdMaxScore, 14, 62, 32, 12)
            .Label(IDC_STATIC, QStringLiteral("Maximum blind score (0 = no limit)"), 52, 64, 250, 8);
    return t;
}

}  // namespace

CDlg_Blind_Score_PP3::CDlg_Blind_Score_PP3() : WorkingCopyPage(PageTemplate()) {}

void CDlg_Blind_Score_PP3::OnInitDialog() {
    // Old bindings go first so that a second initialisation does not bind a control twice. The new
    // ones are in place before the base class initialises the page.
    ClearBindings();
    BindCheck(kIdSequentialOnly, m_CountSequentialOnly);
    BindCheck(kIdIncludePinfall, m_IncludeBlindPinfall);
    BindNumber(kIdMaxGames, m_MaxBlindGamesPerPlayer, kWordMax);
    BindNumber(kIdMaxScore, m_MaxBlindScore, kWordMax);
    WorkingCopyPage::OnInitDialog();
}
