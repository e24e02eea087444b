#!/usr/bin/env bash
# Starts Quorvel on a league: the one given, else the sample league once it has been built.
# Without a display there is no window to show, so the league's current report is printed to a PDF
# file through the program's own print path (its /pt switch) on Qt's offscreen platform instead.
set -euo pipefail
build_dir=${1:-build}
league=${2:-}
program="$build_dir/src/quorvel"
sample="$build_dir/sample/SampleLeague.tpb"

if [ -z "$league" ] && [ -f "$sample" ]; then
    league=$sample
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" ${league:+"$league"}
fi

if [ -z "$league" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), and no league to print:"
    echo "the sample league ($sample) has not been built. Name a league file instead:"
    echo "    make run LEAGUE=path/to/league.tpb"
    exit 1
fi

pdf="$build_dir/$(basename "${league%.*}").pdf"
echo "No display found: printing the current report of $league to a PDF file."
if QT_QPA_PLATFORM=offscreen "$program" /pt "$league" "$pdf"; then
    echo "Written: $(realpath "$pdf")"
else
    echo "Quorvel could not print $league (see the messages above)." >&2
    exit 1
fi
