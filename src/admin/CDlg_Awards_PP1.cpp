/*
 * Lists the league's automatic award categories and edits one at a time through m_Session.
 * FillList hands the selected category to the session and ShowCurrent displays it with its fields
 * locked; OnAdd or OnEdit starts an edit and unlocks them. Each click or typed value then goes
 * into the session's current category, and Refresh redraws the page from it and enables Update.
 * OnUpdate commits the edit and refills the list, which locks the fields again. The minimum games
 * value stands apart: ReadMinGames reads it and the owning dialog stores it.
 */
#include "admin/CDlg_Awards_PP1.h"

#include "admin/AwardCategories.h"
#include "admin/LiveEditing.h"
#include "league/CAwards.h"
#include "league/League.h"
#include "platform/DataExchange.h"

namespace {

using P = CDlg_Awards_PP1;

// The order matters: the check at index i stands for rule i + 1, so index 2, the percent check,
// sends rule 3. ShowValues goes the other way with rule - 1, and a reordered array would tick and
// store the wrong rule.
constexpr std::array<int, 4> kRuleChecks = {P::kIdRange, P::kIdOver, P::kIdPercent, P::kIdBelow};
constexpr std::array<int, 7> kValueEdits = {P::kIdRangeLow,   P::kIdRangeHigh, P::kIdOverLow,   P::kIdOverHigh,
                                            P::kIdPercentLow, P::kIdBelowLow,  P::kIdBelowLimit};

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(P::kTemplateId, QStringLiteral("Automatic Awards"), 370, 140)
            .ListBox(P::kIdList, 7, 7, 150, 100, Style::kSorted)
            .AddButton(P::kIdAdd, QStringLiteral("Add New"), 162, 7, 50, 14)
            .Button(P::kIdEdit, QStringLiteral("Edit"), 162, 25, 50, 14)
            .Button(P::kIdDelete, QStringLiteral("Delete"), 162, 43, 50, 14)
            .Button(P::kIdUpdate, QStringLiteral("Update"), 162, 93, 50, 14)
            .GroupBox(IDC_STATIC, QStringLiteral("Details"), 218, 7, 145, 106)
            .Label(P::kIdName, QString(), 222, 18, 137, 8, Style::kCenter)
            .CheckBox(P::kIdRange, QStringLiteral("Absolute Range"), 220, 32, 78, 10, Style::kLeftText)
            .Edit(P::kIdRangeLow, 300, 31, 26, 12, Style::kDigitsOnly)
            .Edit(P::kIdRangeHigh, 330, 31, 26, 12, Style::kDigitsOnly)
            .CheckBox(P::kIdOver, QStringLiteral("Over Average"), 220, 48, 78, 10, Style::kLeftText)
            .Edit(P::kIdOverLow, 300, 47, 26, 12, Style::kDigitsOnly)
            .Edit(P::kIdOverHigh, 330, 47, 26, 12, Style::kDigitsOnly)
            .CheckBox(P::kIdPercent, QStringLiteral("% Over Average"), 220, 64, 78, 10, Style::kLeftText)
            .Edit(P::kIdPercentLow, 300, 63, 26, 12, Style::kDigitsOnly)
            .CheckBox(P::kIdBelow, QStringLiteral("Over off Average < "), 220, 80, 78, 10, Style::kLeftText)
            .Edit(P::kIdBelowLow, 300, 79, 18, 12, Style::kDigitsOnly)
            .Label(IDC_STATIC, QStringLiteral("Avg"), 320, 81, 12, 8)
            .Edit(P::kIdBelowLimit, 334, 79, 22, 12, Style::kDigitsOnly)
            .CheckBox(P::kIdGame, QStringLiteral("Game"), 240, 97, 40, 10)
            .CheckBox(P::kIdSeries, QStringLiteral("Series"), 300, 97, 40, 10)
            .Label(IDC_STATIC, QStringLiteral("Min games for Avg award."), 7, 118, 90, 8)
            .Edit(P::kIdMinGames, 100, 116, 24, 12);
    return t;
}

// The edits of a rule: left then right (0 where the rule has none).
std::array<int, 2> RuleEdits(BYTE rule) {
    switch (rule) {
        case AwardRule::AbsoluteRange:
            return {P::kIdRangeLow, P::kIdRangeHigh};
        case AwardRule::OverAverage:
            return {P::kIdOverLow, P::kIdOverHigh};
        case AwardRule::PercentOverAverage:
            return {P::kIdPercentLow, 0};
        case AwardRule::OverOffAverageBelow:
            return {P::kIdBelowLow, P::kIdBelowLimit};
        default:
            return {0, 0};
    }
}

}  // namespace

