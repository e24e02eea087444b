/*
 * Lets the user edit an awards item on a working copy through two property pages, one for a list
 * of individuals and one for a four-column table, plus two fonts below them. The pages share one
 * item pointer and write to it from their control handlers, so a page shown again must reread the
 * style, which the other may have switched. Choices of category travel as ids attached to the list
 * rows. Edit runs the dialog, has the copy taken back, and after OK may spread the fonts to the
 * other items of the kind.
 */
#include "designer/CDlg_RepItem_Edit_Award_Item.h"

#include "designer/ItemEditChoices.h"
#include "league/CAwards.h"
#include "reports/stats/CRepItem_Awards.h"
#include "shown/ShownLeague.h"

namespace {

// The first round shares its stored word with the resigned flag (bit 15).
constexpr unsigned kMaxFromRound = 32767;
// The last round has a whole WORD, so it may run to 65535, twice as far as the first round.
constexpr unsigned kMaxToRound = 65535;
constexpr unsigned kMinNumberToList = 1;
constexpr unsigned kMaxNumberToList = 201;

// Turns whatever non-zero state GetCheck gives into exactly TRUE, the form the item's flags are
// stored in.
BOOL Ticked(Dialog& dialog, int id) {
    return dialog.GetCheck(id) ? TRUE : FALSE;
}

// The chosen category's id into `id`; with no row chosen the id stays.
void TakeCategory(Dialog& dialog, int listId, WORD& id) {
    DlgItem list = dialog.Item(listId);
    // The category lists are sorted, so a row number says nothing about the category. The id is
    // read from the row's item data, put there by ShowAwardCategories, and -1 for no selection is
    // passed over.
    const int row = list.GetCurSel();
    if (row >= 0) id = static_cast<WORD>(list.GetItemData(row));
}

}  // namespace

void ShowAwardCategories(Dialog& dialog, int listId, const ShownLeague* shown, WORD id) {
    DlgItem list = dialog.Item(listId);
    list.ResetContent();
    // Without a league the list stays empty; TakeCategory then finds no row and keeps the stored
    // id.
    if (!shown) return;
    for (const CAwards* category : shown->m_AwardDefinitions) {
        if (category->m_Extra1) continue;
        // In a sorted list the new text lands at its alphabetical place, so the id must be
        // attached to the row AddString returns and not to a running count.
        const int row = list.AddString(category->m_Description);
        list.SetItemData(row, static_cast<ItemData>(category->m_Id));
    }
    // Selection waits for a second pass because a later insertion could move a row already found.
    // Clearing first leaves no row selected when the id matches none, for example when its
    // category was skipped above. Should two rows carry the same id, the last one wins.
    list.SetCurSel(-1);
    for (int row = 0; row < list.GetCount(); ++row) {
        if (list.GetItemData(row) == static_cast<ItemData>(id)) list.SetCurSel(row);
    }
}

// ---- Both pages ----

AwardItemPage::AwardItemPage(const DialogTemplate& pageTemplate, int styleBox, bool tickedMeansIndividual)
    : PropertyPage(pageTemplate), m_StyleBox(styleBox), m_TickedMeansIndividual(tickedMeansIndividual) {}

void AwardItemPage::OnSetActive() {
    PropertyPage::OnSetActive();
    // The style comes first: the table page's Enable reads its style box, so a box still showing
    // the old style would enable the wrong controls.
    ShowStyle();
    Enable();
}

void AwardItemPage::ShowStyle() {
    // Both sides are compared as bools. With m_IndividualStyle TRUE, the first page (true) gets
    // true == true and is ticked, while the second (false) gets true == false and is not; with
    // FALSE it is the other way round. So the two boxes never both claim the style.
    SetCheck(m_StyleBox, (m_pItem->m_IndividualStyle != FALSE) == m_TickedMeansIndividual ? 1 : 0);
}

// ---- "Individual" ----

