#!/usr/bin/env bash
# Whole-process start-up under a private X server: the real program from exec
# until its main window has been shown and painted once (with --splash also
# until its splash window has), against a bare Qt program with one 980 x 780
# window and one line of text in it ended the same way (and the same window
# empty), in alternating runs; prints paired medians of wall time, CPU time
# and peak memory (bench/startup_run.py, bench/startup_end.cpp).
# usage: tools/bench_startup.sh [build-folder] [startup_run.py options, e.g. --runs 60]
# JOBS=N in the environment caps the build's parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
shift || true
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
. "$here/tools/jobs.sh"
cmake --build "$build" -j"$jobs" --target pravento startup_bare startup_end >/dev/null
exec xvfb-run -a -n 161 -s "-screen 0 1280x1024x24" \
  python3 "$here/bench/startup_run.py" --bin "$build/bin" --lib "$build/bench/libstartup_end.so" "$@"
