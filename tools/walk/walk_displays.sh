#!/usr/bin/env bash
# Walks the program's displays as a person would, under a virtual X server: opens a league with long names,
# picks each display from the real menus with xdotool, answers its dialogs with the keyboard, and keeps a
# PNG of the screen for every page shown. The layouts are also printed from the command line to PDF and each
# PDF page kept as a PNG. A manual probe: the PNGs are for a person to look at.
#     tools/walk/walk_displays.sh <scratch-folder> [build-folder]
# Everything written goes under the scratch folder: HOME, the settings and the player database too.
set -euo pipefail

readonly walk_tools=(Xvfb xdotool import pdftoppm md5sum) walk_packages="xvfb xdotool imagemagick poppler-utils"
# The window a first start opens (four fifths of the screen) shows a whole page at the default 150 %.
readonly screen_size=1700x2300x24
# Time for the program to draw after a key or a start; the walk is watched by eye, not timed.
readonly settle=${WALK_SETTLE:-0.6}
readonly start_wait=${WALK_START_WAIT:-4}
readonly most_pages=40
# shellcheck source=walk_common.sh
source "$(dirname "$0")/walk_common.sh"
mkdir -p "$scratch/pdf"

# ---- The leagues ----
"$writer" "$scratch/leagues" >"$scratch/leagues.txt"

# ---- The layouts printed from the command line, with no display ----
# (the league of each name order opens on its first layout, printed as layout 1)
while IFS=$'\t' read -r league layout; do
    name=$(basename "$league" .tpb)
    [[ $name == *-layout-* ]] || continue
    pdf=$scratch/pdf/$name.pdf
    if ! env -u DISPLAY -u WAYLAND_DISPLAY "$program" /pt "$league" "$pdf" 2>"$scratch/pdf/$name.err"; then
        echo "print of $name ($layout) failed: $(cat "$scratch/pdf/$name.err")" >&2
        continue
    fi
    pdftoppm -r 96 -png "$pdf" "$scratch/png/print-$name"
    echo "printed $name: $layout"
done <"$scratch/leagues.txt"

start_screen

shot_number=0
prefix=
# The main window's part of the screen, so that a dialog or an open menu shows over the page behind it.
# The file is left in last_shot.
shot() {
    shot_number=$((shot_number + 1))
    last_shot=$(printf '%s/png/%s%03d-%s.png' "$scratch" "$prefix" "$shot_number" "$1")
    import -window root -crop "$window_area" +repage "$last_shot"
}
# A dialog or message still open would take the keys meant for the menus: the walk stops and says so.
no_stray_window() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null); do
        [[ $(xdotool getwindowname "$window") == *' - Quorvel' ]] && continue
        shot "stray-before-$1"
        echo "$0: \"$(xdotool getwindowname "$window")\" is still open before $1: see $last_shot" >&2
        exit 1
    done
}

# Opens a main menu with the keyboard (Alt+F, then Right to the menu wanted), goes Down to the item, and into
# a submenu when a third number is given; the open menu is kept as a PNG before the item is taken, so the
# walk shows which item it took. The counts skip separators and greyed items, as the keys do.
menu() {
    local label=$1 top=$2 item=$3 sub=${4:-}
    no_stray_window "$label"
    focus_main
    key alt+f
    ((top > 0)) && key --repeat "$top" Right
    ((item > 0)) && key --repeat "$item" Down
    if [[ -n $sub ]]; then
        key Right
        ((sub > 0)) && key --repeat "$sub" Down
    fi
    shot "menu-$label"
    key Return
}

# Keeps the page shown and each page after it (Page Down) until the screen stops changing.
pages() {
    local label=$1 sum previous=
    focus_main
    for page in $(seq "$most_pages"); do
        shot "$label-p$page"
        sum=$(md5sum <"$last_shot")
        if [[ $sum == "$previous" ]]; then
            rm -f "$last_shot"
            shot_number=$((shot_number - 1))
            return
        fi
        previous=$sum
        echo "  $(basename "$last_shot")"
        key Next
    done
}

# Rows of a list that lets several be chosen: Home, then Down to each row given (in rising order), Space.
pick_rows() {
    local at=0 row
    key Home
    for row in "$@"; do
        ((row > at)) && key --repeat $((row - at)) Down
        key space
        at=$row
    done
}

# The main menus, left to right, and the items the walk takes, counted without separators and greyed items
# (on the walk's league Fixtures > Makeup Recap sheets and Display outstanding are greyed, and the walk leaves
# them out). A count gone wrong shows in the menu's PNG, taken before the item is.
readonly VIEW=1 PLAYER=3 TEAM=4 FIXTURES=5 RESULTS=6 REPORTS=7 VENUES=9 JUNIORS=10

