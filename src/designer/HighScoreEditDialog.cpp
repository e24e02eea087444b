/*
 * Builds and runs the edit dialogs of three high-score tables from one base class, whose variant
 * decides which controls exist and which limits hold. An item's Edit opens its dialog inside
 * EditInPlaceWithBackup; OnInitDialog loads lists and fields from the item, EnableColumn follows
 * the boxes while the user works, and OnOK writes lists, flags and the row count back. The font
 * buttons bypass that path and change the item at once, so a cancelled edit relies on the backup.
 * Template, handlers, loading and storing all find a column's controls through ColumnId and must
 * keep to the same ids.
 */
#include "designer/HighScoreEditDialog.h"

#include "designer/ItemEditChoices.h"
#include "platform/DataExchange.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"

namespace {

using Column = std::size_t;
constexpr Column kColumns = HighScoreTableItem::kColumnCount;

// Rows per column: the individual table's work table holds 200; the team table takes any byte; the
// previous round's is limited as the edit is left.
constexpr unsigned kMaxIndividualRows = CRepItem_HiPlayers::kMaxNumberToList;
constexpr unsigned kMaxByte = 255;

// With these measures column 0's group starts at x = 7 and column 1's at 7 + 82 + 4 = 93.
constexpr int kGroupLeft = 7;
constexpr int kGroupWidth = 82;
constexpr int kGroupGap = 4;
constexpr int kRowStep = 16;

}  // namespace

