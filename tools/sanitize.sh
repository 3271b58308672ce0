#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/ and runs it. Any sanitizer report fails the test
# that raised it, and so this script. JOBS=N in the environment caps the
# parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/jobs.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAVENTO_SANITIZE=ON -DPRAVENTO_BENCH=OFF
cmake --build build-asan -j"$jobs"
source tools/sanitizers/env.sh
cd build-asan
ctest --output-on-failure -j"$jobs"
