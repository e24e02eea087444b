# shellcheck shell=bash
# shellcheck disable=SC2154 # the settings named below are the sourcing walk's
# What the walks share, sourced by each with its arguments (<scratch-folder> [build-folder]) once it has set
# `walk_tools` (the commands it needs), `walk_packages` (what installs them), `screen_size`, `settle` (the
# pause after a key, in seconds) and `start_wait`: the program and the league writer of the build folder, a
# home, settings and player database of the scratch folder's own, a virtual screen on a free display number,
# the program started, and the keys and clicks a person would use. Whatever the walk started is stopped when
# it ends.

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 <scratch-folder> [build-folder]" >&2
    exit 2
fi
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mkdir -p "$1" && cd "$1" && pwd)
build=$(cd "${2:-$repo/build}" && pwd)
program=$build/src/quorvel
writer=$build/tools/quorvel_walk_league
for tool in "${walk_tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install $walk_packages)" >&2; exit 1; }
done
for file in "$program" "$writer"; do
    [[ -x $file ]] || { echo "$0: $file is missing: build first (make build; cmake --build build --target quorvel_walk_league)" >&2; exit 1; }
done

export HOME=$scratch/home
export QUORVEL_SETTINGS_DIR=$scratch/settings
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$QUORVEL_SETTINGS_DIR" "$XDG_RUNTIME_DIR" "$scratch/png"
chmod 700 "$XDG_RUNTIME_DIR"
# Fonts as the tests measure them; no desktop theme from the user.
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR || true

xvfb_pid=
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A virtual screen of `screen_size` on a free display number, which DISPLAY then names.
start_screen() {
    local display='' n
    for n in $(seq 90 199); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
            display=:$n
            break
        fi
    done
    [[ -n $display ]] || { echo "$0: no free display number" >&2; exit 1; }
    Xvfb "$display" -screen 0 "$screen_size" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
}

settle() { sleep "$settle"; }
key() {
    xdotool key --clearmodifiers "$@"
    settle
}
main_window() { xdotool search --onlyvisible --pid "$program_pid" --name ' - Quorvel$' | head -n 1; }
# A dialog of the program by its caption, once it shows. A search by name may answer the main window too, so
# the name is compared whole.
dialog() {
    local window
    for _ in $(seq 50); do
        for window in $(xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null); do
            if [[ $(xdotool getwindowname "$window") == "$1" ]]; then
                echo "$window"
                return
            fi
        done
        sleep 0.2
    done
    echo "$0: no dialog \"$1\" (see the last PNG)" >&2
    exit 1
}
# Clicks a point of a dialog, in the dialog's own pixels.
click_in() {
    xdotool mousemove --window "$(dialog "$1")" "$2" "$3" click 1
    settle
}
focus_main() {
    local window
    window=$(main_window)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    settle
}

# Starts the program on the league `$1`, its output kept in the scratch folder's program-`$2`.log, and waits
# for its window; `window_area` is then the main window's part of the screen.
start_program() {
    "$program" "$1" >"$scratch/program-$2.log" 2>&1 &
    program_pid=$!
    sleep "$start_wait"
    for _ in $(seq 100); do
        [[ -n $(main_window) ]] && break
        sleep 0.1
    done
    [[ -n $(main_window) ]] || { echo "$0: the program showed no window" >&2; exit 1; }
    # A first start places the window for the screen; the view then shows the league's first layout.
    settle
    window_area=$(xdotool getwindowgeometry --shell "$(main_window)" | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { printf "%dx%d+%d+%d", w, h, x, y }')
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}
