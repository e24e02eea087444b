#!/usr/bin/env bash
# Runs each fuzz target for a while on the committed seeds, with a fresh corpus each time so that the
# repository's seeds are never written to. A crash, a leak or a sanitizer finding fails the run; the
# input that caused it is kept in the build folder and named in the output.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)

for target in archive league layout playerdb; do
    corpus="$build/corpus-$target"
    rm -rf "$corpus" && mkdir -p "$corpus"
    echo "Fuzzing the $target reader for $seconds s"
    (cd "$build" && "$build/tests/fuzz/${target}_fuzz" -dict="$top/tests/fuzz/$target.dict" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/${target}-" "$corpus" "$top/tests/fuzz/seeds/$target" 2>"$build/fuzz-$target.log") || {
        tail -n 60 "$build/fuzz-$target.log"
        echo "The $target fuzz target found a fault: see $build/fuzz-$target.log" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$target.log" || true
done
