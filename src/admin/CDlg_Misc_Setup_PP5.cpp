/*
 * Divides the season into splits, kept in the league as a table of starting rounds in rising
 * order, ended by a zero if not full. Starts reads the valid part of that table and StoreStarts
 * writes it back; FillList turns it into rows whose item data is each split's length. OnSelect,
 * OnSplit and OnDelete work from the selected row, whose number is also the index of the start.
 * After a change the table is stored first, then the list is rebuilt from it, and Changed brings
 * the league's state up to date.
 */
#include "admin/CDlg_Misc_Setup_PP5.h"

#include <algorithm>

#include "league/League.h"

namespace {

using P = CDlg_Misc_Setup_PP5;

const DialogTemplate& PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(200, QStringLiteral("Split Season"), 360, 132)
            .CheckBox(P::kIdEnable, QStringLiteral("Enable Splits"), 7, 7, 120, 10)
            .CheckBox(P::kIdResetPlayerStats, QStringLiteral("Reset player stats each split"), 130, 7, 150, 10)
            .CheckBox(P::kIdResetHighStats, QStringLiteral("Reset high stats each split"), 130, 21, 150, 10)
            .ListBox(P::kIdSplits, 7, 36, 220, 70)
            .Button(P::kIdDelete, QStringLiteral("Delete"), 234, 36, 50, 14)
            .Label(P::kIdSelectedText, QString(), 7, 110, 220, 8)
            .Label(1382, QStringLiteral("Create new split of"), 234, 60, 80, 8)
            .Edit(P::kIdLength, 234, 72, 30, 12, Style::kDisabled)
            .Label(1383, QStringLiteral("Rounds"), 268, 74, 40, 8)
            .Button(P::kIdSplit, QStringLiteral("Split"), 234, 90, 50, 14, Style::kDisabled);
    return t;
}

}  // namespace

