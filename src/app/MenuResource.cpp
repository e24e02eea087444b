/*
 * Builds the main window's menus, toolbar and accelerators as constant tables that are tied to one
 * another only by command id. BuildMainMenu writes out the item tree with the three factory
 * functions and joins it to the captions by position. MainMenu runs it once and keeps the result,
 * so references and pointers into the tree stay valid until the program ends. The id searches walk
 * a tree recursively and count command items only. Nothing here carries out a command or follows
 * its live state.
 */
#include "app/MenuResource.h"

#include <array>

#include "app/CommandIds.h"

// Fields not set here keep their defaults, so a command has no children and the recursive walks
// end at it.
MenuTemplateItem MenuTemplateItem::Command(int id, const QString& text, bool checked) {
    MenuTemplateItem item;
    item.kind = Kind::Command;
    item.id = id;
    item.text = text;
    item.checked = checked;
    return item;
}

// The id stays 0 and the text empty, which is why the walks below go by `kind` and not by the id.
MenuTemplateItem MenuTemplateItem::Separator() {
    MenuTemplateItem item;
    item.kind = Kind::Separator;
    return item;
}

// The children arrive by value and are moved in, so a temporary list is not copied a second time.
// The pop-up's own id stays 0: it cannot be looked up by id, only its commands can.
MenuTemplateItem MenuTemplateItem::Popup(const QString& text, std::vector<MenuTemplateItem> items) {
    MenuTemplateItem item;
    item.kind = Kind::Popup;
    item.text = text;
    item.items = std::move(items);
    return item;
}

