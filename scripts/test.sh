#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test (the
# sanitizer and fuzz runs first, so the main test summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja
# The program's target alone (as scripts/run.sh builds it) must make
# everything the program loads: installed into an empty prefix, it is whole.
cmake --build build --target kevra8r
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake -DBUILD_DIR=build -DPREFIX="$prefix" -P tests/install/install_whole.cmake
rm -rf "$prefix"
cmake --build build
# Every test again under AddressSanitizer and UBSan, then the short fuzz runs.
# The sanitizer build makes what the tests run (the program too, which one
# installs) and not the benchmarks, which only the normal build checks; its
# debug information is the line tables the sanitizers' reports need.
cmake -S . -B build-asan -G Ninja -DRP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-asan
# The fuzz targets are built (with clang) beside these tests at a lower
# priority, so their build takes only the time the tests leave the cores
# idle; a build that fails there fails again, with its messages, in the fuzz
# run after them.
nice -n 10 bash scripts/fuzz.sh --build-only >/dev/null 2>&1 &
fuzzBuild=$!
# The leak checker's tracking of dlopen'ed modules' thread-local blocks
# guesses a block's bounds from the bytes before it when the block starts 16
# bytes into a page, reads garbage and crashes at exit; it is left off.
ASAN_OPTIONS=intercept_tls_get_addr=0 ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
wait "$fuzzBuild" || true
bash scripts/fuzz.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
