#!/usr/bin/env bash
# Whole-process start-up under a private X server, in one run:
#   pravento  - the program's start up to its main window created and restored
#               (bench/startup_pravento.cpp), splash on the screen, then exit;
#   pravento+show - the same, then the main window shown and on the screen;
#   bare      - a bare Qt program that opens one empty 980 x 780 window.
# Prints hyperfine's timings, the ratios against the bare program, and the
# peak resident memory of each (median of 5 runs of /usr/bin/time -v).
# usage: tools/bench_startup.sh [build-folder]   (default build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
if [ "${2:-}" != inner ]; then
  command -v hyperfine >/dev/null || apt-get install -y --no-install-recommends hyperfine
  cmake --build "$build" -j"$(nproc)" --target startup_pravento startup_bare >/dev/null
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" inner
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
bin=$build/bin
# One start writes no settings file (the event loop never runs); restore
# from a real one, as a user's second start does.
printf '%s\n' 100 200 '' '' 3 0 1 1 5 5 5 0 0 0 0 0 0 0 0 0 0 2 > "$XDG_CONFIG_HOME/Pravento prefs"
for i in $(seq 1 50); do echo "$((i * 7)),5"; done >> "$XDG_CONFIG_HOME/Pravento prefs"
echo 1 >> "$XDG_CONFIG_HOME/Pravento prefs"

hyperfine -N --warmup 5 --runs 40 --export-json "$work/h.json" \
  -n pravento "$bin/startup_pravento" \
  -n pravento+show "$bin/startup_pravento --show-main" \
  -n bare "$bin/startup_bare"

peak() {
  local v=()
  for _ in 1 2 3 4 5; do
    v+=("$(/usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')")
  done
  printf '%s\n' "${v[@]}" | sort -n | sed -n 3p
}
rss_p=$(peak "$bin/startup_pravento")
rss_s=$(peak "$bin/startup_pravento" --show-main)
rss_b=$(peak "$bin/startup_bare")

python3 - "$work/h.json" "$rss_p" "$rss_s" "$rss_b" <<'PY'
import json, sys
res = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
rss = dict(zip(["pravento", "pravento+show", "bare"], map(int, sys.argv[2:5])))
bare = res["bare"]["mean"]
print()
print(f'{"start-up":<16}{"mean ms":>10}{"± ms":>8}{"median ms":>11}{"x bare":>8}{"peak RSS MiB":>14}')
for name in ["pravento", "pravento+show", "bare"]:
    r = res[name]
    print(f'{name:<16}{r["mean"]*1e3:>10.1f}{r["stddev"]*1e3:>8.1f}{r["median"]*1e3:>11.1f}'
          f'{r["mean"]/bare:>8.2f}{rss[name]/1024:>14.1f}')
PY
