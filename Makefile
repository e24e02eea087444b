# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
BENCH_DIR ?= build-release
FUZZ_DIR ?= build-fuzz
# How long each fuzz target runs in `make fuzz`: six targets, three minutes in all. With FUZZ_RUNS set, each
# target instead tries that many inputs from the fixed FUZZ_SEED (the display target a share of them, set in
# scripts/fuzz.sh; FUZZ_SECONDS is then a ceiling), so the run repeats exactly: CI does this.
FUZZ_SECONDS ?= 30
FUZZ_RUNS ?=
FUZZ_SEED ?= 1
# The seed `make test-shuffled` orders each test program's cases from: 1 to 99999, or "random" for one
# chosen then and said. CI takes one from the commit, so a commit's order repeats and each new one tries another.
SHUFFLE_SEED ?= 1
# The formatter is pinned: another version formats the same code differently.
CLANG_FORMAT ?= clang-format-14
JOBS ?= $(shell nproc)
# The everyday build's compiler. clang with precompiled headers builds the tree in some 40 % less CPU time
# than GCC; the sanitizer build keeps GCC, so each commit passes both compilers' warnings.
EVERYDAY_CXX ?= clang++-14
# The league `make run` opens; empty: the sample league.
LEAGUE ?=
CMAKE_FLAGS ?=
# The commit `make page-dump-compare` compares the work tree's pages with: the last one by default, so that an
# uncommitted restructure proves itself before it is committed (BASE=HEAD~1 for one just committed).
BASE ?= HEAD
# The program's debug information in the everyday build: empty keeps what the build folder has (a new one:
# lines, line tables only, what a stack trace needs); `make build DEBUG_INFO=full` gives the program's code
# its variables too, for a debugger, and DEBUG_INFO=lines takes them away again. The test programs always
# have full debug information.
DEBUG_INFO ?=
DEBUG_INFO_FLAG = $(if $(DEBUG_INFO),-DQUORVEL_DEBUG_INFO=$(DEBUG_INFO))
# ccache, where it is installed, makes rebuilding unchanged files nearly free.
# Paths are hashed relative to the checkout, so two checkouts of the project share the cache for the builds
# without precompiled headers (the sanitizer build); clang's precompiled header is named by its full path,
# so the everyday build of a second checkout compiles afresh once, then hits the cache like the first.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# The precompiled headers: ccache reuses an object built with one only when told that the header's macros
# and times need no checking, and that a header made a moment ago (the precompiled one) may be trusted.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
# Depend mode: a miss costs only the compile. In the default mode ccache first runs the preprocessor on
# every file to look it up, which on a fresh machine (an empty cache) took a first `make test` from 203 s
# to 283 s. The compiler's dependency list, which names every header the file read (those behind the
# precompiled header too), keys the cache instead.
export CCACHE_DEPEND ?= 1
# Each compile reads some 400 headers (those behind the precompiled header too) that ccache hashes: the
# inode cache hashes a header once until it changes, not once a file. Objects are stored uncompressed: a
# first build stores every one. Together they took a fresh clone's `make test` from 210 s to 182 s.
export CCACHE_INODECACHE ?= 1
export CCACHE_NOCOMPRESS ?= 1
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The compilers' and the linker's allocator. A compile builds a heap of some 250 MB and spent much of its time
# faulting it in page by page and missing the TLB: glibc's allocator, told to back its heap with huge pages,
# to grow it in large steps and to keep what it took (32 MB is the highest threshold it takes for handing a
# block of its own to the system), took a fresh build without ccache from 148 s to 100 s on 8 cores (user
# 945 to 668 CPU-s, system 181 to 101). Only the builds are told: the programs and tests run as users run
# them. A glibc that knows none of these ignores them.
BUILD_TUNABLES := glibc.malloc.hugetlb=1:glibc.malloc.top_pad=268435456:glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432
BUILD_ENV = GLIBC_TUNABLES="$${GLIBC_TUNABLES:+$$GLIBC_TUNABLES:}$(BUILD_TUNABLES)"