// The dialog keeps pointers to the item and the team flags, so both must outlive it. teamFlags is
// null except for the previous round's table, and later code tests that pointer before touching
// m_Team.
HighScoreEditDialog::HighScoreEditDialog(const DialogTemplate& dialogTemplate, Variant variant,
                                         HighScoreTableItem& item,
                                         std::array<BOOL, HighScoreTableItem::kColumnCount>* teamFlags)
    : Dialog(dialogTemplate), m_pItem(&item), m_Variant(variant), m_pTeamFlags(teamFlags) {
    // The handlers capture c by value, because they run long after this loop variable is gone.
    for (Column c = 0; c < kColumns; ++c) {
        OnClicked(ColumnId(kIdUnused, c), [this, c] { EnableColumn(c); });
        if (m_Variant == Variant::PrevRound) OnClicked(kIdTeam + static_cast<int>(c), [this, c] { EnableColumn(c); });
    }
    if (m_Variant == Variant::PrevRound) OnKillFocus(kIdRows, [this] { OnRowsKillFocus(); });
    // The getter returns a reference into the item, so the chooser edits the item's own font, not
    // a copy that waits for OK.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

// The group height follows the number of lists and boxes: 20 + 16 x (4 + 1) = 100 for the
// individual table, 116 with the extra Team box, and 68 for the team table with two lists and one
// box. The width leaves room for four groups: 14 + 4 x 82 + 3 x 4 = 354.
DialogTemplate HighScoreEditDialog::BuildTemplate(int templateId, Variant variant) {
    const bool filters = variant != Variant::Team;
    const int listRows = filters ? 4 : 2;
    const int groupHeight = 20 + kRowStep * (listRows + (variant == Variant::PrevRound ? 2 : 1));
    DialogTemplate t(templateId, QStringLiteral("Dialog"), kGroupLeft * 2 + 4 * kGroupWidth + 3 * kGroupGap,
                     groupHeight + 84);
    for (Column c = 0; c < kColumns; ++c) {
        const int x = kGroupLeft + static_cast<int>(c) * (kGroupWidth + kGroupGap);
        const QString number = QString::number(c + 1);
        t.GroupBox(IDC_STATIC, filters ? QStringLiteral("Column %1").arg(number) : QString(), x, 7, kGroupWidth,
                   groupHeight);
        int y = 20;
        // Each call places one list and moves y down a row, so the order of the calls is the order
        // on screen and y ends where the Unused box goes.
        auto list = [&](int id) {
            t.Combo(ColumnId(id, c), x + 6, y, kGroupWidth - 12, 120);
            y += kRowStep;
        };
        if (filters) list(kIdSex);
        list(kIdStat);
        list(kIdBasis);
        if (filters) list(kIdCategory);
        t.CheckBox(ColumnId(kIdUnused, c), filters ? QStringLiteral("Unused %1").arg(number) : QStringLiteral("Unused"),
                   x + 6, y, kGroupWidth - 12, 10);
        if (variant == Variant::PrevRound)
            t.CheckBox(kIdTeam + static_cast<int>(c), QStringLiteral("Team"), x + 6, y + kRowStep, kGroupWidth - 12,
                       10);
    }
    const int y = groupHeight + 14;
    t.Label(kIdRowsLabel, QStringLiteral("Display"), kGroupLeft, y + 2, 30, 8)
        .Edit(kIdRows, kGroupLeft + 34, y, 24, 12)
        .CheckBox(kIdApplyFonts, QStringLiteral("Apply fonts to all these report items"), kGroupLeft + 70, y, 160, 10)
        .Button(kIdHeaderFont, QStringLiteral("Hddr Font"), kGroupLeft, y + 18, 50, 14)
        .Label(kIdHeaderFontText, QString(), kGroupLeft + 56, y + 21, 200, 8)
        .Button(kIdDetailFont, QStringLiteral("Detail Font"), kGroupLeft, y + 36, 50, 14)
        .Label(kIdDetailFontText, QString(), kGroupLeft + 56, y + 39, 200, 8)
        .DefButton(IDOK, QStringLiteral("OK"), kGroupLeft + 4 * kGroupWidth + 3 * kGroupGap - 110, y + 54, 50, 14)
        .Button(IDCANCEL, QStringLiteral("Cancel"), kGroupLeft + 4 * kGroupWidth + 3 * kGroupGap - 54, y + 54, 50, 14);
    return t;
}

// The row number is what the item stores, so reordering either list would change the meaning of
// saved tables. The same number reads differently by variant: 3 is "Most Improved" for players and
// "PinFall" for teams.
const QStringList& HighScoreEditDialog::StatChoices() const {
    static const QStringList player{
        QStringLiteral("Game"),          QStringLiteral("Series"),         QStringLiteral("Average"),
        QStringLiteral("Most Improved"), QStringLiteral("Games over Avg"), QStringLiteral("Most Wins"),
        QStringLiteral("Pct Wins"),      QStringLiteral("Game 1"),         QStringLiteral("Game 2"),
        QStringLiteral("Game 3"),        QStringLiteral("Game 4")};
    static const QStringList team{QStringLiteral("Game"), QStringLiteral("Series"), QStringLiteral("Average"),
                                  QStringLiteral("PinFall")};
    return m_Variant == Variant::Team ? team : player;
}

void HighScoreEditDialog::OnInitDialog() {
    switch (m_Variant) {
        case Variant::Individual:
            SetCaption(QStringLiteral("Individual Hi Stats"));
            break;
        case Variant::Team:
            SetCaption(QStringLiteral("Team Hi Stats"));
            break;
        case Variant::PrevRound:
            SetCaption(QStringLiteral("Prev Round Hi Stats"));
            break;
    }
    for (Column c = 0; c < kColumns; ++c) {
        if (HasFilters()) {
            ShowChoices(*this, ColumnId(kIdSex, c), SexChoices(), m_pItem->m_ColSex[c]);
            ShowChoices(*this, ColumnId(kIdCategory, c), CategoryChoices(), m_pItem->m_ColCategory[c]);
        }
        ShowChoices(*this, ColumnId(kIdStat, c), StatChoices(), m_pItem->m_ColStat[c]);
        ShowChoices(*this, ColumnId(kIdBasis, c), BasisChoices(), m_pItem->m_ColBasis[c]);
        // Any nonzero byte shows as a ticked box; the item keeps its exact byte, which OnOK takes
        // care not to overwrite.
        m_Unused[c] = m_pItem->m_ColUnused[c] ? TRUE : FALSE;
        if (m_pTeamFlags) m_Team[c] = (*m_pTeamFlags)[c] ? TRUE : FALSE;
    }
    m_Rows = m_pItem->m_NumberToList;
    m_RowsBefore = m_Rows;
    m_ApplyFontsToAll = FALSE;
    Dialog::OnInitDialog();
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
    // Comes last because EnableColumn reads the boxes on screen, not m_Unused and m_Team.
    for (Column c = 0; c < kColumns; ++c) EnableColumn(c);
}

void HighScoreEditDialog::DoDataExchange(DataExchange& dx) {
    for (Column c = 0; c < kColumns; ++c) {
        dx.Check(ColumnId(kIdUnused, c), m_Unused[c]);
        if (m_pTeamFlags) dx.Check(kIdTeam + static_cast<int>(c), m_Team[c]);
    }
    // The individual table must list at least one row, while the other two accept 0.
    if (m_Variant == Variant::Individual)
        dx.Text(kIdRows, m_Rows, 1u, kMaxIndividualRows);
    else
        dx.Text(kIdRows, m_Rows, 0u, kMaxByte);
    dx.Check(kIdApplyFonts, m_ApplyFontsToAll);
}

// Works from the boxes' present state, so it serves both the first display and every click.
// Ticking Unused greys the column's lists and its Team box; clearing it enables them again, after
// which a ticked Team box greys sex and category once more.
void HighScoreEditDialog::EnableColumn(Column c) {
    const bool used = GetCheck(ColumnId(kIdUnused, c)) == 0;
    for (int id : {kIdSex, kIdStat, kIdBasis, kIdCategory}) {
        // The team variant's template has no sex or category lists, so those ids are skipped.
        if (HasFilters() || id == kIdStat || id == kIdBasis) EnableItem(ColumnId(id, c), used);
    }
    if (m_Variant != Variant::PrevRound) return;
    const int team = kIdTeam + static_cast<int>(c);
    EnableItem(team, used);
    // A column of teams has no sex or category to filter by.
    if (used && GetCheck(team)) {
        EnableItem(ColumnId(kIdSex, c), false);
        EnableItem(ColumnId(kIdCategory, c), false);
    }
}

// Checks the previous round's row count as the edit loses the focus. With 10 accepted before,
// typing 15 brings the message and puts 10 back, while typing 8 makes 8 the count to return to.
void HighScoreEditDialog::OnRowsKillFocus() {
    const QString text = ItemText(kIdRows);
    // Unchanged text passes unchecked, so a stored count above the maximum stays as it is when the
    // user merely tabs through.
    if (text == QString::number(m_RowsBefore)) return;
    bool isNumber = false;
    const int rows = text.trimmed().toInt(&isNumber);
    // Text that is no number is left to the check on OK, with the framework's own message.
    if (!isNumber) return;
    if (rows > kMaxPrevRoundRows) {
        MessageBox(QStringLiteral("%1 %2").arg(QStringLiteral("Maximum")).arg(kMaxPrevRoundRows), MB_OK);
        SetItemText(kIdRows, QString::number(m_RowsBefore));
        GoToField(kIdRows);
        return;
    }
    // A negative number is not remembered as a count to go back to; the range checked on OK starts
    // at 0.
    if (rows >= 0) m_RowsBefore = static_cast<unsigned>(rows);
}

// Nothing reaches the item until UpdateData has accepted the fields; a refused row count leaves
// the dialog open and the lists, flags and count unwritten.
void HighScoreEditDialog::OnOK() {
    if (!UpdateData(true)) return;
    HighScoreTableItem& item = *m_pItem;
    for (Column c = 0; c < kColumns; ++c) {
        // For the team table the item's sex and category values stay untouched, as there are no
        // lists to take them from.
        if (HasFilters()) {
            TakeChoice(*this, ColumnId(kIdSex, c), item.m_ColSex[c]);
            TakeChoice(*this, ColumnId(kIdCategory, c), item.m_ColCategory[c]);
        }
        TakeChoice(*this, ColumnId(kIdStat, c), item.m_ColStat[c]);
        TakeChoice(*this, ColumnId(kIdBasis, c), item.m_ColBasis[c]);
        // A column left out keeps the byte it held when it stays left out.
        if (!m_Unused[c])
            item.m_ColUnused[c] = 0;
        else if (!item.m_ColUnused[c])
            item.m_ColUnused[c] = 1;
        if (m_pTeamFlags) (*m_pTeamFlags)[c] = m_Team[c];
    }
    // The exchange has already limited m_Rows to 200 or 255, so the narrowing to a byte loses
    // nothing.
    item.m_NumberToList = static_cast<BYTE>(m_Rows);
    EndDialog(IDOK);
}

// The lambda lets the template be built once, at the first opening, although the base constructor
// needs it before this class has a body to run.
CDlg_RepItem_Edit_HiPlayer::CDlg_RepItem_Edit_HiPlayer(CRepItem_HiPlayers& item)
    : HighScoreEditDialog(
          [] {
              static const DialogTemplate t = BuildTemplate(kTemplateId, Variant::Individual);
              return t;
          }(),
          Variant::Individual, item, nullptr) {}

CDlg_RepItem_Edit_HiTeam::CDlg_RepItem_Edit_HiTeam(CRepItem_HiTeam& item)
    : HighScoreEditDialog(
          [] {
              static const DialogTemplate t = BuildTemplate(kTemplateId, Variant::Team);
              return t;
          }(),
          Variant::Team, item, nullptr) {}

// The only variant that hands over team flags; they live in the item, so the backup covers them
// too.
CDlg_RepItem_Edit_HiWeek::CDlg_RepItem_Edit_HiWeek(CRepItem_HiWeek& item)
    : HighScoreEditDialog(
          [] {
              static const DialogTemplate t = BuildTemplate(kTemplateId, Variant::PrevRound);
              return t;
          }(),
          Variant::PrevRound, item, &item.m_ColTeam) {}

namespace {

// In place with a backup; after OK the fonts may go to every table of the kind in the layout editor.
template <typename Item, typename Dlg>
void EditHighScoreTable(Item& item) {
    EditInPlaceWithBackup(item, [&item] {
        Dlg dlg(item);
        const int result = dlg.DoModal();
        // The box is read after DoModal returns and only for OK, so a cancelled edit never touches
        // other tables, which the single-item backup could not restore.
        if (result == IDOK && dlg.m_ApplyFontsToAll) ApplyFontsToAllOfKind(item.m_Shown, item);
        return result;
    });
}

}  // namespace

// The two template arguments must match: the dialog's constructor takes exactly this item class,
// and the same class picks which items receive the fonts.
void CRepItem_HiPlayers::Edit() {
    EditHighScoreTable<CRepItem_HiPlayers, CDlg_RepItem_Edit_HiPlayer>(*this);
}

void CRepItem_HiTeam::Edit() {
    EditHighScoreTable<CRepItem_HiTeam, CDlg_RepItem_Edit_HiTeam>(*this);
}

void CRepItem_HiWeek::Edit() {
    EditHighScoreTable<CRepItem_HiWeek, CDlg_RepItem_Edit_HiWeek>(*this);
}
