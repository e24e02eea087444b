/*
 * Maintains the league's junior categories, each an age range with a name, and the date at which
 * ages are taken. Add, Edit and Delete change the league at once and end in MarkChanged, which
 * refills the list and warns of ages covered twice. The date goes its own way: the picker updates
 * m_Date, and StoreDate carries it to the league when the dialog opens and on OK. The list rows
 * hold pointers to the league's categories, so the list must be refilled after each change to
 * them.
 */
#include "admin/CDlg_Junior_Categories.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "admin/CDlg_Junior_Category_Edit.h"
#include "league/CJuniorCategory.h"
#include "league/League.h"
#include "platform/UiHost.h"

namespace {

// A zero time value falls in this year, so a date in it counts as never set.
constexpr int kUnsetYear = 1970;
constexpr int kNoon = 12;
constexpr int kAges = 256;  // every age a byte holds
constexpr BYTE kNewMinAge = 5;
constexpr BYTE kNewMaxAge = 21;
// One stop for each of the two tabs that FillList puts in a row: upper age, then name.
const std::vector<int> kTabStops = {35, 70};

bool IsUnset(const CTime& date) {
    return date.GetTime() == CTime::kInvalidTime || date.GetYear() == kUnsetYear;
}

// Dropping the time of day makes two times on the same day equal, which StoreDate relies on to
// tell whether the date changed.
CTime AtNoon(const CTime& time) {
    return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), kNoon, 0, 0);
}

}  // namespace

CDlg_Junior_Categories::CDlg_Junior_Categories() : Dialog(CategoriesTemplate()) {
    OnClicked(kIdAdd, [this] { OnAdd(); });
    OnClicked(kIdEdit, [this] { OnEdit(); });
    OnClicked(kIdDelete, [this] { OnDelete(); });
    OnChanged(kIdDate, [this] { m_Date = Item(kIdDate).GetTime(); });
}

const DialogTemplate& CDlg_Junior_Categories::CategoriesTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Junior Categories"), 239, 182)
                                        .GroupBox(kIdGroup, QStringLiteral("Qualifying Date"), 7, 7, 225, 58)
                                        .Label(kIdIntro, QString(), 14, 19, 211, 24, Style::kCenter)
                                        .Label(kIdDateLabel, QString(), 40, 47, 60, 8)
                                        .DatePicker(kIdDate, 104, 45, 80, 14)
                                        .Label(kIdLowerCaption, QString(), 9, 71, 30, 8)
                                        .Label(kIdUpperCaption, QString(), 44, 71, 30, 8)
                                        .Label(kIdNameCaption, QString(), 79, 71, 60, 8)
                                        .ListBox(kIdList, 7, 81, 170, 74, Style::kSorted)
                                        .AddButton(kIdAdd, QString(), 182, 81, 50, 14)
                                        .Button(kIdEdit, QString(), 182, 99, 50, 14)
                                        .Button(kIdDelete, QString(), 182, 117, 50, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 7, 161, 50, 14)
                                        // Add, Edit and Delete store at once: this button undoes nothing,
                                        // and it keeps the date shown, as OK does.
                                        .Button(IDCANCEL, QStringLiteral("Close"), 182, 161, 50, 14);
    return t;
}

void CDlg_Junior_Categories::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Junior Categories"));
    SetItemText(kIdGroup, QStringLiteral("Qualifying Date"));
    SetItemText(kIdIntro, QStringLiteral("Junior Categories are based on age at the qualifying date, and will "
                                         "apply for the duration of the league"));
    SetItemText(kIdDateLabel, QStringLiteral("Qualifying Date"));
    SetItemText(kIdLowerCaption, QStringLiteral("Lower"));
    SetItemText(kIdUpperCaption, QStringLiteral("Upper"));
    SetItemText(kIdNameCaption, QStringLiteral("Name"));
    SetItemText(kIdAdd, QStringLiteral("Add"));
    SetItemText(kIdEdit, QStringLiteral("Edit"));
    SetItemText(kIdDelete, QStringLiteral("Delete"));

    // The league holds the date the picker shows from the moment it shows it: a date never set becomes
    // today, at noon as every qualifying date is. Left unset, every junior's age would be taken at 1970
    // and no junior would have a category, whichever way the dialog is left.
    CTime date = m_League->m_JuniorAgeDate;
    if (IsUnset(date)) date = CTime::GetCurrentTime();
    m_Date = AtNoon(date);
    StoreDate();
    DlgItem picker = Item(kIdDate);
    picker.SetFormat(QStringLiteral("dd-MMM-yyyy"));
    picker.SetTime(m_Date);

    Item(kIdList).SetTabStops(kTabStops);
    FillList();
}

