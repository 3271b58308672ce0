#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; non-zero on any failure.
#   1. the test suite (build/), offscreen, plus the edit menu's tests and the real
#      program under Xvfb;
#   2. the real program's start-up and quit under valgrind's memcheck;
#   3. the whole test suite again, built with AddressSanitizer and
#      UndefinedBehaviorSanitizer (build-asan/).
# --fast leaves out 3. JOBS=N in the environment caps the parallel jobs of the
# builds and the test runs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
fast=0
[ "${1:-}" = --fast ] && fast=1
source tools/jobs.sh
start=$SECONDS
phase() { echo "== $1 ($((SECONDS - start)) s so far)"; }
bash tools/deps.sh
phase "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
phase "tests"
(cd build && ctest --output-on-failure -j"$jobs")
phase "memcheck of the program's start-up and quit"
bash tools/memcheck.sh build/bin/pravento
if [ "$fast" -eq 0 ]; then
  phase "build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
  JOBS=$jobs bash tools/sanitize.sh
fi
phase "done"
