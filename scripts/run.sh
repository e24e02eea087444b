#!/usr/bin/env bash
# Starts Quorvel. Without a display there is nothing to show a window on, so say what is needed.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/src/quorvel"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
    echo "Quorvel is a desktop program: run 'make run' in a graphical session, or under Xvfb:"
    echo "    xvfb-run make run"
    exit 0
fi
exec "$program" "${@:2}"