.PHONY: all deps configure build run test test-shuffled test-asan bench fuzz page-dump-compare format format-check \
	clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(EVERYDAY_CXX) \
		-DQUORVEL_WERROR=ON $(LAUNCHER) $(DEBUG_INFO_FLAG) $(CMAKE_FLAGS)

# A build folder configured before takes a DEBUG_INFO given now.
configure: deps $(BUILD_DIR)/build.ninja
	$(if $(DEBUG_INFO),cmake -B $(BUILD_DIR) $(DEBUG_INFO_FLAG) >/dev/null)

build: configure
	$(BUILD_ENV) cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh "$(BUILD_DIR)" "$(LEAGUE)"

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Every test program once, all its cases in one process in a shuffled order (scripts/test-shuffled.sh): each
# case must pass whatever ran before it.
test-shuffled: build
	@bash scripts/test-shuffled.sh "$(BUILD_DIR)" "$(SHUFFLE_SEED)" "$(JOBS)"

$(ASAN_DIR)/build.ninja: | deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_WERROR=ON -DQUORVEL_SANITIZE=ON $(LAUNCHER) $(CMAKE_FLAGS)

test-asan: deps $(ASAN_DIR)/build.ninja
	$(BUILD_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 900

# The benchmarks measure a release build of their own, whatever the everyday build is. Warnings are
# left to the everyday build: at -O3 GCC 12 reports array bounds inside Qt's hash that are not there.
$(BENCH_DIR)/build.ninja: | deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=OFF -DQUORVEL_BENCH=ON $(CMAKE_FLAGS)

bench: deps $(BENCH_DIR)/build.ninja
	$(BUILD_ENV) cmake --build $(BENCH_DIR) -j $(JOBS) --target quorvel_bench
	$(BENCH_DIR)/bench/quorvel_bench

# The fuzz targets, built with clang in a folder of their own, each run for FUZZ_SECONDS on the committed
# seeds; a crash or a sanitizer finding fails the run and leaves the input in $(FUZZ_DIR).
$(FUZZ_DIR)/build.ninja:
	@bash scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
		-DQUORVEL_FUZZ=ON -DQUORVEL_BENCH=OFF $(LAUNCHER) $(CMAKE_FLAGS)

fuzz: deps $(FUZZ_DIR)/build.ninja
	$(BUILD_ENV) cmake --build $(FUZZ_DIR) -j $(JOBS) --target archive_fuzz league_fuzz layout_fuzz playerdb_fuzz settings_fuzz display_fuzz
	@bash scripts/fuzz.sh "$(FUZZ_DIR)" "$(FUZZ_SECONDS)" "$(FUZZ_RUNS)" "$(FUZZ_SEED)"

# The page dump of BASE, built in a worktree and a folder of its own, and of the work tree, compared text by text
# (scripts/page-dump-compare.sh): the proof that a move or a restructure moved nothing on a page. Two builds and
# two dumps share the machine, so it compiles with 3 jobs unless JOBS is given.
COMPARE_JOBS = $(if $(filter command line environment,$(origin JOBS)),$(JOBS),3)
page-dump-compare: configure
	BUILD_TUNABLES="$(BUILD_TUNABLES)" bash scripts/page-dump-compare.sh "$(BUILD_DIR)" "$(BASE)" "$(COMPARE_JOBS)" \
		"$(EVERYDAY_CXX)" "$(LAUNCHER)"

SOURCES = find src tests tools bench -name '*.cpp' -o -name '*.h'

format:
	@bash scripts/install-deps.sh format
	$(SOURCES) | xargs $(CLANG_FORMAT) -i

format-check:
	@bash scripts/install-deps.sh format
	$(SOURCES) | xargs $(CLANG_FORMAT) --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR) $(FUZZ_DIR)
