#!/usr/bin/env bash
# Where a start's work goes: the same starts as tools/bench_startup.sh --splash
# (the real program up to its splash window's first paint and up to its main
# window's first paint, the bare window, the bare window with one line of
# text), each once under valgrind's callgrind, which counts instructions and
# so gives the same figures whatever else the machine is doing. Prints each
# start's instructions against the window with one line of text, and the
# inclusive cost of its main parts; the profiles stay in <build>/profile/ for
# callgrind_annotate.
# Then each build once more from its splash timer's action until its main
# window has settled (painted, and nothing painted after), with the settings
# file and with none: the library dumps the profile at the timer's action
# and at the end of each paint pass of the main window, and the dumps in
# between are the instructions after the timer.
# The splash window's timer is held until the splash has painted and the
# program is idle, then fired at once (bench/startup_end.cpp): under
# valgrind its two seconds can run out before the splash has painted, and
# the profile would then miss the splash's picture.
# usage: tools/profile_startup.sh [build-folder] [NAME=PATH: another build of
#        pravento to profile as well, e.g. before=/tmp/old/bin/pravento]
# JOBS=N in the environment caps the build's parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
other=${2:-}
if [ "${3:-}" != inner ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  . "$here/tools/jobs.sh"
  cmake --build "$build" -j"$jobs" --target pravento startup_bare startup_end >/dev/null
  exec xvfb-run -a -n 171 -s "-screen 0 1280x1024x24" bash "$0" "$build" "${other:-}" inner
fi
out=$build/profile
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
no_file=$work/no-file
mkdir "$no_file"
export XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work
python3 -c "import sys; sys.path.insert(0, '$here/bench'); import startup_run; startup_run.settings_file('$work')"
export LD_PRELOAD=$build/bench/libstartup_end.so

# One start under callgrind; the profile of the process itself is the largest
# file (a start also forks a short-lived child that tries to launch D-Bus).
profile() {
  local tag=$1 window=$2 fire=$3
  shift 3
  STARTUP_END_WINDOW=$window STARTUP_END_FIRE=$fire \
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out/$tag.%p.cg" \
    "$@" >/dev/null 2>&1
  local main
  main=$(ls -S "$out/$tag".*.cg | head -n1)
  mv "$main" "$out/$tag.cg"
  rm -f "$out/$tag".*.cg
}
profile pravento WinApp WinStart/Timer1 "$build/bin/pravento"
profile "pravento splash" WinStart "" "$build/bin/pravento"
if [ -n "$other" ]; then
  profile "${other%%=*}" WinApp WinStart/Timer1 "$(realpath "${other#*=}")"
  profile "${other%%=*} splash" WinStart "" "$(realpath "${other#*=}")"
fi
profile bare WinBare "" "$build/bin/startup_bare"
profile bare+text WinBare "" "$build/bin/startup_bare" --text

# One start until the main window has settled, with the settings folder $2;
# keeps the dumps of the process that made them ($tag.part<N>.cg, from 1)
# and drops the rest (what came after the last dump, and the short-lived
# child's profile).
profile_settled() {
  local tag=$1 config=$2
  shift 2
  XDG_CONFIG_HOME=$config STARTUP_END_WINDOW=WinApp STARTUP_END_FIRE=WinStart/Timer1 \
    STARTUP_END_SETTLE=1500 STARTUP_END_REPORT="$out/$tag.report" \
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out/$tag.%p.cg" \
    "$@" >/dev/null 2>&1
  local first part
  first=$(ls "$out/$tag".*.cg.1)
  for part in "${first%.1}".*; do
    mv "$part" "$out/$tag.part${part##*.}.cg"
  done
  rm -f "$out/$tag".[0-9]*.cg
}
for start in "fourth page=$work" "no file=$no_file"; do
  profile_settled "pravento settled, ${start%%=*}" "${start#*=}" "$build/bin/pravento"
  if [ -n "$other" ]; then
    profile_settled "${other%%=*} settled, ${start%%=*}" "${start#*=}" "$(realpath "${other#*=}")"
  fi
done

python3 - "$out" "${other%%=*}" <<'PY'
import os, re, subprocess, sys
out, other = sys.argv[1], sys.argv[2]
parts = [
    ("whole start", None),
    ("  x the window with one line of text (bare+text)", "ratio"),
    ("  before main(): loading and linking the libraries", "before-main"),
    ("  QApplication's constructor", r"QApplication::QApplication\("),
    ("  font database (fontconfig reads its setup)", r"QFontconfigDatabase::populateFontDatabase\(\)"),
    ("  the windows' icon", r"programIcon\(\)"),
    ("  splash window created", r"WinStart::WinStart\(\)"),
    ("  menu bars (the first loads Qt's image plugins)", r"QMenuBar::QMenuBar\(QWidget\*\)"),
    ("  open event: the main window built and restored", r"App::AppOpen\(\)"),
    ("    main window created (304 controls)", r"WinApp::WinApp\(\)"),
    ("      fonts given to controls", r"QWidget::setFont\(QFont const&\)"),
    ("      Qt's connections made by name", r"QObject::connect\(QObject const\*, char const\*"),
    ("  splash timer's action: the main window shown", r"WinStart::Timer1_Action\(\)"),
    ("  painting the windows", r"QWidgetRepaintManager::paintAndFlush\(\)"),
    ("    shaping text", r"QTextEngine::shapeText\(int\)"),
    ("    rasterising glyphs", r"QFontEngineFT::loadGlyph\(QFontEngineFT::QGlyphSet"),
    ("    decoding the pictures", r"picture\(Picture\)"),
]
def costs(path):
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                          capture_output=True, text=True).stdout
    total = int(re.search(r"^([\d,]+) .*PROGRAM TOTALS", text, re.M).group(1).replace(",", ""))
    got = {None: total}
    lines = [l for l in text.splitlines() if re.match(r"^\s*[\d,]+ \(", l)]
    below = [int(l.split()[0].replace(",", "")) for l in lines if "(below main)" in l]
    got["before-main"] = total - max(below) if below else 0
    for _, pat in parts:
        if pat and pat not in ("before-main", "ratio"):
            hits = [int(l.split()[0].replace(",", "")) for l in lines if re.search(pat, l)]
            got[pat] = max(hits) if hits else 0
    return got
starts = ["pravento", "pravento splash"] + ([other, other + " splash"] if other else []) + ["bare", "bare+text"]
names = [n for n in starts if os.path.exists(f"{out}/{n}.cg")]
table = {n: costs(f"{out}/{n}.cg") for n in names}
for n in names:
    table[n]["ratio"] = table[n][None] / table["bare+text"][None]
width = max(11, max(len(n) for n in names) + 2)
print(f"{'million instructions':<52}" + "".join(f"{n:>{width}}" for n in names))
for label, pat in parts:
    if pat == "ratio":
        print(f"{label:<52}" + "".join(f"{table[n][pat]:>{width}.3f}" for n in names))
    else:
        print(f"{label:<52}" + "".join(f"{table[n][pat] / 1e6:>{width}.1f}" for n in names))

# The dumps of a settled start: 1 up to the splash timer's action, then one
# for each paint pass of the main window, then the rest up to the end.
def settled(tag):
    parts = []
    n = 1
    while os.path.exists(f"{out}/{tag}.part{n}.cg"):
        text = open(f"{out}/{tag}.part{n}.cg", encoding="utf-8", errors="replace").read()
        total = int(re.search(r"^summary: (\d+)", text, re.M).group(1))
        trigger = re.search(r"^desc: Trigger: (.*)$", text, re.M).group(1)
        parts.append((total, trigger))
        n += 1
    passes = [t for t, why in parts[1:] if "paint pass" in why]
    report = open(f"{out}/{tag}.report").read().split()
    told = dict(f.split("=", 1) for f in report[1:])
    return parts[0][0], sum(passes), len(passes), int(told["full"])
builds = ["pravento"] + ([other] if other else [])
print(f"\n{'from the splash timer to the main window settled':<52}" + "".join(f"{n:>{width}}" for n in builds))
for start in ("fourth page", "no file"):
    got = {b: settled(f"{b} settled, {start}") for b in builds}
    print(f"{'  ' + start + ': million instructions':<52}" + "".join(f"{got[b][1] / 1e6:>{width}.1f}" for b in builds))
    print(f"{'    paint passes (of them whole)':<52}" + "".join(f"{f'{got[b][2]} ({got[b][3]})':>{width}}" for b in builds))
    print(f"{'    whole start until settled':<52}" + "".join(f"{(got[b][0] + got[b][1]) / 1e6:>{width}.1f}" for b in builds))
print(f"\nprofiles in {out}/ (callgrind_annotate --inclusive=yes <file>)")
PY
