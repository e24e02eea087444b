/*
 * Edits percentage, basis, maximum and minimum for four handicap rows, Combined, Male, Female and
 * Junior. At start the league's values are copied into m_Rows, which the data exchange ties to the
 * controls; the handlers set up in the constructor write each edited value from there back to the
 * league. The small accessors hide that the league's arrays do not share one row order. m_League
 * must be set before the page starts.
 */
#include "admin/CDlg_Handicap_Setup_PP1.h"

#include "league/HcpCategory.h"
#include "league/League.h"
#include "league/LeagueSettings.h"

namespace {

using P = CDlg_Handicap_Setup_PP1;

// The element of each array that a row edits, by HcpCategory row.
constexpr std::array<int, P::kRows> kPercentIndex{0, 3, 1, 2};
// Male uses element 2 and Female element 1 here, while in the percent array they use 3 and 1.
// Basis and the on/off flags are indexed by the row itself, so the tables must not be applied to
// them.
constexpr std::array<int, P::kRows> kMaxMinIndex{0, 2, 1, 3};
const std::array<const char*, P::kRows> kRowNames{"Combined", "Male", "Female", "Junior"};

}  // namespace

// Each handler keeps r by value and the row by reference; m_Rows is a member, so the reference
// lasts as long as the page. The casts to WORD lose nothing, as the exchange limits these values
// to 0 to kWordMax.
CDlg_Handicap_Setup_PP1::CDlg_Handicap_Setup_PP1() : LiveEditing(PageTemplate()) {
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_Rows[r];
        LiveCheck(Id(r, kInUse), [this, r, &row] { InUse(r) = row.inUse; });
        LiveEdit(Id(r, kPercent), [this, r, &row] { Percent(r) = static_cast<WORD>(row.percent); });
        LiveEdit(Id(r, kBasis), [this, r, &row] { m_League->m_HcpBasis[r] = static_cast<WORD>(row.basis); });
        LiveEdit(Id(r, kMax), [this, r, &row] { Max(r) = static_cast<WORD>(row.max); });
        LiveCheck(Id(r, kMaxOn), [this, r, &row] { m_League->m_HcpMaxEnabled[r] = row.maxOn; });
        LiveEdit(Id(r, kMin), [this, r, &row] { Min(r) = static_cast<WORD>(row.min); });
        LiveCheck(Id(r, kMinOn), [this, r, &row] { m_League->m_HcpMinEnabled[r] = row.minOn; });
    }
}

const DialogTemplate& CDlg_Handicap_Setup_PP1::PageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d(183, QStringLiteral("Handicap"), 360, 121);
        // y is the top of the edit fields; labels sit 2 units lower and check boxes 1, which lines
        // up the texts. Combined at 16 has its labels at 18.
        const auto addRow = [&d](int r, int y) {
            d.CheckBox(Id(r, kInUse), QString::fromLatin1(kRowNames[r]), 14, y + 1, 52, 10);
            d.Edit(Id(r, kPercent), 70, y, 28, 12);
            d.Label(Id(r, kPercentLabel), QStringLiteral("% of"), 102, y + 2, 18, 8);
            d.Edit(Id(r, kBasis), 122, y, 28, 12);
            d.Label(Id(r, kMaxLabel), QStringLiteral("Max"), 162, y + 2, 16, 8);
            d.Edit(Id(r, kMax), 180, y, 28, 12);
            d.CheckBox(Id(r, kMaxOn), QString(), 212, y + 1, 10, 10);
            d.Label(Id(r, kMinLabel), QStringLiteral("Min"), 234, y + 2, 16, 8);
            d.Edit(Id(r, kMin), 252, y, 28, 12);
            d.CheckBox(Id(r, kMinOn), QString(), 284, y + 1, 10, 10);
        };
        d.GroupBox(IDC_STATIC, QStringLiteral("Combined"), 7, 4, 346, 30);
        addRow(HcpCategory::Combined, 16);
        d.GroupBox(IDC_STATIC, QStringLiteral("Individual"), 7, 40, 346, 74);
        addRow(HcpCategory::Male, 54);
        addRow(HcpCategory::Female, 74);
        addRow(HcpCategory::Junior, 94);
        return d;
    }();
    return t;
}

// Combined has a flag of its own, so the category array starts at Male: row 1 maps to element 0. A
// reference is returned so that one function serves both loading and storing.
BOOL& CDlg_Handicap_Setup_PP1::InUse(int row) const {
    return row == HcpCategory::Combined ? m_League->m_HcpCombined : m_League->m_HcpCategory[row - 1];
}

WORD& CDlg_Handicap_Setup_PP1::Percent(int row) const {
    return m_League->m_HcpPercent[kPercentIndex[row]];
}

WORD& CDlg_Handicap_Setup_PP1::Max(int row) const {
    return m_League->m_HcpMax[kMaxMinIndex[row]];
}

WORD& CDlg_Handicap_Setup_PP1::Min(int row) const {
    return m_League->m_HcpMin[kMaxMinIndex[row]];
}

void CDlg_Handicap_Setup_PP1::OnInitDialog() {
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_Rows[r];
        row.inUse = InUse(r);
        row.percent = Percent(r);
        row.basis = m_League->m_HcpBasis[r];
        row.max = Max(r);
        row.maxOn = m_League->m_HcpMaxEnabled[r];
        row.min = Min(r);
        row.minOn = m_League->m_HcpMinEnabled[r];
    }
    // The rows are filled first, so the base start-up has the league's values to show.
    // RefreshEnabling comes last because it reads the check boxes, not m_Rows.
    LiveEditing::OnInitDialog();
    RefreshEnabling();
}

void CDlg_Handicap_Setup_PP1::DoDataExchange(DataExchange& dx) {
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_Rows[r];
        dx.Check(Id(r, kInUse), row.inUse);
        ExchangeSigned(dx, Id(r, kPercent), row.percent, 0, kWordMax);
        ExchangeSigned(dx, Id(r, kBasis), row.basis, 0, kWordMax);
        ExchangeSigned(dx, Id(r, kMax), row.max, 0, kWordMax);
        dx.Check(Id(r, kMaxOn), row.maxOn);
        ExchangeUnsigned(dx, Id(r, kMin), row.min, 0, kWordMax);
        dx.Check(Id(r, kMinOn), row.minOn);
    }
}

// Reads only "Combined" and the maximum and minimum boxes, so running it after a click on Male, Female
// or Junior changes nothing.
void CDlg_Handicap_Setup_PP1::RefreshEnabling() {
    const bool combined = GetCheck(Id(HcpCategory::Combined, kInUse)) != 0;
    for (int r = 0; r < kRows; ++r) {
        const bool rowOn = r == HcpCategory::Combined ? combined : !combined;
        // The Combined box is never disabled here, as it is the way back to the individual rows.
        if (r != HcpCategory::Combined) EnableItem(Id(r, kInUse), rowOn);
        // Relies on the cells from kPercent to kMinLabel being numbered consecutively.
        for (int cell = kPercent; cell <= kMinLabel; ++cell) EnableItem(Id(r, cell), rowOn);
        if (rowOn) {
            // Runs after the loop so that the limit's own box has the last word. With Combined
            // ticked and its maximum box clear, row 0 has its percent field enabled and its
            // maximum field disabled, while the other three rows are switched off.
            EnableItem(Id(r, kMax), GetCheck(Id(r, kMaxOn)) != 0);
            EnableItem(Id(r, kMin), GetCheck(Id(r, kMinOn)) != 0);
        }
    }
}
