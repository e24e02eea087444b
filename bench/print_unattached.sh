#!/usr/bin/env bash
# Times `quorvel /pt` of the sample league with many bowlers on no team, whom the current report lists
# as the floating substitutes' team, for each size given: the time should grow in step with the bowlers.
#   bench/print_unattached.sh [build folder, default build-release] [runs, default 3] [bowlers ..., default 1000 2000 5000]
set -euo pipefail
build_dir=${1:-build-release}
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
sizes=("${@:-1000 2000 5000}")
read -r -a sizes <<<"${sizes[*]}"
here=$(dirname "$0")
maker="$build_dir/tools/quorvel_sample"
if [ ! -f "$maker" ]; then
    echo "$maker is missing (cmake --build $build_dir --target quorvel quorvel_sample)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for bowlers in "${sizes[@]}"; do
    league="$work/Unattached$bowlers.tpb"
    QUORVEL_SETTINGS_DIR="$work/settings" "$maker" --unattached "$bowlers" "$league"
    bash "$here/print_sample.sh" "$build_dir" "$runs" "$league"
done
