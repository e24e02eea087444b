/*
 * Chooses which standings a custom table shows and keeps four tick boxes in step with the basis
 * stored in the item. A click is first turned into a valid pair of ticks, then into a basis, and
 * ShowBasis finally redraws the boxes from the item. The league's pyramid setting decides which
 * pair of boxes is in use, and its handicap and scratch settings decide which of that pair are
 * enabled.
 */
#include "designer/CDlg_RepItem_Edit_Custom_Standings_pp3.h"

#include "reports/ReportLabels.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "shown/ShownLeague.h"

namespace {

// Plain integers, because the basis is masked out of a WORD that also carries other bits and is
// compared as a number.
constexpr int kScratch = static_cast<int>(StandingsBasis::Scratch);
constexpr int kHandicap = static_cast<int>(StandingsBasis::Handicap);
constexpr int kCombined = static_cast<int>(StandingsBasis::Combined);
constexpr int kPyramidScratch = static_cast<int>(StandingsBasis::PyramidScratch);
constexpr int kPyramidHandicap = static_cast<int>(StandingsBasis::PyramidHandicap);

}  // namespace

CDlg_RepItem_Edit_Custom_Standings_pp3::CDlg_RepItem_Edit_Custom_Standings_pp3() : PropertyPage(ContentTemplate()) {
    // The flag tells OnBoxClicked which pair the clicked box belongs to: false for the plain pair,
    // true for the pyramid pair.
    OnClicked(kIdHandicap, [this] { OnBoxClicked(false); });
    OnClicked(kIdScratch, [this] { OnBoxClicked(false); });
    OnClicked(kIdPyramidHandicap, [this] { OnBoxClicked(true); });
    OnClicked(kIdPyramidScratch, [this] { OnBoxClicked(true); });
    OnClicked(kIdSetDefault, [this] { OnSetDefault(); });
}

const DialogTemplate& CDlg_RepItem_Edit_Custom_Standings_pp3::ContentTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Content"), 280, 170)
            .Label(kIdBasisName, QString(), 7, 7, 150, 8)
            .CheckBox(kIdHandicap, QStringLiteral("Check1"), 7, 24, 120, 10)
            .CheckBox(kIdScratch, QStringLiteral("Check2"), 7, 40, 120, 10)
            .CheckBox(kIdPyramidHandicap, QStringLiteral("Pyramid Handicap"), 140, 24, 120, 10)
            .CheckBox(kIdPyramidScratch, QStringLiteral("Pyramid Scratch"), 140, 40, 120, 10)
            .Button(kIdSetDefault, QStringLiteral("Set Default Report"), 7, 64, 90, 14);
    return t;
}

// Null when there is no item or the item has no league; callers must allow for both.
ShownLeague* CDlg_RepItem_Edit_Custom_Standings_pp3::Doc() const {
    return m_pItem ? m_pItem->m_Shown : nullptr;
}

bool CDlg_RepItem_Edit_Custom_Standings_pp3::Pyramid() const {
    return Doc() && Doc()->m_PyramidScoring;
}

// Replaces the basis bits and leaves the others as they were, then adds extraBits. Bits from an
// earlier combined choice therefore survive unless the caller clears them first.
void CDlg_RepItem_Edit_Custom_Standings_pp3::SetBasis(int basis, WORD extraBits) {
    m_pItem->m_Basis = static_cast<WORD>((m_pItem->m_Basis & ~CRepItem_CustomStandings::kBasisMask) | basis);
    m_pItem->m_Basis = static_cast<WORD>(m_pItem->m_Basis | extraBits);
}

