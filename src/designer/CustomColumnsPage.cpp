/*
 * Lets the user build a custom report table: its columns, with their statistic, heading, alignment
 * and width. The page holds no copy of the data; handlers write straight through m_pColumns, and
 * Refresh rebuilds the controls from it. m_Current is the index of the column being edited, shared
 * by the handlers and brought into range by Refresh. m_Unit converts between the width shown and
 * the width stored. m_pColumns may be null, and then no column is touched.
 */
#include "designer/CustomColumnsPage.h"

#include <algorithm>

#include "platform/DataExchange.h"

namespace {

constexpr int kFullPercent = 100;
const QStringList kAlignNames = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};

// Selects the row whose item data is value; none when no row holds it (a stored value the list does
// not offer stays in the column until the user picks another).
void SelectByData(DlgItem list, int value) {
    int found = -1;
    for (int row = 0; row < list.GetCount(); ++row)
        if (list.GetItemData(row) == static_cast<ItemData>(value)) found = row;
    list.SetCurSel(found);
}

}  // namespace

CustomColumnsPage::CustomColumnsPage(int templateId, WidthUnit unit, std::vector<QString> statNames)
    : PropertyPage(ColumnsTemplate(templateId)), m_Unit(unit), m_StatNames(std::move(statNames)) {
    OnSelChange(kIdColumnList, [this] { OnRowChosen(); });
    OnSelChange(kIdStat, [this] { OnStatChosen(); });
    OnSelChange(kIdAlign, [this] { OnAlignChosen(); });
    OnChanged(kIdHeading, [this] { OnHeadingChanged(); });
    // The width has a permitted range, so it is stored on leaving the field; checked at each key,
    // a half-typed number could be refused.
    OnKillFocus(kIdWidth, [this] { StoreWidth(); });
    OnClicked(kIdAdd, [this] { OnAdd(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
    OnClicked(kIdLeft, [this] { OnMove(-1); });
    OnClicked(kIdRight, [this] { OnMove(+1); });
    OnClicked(kIdCentre, [this] { OnCentre(); });
}

DialogTemplate CustomColumnsPage::ColumnsTemplate(int templateId) {
    return DialogTemplate(templateId, QStringLiteral("Report Content"), 280, 170)
        .Label(1069, QStringLiteral("Report Items"), 7, 7, 60, 8)
        .Label(1070, QStringLiteral("Left"), 7, 18, 20, 8)
        .ListBox(kIdColumnList, 30, 18, 100, 120)
        .Label(1071, QStringLiteral("Right"), 7, 128, 20, 8)
        .GroupBox(1072, QStringLiteral("Current Item"), 138, 7, 135, 100)
        .Label(1073, QStringLiteral("Column Heading"), 145, 19, 60, 8)
        .Edit(kIdHeading, 145, 29, 120, 12)
        .Combo(kIdStat, 145, 45, 120, 160)
        .Combo(kIdAlign, 145, 61, 60, 60)
        .Label(1082, QStringLiteral("Width (%)"), 145, 79, 40, 8)
        .Edit(kIdWidth, 190, 77, 30, 12, Style::kDigitsOnly)
        .Label(1074, QStringLiteral("% Used"), 138, 113, 30, 8)
        .Progress(kIdProgress, 170, 112, 70, 10)
        .Label(kIdUsed, QString(), 245, 113, 28, 8)
        .Button(kIdCentre, QStringLiteral("Center the Report"), 138, 128, 70, 14)
        .AddButton(kIdAdd, QStringLiteral("Add"), 7, 146, 40, 14)
        .Button(kIdLeft, QStringLiteral("<<<"), 50, 146, 30, 14)
        .Button(kIdRight, QStringLiteral(">>>"), 83, 146, 30, 14)
        .Button(kIdDelete, QStringLiteral("Delete"), 116, 146, 40, 14);
}

void CustomColumnsPage::OnInitDialog() {
    PropertyPage::OnInitDialog();
    DlgItem stat = Item(kIdStat);
    for (std::size_t id = 0; id < m_StatNames.size(); ++id) {
        const int row = stat.AddString(m_StatNames[id]);
        stat.SetItemData(row, static_cast<ItemData>(id));
    }
    DlgItem align = Item(kIdAlign);
    for (int a = 0; a < kAlignNames.size(); ++a) align.SetItemData(align.AddString(kAlignNames[a]), a);
    Item(kIdProgress).SetRange(0, kFullPercent);
    m_Current = 0;
    Refresh();
}

void CustomColumnsPage::OnSetActive() {
    Refresh();
}

bool CustomColumnsPage::OnKillActive() {
    // The controls are not members: each change reached the table when it was made.
    return true;
}

// Adds the stored widths and gives them as a whole percentage of m_Unit.full, rounded down. With a
// full width of 100, widths 30 and 45 give 75. In a scaled unit the total counts as at least one
// shown unit. m_Unit.full must not be zero.
int CustomColumnsPage::UsedShare() const {
    if (!m_pColumns) return 0;
    int total = 0;
    for (int i = 0; i < m_pColumns->Count(); ++i) total += *m_pColumns->At(i).width;
    if (m_Unit.scale > 1) total = std::max(total, m_Unit.scale);
    return total * kFullPercent / m_Unit.full;
}

void CustomColumnsPage::ShowUsedShare() {
    const int used = UsedShare();
    Item(kIdProgress).SetPos(std::min(used, kFullPercent));
    SetItemText(kIdUsed, QString::asprintf("%d", used));
}

void CustomColumnsPage::Refresh() {
    if (!m_pColumns) return;
    DlgItem list = Item(kIdColumnList);
    list.ResetContent();
    const int count = m_pColumns->Count();
    // The inner max keeps the upper bound at 0 for an empty table, as std::clamp needs its bounds
    // in order. After a removal this also moves m_Current back to an existing column.
    m_Current = std::clamp(m_Current, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        const BYTE stat = *m_pColumns->At(i).stat;
        // An unknown statistic still adds an empty row, so list rows and column indexes stay
        // equal.
        list.AddString(stat < m_StatNames.size() ? m_StatNames[stat] : QString());
    }
    if (count == 0) {
        list.SetCurSel(-1);
        ShowUsedShare();
        return;
    }
    list.SetCurSel(m_Current);
    const CustomColumnAccess::Fields column = m_pColumns->At(m_Current);
    SelectByData(Item(kIdStat), *column.stat);
    SelectByData(Item(kIdAlign), *column.align);
    SetItemText(kIdHeading, *column.heading);
    // In a scaled unit a stored width below one unit shows as 1: with a scale of 20, 10 shows as 1
    // and 50 as 2. The stored value is left alone.
    const int shown = m_Unit.scale > 1 ? std::max<int>(*column.width, m_Unit.scale) / m_Unit.scale : *column.width;
    SetItemInt(kIdWidth, shown);
    ShowUsedShare();
}

void CustomColumnsPage::OnRowChosen() {
    const int row = Item(kIdColumnList).GetCurSel();
    if (row < 0) return;
    m_Current = row;
    Refresh();
}

void CustomColumnsPage::OnStatChosen() {
    DlgItem stat = Item(kIdStat);
    const int row = stat.GetCurSel();
    if (!m_pColumns || row < 0 || m_Current >= m_pColumns->Count()) return;
    *m_pColumns->At(m_Current).stat = static_cast<BYTE>(stat.GetItemData(row));
    Refresh();
}

void CustomColumnsPage::OnAlignChosen() {
    DlgItem align = Item(kIdAlign);
    const int row = align.GetCurSel();
    if (!m_pColumns || row < 0 || m_Current >= m_pColumns->Count()) return;
    *m_pColumns->At(m_Current).align = static_cast<BYTE>(align.GetItemData(row));
    Refresh();
}

void CustomColumnsPage::OnHeadingChanged() {
    // No Refresh follows the change, as it would rewrite the heading field while the user types in
    // it.
    if (!m_pColumns || m_Current >= m_pColumns->Count()) return;
    *m_pColumns->At(m_Current).heading = ItemText(kIdHeading);
}

// Gives false and leaves the column alone when the number is outside minShown to maxShown. A shown
// 5 with a scale of 20 is stored as 100; maxShown times scale must fit a WORD.
bool CustomColumnsPage::StoreWidth() {
    if (!m_pColumns || m_Current >= m_pColumns->Count()) return true;
    DataExchange dx(*this, true);
    int shown = 0;
    dx.Text(kIdWidth, shown, m_Unit.minShown, m_Unit.maxShown);
    if (dx.Failed()) return false;
    *m_pColumns->At(m_Current).width = static_cast<WORD>(shown * m_Unit.scale);
    ShowUsedShare();
    return true;
}

void CustomColumnsPage::OnAdd() {
    if (!m_pColumns) return;
    // Inserts before the current column and keeps m_Current, which now names the new one: at 1 in
    // A B C, the blank becomes column 1 and B column 2.
    m_pColumns->InsertBlank(std::min(m_Current, m_pColumns->Count()), m_Unit.newColumn);
    Refresh();
    // The new column is the current one: its heading is typed next.
    GoToField(kIdHeading);
}

void CustomColumnsPage::OnDelete() {
    if (!m_pColumns || m_pColumns->Count() <= 1) return;
    m_pColumns->Remove(m_Current);
    m_Current = m_pColumns->Count() - 1;
    Refresh();
}

void CustomColumnsPage::OnMove(int step) {
    if (!m_pColumns) return;
    const int target = m_Current + step;
    if (target < 0 || target >= m_pColumns->Count()) return;
    m_pColumns->Move(m_Current, target);
    m_Current = target;
    Refresh();
}

void CustomColumnsPage::OnCentre() {
    if (!m_pColumns) return;
    // Blank columns at both ends go first, so a second click replaces the margin instead of adding
    // another. One column is kept even if blank; blanks between filled columns stay and count
    // towards the total.
    const auto blank = [this](int index) { return *m_pColumns->At(index).stat == 0; };
    while (m_pColumns->Count() > 1 && blank(0)) m_pColumns->Remove(0);
    while (m_pColumns->Count() > 1 && blank(m_pColumns->Count() - 1)) m_pColumns->Remove(m_pColumns->Count() - 1);
    int total = 0;
    for (int i = 0; i < m_pColumns->Count(); ++i) total += *m_pColumns->At(i).width;
    // Half the free width goes in front: with 100 full and 60 used the blank gets 20. A table
    // already at or over full width gets no margin.
    if (total < m_Unit.full) m_pColumns->InsertBlank(0, static_cast<WORD>((m_Unit.full - total) / 2));
    Refresh();
}