CDlg_Misc_Setup_PP5::CDlg_Misc_Setup_PP5() : LiveEditing(PageTemplate()) {
    LiveCheck(kIdEnable, [this] {
        // The flag is set before the update, so that the league works out its state from the new
        // value.
        m_League->m_SplitsEnabled = m_Enable;
        m_League->UpdateSplitSeasonState();
    });
    LiveCheck(kIdResetPlayerStats, [this] { m_League->m_ResetPlayerStatsEachSplit = m_ResetPlayerStats; });
    LiveCheck(kIdResetHighStats, [this] { m_League->m_ResetHighStatsEachSplit = m_ResetHighStats; });
    OnSelChange(kIdSplits, [this] { OnSelect(); });
    OnClicked(kIdSplit, [this] { OnSplit(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
}

void CDlg_Misc_Setup_PP5::OnInitDialog() {
    SetItemText(kIdSelectedText, QStringLiteral(" "));
    // Conversion comes before the members are loaded, because it can turn the splits on.
    ConvertOldForm();
    m_Enable = m_League->m_SplitsEnabled;
    m_ResetPlayerStats = m_League->m_ResetPlayerStatsEachSplit;
    m_ResetHighStats = m_League->m_ResetHighStatsEachSplit;
    LiveEditing::OnInitDialog();
    // Runs after the base call, as it may clear and grey the Enable box when there is just one
    // split.
    FillList();
}

void CDlg_Misc_Setup_PP5::DoDataExchange(DataExchange& dx) {
    // The length field is left out on purpose of this exchange: OnSplit reads it itself, with a
    // range that depends on the selected split.
    dx.Check(kIdEnable, m_Enable);
    dx.Check(kIdResetPlayerStats, m_ResetPlayerStats);
    dx.Check(kIdResetHighStats, m_ResetHighStats);
}

// Reads until the first entry that cannot belong to the table: a zero, a start not above the one
// before, or a start past the season. With 30 rounds, 1, 11, 21, 0 gives three starts, while 1,
// 11, 11 gives two.
std::vector<int> CDlg_Misc_Setup_PP5::Starts() const {
    std::vector<int> starts;
    for (BYTE start : m_League->m_SplitStartRounds) {
        if (start == 0 || static_cast<int>(starts.size()) == kMaxSplits) break;
        if ((!starts.empty() && start <= starts.back()) || start > m_League->m_NumRounds) break;
        starts.push_back(start);
    }
    return starts;
}

void CDlg_Misc_Setup_PP5::StoreStarts(const std::vector<int>& starts) {
    // Clearing the whole table first leaves a zero behind the last start, which is where Starts
    // stops reading; without it, old entries could follow a shortened list.
    m_League->m_SplitStartRounds.fill(0);
    for (size_t i = 0; i < starts.size() && i < m_League->m_SplitStartRounds.size(); ++i) {
        m_League->m_SplitStartRounds[i] = static_cast<BYTE>(starts[i]);
    }
}

// Leagues of the old form kept a number of splits of one length. The starts are built from them, up to
// the last that lies within the season.
void CDlg_Misc_Setup_PP5::ConvertOldForm() {
    // Runs once per league: it clears the old form's flag at the end, and a league with splits
    // already on is left alone.
    if (m_League->m_SplitsEnabled || !m_League->m_LegacySplits) return;
    std::vector<int> starts{1};
    for (int i = 1; i < m_League->m_LegacySplitCount && i < kMaxSplits; ++i) {
        // Three splits of 10 rounds give 1, 11 and 21 in a season of 25 rounds, but 1 and 11 in
        // one of 20. A length of 0 would repeat the same start, and the test below ends the loop
        // there.
        const int start = starts.back() + m_League->m_LegacySplitLength;
        if (start > m_League->m_NumRounds || start <= starts.back()) break;
        starts.push_back(start);
    }
    StoreStarts(starts);
    m_League->m_SplitsEnabled = TRUE;
    m_League->m_LegacySplits = FALSE;
    m_League->m_LegacySplitCount = 0;
    m_League->m_LegacySplitLength = 0;
    m_League->UpdateSplitSeasonState();
    m_League->MarkModified();
}

void CDlg_Misc_Setup_PP5::FillList() {
    DlgItem list = Item(kIdSplits);
    list.ResetContent();
    const std::vector<int> starts = Starts();
    const int rounds = m_League->m_NumRounds;
    if (starts.empty()) {
        // An empty table is shown as one split over the whole season, carrying all its rounds, so
        // it can be selected and divided like any other.
        const int row =
            list.AddString(QString::asprintf("%s %d %s %d %s %d", "Split", 1, "from Round", 1, "to Round", rounds));
        list.SetItemData(row, static_cast<ItemData>(rounds));
    }
    for (size_t i = 0; i < starts.size(); ++i) {
        const int start = starts[i];
        // A split ends the round before the next one starts, and the last ends with the season:
        // starts 1 and 16 in 30 rounds give 1 to 15 and 16 to 30, of 15 rounds each.
        const int end = i + 1 < starts.size() ? starts[i + 1] - 1 : rounds;
        const int length = end - start + 1;
        const int row = list.AddString(QString::asprintf("%s %d %s %d %s %d (%d %s)", "Split", static_cast<int>(i + 1),
                                                         "from Round", start, "to Round", end, length, "Rnds"));
        list.SetItemData(row, static_cast<ItemData>(length));
    }
    // One split is no split at all.
    const bool several = list.GetCount() > 1;
    // The league is marked as modified just when the flag really changes, so opening the page on
    // an undivided season leaves it untouched.
    if (!several && m_League->m_SplitsEnabled) {
        m_League->m_SplitsEnabled = FALSE;
        m_League->UpdateSplitSeasonState();
        m_League->MarkModified();
    }
    // The box is cleared even if the league's flag was already off, so that member and control
    // agree with it.
    if (!several) {
        m_Enable = FALSE;
        SetCheck(kIdEnable, 0);
    }
    EnableItem(kIdEnable, several);
    EnableItem(kIdDelete, several);
}

void CDlg_Misc_Setup_PP5::OnSelect() {
    // Everything is switched off first, so each early return below leaves the page with nothing to
    // split.
    SetItemText(kIdSelectedText, QString());
    EnableItem(kIdSplit, false);
    EnableItem(kIdLength, false);
    DlgItem list = Item(kIdSplits);
    const int row = list.GetCurSel();
    if (row < 0) return;
    const int rounds = static_cast<int>(list.GetItemData(row));
    // Splits of kMinRoundsToSplit rounds or fewer cannot be divided here.
    if (rounds <= kMinRoundsToSplit) return;
    // Offers half the rounds, rounded down: a split of 15 suggests 7.
    SetItemInt(kIdLength, rounds / 2);
    SetItemText(kIdSelectedText, list.GetRowText(row));
    // The table takes no more splits than the list can show.
    const bool room = list.GetCount() < kMaxSplits;
    EnableItem(kIdSplit, room);
    EnableItem(kIdLength, room);
}

void CDlg_Misc_Setup_PP5::OnSplit() {
    DlgItem list = Item(kIdSplits);
    const int row = list.GetCurSel();
    if (row < 0) return;
    const int rounds = static_cast<int>(list.GetItemData(row));
    // A split of no rounds, or one reaching into the next split, is not made.
    DataExchange dx(*this, true);
    // The half serves as the starting value; the exchange then replaces it with what was typed.
    // For a split of 10 rounds the range is 1 to 9, which leaves at least one round on either
    // side.
    int length = rounds / 2;
    ExchangeSigned(dx, kIdLength, length, 1, rounds - 1);
    if (dx.Failed()) return;
    std::vector<int> starts = Starts();
    // The row shown for an empty table has no start behind it, so round 1 is added before the row
    // is used as an index.
    if (starts.empty()) starts.push_back(1);
    // The typed length stays with the selected split and the new one takes the rest: dividing the
    // first of 1 and 16 at 7 rounds gives 1, 8 and 16, which keeps the order rising.
    starts.insert(starts.begin() + row + 1, starts[row] + length);
    StoreStarts(starts);
    SetItemText(kIdSelectedText, QString());
    // FillList reads the starts from the league, so it must follow StoreStarts.
    FillList();
    // The rebuilt list has no selection, so splitting is barred until OnSelect enables it for a
    // new one.
    EnableItem(kIdSplit, false);
    EnableItem(kIdLength, false);
    Changed();
}

// Deleting removes a boundary, not rounds: from 1, 11 and 21, deleting the first split leaves 1
// and 21, and deleting the last leaves 1 and 11.
void CDlg_Misc_Setup_PP5::OnDelete() {
    DlgItem list = Item(kIdSplits);
    const int row = list.GetCurSel();
    if (row < 0) return;
    std::vector<int> starts = Starts();
    if (list.GetCount() == 2) {
        // With two splits, either deletion leaves one that covers the season, and FillList then
        // turns splitting off.
        starts = {1};
    } else if (row == list.GetCount() - 1) {
        // The last split joins the one before it.
        starts.erase(starts.begin() + row);
    } else {
        // The next split joins the one selected.
        starts.erase(starts.begin() + row + 1);
    }
    StoreStarts(starts);
    FillList();
    Changed();
}

// Called once the new starts are stored, so that the league derives its state from the finished
// table.
void CDlg_Misc_Setup_PP5::Changed() {
    m_League->UpdateSplitSeasonState();
    m_League->MarkModified();
}
