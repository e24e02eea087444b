#!/usr/bin/env bash
# Times `quorvel /pt` of the sample league to a PDF file as a whole process, as a secretary's script
# runs it on a machine without a display, and prints the median of the runs in seconds.
#   bench/print_sample.sh [build folder, default build-release] [runs, default 9] [league, default the sample]
set -euo pipefail
build_dir=${1:-build-release}
runs=${2:-9}
program="$build_dir/src/quorvel"
league=${3:-"$build_dir/sample/SampleLeague.tpb"}
for needed in "$program" "$league" /usr/bin/time; do
    if [ ! -f "$needed" ]; then
        echo "$needed is missing (the program and the sample league: cmake --build $build_dir --target quorvel sample_league)" >&2
        exit 1
    fi
done

# Settings, the player database and the PDF stay in a folder of the run's own; no display is named.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Wall-clock time is what the caller waits; the processor time beside it shows how much of that a busy
# machine added.
wall=()
cpu=()
for ((i = 0; i < runs; ++i)); do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        XDG_DATA_HOME="$work/data" QUORVEL_SETTINGS_DIR="$work/settings" \
        /usr/bin/time -f '%e %U %S' -o "$work/time" "$program" /pt "$league" "$work/sample.pdf"
    read -r elapsed user system <"$work/time"
    wall+=("$elapsed")
    cpu+=("$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')")
done

median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
echo "quorvel /pt of $(basename "$league"), $runs runs: median $(median "${wall[@]}") s" \
    "(processor time $(median "${cpu[@]}") s)"
