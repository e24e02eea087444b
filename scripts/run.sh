#!/usr/bin/env bash
# Starts Quorvel on the sample league the build made (or on the arguments after the build folder).
# Without a display there is nothing to show a window on, so say what is needed.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/src/quorvel"
sample="$build_dir/sample/SampleLeague.tpb"
arguments=("${@:2}")
if [ ${#arguments[@]} -eq 0 ] && [ -f "$sample" ]; then
    arguments=("$sample")
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
    echo "Quorvel is a desktop program: run 'make run' in a graphical session, or under Xvfb:"
    echo "    xvfb-run make run"
    exit 0
fi
exec "$program" "${arguments[@]}"