namespace {

// The order is that of the lists in BuildMainMenu, which are paired with these by index: moving a
// caption without its list would put, say, the Team commands under "&Player". A thirteenth caption
// would not compile without raising kMainMenuCount, but one too few would, leaving a null pointer
// in the last place.
const std::array<const char*, kMainMenuCount> kCaptions = {
    "&File",    "&View",    "&League",   "&Player", "&Team",    "Fi&xtures",
    "&Results", "&Reports", "&Database", "Ve&nues", "&Juniors", "&Help",
};

using M = MenuTemplateItem;

QString T(const char* text) {
    return QString::fromUtf8(text);
}

// The inner lists stand in caption order, from File to Help, and carry no caption themselves. The
// shortcut after a "\t" is display text only: the key itself comes from MainAccelerators, so a
// change to "Ctrl+N" has to be made in both places. Only "Show venue in reports" starts with a
// check mark.
std::vector<MenuTemplateItem> BuildMainMenu() {
    std::vector<std::vector<MenuTemplateItem>> menus = {
        {
            M::Command(ID_FILE_NEW, T("&New\tCtrl+N")),
            M::Command(ID_FILE_OPEN, T("&Open...\tCtrl+O")),
            M::Command(ID_FILE_SAVE, T("&Save\tCtrl+S")),
            M::Command(ID_FILE_SAVE_AS, T("Save &As...")),
            M::Command(ID_FILE_EXPORT_PLAYERS, T("Export Players")),
            M::Command(ID_FILE_EXPORT_SCORES, T("Export Scores")),
            M::Popup(T("HTML"),
                     {M::Command(ID_HTML_BACKGROUND, T("Background")), M::Command(ID_HTML_REPORT, T("Report"))}),
            M::Separator(),
            M::Command(ID_FILE_PRINT, T("&Print...\tCtrl+P")),
            M::Command(ID_FILE_PRINT_PREVIEW, T("Print Pre&view")),
            M::Command(ID_FILE_PRINT_SETUP, T("P&rint Setup...")),
            M::Separator(),
            M::Command(ID_FILE_MRU_FILE1, T("Recent File")),
            M::Separator(),
            M::Command(ID_APP_EXIT, T("E&xit")),
        },
        {
            M::Command(ID_VIEW_TOOLBAR, T("&Toolbar")),
            M::Command(ID_VIEW_STATUS_BAR, T("&Status Bar")),
            M::Command(ID_VIEW_ZOOM, T("ZOOM x2")),
            M::Separator(),
            M::Command(ID_VIEW_STANDINGS, T("Standings")),
            M::Command(ID_VIEW_ACCOUNTS, T("Accounts")),
            M::Command(ID_VIEW_PLAYER_LIST, T("Player List")),
            M::Command(ID_VIEW_LEAGUE_DETAILS, T("League Details")),
            M::Command(ID_VIEW_TREASURER, T("Treasurer")),
            M::Separator(),
            M::Command(ID_VIEW_NEXT_PAGE, T("Next Page")),
            M::Command(ID_VIEW_PREVIOUS_PAGE, T("Previous Page")),
            M::Command(ID_VIEW_TOP_OF_PAGE, T("Top of Page")),
            M::Command(ID_VIEW_BOTTOM_OF_PAGE, T("Bottom of Page")),
            M::Command(ID_VIEW_BACK, T("Back")),
        },
        {
            M::Command(ID_LEAGUE_ACCOUNTS, T("League Accounts")),
            M::Command(ID_LEAGUE_BLIND_SCORE_SETUP, T("Blind Score Setup")),
            M::Separator(),
            M::Command(ID_LEAGUE_AWARDS, T("Awards")),
            M::Command(ID_LEAGUE_SCRATCH_SETUP, T("Scratch League Setup")),
            M::Command(ID_LEAGUE_HANDICAP_SETUP, T("Handicap League Setup")),
            M::Command(ID_LEAGUE_MISC_SETUP, T("Miscellaneous Setup")),
        },
        {
            M::Command(ID_PLAYER_DISPLAY, T("Display")),
            M::Command(ID_PLAYER_DISPLAY_BY_TEAM, T("Display by Team")),
            M::Command(ID_PLAYER_EDIT, T("Edit")),
            M::Command(ID_PLAYER_ADD_NEW, T("Add New")),
            M::Command(ID_PLAYER_ARREARS, T("Arrears")),
            M::Command(ID_PLAYER_CATEGORIES, T("Categories")),
            M::Command(ID_PLAYER_SURNAME_FIRST, T("Surname first")),
            M::Command(ID_PLAYER_CLEAR_ENTERING_AVERAGES, T("Clear all entering averages")),
        },
        {
            M::Command(ID_TEAM_SHORT_DETAILS, T("Short team details")),
            M::Command(ID_TEAM_FULL_DETAILS, T("Full team details")),
            M::Command(ID_TEAM_EDIT, T("Edit team")),
            M::Popup(T("Set team order"), {M::Command(ID_TEAM_ORDER_MANUAL, T("Set manually")),
                                           M::Command(ID_TEAM_ORDER_BY_AVERAGE, T("By Average")),
                                           M::Command(ID_TEAM_ORDER_BY_ENTERING_AVERAGE, T("By Entering average")),
                                           M::Command(ID_TEAM_ORDER_BY_SURNAME, T("By Surname")),
                                           M::Command(ID_TEAM_ORDER_BY_FORENAME, T("By Forename")),
                                           M::Command(ID_TEAM_ORDER_REPEAT_LAST_ROUND, T("Repeat last round order"))}),
            M::Popup(T("Roving subs order"), {M::Command(ID_SUBS_ORDER_BY_AVERAGE, T("By Average")),
                                              M::Command(ID_SUBS_ORDER_BY_ENTERING_AVERAGE, T("By Entering Average")),
                                              M::Command(ID_SUBS_ORDER_BY_SURNAME, T("By Surname")),
                                              M::Command(ID_SUBS_ORDER_BY_FORENAME, T("By Forname"))}),
            M::Command(ID_TEAM_SUBS_AS_TEAM, T("Roving subs as a team")),
            M::Command(ID_TEAM_ARREARS, T("Team Arrears")),
            M::Command(ID_TEAM_REPORT, T("Team Report")),
            M::Command(ID_TEAM_CAPTAINS_LIST, T("Team Captains List")),
        },
        {
            M::Command(ID_FIXTURES_RECAP_SHEETS, T("Recap sheets")),
            M::Command(ID_FIXTURES_MAKEUP_RECAP_SHEETS, T("Makeup Recap sheets")),
            M::Command(ID_FIXTURES_BY_ROUND, T("Display by Round")),
            M::Command(ID_FIXTURES_BY_TEAM, T("Display by Team")),
            M::Command(ID_FIXTURES_OUTSTANDING, T("Display outstanding")),
            M::Popup(T("Dates / Size"), {M::Command(ID_FIXTURES_AMEND_DATES, T("Amend Fixture Dates")),
                                         M::Command(ID_FIXTURES_EXTEND_SEASON, T("Extend Season")),
                                         M::Command(ID_FIXTURES_INCREASE_SIZE, T("Increase League Size")),
                                         M::Command(ID_FIXTURES_DECREASE_SIZE, T("Decrease League Size"))}),
            M::Command(ID_FIXTURES_REEVALUATE, T("Re-evaluate")),
            M::Popup(T("Fixture columns"), {M::Command(ID_FIXTURES_ONE_COLUMN, T("Single column")),
                                            M::Command(ID_FIXTURES_TWO_COLUMNS, T("2 Columns")),
                                            M::Command(ID_FIXTURES_THREE_COLUMNS, T("3 Columns"))}),
            M::Command(ID_FIXTURES_LANE_ALLOCATION, T("Lane Allocation")),
            M::Command(ID_FIXTURES_EDIT_SCHEDULE, T("Edit Schedule")),
        },
        {
            M::Command(ID_RESULTS_SET_ROUND, T("Set Round Number")),
            M::Command(ID_RESULTS_ENTER, T("Enter Results")),
            M::Command(ID_RESULTS_AMEND, T("Amend Results")),
            M::Command(ID_RESULTS_ENTER_SINGLE, T("Enter Single Result")),
            M::Command(ID_RESULTS_BY_ROUND, T("Results by Round")),
            M::Command(ID_RESULTS_BY_TEAM, T("Results by Team")),
            M::Command(ID_RESULTS_FIRST_UNPLAYED, T("First unplayed match")),
            M::Popup(T("Points Adjust"),
                     {M::Command(ID_POINTS_ADJUSTMENT, T("Adjustment")),
                      M::Command(ID_POINTS_CLEAR_ALL, T("Clear All")), M::Command(ID_POINTS_REPORT, T("Report"))}),
        },
        {
            M::Command(ID_REPORTS_SELECT, T("Select a report")),
            M::Command(ID_REPORTS_ADD, T("Add a new report")),
            M::Command(ID_REPORTS_EDIT, T("Edit current report")),
            M::Command(ID_REPORTS_DELETE, T("Delete a report")),
            M::Command(ID_REPORTS_SAVE_AS, T("Save current report as")),
            M::Command(ID_REPORTS_EXPORT, T("Export current report")),
            M::Command(ID_REPORTS_IMPORT, T("Import a report")),
            M::Command(ID_REPORTS_SET_FONTS, T("Set report Fonts")),
        },
        {
            M::Command(ID_DATABASE_DELETE_PLAYER, T("Delete a player")),
            M::Command(ID_DATABASE_EXPORT, T("Export Database")),
        },
        {
            M::Command(ID_VENUES_ADD, T("Add")),
            M::Command(ID_VENUES_DELETE, T("Delete")),
            M::Command(ID_VENUES_EDIT, T("Edit")),
            M::Command(ID_VENUES_DISPLAY_DETAILS, T("Display details")),
            M::Command(ID_VENUES_STATS, T("Venue Stats")),
            M::Command(ID_VENUES_ASSIGN_ROUNDS, T("Assign to rounds")),
            M::Command(ID_VENUES_DISPLAY_REPORT, T("Display Report")),
            M::Command(ID_VENUES_DESIGN_REPORT, T("Design report")),
            M::Command(ID_VENUES_AVERAGES, T("Averages")),
            M::Command(ID_VENUES_SHOW_IN_REPORTS, T("Show venue in reports"), true),
        },
        {
            M::Command(ID_JUNIORS_CATEGORIES, T("Categories")),
            M::Popup(T("Reports"),
                     {M::Command(ID_JUNIORS_ALL, T("All Juniors")), M::Command(ID_JUNIORS_STATS, T("Stats")),
                      M::Command(ID_JUNIORS_FONTS, T("Fonts"))}),
        },
        {
            M::Command(ID_HELP_FINDER, T("&Help Topics")),
            M::Separator(),
            M::Command(ID_APP_ABOUT, T("&About Quorvel...")),
        },
    };

    std::vector<MenuTemplateItem> bar;
    // Pairs caption and list by index: position 1 joins "&View" to the list that starts with
    // Toolbar. The index into `menus` is not range checked, so a menu is added or removed in three
    // places together: here in the lists, in kCaptions and in kMainMenuCount. Moving each list out
    // is fine because `menus` is not read again.
    for (int position = 0; position < kMainMenuCount; ++position)
        bar.push_back(M::Popup(MainMenuCaption(position), std::move(menus[position])));
    return bar;
}

// Appends to the caller's vector, so one vector gathers the whole tree in order. For the Juniors
// menu that gives Categories, then All Juniors, Stats and Fonts from its Reports pop-up; the
// pop-up itself adds nothing.
void CollectIds(const MenuTemplateItem& item, std::vector<int>& ids) {
    if (item.kind == MenuTemplateItem::Kind::Command) ids.push_back(item.id);
    // Items hold their children by value, so the tree cannot contain a cycle and the recursion
    // ends.
    for (const MenuTemplateItem& child : item.items) CollectIds(child, ids);
}

// Returns a pointer into the tree it was given, not a copy, so the result lives only as long as
// that tree.
const MenuTemplateItem* Find(const MenuTemplateItem& item, int id) {
    // The kind is tested as well because separators and pop-ups carry id 0: a search for 0, the
    // toolbar's separator value, must not stop at one of them.
    if (item.kind == MenuTemplateItem::Kind::Command && item.id == id) return &item;
    // The first match in menu order wins; a null from one branch only means that the search goes
    // on with the next sibling.
    for (const MenuTemplateItem& child : item.items)
        if (const MenuTemplateItem* found = Find(child, id)) return found;
    return nullptr;
}

}  // namespace

