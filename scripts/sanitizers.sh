#!/bin/sh
# Sanitizer runs of the command servers (no Qt needed):
#  - build-asan: AddressSanitizer + UndefinedBehaviorSanitizer; runs the server
#    tests, then fuzzes the request handler for FUZZ_SECONDS (default 60).
#  - build-tsan: ThreadSanitizer; runs the loopback tests, the stress test among them.
# Usage: scripts/sanitizers.sh [asan|tsan|all]
set -eu

cd "$(dirname "$0")/.."
scripts/install-deps.sh sanitizers
which="${1:-all}"
fuzz_seconds="${FUZZ_SECONDS:-60}"

configure() {
  folder="$1"; flags="$2"; shift 2
  cmake -S . -B "$folder" -G Ninja -DLUMIVAR_BUILD_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" "$@"
}

if [ "$which" = asan ] || [ "$which" = all ]; then
  configure build-asan "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link" \
    -DLUMIVAR_FUZZ=ON
  cmake --build build-asan -j2 --target lumivar_server_unit_tests lumivar_server_loopback_tests \
    lumivar_server_corpus_test lumivar_request_fuzzer
  (cd build-asan && ctest --output-on-failure -R 'Test|Corpus')
  work="build-asan/fuzz-corpus"
  mkdir -p "$work"
  ./build-asan/tests/server/lumivar_request_fuzzer -max_total_time="$fuzz_seconds" \
    -max_len=70000 "$work" tests/server/corpus/request
fi

if [ "$which" = tsan ] || [ "$which" = all ]; then
  configure build-tsan "-fsanitize=thread"
  cmake --build build-tsan -j2 --target lumivar_server_loopback_tests
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ./build-tsan/tests/server/lumivar_server_loopback_tests --gtest_repeat=3
fi