CDlg_RepItem_Edit_Award_Item_Pp1::CDlg_RepItem_Edit_Award_Item_Pp1()
    : AwardItemPage(PageTemplate(), kIdIndividual, true) {
    OnClicked(kIdIndividual, [this] {
        // This box ticks with the flag, so its state is stored as it stands; the box on the other
        // page stores the opposite.
        m_pItem->m_IndividualStyle = Ticked(*this, kIdIndividual);
        Enable();
    });
    OnClicked(kIdAllAwards, [this] {
        m_pItem->m_AllAwards = Ticked(*this, kIdAllAwards);
        Enable();
    });
    OnClicked(kIdExcludeResigned, [this] { m_pItem->m_ExcludeResigned = Ticked(*this, kIdExcludeResigned); });
    OnClicked(kIdPrintTitle, [this] { m_pItem->m_PrintTitle = Ticked(*this, kIdPrintTitle); });
    // The two handlers call the same method with the ids swapped: the clicked box comes first and
    // its partner second.
    OnClicked(kIdFirstOnly, [this] { OnPair(kIdFirstOnly, kIdHighestOnly); });
    OnClicked(kIdHighestOnly, [this] { OnPair(kIdHighestOnly, kIdFirstOnly); });
    OnClicked(kIdAllRounds, [this] { OnRoundBox(kIdAllRounds, kIdCurrentRoundOnly); });
    OnClicked(kIdCurrentRoundOnly, [this] { OnRoundBox(kIdCurrentRoundOnly, kIdAllRounds); });
    OnChanged(kIdFrom, [this] {
        // Begins with the stored round, which stays in the item unless TakeNumber succeeds. The
        // limit keeps the value within the fifteen bits the round owns.
        unsigned from = m_pItem->m_FromRound;
        if (TakeNumber(*this, kIdFrom, from, 0, kMaxFromRound)) m_pItem->m_FromRound = static_cast<WORD>(from);
    });
    OnChanged(kIdTo, [this] {
        unsigned to = m_pItem->m_ToRound;
        if (TakeNumber(*this, kIdTo, to, 0, kMaxToRound)) m_pItem->m_ToRound = static_cast<WORD>(to);
    });
    // Category goes by the id on the row, whereas sex goes by TakeChoice, the counterpart of the
    // ShowChoices call that fills that list.
    OnSelChange(kIdCategory, [this] { TakeCategory(*this, kIdCategory, m_pItem->m_AwardId); });
    OnSelChange(kIdSex, [this] { TakeChoice(*this, kIdSex, m_pItem->m_SexFilter); });
}

const DialogTemplate& CDlg_RepItem_Edit_Award_Item_Pp1::PageTemplate() {
    static const DialogTemplate t =
        DialogTemplate(kTemplateId, QStringLiteral("Individual"), 236, 150)
            .CheckBox(kIdIndividual, QStringLiteral("Individual"), 7, 7, 100, 10)
            .CheckBox(kIdFirstOnly, QStringLiteral("First award only per player"), 7, 21, 140, 10)
            .CheckBox(kIdHighestOnly, QStringLiteral("Highest award only per player"), 7, 35, 140, 10)
            .CheckBox(kIdAllAwards, QStringLiteral("All Awards"), 7, 51, 60, 10)
            .Combo(kIdCategory, 70, 49, 110, 100, Style::kSorted)
            .Combo(kIdSex, 184, 49, 45, 80)
            .CheckBox(kIdAllRounds, QStringLiteral("All Rounds"), 7, 69, 80, 10)
            .CheckBox(kIdCurrentRoundOnly, QStringLiteral("Current Round Only"), 7, 83, 90, 10)
            .Label(kIdFromLabel, QStringLiteral("From round"), 104, 70, 44, 8)
            .Edit(kIdFrom, 150, 68, 28, 12)
            .Label(kIdToLabel, QStringLiteral("To Round"), 104, 86, 44, 8)
            .Edit(kIdTo, 150, 84, 28, 12)
            .CheckBox(kIdExcludeResigned, QStringLiteral("Exclude resigned players"), 7, 103, 120, 10)
            .CheckBox(kIdPrintTitle, QStringLiteral("Print Title"), 7, 117, 120, 10);
    return t;
}