CDlg_Awards_PP1::CDlg_Awards_PP1() : AwardCategoryPage(PageTemplate()) {
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i)
        OnClicked(kRuleChecks[i], [this, i] { OnRuleClicked(static_cast<BYTE>(i + 1)); });
    OnClicked(kIdGame, [this] { OnSeriesClicked(0); });
    OnClicked(kIdSeries, [this] { OnSeriesClicked(1); });
    for (int id : kValueEdits) OnChanged(id, [this, id] { OnValueChanged(id); });
}

void CDlg_Awards_PP1::OnInitDialog() {
    PropertyPage::OnInitDialog();
    // The owning dialog writes the accepted value back to this same slot, so the two indexes must
    // stay equal.
    m_MinGames = static_cast<int>(m_League->m_TailInts[6]);
    SetItemInt(kIdMinGames, m_MinGames);
    EnableItem(kIdUpdate, false);
    m_SelectionIndex = 0;
    FillList();
}

// A page that was never created has no edit to read and counts as valid. Otherwise a false result
// means the text was not a number from 0 to kMaxMinGames, and the dialog uses it to stay open.
bool CDlg_Awards_PP1::ReadMinGames() {
    if (!IsCreated()) return true;
    DataExchange dx(*this, true);
    ExchangeSigned(dx, kIdMinGames, m_MinGames, 0, kMaxMinGames);
    return !dx.Failed();
}

// Rebuilds the rows and shows the category at m_SelectionIndex. When the list has shrunk, the
// index steps back to the last row: with index 4 and 4 rows left it becomes 3, and with no rows it
// ends at -1, which gives the session a null category.
void CDlg_Awards_PP1::FillList() {
    DlgItem list = Item(kIdList);
    list.ResetContent();
    for (CAwards* category : m_League->m_AwardDefinitions) {
        if (category->m_Extra1 != 0 || category->m_RuleType == AwardRule::Manual) continue;
        category->MakeDescription();
        // The list is sorted, so the row comes from AddString and the pointer is tied to that row;
        // counting rows in league order would attach categories to the wrong text.
        list.SetItemDataPtr(list.AddString(category->m_Description), category);
    }
    while (m_SelectionIndex >= list.GetCount()) --m_SelectionIndex;
    list.SetCurSel(m_SelectionIndex);
    m_Session.Show(m_SelectionIndex >= 0 ? list.GetItemDataPtr<CAwards>(m_SelectionIndex) : nullptr);
    ShowCurrent();
}

void CDlg_Awards_PP1::EnableRule(bool enable) {
    for (int id : kRuleChecks) EnableItem(id, enable);
    for (int id : {kIdGame, kIdSeries}) EnableItem(id, enable);
    for (int id : kValueEdits) EnableItem(id, enable);
}

// Blanks all rule checks and edits first, so values of a rule shown earlier cannot linger beside
// the current one.
void CDlg_Awards_PP1::ShowValues(const CAwards& category) {
    for (int id : kRuleChecks) SetCheck(id, 0);
    for (int id : kValueEdits) SetItemText(id, QString());
    SetCheck(kIdGame, category.m_Series ? 0 : 1);
    SetCheck(kIdSeries, category.m_Series ? 1 : 0);
    // A rule outside the automatic span leaves the checks and edits blank, and must not reach the
    // array index below.
    if (category.m_RuleType < AwardRule::AbsoluteRange || category.m_RuleType > AwardRule::Last) return;
    SetCheck(kRuleChecks[static_cast<std::size_t>(category.m_RuleType - 1)], 1);
    // The left edit shows m_Low for all four rules. The right one shows m_Extra2 for the
    // below-average rule and m_High for the other two that have one; the percent rule has no right
    // edit.
    const auto [left, right] = RuleEdits(category.m_RuleType);
    SetItemInt(left, category.m_Low);
    if (right != 0)
        SetItemInt(right, category.m_RuleType == AwardRule::OverOffAverageBelow ? category.m_Extra2 : category.m_High);
}

void CDlg_Awards_PP1::ShowCurrent() {
    EnableItem(kIdUpdate, false);
    EnableRule(false);
    const CAwards* category = m_Session.Current();
    if (!category) {
        for (int id : kRuleChecks) SetCheck(id, 0);
        for (int id : {kIdGame, kIdSeries}) SetCheck(id, 0);
        for (int id : kValueEdits) SetItemText(id, QString());
        SetItemText(kIdName, QString());
        return;
    }
    SetItemText(kIdName, category->m_Description);
    ShowValues(*category);
}

