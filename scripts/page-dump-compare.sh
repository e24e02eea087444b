#!/usr/bin/env bash
# Proves that a change moved nothing on a page: the page dump (tools/pagedump) of a given commit and of the
# work tree as it stands, uncommitted changes and all, compared text by text.
#   page-dump-compare.sh BUILD BASE JOBS CXX [LAUNCHER]
# The compiles run with BUILD_TUNABLES added to GLIBC_TUNABLES, as the Makefile's builds do; the dumps without.
# The commit is checked out in a worktree of its own beside BUILD, built there in a folder of its own (only
# the page dump and what it links), and the worktree removed again; the folder is kept, so that the next
# compare builds only what changed (ccache answers the rest), and nothing at all for the same commit again.
# The work tree's dump is built in BUILD. The two dumps run side by side (some 3 minutes each) into
# BUILD/page-dump/, where they stay for a closer look; the commit's is kept for a compare against it again.
# Says "equal" with the pages and texts compared, or names the first pages and texts that differ and fails.
set -euo pipefail
build_tunables=${BUILD_TUNABLES:-}
unset BUILD_TUNABLES
build_env=(env "GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}$build_tunables")
build=$1
base=$2
jobs=$3
cxx=$4
launcher=${5:-}
root=$(git rev-parse --show-toplevel)
build=$(cd "$build" && pwd)
out="$build/page-dump"
tree="$out/base-tree"
base_build="$out/base-build"
mkdir -p "$out"

commit=$(git rev-parse --verify --quiet "$base^{commit}") || {
    echo "page-dump-compare: '$base' is not a commit" >&2
    exit 2
}
echo "Comparing the page dump of $base ($(git log -1 --format='%h %s' "$commit")) with the work tree"

# A worktree left by a compare that was stopped half way is removed first.
remove_tree() {
    if [[ -e "$tree" ]]; then
        git -C "$root" worktree remove --force "$tree" 2>/dev/null || rm -rf "$tree"
    fi
}
remove_tree
trap remove_tree EXIT

# The work tree first: once its sources are compiled, they may change again while the commit builds.
echo "Building the page dump of the work tree in $build"
"${build_env[@]}" cmake --build "$build" -j "$jobs" --target quorvel_page_dump >"$out/work-build.log" 2>&1 || {
    tail -n 30 "$out/work-build.log" >&2
    echo "page-dump-compare: the work tree's page dump did not build (log: $out/work-build.log)" >&2
    exit 2
}
# The commit the base folder's page dump was last built from, written once it is built: the same commit
# again (a restructure proved step by step against one base) needs no worktree and no build.
built="$base_build/built-commit"
if [[ -f "$built" && "$(cat "$built")" == "$commit" && -x "$base_build/tools/quorvel_page_dump" ]]; then
    echo "The page dump of $base is built already in $base_build"
else
    rm -f "$built" "$out/base.commit"
    # --force: a worktree whose folder went with its build folder (make clean) is still registered.
    git -C "$root" worktree add --quiet --force --detach "$tree" "$commit"
    # Paths are hashed relative to the tree being built, so a second compare hits the cache; the base is
    # built as the everyday build is, but without warnings as errors: its warnings were its own commit's.
    export CCACHE_BASEDIR="$tree"
    if [[ ! -f "$base_build/build.ninja" ]]; then
        # shellcheck disable=SC2086 # the launcher is one option or none
        cmake -S "$tree" -B "$base_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
            -DQUORVEL_WERROR=OFF $launcher >"$out/base-configure.log"
    fi
    echo "Building the page dump of $base in $base_build"
    "${build_env[@]}" cmake --build "$base_build" -j "$jobs" --target quorvel_page_dump >"$out/base-build.log" 2>&1 || {
        tail -n 30 "$out/base-build.log" >&2
        echo "page-dump-compare: $base's page dump did not build (log: $out/base-build.log)" >&2
        exit 2
    }
    echo "$commit" >"$built"
fi
remove_tree

# The dump runs as the tests run: offscreen, from its own folder.
dump() {
    local program=$1 file=$2
    (cd "$(dirname "$program")" && QT_QPA_PLATFORM=offscreen "./$(basename "$program")" --gtest_brief=1 "$file") \
        >"$file.log" 2>&1
}
# The commit's dump is kept with the commit it is of: the same build on the same machine writes the same bytes,
# so a compare against the same commit again dumps only the work tree.
failed=0
if [[ -f "$out/base.txt" && "$(cat "$out/base.commit" 2>/dev/null)" == "$commit" && -f "$built" ]]; then
    echo "Dumping the work tree (some 3 minutes; the dump of $base is kept from the last compare)"
    rm -f "$out/work.txt"
    dump "$build/tools/quorvel_page_dump" "$out/work.txt" || failed=1
else
    echo "Dumping both (some 3 minutes)"
    rm -f "$out/base.txt" "$out/base.commit" "$out/work.txt"
    dump "$base_build/tools/quorvel_page_dump" "$out/base.txt" &
    base_dump=$!
    dump "$build/tools/quorvel_page_dump" "$out/work.txt" &
    work_dump=$!
    wait "$base_dump" || failed=1
    wait "$work_dump" || failed=1
    [[ -f "$out/base.txt" ]] && echo "$commit" >"$out/base.commit"
fi
for side in base work; do
    if [[ ! -f "$out/$side.txt" ]]; then
        tail -n 30 "$out/$side.txt.log" >&2
        echo "page-dump-compare: the $side dump failed (log: $out/$side.txt.log)" >&2
        failed=1
    fi
done
((failed == 0)) || exit 2

python3 "$root/tools/pagedump/compare_dumps.py" "$out/base.txt" "$out/work.txt"
