/*
 * Sorts the league's players into average categories by comparing an average with two starting
 * values, and shows how many fall in each. Both buttons write straight into the CPlayer records
 * and then recount from them, so the figures shown reflect what is stored, not what is typed.
 * Setting first pulls the fields in through UpdateData, while removing reads no field. The opener
 * must set m_League before the dialog is initialised, since the first count already reads it.
 */
#include "admin/CDlg_Player_Categories.h"

#include "admin/LiveEditing.h"
#include "league/CPlayer.h"
#include "league/Competition.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "platform/UiHost.h"

namespace {

using D = CDlg_Player_Categories;

// The count labels start empty because ShowCounts fills them.
const DialogTemplate& CategoriesTemplate() {
    static const DialogTemplate t =
        DialogTemplate(D::kTemplateId, QStringLiteral("Player Categories"), 230, 150)
            .Label(1823, QStringLiteral("Start Category A"), 7, 9, 70, 8)
            .Edit(D::kIdStartA, 80, 7, 40, 12)
            .Label(1824, QStringLiteral("Start Category B"), 7, 25, 70, 8)
            .Edit(D::kIdStartB, 80, 23, 40, 12)
            .CheckBox(D::kIdUseEntering, QStringLiteral("Use Entering Average"), 7, 42, 100, 10)
            .CheckBox(D::kIdUseCurrent, QStringLiteral("Use Current Average"), 7, 55, 100, 10)
            .GroupBox(1819, QStringLiteral("Category Counts"), 130, 7, 93, 70)
            .Label(1813, QStringLiteral("Category A"), 137, 20, 50, 8)
            .Label(D::kIdCount[0], QString(), 190, 20, 25, 8)
            .Label(1814, QStringLiteral("Category B"), 137, 32, 50, 8)
            .Label(D::kIdCount[1], QString(), 190, 32, 25, 8)
            .Label(1815, QStringLiteral("Category C"), 137, 44, 50, 8)
            .Label(D::kIdCount[2], QString(), 190, 44, 25, 8)
            .Label(1821, QStringLiteral("No Category"), 137, 56, 50, 8)
            .Label(D::kIdCount[3], QString(), 190, 56, 25, 8)
            .Button(D::kIdRemove, QStringLiteral("Remove Player Categories"), 7, 90, 105, 14)
            .Button(D::kIdSet, QStringLiteral("Set Categories"), 118, 90, 105, 14)
            .DefButton(IDOK, QStringLiteral("OK"), 90, 125, 50, 14);
    return t;
}

}  // namespace

CDlg_Player_Categories::CDlg_Player_Categories() : Dialog(CategoriesTemplate()) {
    // The two checks are one choice.
    OnClicked(kIdUseEntering, [this] { SetCheck(kIdUseCurrent, !GetCheck(kIdUseEntering)); });
    // The other box gets the opposite of the clicked one, so clearing a box ticks its partner and
    // one of the two is always chosen.
    OnClicked(kIdUseCurrent, [this] { SetCheck(kIdUseEntering, !GetCheck(kIdUseCurrent)); });
    OnClicked(kIdRemove, [this] { RemoveCategories(); });
    OnClicked(kIdSet, [this] { SetCategories(); });
    for (const int id : {kIdStartA, kIdStartB}) OnChanged(id, [this, id] { m_LastTypedStart = id; });
}

void CDlg_Player_Categories::OnInitDialog() {
    // Derived from the first choice, so the two boxes start as opposites even when the opener sets
    // only m_UseEnteringAverage.
    m_UseCurrentAverage = !m_UseEnteringAverage;
    Dialog::OnInitDialog();
    ShowCounts();
}

void CDlg_Player_Categories::DoDataExchange(DataExchange& dx) {
    ExchangeUnsigned(dx, kIdStartA, m_StartCategoryA, 0, kWordMax);
    ExchangeUnsigned(dx, kIdStartB, m_StartCategoryB, 0, kWordMax);
    dx.Check(kIdUseEntering, m_UseEnteringAverage);
    dx.Check(kIdUseCurrent, m_UseCurrentAverage);
}

void CDlg_Player_Categories::ShowCounts() {
    std::array<int, 4> counts{};
    for (const CPlayer* player : m_League->m_Players) {
        const int category = player->m_AverageCategory;
        // Categories 1 to 3 use slots 0 to 2, in the order of kIdCount. Anything else shares slot
        // 3, so a stored 0 or 7 counts as no category.
        ++counts[category >= 1 && category <= 3 ? category - 1 : 3];
    }
    for (std::size_t i = 0; i < counts.size(); ++i) SetItemText(kIdCount[i], QString::number(counts[i]));
}

void CDlg_Player_Categories::RemoveCategories() {
    for (CPlayer* player : m_League->m_Players) player->m_AverageCategory = 0;
    m_CategoriesWritten = TRUE;
    ShowCounts();
}

void CDlg_Player_Categories::SetCategories() {
    // The buttons work with the starts as typed; a refused start changes nothing.
    if (!UpdateData(true)) return;
    // Equal starts pass: with both at 180, an average of 180 or more is A, a lower one is C, and B
    // stays empty.
    if (m_StartCategoryA < m_StartCategoryB) {
        MessageBox(QStringLiteral("Category 'B' is higher than Category 'A'"), MB_OK);
        GoToField(m_LastTypedStart);
        return;
    }
    const Competition own = OwnCompetition(*m_League);
    for (CPlayer* player : m_League->m_Players) {
        // Cleared first, so a player skipped below for want of an entering average does not keep
        // an old category.
        player->m_AverageCategory = 0;
        double average = 0;
        if (m_UseEnteringAverage) {
            if (player->m_EnteringAverage == 0) continue;
            // Entering averages are held in tenths: 1795 becomes 179.5.
            average = player->m_EnteringAverage / 10.0;
        } else {
            average = player->CalcAverage(own, m_League->m_GamesWithEnteringAverage);
        }
        // Both starts belong to the higher category. With A from 190 and B from 170, 190.0 gives
        // 1, 189.9 and 170.0 give 2, and 169.9 gives 3.
        if (average >= m_StartCategoryA)
            player->m_AverageCategory = 1;
        else if (average < m_StartCategoryB)
            player->m_AverageCategory = 3;
        else
            player->m_AverageCategory = 2;
    }
    m_CategoriesWritten = TRUE;
    ShowCounts();
}