walk_league() {
    local league=$1
    shot_number=0
    start_program "$league" "$prefix"
    echo "$prefix: $league"
    pages first-layout

    menu standings $VIEW 3 && pages standings
    menu league-details $VIEW 6 && pages league-details
    menu player-list $VIEW 5
    dialog "Player List Additional Items" >/dev/null
    shot dialog-player-list
    key Return
    pages player-list
    menu accounts $VIEW 4 && pages accounts
    menu treasurer $VIEW 7
    dialog "Select Round" >/dev/null
    key Return
    pages treasurer

    # Sisters of one team (a shared surname and first letters) and the bowlers beyond Latin-1, from the
    # foot of the sorted list: Zofia, Zaneta, a Maximiliana and a Marjorie.
    menu player-sheets $PLAYER 0
    dialog "Select Players" >/dev/null
    key End
    key space
    local up
    for up in 3 7 4; do
        key --repeat "$up" Up
        key space
    done
    shot dialog-player-sheets
    key Return
    pages player-sheets
    menu player-sheets-by-team $PLAYER 1
    dialog "Select Teams" >/dev/null
    pick_rows 1
    key Return
    pages player-sheets-by-team

    menu short-team-details $TEAM 0
    dialog "Select Teams" >/dev/null
    pick_rows 0 1 2 3
    key Return
    pages short-team-details
    menu full-team-details $TEAM 1
    dialog "Select Teams" >/dev/null
    pick_rows 2 4
    key Return
    pages full-team-details
    menu captains $TEAM 7 && pages captains

    # The fixture lists ask which rounds and details first ("Select Rounds"), OK as it stands.
    menu fixtures-by-round $FIXTURES 1
    dialog "Select Rounds" >/dev/null
    shot dialog-fixtures
    key Return
    pages fixtures-by-round
    menu fixtures-by-team $FIXTURES 2
    dialog "Select Rounds" >/dev/null
    key Return
    dialog "Select Teams" >/dev/null
    pick_rows 0 3
    key Return
    pages fixtures-by-team
    # The league has its fixtures in three columns; then in one and in two.
    local columns=0 name
    for name in one-column two-columns; do
        menu "$name" $FIXTURES 5 "$columns"
        menu "fixtures-by-round-$name" $FIXTURES 1
        dialog "Select Rounds" >/dev/null
        key Return
        pages "fixtures-by-round-$name"
        columns=$((columns + 1))
    done

    menu results-by-round $RESULTS 4
    dialog "Select Round" >/dev/null
    key Return
    pages results-by-round
    menu results-by-team $RESULTS 5
    dialog "Select Team" >/dev/null
    key --repeat 2 Down
    key Return
    dialog "Select Round" >/dev/null
    key ctrl+a
    shot dialog-rounds
    key Return
    pages results-by-team
    # The league has no adjusted points: the report says so in a message, OK.
    menu points-report $RESULTS 7 2
    dialog "Quorvel" >/dev/null
    shot message-points-report
    key Return

    menu venue-details $VENUES 3 && pages venue-details
    menu venue-statistics $VENUES 4 && pages venue-statistics
    menu venue-high-scores $VENUES 6 && pages venue-high-scores
    menu venue-averages $VENUES 8 && pages venue-averages
    menu juniors $JUNIORS 1 0 && pages juniors
    menu junior-statistics $JUNIORS 1 1 && pages junior-statistics

    # Each layout, from Reports > Select a report (its list is sorted by name).
    local row=0 layout
    for layout in awards every-other-item high-scores player-statistics standings weekly-report; do
        menu "select-$layout" $REPORTS 0
        dialog "Select Report" >/dev/null
        ((row > 0)) && key --repeat "$row" Down
        key Return
        pages "layout-$layout"
        row=$((row + 1))
    done

    # Recap sheets last: they set the current round back to the one before the round chosen. First as the
    # league has them, then with the names filled in and the bowlers' figures, side by side and one team
    # above the other. The style is the league's, so each click changes the one before.
    local style
    for style in as-set names-and-stats names-stacked; do
        menu "recap-$style" $FIXTURES 0
        dialog "Select Round" >/dev/null
        key Return
        dialog "Scoresheet Style" >/dev/null
        case $style in
            names-and-stats)
                click_in "Scoresheet Style" "$fill_in_names_x" "$fill_in_names_y"
                click_in "Scoresheet Style" "$player_stats_x" "$player_stats_y"
                ;;
            names-stacked)
                click_in "Scoresheet Style" "$side_by_side_x" "$side_by_side_y"
                click_in "Scoresheet Style" "$player_stats_x" "$player_stats_y"
                ;;
        esac
        shot "dialog-recap-$style"
        key Return
        dialog "Quorvel" >/dev/null
        # "Override Lane Numbers?": No.
        key n
        pages "recap-$style"
    done
    stop_program
}

# The Scoresheet Style dialog's check boxes, in its own pixels (as the dialog font lays them out).
readonly fill_in_names_x=18 fill_in_names_y=122
readonly side_by_side_x=18 side_by_side_y=190
readonly player_stats_x=18 player_stats_y=236

for order in ${WALK_ORDERS:-forename-first surname-first}; do
    prefix=$order-
    walk_league "$scratch/leagues/$order.tpb"
done
echo "PNGs in $scratch/png"
