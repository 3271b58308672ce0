#!/usr/bin/env bash
# Renders every page of the main window, the splash and the about window into
# PNG files under a private X server, for a reviewer to look at.
# usage: tools/render.sh [output-folder]   (default build/render/)
# JOBS=N in the environment caps the build's parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/jobs.sh"
build=${BUILD:-$here/build}
outdir=$(realpath -m "${1:-$build/render}")
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$jobs" --target render_windows >/dev/null
mkdir -p "$outdir"
xvfb-run -a -n 151 -s "-screen 0 1280x1024x24" "$build/bin/render_windows" "$outdir"