// Without a league both competitions count as absent, so all four boxes are disabled and the basis
// becomes scratch. In a pyramid league with handicap only, just the Pyramid Handicap box is
// enabled and the basis is forced to kPyramidHandicap. With both competitions the stored basis is
// kept.
void CDlg_RepItem_Edit_Custom_Standings_pp3::OnInitDialog() {
    PropertyPage::OnInitDialog();
    SetItemText(kIdHandicap, QStringLiteral("%1 %2").arg(QStringLiteral("Handicap"), QStringLiteral("Standings")));
    SetItemText(kIdScratch, QStringLiteral("%1 %2").arg(QStringLiteral("Scratch"), QStringLiteral("Standings")));
    const ShownLeague* shown = Doc();
    const bool handicap = shown && shown->m_HandicapLeague;
    const bool scratch = shown && shown->m_ScratchLeague;
    const bool pyramid = Pyramid();
    EnableItem(kIdPyramidHandicap, pyramid && handicap);
    EnableItem(kIdPyramidScratch, pyramid && scratch);
    EnableItem(kIdHandicap, !pyramid && handicap);
    EnableItem(kIdScratch, !pyramid && scratch);
    // A league with one competition shows that one's standings; the item takes it at once.
    if (!handicap)
        SetBasis(pyramid ? kPyramidScratch : kScratch);
    else if (!scratch)
        SetBasis(pyramid ? kPyramidHandicap : kHandicap);
    ShowBasis();
}

// The combined basis has no box of its own: it ticks both boxes of the pair that fits the league.
// The extra bits are masked off first, or the comparisons would fail.
void CDlg_RepItem_Edit_Custom_Standings_pp3::ShowBasis() {
    const int basis = m_pItem->m_Basis & CRepItem_CustomStandings::kBasisMask;
    const bool pyramid = Pyramid();
    SetCheck(kIdScratch, basis == kScratch || (basis == kCombined && !pyramid));
    SetCheck(kIdHandicap, basis == kHandicap || (basis == kCombined && !pyramid));
    SetCheck(kIdPyramidScratch, basis == kPyramidScratch || (basis == kCombined && pyramid));
    SetCheck(kIdPyramidHandicap, basis == kPyramidHandicap || (basis == kCombined && pyramid));
    SetItemText(kIdBasisName, GetStandingsTypeName(basis));
}

void CDlg_RepItem_Edit_Custom_Standings_pp3::OnBoxClicked(bool pyramidBox) {
    const int former = m_pItem->m_Basis & CRepItem_CustomStandings::kBasisMask;
    if (Pyramid()) {
        // Unticking the last box of the pair ticks its partner instead. If the basis was
        // kPyramidHandicap and that box is cleared, Pyramid Scratch becomes ticked and the code
        // below stores kPyramidScratch.
        if (!GetCheck(kIdPyramidHandicap) && !GetCheck(kIdPyramidScratch))
            SetCheck(former == kPyramidHandicap ? kIdPyramidScratch : kIdPyramidHandicap, 1);
    } else if (!GetCheck(kIdHandicap) && !GetCheck(kIdScratch)) {
        SetCheck(former == kPyramidHandicap ? kIdScratch : kIdHandicap, 1);
    }
    // Drops the extra bits of a former combined choice, which SetBasis would otherwise carry over
    // into a single basis.
    m_pItem->m_Basis = static_cast<WORD>(m_pItem->m_Basis & CRepItem_CustomStandings::kBasisMask);
    if (pyramidBox) {
        if (GetCheck(kIdPyramidHandicap) && GetCheck(kIdPyramidScratch))
            SetBasis(kCombined, kPyramidCombinedBits);
        else
            SetBasis(GetCheck(kIdPyramidScratch) ? kPyramidScratch : kPyramidHandicap);
    } else {
        // Both ticks give kCombined with 0x0F00 added, where the pyramid pair adds 0x0300; a
        // single tick adds nothing.
        if (GetCheck(kIdHandicap) && GetCheck(kIdScratch))
            SetBasis(kCombined, kPlainCombinedBits);
        else
            SetBasis(GetCheck(kIdScratch) ? kScratch : kHandicap);
    }
    ShowBasis();
}

// The flag is raised before the call, so SetDefaultColumns already finds it set.
void CDlg_RepItem_Edit_Custom_Standings_pp3::OnSetDefault() {
    m_pItem->m_DefaultsPending = TRUE;
    m_pItem->SetDefaultColumns();
}