// Update stays disabled until Refresh records a first change, so an untouched edit cannot be
// committed with the button.
void CDlg_Awards_PP1::BeginEditing() {
    EnableRule(true);
    EnableItem(kIdUpdate, false);
}

void CDlg_Awards_PP1::OnAdd() {
    // An edit still open has to be settled before the session takes a new category; if that fails,
    // the page stays on the old one.
    if (!Settle()) return;
    m_Session.BeginNew(std::make_unique<CAwards>());
    BeginEditing();
    // A new category is offered as a game range with every value still to be typed.
    for (int id : kRuleChecks) SetCheck(id, id == kIdRange ? 1 : 0);
    SetCheck(kIdGame, 1);
    SetCheck(kIdSeries, 0);
    for (int id : kValueEdits) SetItemInt(id, 0);
    SetItemText(kIdName, QString());
    // The range's first value is what the secretary types next; it replaces the 0.
    GoToField(kIdRangeLow);
}

void CDlg_Awards_PP1::OnEdit() {
    if (!m_Session.Current() || !m_Session.BeginEdit()) return;
    BeginEditing();
}

void CDlg_Awards_PP1::OnDelete() {
    // Settling comes before the row is read, so the row and its pointer are taken from the list as
    // it stands afterwards.
    if (!Settle()) return;
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (row < 0) return;
    m_SelectionIndex = row;
    CAwards* category = list.GetItemDataPtr<CAwards>(row);
    // The session lets go of the category before it is marked deleted, so it no longer works on it
    // when FillList chooses the next one to show.
    m_Session.Forget(category);
    AwardCategories::MarkDeleted(*m_League, *category);
    FillList();
}

void CDlg_Awards_PP1::OnUpdate() {
    if (!m_Session.IsEditing()) return;
    AwardCategories::Commit(*m_League, m_Session, false);
    // The edit may have changed the description, which is both the row's text and its sort key, so
    // the list is rebuilt.
    FillList();
}

void CDlg_Awards_PP1::OnRuleClicked(BYTE rule) {
    CAwards* category = m_Session.Current();
    if (!m_Session.IsEditing() || !category) return;
    // Only the rule changes; the numbers stay. A range with m_Low 200 switched to Over Average
    // shows 200 in that rule's left edit. The redraw in Refresh also unticks the other checks, so
    // exactly one rule remains ticked.
    category->m_RuleType = rule;
    Refresh();
}

void CDlg_Awards_PP1::OnSeriesClicked(BYTE series) {
    CAwards* category = m_Session.Current();
    if (!m_Session.IsEditing() || !category) return;
    category->m_Series = series;
    Refresh();
}

void CDlg_Awards_PP1::OnValueChanged(int id) {
    CAwards* category = m_Session.Current();
    if (!m_Session.IsEditing() || !category) return;
    int value = 0;
    DataExchange dx(*this, true);
    // The upper limit kWordMax makes the casts to WORD below lossless. Text that fails to read
    // leaves the category and the page as they were.
    ExchangeUnsigned(dx, id, value, 0, kWordMax);
    if (dx.Failed()) return;
    // All value edits are enabled during an edit, whichever rule is ticked, so the id is matched
    // against the current rule's own pair before anything is stored.
    const auto [left, right] = RuleEdits(category->m_RuleType);
    if (id == left) {
        category->m_Low = static_cast<WORD>(value);
    } else if (id == right) {
        (category->m_RuleType == AwardRule::OverOffAverageBelow ? category->m_Extra2 : category->m_High) =
            static_cast<WORD>(value);
    } else {
        return;  // an edit of another rule: nothing of the working copy
    }
    Refresh();
}

// Callers must have checked that the session is editing and has a current category, because the
// pointer is used here without a test.
void CDlg_Awards_PP1::Refresh() {
    CAwards* category = m_Session.Current();
    // An upper bound of 0 means the top of the range: a perfect game.
    if (category->m_RuleType == AwardRule::AbsoluteRange && category->m_High == 0)
        category->m_High = CAwards::kDefaultHigh;
    // The description is made after the upper bound is filled in, so the name shown already
    // reflects the bound that will be committed.
    category->MakeDescription();
    SetItemText(kIdName, category->m_Description);
    ShowValues(*category);
    m_Session.MarkChanged();
    EnableItem(kIdUpdate, true);
}
