/*
 * Gives each command one fixed number, which travels as a plain int: OnCommand receives it to run
 * the command, and a CmdUI carries it to OnUpdateCommand for the state, so both must mean the same
 * value. The program's own commands lie from 32771 to 32879, the standard ones from 57600 up. The
 * groups follow the menus but the numbers do not always, so a group is not a range to test
 * against. Recent-file ids count up from 57616 and must stop before ID_EDIT_COPY at 57634, which
 * leaves room for 18.
 */
#pragma once

// Command ids of the main menu, the toolbar and the accelerators. The numbers are those the menus,
// the string table and the update handlers share; the standard ones keep the values leagues' users
// and older layouts of this program have always seen.

// File menu
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_EXPORT_PLAYERS = 32781;
// Numbered 32877, far from the 32781 of the other export: the value does not tell which menu a
// command is in.
constexpr int ID_FILE_EXPORT_SCORES = 32877;
constexpr int ID_HTML_BACKGROUND = 32783;
constexpr int ID_HTML_REPORT = 32784;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_PRINT_SETUP = 57606;
// The recent-file entries take consecutive ids from the first one.
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_APP_EXIT = 57665;

// View menu
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
// The highest of the program's own ids. The numbers after 32879 are free in this list until
// IDS_APP_TITLE at 57344.
constexpr int ID_VIEW_ZOOM = 32879;
constexpr int ID_VIEW_STANDINGS = 32771;
constexpr int ID_VIEW_ACCOUNTS = 32772;
constexpr int ID_VIEW_PLAYER_LIST = 32773;
constexpr int ID_VIEW_LEAGUE_DETAILS = 32774;
constexpr int ID_VIEW_TREASURER = 32775;
constexpr int ID_VIEW_NEXT_PAGE = 32776;
constexpr int ID_VIEW_PREVIOUS_PAGE = 32777;
constexpr int ID_VIEW_TOP_OF_PAGE = 32778;
constexpr int ID_VIEW_BOTTOM_OF_PAGE = 32779;
constexpr int ID_VIEW_BACK = 32780;

// League menu
constexpr int ID_LEAGUE_ACCOUNTS = 32785;
// The group fills 32785 to 32790 without a gap, between ID_HTML_REPORT and ID_REPORTS_SELECT, so a
// further League command needs a number from elsewhere.
constexpr int ID_LEAGUE_BLIND_SCORE_SETUP = 32786;
constexpr int ID_LEAGUE_AWARDS = 32787;
constexpr int ID_LEAGUE_SCRATCH_SETUP = 32788;
constexpr int ID_LEAGUE_HANDICAP_SETUP = 32789;
constexpr int ID_LEAGUE_MISC_SETUP = 32790;

// Player menu
constexpr int ID_PLAYER_DISPLAY = 32834;
constexpr int ID_PLAYER_DISPLAY_BY_TEAM = 32835;
constexpr int ID_PLAYER_EDIT = 32836;
constexpr int ID_PLAYER_ADD_NEW = 32837;
constexpr int ID_PLAYER_ARREARS = 32838;
constexpr int ID_PLAYER_CATEGORIES = 32839;
constexpr int ID_PLAYER_SURNAME_FIRST = 32840;
constexpr int ID_PLAYER_CLEAR_ENTERING_AVERAGES = 32841;

// Team menu
constexpr int ID_TEAM_SHORT_DETAILS = 32801;
constexpr int ID_TEAM_FULL_DETAILS = 32802;
constexpr int ID_TEAM_EDIT = 32803;
constexpr int ID_TEAM_SUBS_AS_TEAM = 32806;
constexpr int ID_TEAM_ORDER_MANUAL = 32807;
constexpr int ID_TEAM_ORDER_BY_AVERAGE = 32808;
constexpr int ID_TEAM_ORDER_BY_ENTERING_AVERAGE = 32809;
constexpr int ID_TEAM_ORDER_BY_SURNAME = 32810;
constexpr int ID_TEAM_ORDER_BY_FORENAME = 32811;
constexpr int ID_TEAM_ORDER_REPEAT_LAST_ROUND = 32812;
// The four orders for substitutes repeat four of the team orders, in the same sequence and 5
// higher: by surname is 32810 for the team and 32815 here. ID_TEAM_ORDER_REPEAT_LAST_ROUND, 32812,
// lies between the two runs and has no counterpart.
constexpr int ID_SUBS_ORDER_BY_AVERAGE = 32813;
constexpr int ID_SUBS_ORDER_BY_ENTERING_AVERAGE = 32814;
constexpr int ID_SUBS_ORDER_BY_SURNAME = 32815;
constexpr int ID_SUBS_ORDER_BY_FORENAME = 32816;
constexpr int ID_TEAM_ARREARS = 32817;
constexpr int ID_TEAM_REPORT = 32818;
constexpr int ID_TEAM_CAPTAINS_LIST = 32819;

