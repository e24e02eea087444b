#!/usr/bin/env bash
# Walks the match result sheets on screen at each zoom, as a secretary would see them: the real program,
# under a virtual X server, opens the sample league with games marked non-qualifying, shows Results >
# Results by Round for its last round bowled, and keeps a PNG of each page at 50, 75, 100 (the View menu's
# Zoom off) and 150 %, then at 75 % again with the general header face set to Liberation Mono and to DejaVu
# Sans Mono through Reports > Set report Fonts. A manual probe: the PNGs are for a person to look at, enlarged
# (a figure, the date and the legend a white pixel clear of the rules and of side B).
#     tools/walk/walk_result_sheets.sh <scratch-folder> [build-folder]
# Everything written goes under the scratch folder: HOME, the settings and the player database too.
set -euo pipefail

readonly walk_tools=(Xvfb xdotool import md5sum) walk_packages="xvfb xdotool imagemagick"
readonly screen_size=1600x1200x24
readonly settle=${WALK_SETTLE:-0.8}
readonly start_wait=${WALK_START_WAIT:-4}
readonly most_pages=12

# shellcheck source=walk_common.sh
source "$(dirname "$0")/walk_common.sh"

"$writer" "$scratch/leagues" >"$scratch/leagues.txt"
league=$scratch/leagues/results.tpb

start_screen

# A main menu by the keyboard: Alt+F, Right to the menu, Down to the item (separators and greyed items are
# skipped by the keys, so the counts skip them too); "last" takes the menu's last item (Up).
menu() {
    focus_main
    key alt+f
    ((${1} > 0)) && key --repeat "$1" Right
    if [[ $2 == last ]]; then
        key Up
    elif (($2 > 0)); then
        key --repeat "$2" Down
    fi
    key Return
}
readonly VIEW=1 RESULTS=6 REPORTS=7

# The general header face, from Reports > Set report Fonts (the menu's last item): "Set All Hddr Fonts", the
# face typed into the font chooser's family box, the chooser's OK, then the dialog's. The points are the
# dialogs' own pixels, as their font lays them out.
set_header_face() {
    menu $REPORTS last
    click_in "Edit Default Fonts" "$set_all_header_x" "$set_all_header_y"
    click_in "Font" "$family_box_x" "$family_box_y"
    key ctrl+a
    xdotool type --delay 60 "$1"
    sleep "$settle"
    key Return
    click_in "Edit Default Fonts" "$fonts_ok_x" "$fonts_ok_y"
}
readonly set_all_header_x=80 set_all_header_y=20 fonts_ok_x=356 fonts_ok_y=133
readonly family_box_x=220 family_box_y=44

walk_zoom() {
    local percent=$1 zoom_on=$2 label=$3 face=${4:-} shot previous='' sum page
    # The zoom is the user's, kept in the settings and read at the start.
    printf '{"SOFTWARE": {"Brindlecote": {"Quorvel2": {"Zoom Percentage": %d}}}}\n' "$percent" \
        >"$QUORVEL_SETTINGS_DIR/Quorvel2.json"
    start_program "$league" "$label"
    # A first start opens with the zoom on; the View menu's Zoom switches it off.
    [[ $zoom_on == on ]] || menu $VIEW 2
    [[ -z $face ]] || set_header_face "$face"
    menu $RESULTS 4
    dialog "Select Round" >/dev/null
    key Return
    focus_main
    for page in $(seq "$most_pages"); do
        shot=$(printf '%s/png/zoom-%s-p%d.png' "$scratch" "$label" "$page")
        import -window root -crop "$window_area" +repage "$shot"
        sum=$(md5sum <"$shot")
        if [[ $sum == "$previous" ]]; then
            rm -f "$shot"
            break
        fi
        previous=$sum
        echo "  $(basename "$shot")"
        key Next
    done
    stop_program
}

walk_zoom 50 on 50
walk_zoom 75 on 75
walk_zoom 150 off 100
walk_zoom 150 on 150
walk_zoom 75 on 75-liberation-mono "Liberation Mono"
walk_zoom 75 on 75-dejavu-sans-mono "DejaVu Sans Mono"
echo "PNGs in $scratch/png"