void CDlg_RepItem_Edit_Award_Item_Pp1::OnInitDialog() {
    PropertyPage::OnInitDialog();
    CRepItem_Awards& item = *m_pItem;
    ShowAwardCategories(*this, kIdCategory, m_Shown, item.m_AwardId);
    ShowChoices(*this, kIdSex, SexChoices(), item.m_SexFilter);
    // Enable, at the end, decides from the state of the boxes, so they must have been set from the
    // item before it runs.
    ShowStyle();
    SetCheck(kIdFirstOnly, item.m_FirstAwardOnly ? 1 : 0);
    SetCheck(kIdHighestOnly, item.m_HighestAwardOnly ? 1 : 0);
    SetCheck(kIdAllAwards, item.m_AllAwards ? 1 : 0);
    SetCheck(kIdAllRounds, item.m_AllRounds ? 1 : 0);
    SetCheck(kIdCurrentRoundOnly, item.m_CurrentRoundOnly ? 1 : 0);
    SetCheck(kIdExcludeResigned, item.m_ExcludeResigned ? 1 : 0);
    SetCheck(kIdPrintTitle, item.m_PrintTitle ? 1 : 0);
    SetItemInt(kIdFrom, item.m_FromRound);
    SetItemInt(kIdTo, item.m_ToRound);
    Enable();
}

void CDlg_RepItem_Edit_Award_Item_Pp1::Enable() {
    // A typed range counts only while neither round box is ticked; both boxes may be off, and that
    // is how the range is chosen. The labels follow their edit boxes. The category list is greyed
    // while "All Awards" is ticked, but its id stays in the item.
    const bool range = !GetCheck(kIdAllRounds) && !GetCheck(kIdCurrentRoundOnly);
    for (int id : {kIdFrom, kIdTo, kIdFromLabel, kIdToLabel}) EnableItem(id, range);
    EnableItem(kIdCategory, !GetCheck(kIdAllAwards));
}

// Exactly one of the two is on after every click.
void CDlg_RepItem_Edit_Award_Item_Pp1::OnPair(int clicked, int other) {
    // Unticking a box ticks its partner. If "First award only" is on and the user clicks it off,
    // on is FALSE, "Highest award only" gets 1, and the item stores FALSE and TRUE. Both flags are
    // read back from the boxes, so the item matches what is shown.
    const BOOL on = Ticked(*this, clicked);
    SetCheck(other, on ? 0 : 1);
    m_pItem->m_FirstAwardOnly = Ticked(*this, kIdFirstOnly);
    m_pItem->m_HighestAwardOnly = Ticked(*this, kIdHighestOnly);
}

// "All Rounds" and "Current Round Only" exclude each other; the copy takes both boxes as shown, so it
// never lists all rounds and the current one at once.
void CDlg_RepItem_Edit_Award_Item_Pp1::OnRoundBox(int clicked, int other) {
    // Only ticking clears the partner; unticking leaves it alone, so both can end up off, unlike
    // the pair handled by OnPair.
    if (GetCheck(clicked)) {
        SetCheck(other, 0);
        // Ticking the current round also puts its number into both range boxes. With the league at
        // round 12 they show 12 and 12; without a league they keep their numbers.
        if (clicked == kIdCurrentRoundOnly && m_Shown) {
            SetItemInt(kIdFrom, m_Shown->m_CurrentRound);
            SetItemInt(kIdTo, m_Shown->m_CurrentRound);
        }
    }
    m_pItem->m_AllRounds = Ticked(*this, kIdAllRounds);
    m_pItem->m_CurrentRoundOnly = Ticked(*this, kIdCurrentRoundOnly);
    // Runs after the partner box was changed, because it reads both boxes to decide whether the
    // range can be edited.
    Enable();
}

// ---- "Hi Awards Style" ----

