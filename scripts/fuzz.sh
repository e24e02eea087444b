#!/usr/bin/env bash
# Runs each fuzz target on the committed seeds, with a fresh corpus each time so that the repository's
# seeds are never written to. A crash, a leak, a sanitizer finding or running out of memory fails the run;
# the input that caused it is kept in the build folder and named in the output.
#
# Two ways to run: for a number of seconds each from a random start (exploring: each run searches
# somewhere new), or, with a run count, a fixed number of inputs from a fixed seed. The second is what CI
# does: the same commit always tries the same inputs, so a red CI run is repeated by running it again here,
# and a green one cannot turn red on the next try by chance.
#   fuzz.sh BUILD SECONDS            explore for SECONDS a target
#   fuzz.sh BUILD SECONDS RUNS SEED  RUNS inputs a target from SEED (SECONDS is then only a ceiling)
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
runs=${3:-}
seed=${4:-1}
top=$(cd "$(dirname "$0")/.." && pwd)
# The display target tries one input in DISPLAY_SHARE of a run count (see below): CI's 20,000 give it 5,000,
# 52 s on a loaded 8-core machine, where the league and layout targets' 20,000 took 52 and 60 s and the
# settings target's 10 s.
# Each input's first page drawn on the real Qt context as well took its 5,000 to 164 s on a machine loaded
# some four times over: a run count given without enough FUZZ_SECONDS stops at the ceiling, having passed.
DISPLAY_SHARE=4
# A timeout is there to find a hang. An input of the display target lays out and draws a whole display, or
# every layout of a league a few dozen times over (a layout is laid out afresh for every page it draws),
# under three sanitizers: its slowest seeds take some 10 s, and inputs the fuzzer grows from them twice that,
# where the readers' inputs take milliseconds. It has three times that.
TIMEOUT=20
DISPLAY_TIMEOUT=60
build=$(cd "$build" && pwd)

if [[ -n "$runs" ]]; then
    budget=(-runs="$runs" -seed="$seed" -max_total_time="$seconds")
else
    budget=(-max_total_time="$seconds")
fi

for target in archive league layout playerdb settings display; do
    corpus="$build/corpus-$target"
    rm -rf "$corpus" && mkdir -p "$corpus"
    # The display target's input is a league file behind one byte: the league's tokens serve it.
    dict="$top/tests/fuzz/${target/display/league}.dict"
    target_budget=("${budget[@]}")
    if [[ -n "$runs" && "$target" == display ]]; then
        # Every input of the display target opens a league, evaluates it and lays out, draws and prints a
        # whole display: some DISPLAY_SHARE times the work of an input of the readers alone.
        target_budget=(-runs="$(((runs + DISPLAY_SHARE - 1) / DISPLAY_SHARE))" -seed="$seed" -max_total_time="$seconds")
    fi
    timeout=$TIMEOUT
    [[ "$target" == display ]] && timeout=$DISPLAY_TIMEOUT
    # The display target draws through the fonts: the font configuration library's own leaks are not its.
    suppressions="$top/tests/fuzz/$target.lsan"
    leaks=()
    [[ -f "$suppressions" ]] && leaks=(env "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions")
    echo "Fuzzing the $target reader: ${target_budget[*]}"
    (cd "$build" && "${leaks[@]}" "$build/tests/fuzz/${target}_fuzz" -dict="$dict" \
        "${target_budget[@]}" -timeout="$timeout" -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/${target}-" "$corpus" "$top/tests/fuzz/seeds/$target" 2>"$build/fuzz-$target.log") || {
        tail -n 60 "$build/fuzz-$target.log"
        echo "The $target fuzz target found a fault: see $build/fuzz-$target.log" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$target.log" || true
done