void CDlg_Junior_Categories::FillList() {
    DlgItem list = Item(kIdList);
    list.ResetContent();
    // Worked out afresh with each fill, since OnAdd takes the next id from it.
    m_HighestId = 0;
    for (CJuniorCategory* category : m_League->m_JuniorCategories) {
        m_HighestId = std::max(m_HighestId, category->m_Id);
        // The list sorts by text, and the padding to two places puts an age of 5 before 12;
        // without it "12" would come first.
        const int row =
            list.AddString(QString::asprintf("%2d\t%2d\t", category->m_MinAge, category->m_MaxAge) + category->m_Name);
        list.SetItemDataPtr(row, category);
    }
}

// Warns but changes nothing. Both ends of a range count: 5 to 12 and 10 to 14 bring one message
// each for 10, 11 and 12. A third category over the same age brings another.
void CDlg_Junior_Categories::CheckOverlaps() {
    std::array<bool, kAges> marked{};
    for (const CJuniorCategory* category : m_League->m_JuniorCategories) {
        // A range with its lower end above its upper covers no age and cannot clash.
        if (category->m_MinAge > category->m_MaxAge) continue;
        for (int age = category->m_MinAge; age <= category->m_MaxAge; ++age) {
            bool& mark = marked[static_cast<std::size_t>(age)];
            if (mark) MessageBox(QStringLiteral("%1 %2.").arg(QStringLiteral("Multiple categories for age")).arg(age));
            mark = true;
        }
    }
}

// The editor works on its own copies of the three fields, which are written back after it closes.
// Marking the league as modified is left to the caller.
void CDlg_Junior_Categories::EditCategory(CJuniorCategory& category) {
    CDlg_Junior_Category_Edit editor;
    editor.m_Name = category.m_Name;
    editor.m_Upper = category.m_MaxAge;
    editor.m_Lower = category.m_MinAge;
    editor.DoModal();
    category.m_Name = editor.m_Name;
    category.m_MaxAge = editor.m_Upper;
    category.m_MinAge = editor.m_Lower;
}

// Tells the user when no row is selected and returns null, which callers must check. The category
// still belongs to the league.
CJuniorCategory* CDlg_Junior_Categories::Selected() {
    DlgItem list = Item(kIdList);
    const int row = list.GetCurSel();
    if (row < 0) {
        MessageBox(QStringLiteral("Nothing selected."));
        return nullptr;
    }
    return list.GetItemDataPtr<CJuniorCategory>(row);
}

// Call it after the league's list has changed: FillList then replaces the old rows, which after a
// delete would still point to the removed category.
void CDlg_Junior_Categories::MarkChanged() {
    m_Changed = TRUE;
    m_League->MarkModified();
    FillList();
    CheckOverlaps();
}

void CDlg_Junior_Categories::OnAdd() {
    // One above the highest id: with gaps in the ids a count could hand out an id in use.
    auto category = std::make_unique<CJuniorCategory>();
    // With ids 1 and 3 the new one is 4, where the count plus one would give 3 again.
    category->m_Id = static_cast<WORD>(m_HighestId + 1);
    category->m_Name = QStringLiteral("No Name");
    category->m_MinAge = kNewMinAge;
    category->m_MaxAge = kNewMaxAge;
    // The category is edited while still held here and joins the league afterwards, with the
    // values the editor left.
    EditCategory(*category);
    m_League->m_JuniorCategories.AddTail(std::move(category));
    MarkChanged();
}

void CDlg_Junior_Categories::OnEdit() {
    CJuniorCategory* category = Selected();
    if (!category) return;
    EditCategory(*category);
    MarkChanged();
}

void CDlg_Junior_Categories::OnDelete() {
    CJuniorCategory* category = Selected();
    if (!category) return;
    m_League->m_JuniorCategories.Remove(category);
    MarkChanged();
}

void CDlg_Junior_Categories::StoreDate() {
    const CTime date = AtNoon(m_Date);
    // The same day compares equal at noon, so closing with an unchanged date does not mark the
    // league as modified.
    if (date.GetTime() == m_League->m_JuniorAgeDate.GetTime()) return;
    m_League->m_JuniorAgeDate = date;
    m_League->MarkModified();
    m_Changed = TRUE;
}

void CDlg_Junior_Categories::OnOK() {
    // Stores the date before the dialog ends, as the picker's handler updates only m_Date.
    StoreDate();
    EndDialog(IDOK);
}
