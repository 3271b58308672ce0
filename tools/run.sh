#!/usr/bin/env bash
# Installs what is missing, builds and starts Pravento. JOBS=N in the
# environment caps the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/jobs.sh
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs" --target pravento
exec build/bin/pravento
