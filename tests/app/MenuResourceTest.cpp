/*
 * Compares the main menu, toolbar, accelerators and resource strings with literal tables written
 * out here, so a changed id, caption or position shows up as a failed comparison. The menu is a
 * tree; the helpers flatten it depth first, and the tests then look separately at what flattening
 * drops: popup captions, separators and check marks. One test goes further and builds a document,
 * a router and a view, because a handler can replace an item's text while the program runs. The
 * numeric ids are spelled out in the tables on purpose of comparison, so renumbering a command
 * means editing them too.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QRegularExpression>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/MenuResource.h"
#include "app/StringTable.h"
#include "document/CQuorvelDoc.h"

namespace {

using Kind = MenuTemplateItem::Kind;

// Each top-level menu in order: caption, then its command ids and texts depth first.
struct ExpectedMenu {
    // UTF-8, with the "&" mnemonic kept, since it is compared with the popup's own text as well as
    // with MainMenuCaption().
    const char* caption;
    // Popups and separators have no row here. "Background" and "Report" of the File menu therefore
    // stand in line with their neighbours, although the menu has an HTML popup.
    std::vector<std::pair<int, const char*>> commands;
};

// The position in this list is the menu's index in MainMenu(), and later tests rely on the same
// order: 0 is File, 4 is Team, 11 is Help. Rows follow the menu and not the numbers: in Team,
// 32806 comes after 32816.
const std::vector<ExpectedMenu> kExpected = {
    {"&File",
     {{57600, "&New\tCtrl+N"},
      {57601, "&Open...\tCtrl+O"},
      {57603, "&Save\tCtrl+S"},
      {57604, "Save &As..."},
      {32781, "Export Players"},
      {32877, "Export Scores"},
      {32783, "Background"},
      {32784, "Report"},
      {57607, "&Print...\tCtrl+P"},
      {57609, "Print Pre&view"},
      {57606, "P&rint Setup..."},
      {57616, "Recent File"},
      {57665, "E&xit"}}},
    {"&View",
     {{59392, "&Toolbar"},
      {59393, "&Status Bar"},
      {32879, "ZOOM x2"},
      {32771, "Standings"},
      {32772, "Accounts"},
      {32773, "Player List"},
      {32774, "League Details"},
      {32775, "Treasurer"},
      {32776, "Next Page"},
      {32777, "Previous Page"},
      {32778, "Top of Page"},
      {32779, "Bottom of Page"},
      {32780, "Back"}}},
    {"&League",
     {{32785, "League Accounts"},
      {32786, "Blind Score Setup"},
      {32787, "Awards"},
      {32788, "Scratch League Setup"},
      {32789, "Handicap League Setup"},
      {32790, "Miscellaneous Setup"}}},
    {"&Player",
     {{32834, "Display"},
      {32835, "Display by Team"},
      {32836, "Edit"},
      {32837, "Add New"},
      {32838, "Arrears"},
      {32839, "Categories"},
      {32840, "Surname first"},
      {32841, "Clear all entering averages"}}},
    {"&Team",
     {{32801, "Short team details"},
      {32802, "Full team details"},
      {32803, "Edit team"},
      {32807, "Set manually"},
      {32808, "By Average"},
      {32809, "By Entering average"},
      {32810, "By Surname"},
      {32811, "By Forename"},
      {32812, "Repeat last round order"},
      {32813, "By Average"},
      {32814, "By Entering Average"},
      {32815, "By Surname"},
      {32816, "By Forname"},
      {32806, "Roving subs as a team"},
      {32817, "Team Arrears"},
      {32818, "Team Report"},
      {32819, "Team Captains List"}}},
    {"Fi&xtures",
     {{32821, "Recap sheets"},
      {32822, "Makeup Recap sheets"},
      {32823, "Display by Round"},
      {32824, "Display by Team"},
      {32825, "Display outstanding"},
      {32842, "Amend Fixture Dates"},
      {32843, "Extend Season"},
      {32844, "Increase League Size"},
      {32845, "Decrease League Size"},
      {32827, "Re-evaluate"},
      {32829, "Single column"},
      {32830, "2 Columns"},
      {32831, "3 Columns"},
      {32832, "Lane Allocation"},
      {32833, "Edit Schedule"}}},
    {"&Results",
     {{32847, "Set Round Number"},
      {32848, "Enter Results"},
      {32849, "Amend Results"},
      {32850, "Enter Single Result"},
      {32851, "Results by Round"},
      {32852, "Results by Team"},
      {32853, "First unplayed match"},
      {32855, "Adjustment"},
      {32856, "Clear All"},
      {32857, "Report"}}},
    {"&Reports",
     {{32791, "Select a report"},
      {32792, "Add a new report"},
      {32793, "Edit current report"},
      {32794, "Delete a report"},
      {32795, "Save current report as"},
      {32796, "Export current report"},
      {32797, "Import a report"},
      {32798, "Set report Fonts"}}},
    {"&Database", {{32861, "Delete a player"}, {32862, "Export Database"}}},
    {"Ve&nues",
     {{32865, "Add"},
      {32866, "Delete"},
      {32867, "Edit"},
      {32863, "Display details"},
      {32864, "Venue Stats"},
      {32868, "Assign to rounds"},
      {32869, "Display Report"},
      {32870, "Design report"},
      {32871, "Averages"},
      {32878, "Show venue in reports"}}},
    {"&Juniors", {{32872, "Categories"}, {32874, "All Juniors"}, {32875, "Stats"}, {32876, "Fonts"}}},
    {"&Help", {{57667, "&Help Topics"}, {57664, "&About Quorvel..."}}},
};

// Visits an item before its children and appends without clearing, so one vector receives a whole
// menu in display order. A popup adds nothing itself but its children do; a separator leaves no
// trace.
void CollectTexts(const MenuTemplateItem& item, std::vector<std::pair<int, QString>>& out) {
    if (item.kind == Kind::Command) out.emplace_back(item.id, item.text);
    for (const auto& child : item.items) CollectTexts(child, out);
}

TEST(MainMenu, HoldsEveryCommandInOrderUnderItsCaption) {
    const auto& menu = MainMenu();
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(menu.size(), kExpected.size());
    for (std::size_t m = 0; m < menu.size(); ++m) {
        // The messages below print just the row number; the trace adds which menu it belongs to.
        SCOPED_TRACE(kExpected[m].caption);
        EXPECT_EQ(menu[m].kind, Kind::Popup);
        EXPECT_EQ(menu[m].text, QString::fromUtf8(kExpected[m].caption));
        EXPECT_EQ(MainMenuCaption(static_cast<int>(m)), QString::fromUtf8(kExpected[m].caption));
        std::vector<std::pair<int, QString>> actual;
        CollectTexts(menu[m], actual);
        // Also guards an index shared by two lists. Being fatal, it ends the test at the first
        // menu with a wrong count, so the menus after that one go unchecked in that run.
        ASSERT_EQ(actual.size(), kExpected[m].commands.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].first, kExpected[m].commands[i].first) << i;
            EXPECT_EQ(actual[i].second, QString::fromUtf8(kExpected[m].commands[i].second)) << i;
        }
    }
}

TEST(MainMenu, SubmenusSeparatorsAndCheckMarksSitWhereTheTemplatePutsThem) {
    const auto& file = MainMenu()[0].items;
    // Three separators and the HTML popup leave eleven places for the thirteen File commands of
    // kExpected, so at least two of them must sit inside a popup.
    ASSERT_EQ(file.size(), 15u);
    EXPECT_EQ(file[6].kind, Kind::Popup);
    EXPECT_EQ(file[6].text, QStringLiteral("HTML"));
    for (int index : {7, 11, 13}) EXPECT_EQ(file[index].kind, Kind::Separator) << index;

    const auto& team = MainMenu()[4].items;
    // CollectTexts skips popup captions, so these two are checked here. They also tell apart the
    // two runs of "By Average", "By Surname" and the like, which have similar texts but different
    // ids.
    EXPECT_EQ(team[3].text, QStringLiteral("Set team order"));
    EXPECT_EQ(team[4].text, QStringLiteral("Roving subs order"));

    const auto& help = MainMenu()[11].items;
    ASSERT_EQ(help.size(), 3u);
    EXPECT_EQ(help[1].kind, Kind::Separator);

    // Only "Show venue in reports" carries a check mark in the template.
    for (const auto& top : MainMenu()) {
        for (int id : CommandIdsOf(top)) {
            // The ids come from the menu itself, so the lookup has to find them and its result is
            // used without a null check.
            EXPECT_EQ(FindMenuCommand(id)->checked, id == ID_VENUES_SHOW_IN_REPORTS) << id;
        }
    }
}

TEST(MainMenu, CommandIdsAreUnique) {
    // Gathered over the whole menu bar, since an id repeated under two different menus would go
    // unnoticed if the menus were examined one at a time.
    std::vector<int> all;
    for (const auto& top : MainMenu()) {
        const auto ids = CommandIdsOf(top);
        all.insert(all.end(), ids.begin(), ids.end());
    }
    // adjacent_find sees equal neighbours only, so the ids must be sorted before it can report a
    // duplicate.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // The rows of kExpected added up: 13 + 13 + 6 + 8 + 17 + 15 + 10 + 8 + 2 + 10 + 4 + 2. A
    // command added to the menu changes this number as well as the table.
    EXPECT_EQ(all.size(), 108u);
}

TEST(MainToolbar, ButtonsInTheirOrderWithTheSeparatorAfterSave) {
    // The 0 after Save (57603) marks the separator. Previous Page (32777) stands before Next Page
    // (32776), the reverse of their order in the View menu.
    const std::vector<int> expected = {57600, 57601, 57603, 0, 57609, 32848, 32777, 32776, 32778, 32779};
    EXPECT_EQ(MainToolbar(), expected);
}

TEST(MainToolbar, EveryButtonHasATooltipAndStatusText) {
    // Id, status text, tooltip, in that order. Swapping the last two would pass for Next Page,
    // where they are equal, but fail for New: "Create a new document" against "New".
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {ID_VIEW_NEXT_PAGE, "Next Page", "Next Page"},
        {ID_VIEW_PREVIOUS_PAGE, "Previous Page", "Previous Page"},
        {ID_VIEW_TOP_OF_PAGE, "Top of page", "Top of page"},
        {ID_VIEW_BOTTOM_OF_PAGE, "Bottom of page", "Bottom of page"},
        {ID_RESULTS_ENTER, "Enter Results", "Enter Results"},
        {ID_FILE_NEW, "Create a new document", "New"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages", "Print Preview"},
    };
    for (const auto& [id, status, tip] : cases) {
        EXPECT_EQ(CommandStatusText(id), QString::fromUtf8(status)) << id;
        EXPECT_EQ(CommandToolTip(id), QString::fromUtf8(tip)) << id;
    }
    // Covers the buttons missing from the table, such as Open and Save, for which a non-empty
    // tooltip is enough.
    for (int id : MainToolbar()) {
        if (id != kToolbarSeparator) {
            EXPECT_FALSE(CommandToolTip(id).isEmpty()) << id;
        }
    }
}

TEST(MainAccelerators, KeysAndTheirCommands) {
    // The order counts, as entries are compared by index. Several commands have two keys: Ctrl+Z
    // and Alt+Backspace both run undo.
    const std::vector<std::pair<QKeyCombination, int>> expected = {
        {Qt::CTRL | Qt::Key_N, 57600},
        {Qt::CTRL | Qt::Key_O, 57601},
        {Qt::CTRL | Qt::Key_S, 57603},
        {Qt::CTRL | Qt::Key_P, 57607},
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
        {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
        {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
        {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
        {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
        {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},
        {QKeyCombination(Qt::Key_F1), ID_HELP},
    };
    const auto& accelerators = MainAccelerators();
    ASSERT_EQ(accelerators.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(accelerators[i].key, expected[i].first) << i;
        EXPECT_EQ(accelerators[i].id, expected[i].second) << i;
    }
}

// Stores pointers into the menu's own items, so the menu must outlive the vector and must not be
// changed while it is in use.
void CollectCommands(const std::vector<MenuTemplateItem>& items, std::vector<const MenuTemplateItem*>& out) {
    for (const MenuTemplateItem& item : items) {
        if (item.kind == Kind::Command) out.push_back(&item);
        CollectCommands(item.items, out);
    }
}

// A menu shows a key right-aligned only after a tab: every text an item reads, its own or the one its
// handler gives it, names a key only there, and that key is the one that runs the command.
TEST(MainMenu, EveryShortcutShownStandsAfterATabAndRunsTheCommand) {
    // Declared before the view, which is built on the document and the router and is therefore
    // destroyed ahead of them.
    CQuorvelDoc doc;
    CommandRouter router;
    CQuorvelView view(doc, router);
    // Puts the view on the command route, so that Update() can reach its handlers and return the
    // texts they set.
    router.SetTarget(CommandRouter::Stop::View, &view);
    std::vector<const MenuTemplateItem*> commands;
    for (const MenuTemplateItem& top : MainMenu()) CollectCommands(top.items, commands);
    const QRegularExpression key(QStringLiteral("\\b(Ctrl|Alt|Shift)\\+|\\bF[0-9]+\\b"));
    for (const MenuTemplateItem* item : commands) {
        const CmdUI ui = router.Update(item->id);
        // Checks the template's text and the handler's; where the handler sets none, the
        // template's is simply checked twice.
        for (const QString& text : {item->text, ui.text.value_or(item->text)}) {
            // For "&New\tCtrl+N" the tab is at 4, so "&New" must name no key and "Ctrl+N" is what
            // gets parsed. Without a tab the index is -1, and left(-1) returns the whole text,
            // which is then searched in full.
            const qsizetype tab = text.indexOf(u'\t');
            EXPECT_FALSE(text.left(tab).contains(key)) << text.toStdString();
            if (tab < 0) continue;
            // PortableText reads the key names the same way whatever the language of the system.
            const QKeySequence shown(text.mid(tab + 1), QKeySequence::PortableText);
            bool runs = false;
            // One match is enough, since a command may have other keys that its text does not
            // show.
            for (const Accelerator& accelerator : MainAccelerators())
                runs |= accelerator.id == item->id && QKeySequence(accelerator.key) == shown;
            EXPECT_TRUE(runs) << text.toStdString();
        }
    }
}

TEST(StringTable, DocumentTemplateAndIndicators) {
    EXPECT_EQ(GetDocString(DocString::WindowTitle), QStringLiteral("Quorvel"));
    EXPECT_EQ(GetDocString(DocString::DocName), QString());
    // The pattern in FilterName and the value of FilterExt hold the same extension, so a change to
    // one has to reach the other.
    EXPECT_EQ(GetDocString(DocString::FilterName), QStringLiteral("Quorvel Files (*.tpb)"));
    EXPECT_EQ(GetDocString(DocString::FilterExt), QStringLiteral(".tpb"));
    EXPECT_EQ(GetDocString(DocString::RegFileTypeName), QStringLiteral("Quorvel.Document"));
    EXPECT_EQ(LoadResString(IDS_APP_TITLE), QStringLiteral("Quorvel"));
    EXPECT_EQ(LoadResString(ID_INDICATOR_CAPS), QStringLiteral("CAP"));
    EXPECT_EQ(LoadResString(ID_INDICATOR_NUM), QStringLiteral("NUM"));
    EXPECT_EQ(LoadResString(ID_INDICATOR_SCRL), QStringLiteral("SCRL"));
}

}  // namespace
