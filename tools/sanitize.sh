#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/ and runs it. Any sanitizer report fails the test
# that raised it, and so this script.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVENTO_SANITIZE=ON -DPRAVENTO_BENCH=OFF
cmake --build build-asan -j"$jobs"
source tools/sanitizers/env.sh
cd build-asan
ctest --output-on-failure -j"$jobs"
