#!/usr/bin/env bash
# Runs every test program once, all its cases in one process in an order shuffled from a seed: a case that
# passes only after (or only without) another shows here, where ctest runs each suite in the order written.
# The programs run side by side, JOBS at a time, the largest first; each one's output is kept in
# BUILD/shuffled/, and a failing program's failures and last lines (the case it was in) are shown.
#   test-shuffled.sh BUILD SEED JOBS    SEED from 1 to 99999, or "random" for one chosen now and said
set -euo pipefail
build=${1:-build}
seed=${2:-1}
jobs=${3:-$(nproc)}
if [[ "$seed" == random ]]; then
    seed=$(((RANDOM * 32768 + RANDOM) % 99999 + 1))
fi
logs="$build/shuffled"
rm -rf "$logs" && mkdir -p "$logs"
echo "Every test program, its cases shuffled with seed $seed (again: make test-shuffled SHUFFLE_SEED=$seed)"

# Largest first, so that the run does not end waiting on one large program started last.
mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x -printf '%s %p\n' |
    sort -rn | cut -d' ' -f2-)
if [[ ${#programs[@]} -eq 0 ]]; then
    echo "No test programs in $build/tests: build first" >&2
    exit 1
fi

run_one() {
    local program=$1 seed=$2 logs=$3 name began
    name=$(basename "$program")
    began=$SECONDS
    # The test programs find their data from the folder ctest runs them in.
    if (cd "$(dirname "$program")" && QT_QPA_PLATFORM=offscreen timeout 1200 "./$name" --gtest_shuffle \
        --gtest_random_seed="$seed" --gtest_brief=1) >"$logs/$name.log" 2>&1; then
        echo "$name passed ($((SECONDS - began)) s)"
    else
        echo "$name FAILED ($((SECONDS - began)) s): $logs/$name.log" >"$logs/$name.failed"
        cat "$logs/$name.failed"
    fi
}
export -f run_one
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"

failed=("$logs"/*.failed)
if [[ -e "${failed[0]}" ]]; then
    for file in "${failed[@]}"; do
        log=${file%.failed}.log
        echo
        echo "==== $(cat "$file")"
        grep -E '^\[  FAILED  \]' "$log" || true
        echo "---- its last lines:"
        tail -n 25 "$log"
    done
    echo
    echo "Shuffled with seed $seed: ${#failed[@]} of ${#programs[@]} test programs failed" >&2
    exit 1
fi
echo "Shuffled with seed $seed: all ${#programs[@]} test programs passed"