// Fixtures menu
constexpr int ID_FIXTURES_RECAP_SHEETS = 32821;
constexpr int ID_FIXTURES_MAKEUP_RECAP_SHEETS = 32822;
constexpr int ID_FIXTURES_BY_ROUND = 32823;
constexpr int ID_FIXTURES_BY_TEAM = 32824;
constexpr int ID_FIXTURES_OUTSTANDING = 32825;
constexpr int ID_FIXTURES_REEVALUATE = 32827;
// The three column choices are consecutive, so the id less 32828 is the number of columns: 32830
// gives 2. Renumbering one breaks that relation.
constexpr int ID_FIXTURES_ONE_COLUMN = 32829;
constexpr int ID_FIXTURES_TWO_COLUMNS = 32830;
constexpr int ID_FIXTURES_THREE_COLUMNS = 32831;
constexpr int ID_FIXTURES_LANE_ALLOCATION = 32832;
constexpr int ID_FIXTURES_EDIT_SCHEDULE = 32833;
// Resumes after the Player group, which holds 32834 to 32841; a test for 32821 to 32845 would
// catch player commands as well.
constexpr int ID_FIXTURES_AMEND_DATES = 32842;
constexpr int ID_FIXTURES_EXTEND_SEASON = 32843;
constexpr int ID_FIXTURES_INCREASE_SIZE = 32844;
constexpr int ID_FIXTURES_DECREASE_SIZE = 32845;

// Results menu
constexpr int ID_RESULTS_SET_ROUND = 32847;
constexpr int ID_RESULTS_ENTER = 32848;
constexpr int ID_RESULTS_AMEND = 32849;
constexpr int ID_RESULTS_ENTER_SINGLE = 32850;
constexpr int ID_RESULTS_BY_ROUND = 32851;
constexpr int ID_RESULTS_BY_TEAM = 32852;
constexpr int ID_RESULTS_FIRST_UNPLAYED = 32853;
constexpr int ID_POINTS_ADJUSTMENT = 32855;
constexpr int ID_POINTS_CLEAR_ALL = 32856;
constexpr int ID_POINTS_REPORT = 32857;

// Reports menu
constexpr int ID_REPORTS_SELECT = 32791;
constexpr int ID_REPORTS_ADD = 32792;
constexpr int ID_REPORTS_EDIT = 32793;
constexpr int ID_REPORTS_DELETE = 32794;
constexpr int ID_REPORTS_SAVE_AS = 32795;
constexpr int ID_REPORTS_EXPORT = 32796;
constexpr int ID_REPORTS_IMPORT = 32797;
constexpr int ID_REPORTS_SET_FONTS = 32798;

// Database menu
constexpr int ID_DATABASE_DELETE_PLAYER = 32861;
constexpr int ID_DATABASE_EXPORT = 32862;

// Venues menu
constexpr int ID_VENUES_DISPLAY_DETAILS = 32863;
constexpr int ID_VENUES_STATS = 32864;
constexpr int ID_VENUES_ADD = 32865;
constexpr int ID_VENUES_DELETE = 32866;
constexpr int ID_VENUES_EDIT = 32867;
constexpr int ID_VENUES_ASSIGN_ROUNDS = 32868;
constexpr int ID_VENUES_DISPLAY_REPORT = 32869;
constexpr int ID_VENUES_DESIGN_REPORT = 32870;
constexpr int ID_VENUES_AVERAGES = 32871;
// Out of line with 32863 to 32871 above, because 32872 belongs to ID_JUNIORS_CATEGORIES.
constexpr int ID_VENUES_SHOW_IN_REPORTS = 32878;

// Juniors menu
constexpr int ID_JUNIORS_CATEGORIES = 32872;
constexpr int ID_JUNIORS_ALL = 32874;
constexpr int ID_JUNIORS_STATS = 32875;
constexpr int ID_JUNIORS_FONTS = 32876;

// Help menu
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_APP_ABOUT = 57664;

// Keys of the accelerator table with no handler of their own: editing, panes and help.
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// String table entries that are not commands.
constexpr int IDR_MAINFRAME = 128;  // document template string, menu, toolbar and accelerators
// Strings and commands share one set of numbers, so a new entry here must differ from the command
// ids too.
constexpr int IDS_OLE_INIT_FAILED = 100;
constexpr int IDS_APP_TITLE = 57344;
constexpr int IDS_IDLE_MESSAGE = 57345;
// The three lock-key indicators are consecutive, 59137 to 59139, and stay below ID_VIEW_TOOLBAR at
// 59392.
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