CDlg_RepItem_Edit_Award_Item_Pp2::CDlg_RepItem_Edit_Award_Item_Pp2()
    : AwardItemPage(PageTemplate(), kIdHiAwardsStyle, false) {
    OnClicked(kIdHiAwardsStyle, [this] {
        // Ticked here means the table, so the flag is stored inverted, matching the false passed
        // to the base class.
        m_pItem->m_IndividualStyle = GetCheck(kIdHiAwardsStyle) ? FALSE : TRUE;
        Enable();
    });
    for (int c = 0; c < kColumns; ++c) {
        // The handlers run long after the loop has ended, so they capture c and i by value. The
        // control ids of a column are the base id plus c: for the third column, c is 2 and its
        // category list is 1031, its sex list 1061 and its box 1024.
        const auto i = static_cast<std::size_t>(c);
        OnSelChange(kIdColumnCategory + c,
                    [this, c, i] { TakeCategory(*this, kIdColumnCategory + c, m_pItem->m_ColumnAwardId[i]); });
        OnSelChange(kIdColumnSex + c, [this, c, i] { TakeChoice(*this, kIdColumnSex + c, m_pItem->m_ColumnSex[i]); });
        OnClicked(kIdColumnUnused + c,
                  [this, c, i] { m_pItem->m_ColumnUnused[i] = Ticked(*this, kIdColumnUnused + c); });
    }
    OnChanged(kIdNumber, [this] {
        // The count has a lower limit of 1, so zero is never taken from this box.
        unsigned number = m_pItem->m_NumberToList;
        if (TakeNumber(*this, kIdNumber, number, kMinNumberToList, kMaxNumberToList))
            m_pItem->m_NumberToList = static_cast<WORD>(number);
    });
}

const DialogTemplate& CDlg_RepItem_Edit_Award_Item_Pp2::PageTemplate() {
    // A lambda builds the template because the column rows need a loop; being static, it is built
    // on the first call and then shared.
    static const DialogTemplate t = [] {
        DialogTemplate d(kTemplateId, QStringLiteral("Hi Awards Style"), 236, 150);
        d.CheckBox(kIdHiAwardsStyle, QStringLiteral("Hi Awards Style"), 7, 7, 100, 10)
            .Label(kIdNumberLabel, QStringLiteral("Number to List"), 120, 8, 56, 8)
            .Edit(kIdNumber, 180, 6, 28, 12)
            .Label(kIdNotUsedLabel, QStringLiteral("Not Used"), 196, 26, 36, 8);
        for (int c = 0; c < kColumns; ++c) {
            // Rows are 18 units apart: y is 38, 56, 74 and 92, which keeps the last one inside the
            // page height of 150.
            const int y = 38 + 18 * c;
            d.Label(kIdColumnLabel + c, QStringLiteral("%1 %2").arg(QStringLiteral("Col")).arg(c + 1), 7, y + 2, 24, 8)
                .Combo(kIdColumnCategory + c, 34, y, 110, 100, Style::kSorted)
                .Combo(kIdColumnSex + c, 148, y, 45, 80)
                .CheckBox(kIdColumnUnused + c, QString(), 206, y + 1, 10, 10);
        }
        return d;
    }();
    return t;
}

void CDlg_RepItem_Edit_Award_Item_Pp2::OnInitDialog() {
    PropertyPage::OnInitDialog();
    // Fills the lists afresh for every column, since each has its own category, sex and unused
    // flag at the same index in the item.
    for (int c = 0; c < kColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        ShowAwardCategories(*this, kIdColumnCategory + c, m_Shown, m_pItem->m_ColumnAwardId[i]);
        ShowChoices(*this, kIdColumnSex + c, SexChoices(), m_pItem->m_ColumnSex[i]);
        SetCheck(kIdColumnUnused + c, m_pItem->m_ColumnUnused[i] ? 1 : 0);
    }
    SetItemInt(kIdNumber, m_pItem->m_NumberToList);
    // Must come before Enable, which takes the style from the box and not from the item.
    ShowStyle();
    Enable();
}

void CDlg_RepItem_Edit_Award_Item_Pp2::Enable() {
    // Only the column controls follow the style; the number box is left as it is. Disabling a
    // column does not clear what the item stores for it, so switching styles back and forth loses
    // nothing.
    const bool table = GetCheck(kIdHiAwardsStyle) != 0;
    for (int c = 0; c < kColumns; ++c) {
        EnableItem(kIdColumnCategory + c, table);
        EnableItem(kIdColumnSex + c, table);
        EnableItem(kIdColumnUnused + c, table);
    }
}

