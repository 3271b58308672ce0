#!/usr/bin/env bash
# Installs what is missing, builds and starts Pravento.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target pravento
exec build/bin/pravento
