#!/usr/bin/env bash
# Fuzzes one target with clang's libFuzzer under address and undefined-
# behaviour sanitizers, adding inputs that reach new code to its corpus.
#   tools/fuzz.sh <target> <seconds> [libFuzzer options...]
# Targets are the files tests/fuzz/<target>_fuzz.cpp (sync_merge,
# remote_catalog, saved_games). A crash leaves its input as
# build/fuzz/crash-<hash>; see docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 <target> <seconds> [libFuzzer options...]" >&2
  ls tests/fuzz/*_fuzz.cpp | sed 's#.*/##; s#_fuzz.cpp##' >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
if [ ! -f "tests/fuzz/${target}_fuzz.cpp" ]; then
  echo "no fuzz target named ${target}" >&2
  exit 2
fi

tools/ensure_packages.sh clang libclang-rt-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTOLVAREN_FUZZ=ON -DTOLVAREN_SANITIZE=ON \
  -DTOLVAREN_BUILD_TESTS=ON -DTOLVAREN_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "${target}_fuzz"

corpus="tests/fuzz/corpus/${target}"
mkdir -p "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The merge target opens two databases per input: in a memory-backed folder
# the disk's syncs do not count against the one-second hang limit.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
cd build/fuzz
# New coverage lands in the seed corpus folder; -timeout counts one input
# taking over a second as a hang.
exec "tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "../../$corpus"