// ---- The dialog ----

CDlg_RepItem_Edit_Award_Item::CDlg_RepItem_Edit_Award_Item(ShownLeague* shown, CRepItem_Awards& copy)
    : Dialog(AwardsTemplate()), m_Shown(shown), m_pItem(&copy) {
    // The fonts belong to the whole item and not to a page, so the dialog holds their buttons
    // itself; they too change the working copy.
    m_HeaderFontButton.Attach(*this, kIdHeaderFont, kIdHeaderFontText,
                              [this]() -> CFontData& { return m_pItem->m_HeaderFont; });
    m_DetailFontButton.Attach(*this, kIdDetailFont, kIdDetailFontText,
                              [this]() -> CFontData& { return m_pItem->m_DetailFont; });
}

const DialogTemplate& CDlg_RepItem_Edit_Award_Item::AwardsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 248, 236)
                                        .Button(kIdHeaderFont, QString(), 7, 168, 50, 14)
                                        .Edit(kIdHeaderFontText, 62, 169, 179, 12, Style::kReadOnly | Style::kNoTabStop)
                                        .Button(kIdDetailFont, QString(), 7, 186, 50, 14)
                                        .Edit(kIdDetailFontText, 62, 187, 179, 12, Style::kReadOnly | Style::kNoTabStop)
                                        .CheckBox(kIdApplyFonts, QString(), 7, 204, 160, 10)
                                        .DefButton(IDOK, QStringLiteral("OK"), 135, 217, 50, 14)
                                        .Button(IDCANCEL, QStringLiteral("Cancel"), 191, 217, 50, 14);
    return t;
}

void CDlg_RepItem_Edit_Award_Item::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Edit Awards Report Details"));
    // The pages are default constructed with null pointers, and their OnInitDialog dereferences
    // m_pItem. Both must therefore be given the league and the item before the sheet is created.
    m_Page1.m_Shown = m_Shown;
    m_Page1.m_pItem = m_pItem;
    m_Page2.m_Shown = m_Shown;
    m_Page2.m_pItem = m_pItem;
    m_Sheet.AddPage(m_Page1);
    m_Sheet.AddPage(m_Page2);
    m_Sheet.Create(*this, 4, 4);
    m_Sheet.SetTabText(0, QStringLiteral("Individual"));
    m_Sheet.SetTabText(1, QStringLiteral("Hi Awards Style"));
    SetItemText(kIdApplyFonts, QStringLiteral("Apply fonts to all these report items"));
    m_ApplyFontsToAll = FALSE;
    m_HeaderFontButton.Show(QStringLiteral("Hddr Font"));
    m_DetailFontButton.Show(QStringLiteral("Detail Font"));
}

void CDlg_RepItem_Edit_Award_Item::OnOK() {
    // Taken from the box before the dialog ends, so that Edit can read the member afterwards.
    // Leaving by Cancel does not pass here and the member stays FALSE.
    m_ApplyFontsToAll = GetCheck(kIdApplyFonts) ? TRUE : FALSE;
    EndDialog(IDOK);
}

// Copy, edit, copy back; the fonts go to the other Awards items only once the item holds them.
void CRepItem_Awards::Edit() {
    bool applyFonts = false;
    const int result = EditWorkingCopy<CRepItem_Awards>(*this, [this, &applyFonts](CRepItem_Awards& copy) {
        // The dialog gets the copy, not this item, so its handlers leave the item itself untouched
        // while the user is editing.
        CDlg_RepItem_Edit_Award_Item dlg(m_Shown, copy);
        const int answer = dlg.DoModal();
        // The dialog is gone once the lambda returns, so the wish is carried out through a
        // captured local.
        applyFonts = dlg.m_ApplyFontsToAll != FALSE;
        return answer;
    });
    // Placed after EditWorkingCopy, because the fonts are taken from this item and it has the
    // edited ones only when the copy has been taken back.
    if (result == IDOK && applyFonts) ApplyFontsToAllOfKind(m_Shown, *this);
}