QString MainMenuCaption(int position) {
    // Positions such as -1 or 12 give a null string. The check has to come before the cast below,
    // which would turn a negative position into a huge index.
    if (position < 0 || position >= kMainMenuCount) return {};
    return QString::fromUtf8(kCaptions[static_cast<std::size_t>(position)]);
}

const std::vector<MenuTemplateItem>& MainMenu() {
    // Built on the first call and shared by all later ones; the language makes this initialisation
    // happen once even if threads race for it. The tree is const, so a command's current check
    // mark or changed text has to be kept elsewhere.
    static const std::vector<MenuTemplateItem> menu = BuildMainMenu();
    return menu;
}

// Works on any item, not just a top-level menu: a single command yields its own id, and a
// separator or an empty pop-up yields an empty list.
std::vector<int> CommandIdsOf(const MenuTemplateItem& menu) {
    std::vector<int> ids;
    CollectIds(menu, ids);
    return ids;
}

// The search runs over the static tree, so the pointer may be kept. Ids that only the accelerators
// use, such as ID_EDIT_UNDO or ID_NEXT_PANE, have no menu item, so callers must be ready for null.
const MenuTemplateItem* FindMenuCommand(int id) {
    for (const MenuTemplateItem& menu : MainMenu())
        if (const MenuTemplateItem* found = Find(menu, id)) return found;
    return nullptr;
}

const std::vector<int>& MainToolbar() {
    // Ten entries make nine buttons, because the separator takes a place in the vector: Print
    // Preview is at index 4 but is the fourth button. Each of the nine commands also has a menu
    // item, so FindMenuCommand can supply its text.
    static const std::vector<int> toolbar = {
        ID_FILE_NEW,      ID_FILE_OPEN,          ID_FILE_SAVE,      kToolbarSeparator,   ID_FILE_PRINT_PREVIEW,
        ID_RESULTS_ENTER, ID_VIEW_PREVIOUS_PAGE, ID_VIEW_NEXT_PAGE, ID_VIEW_TOP_OF_PAGE, ID_VIEW_BOTTOM_OF_PAGE,
    };
    return toolbar;
}

const std::vector<Accelerator>& MainAccelerators() {
    // Several keys may lead to one id: Undo, Cut, Copy and Paste each have two, for instance
    // Ctrl+Z and Alt+Backspace for Undo. A lookup by id must therefore not expect a single key,
    // while each key combination appears once.
    static const std::vector<Accelerator> accelerators = {
        {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},         {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},        {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO}, {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},   {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
        {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE}, {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
        {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},   {QKeyCombination(Qt::Key_F1), ID_HELP},
    };
    return accelerators;
}
