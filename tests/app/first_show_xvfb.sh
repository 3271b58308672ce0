#!/usr/bin/env bash
# The real program's main window comes onto the screen in one whole paint:
# its first paint pass paints it whole, and no later pass paints it whole
# again (a focused field's cursor may paint its own corner later). Each
# widget shown posts a later update of itself; handled after the window
# system's first expose, those updates would paint the whole window a second
# time. Three starts, each with a settings file that restores the fourth
# page (the pallet picture) with fields filled:
#   - on_time: the splash timer acts two seconds after the restore;
#   - just_in_time: the splash window paints just as its two seconds run
#     out (a slow display), so the restore runs right before the timer's
#     action: the later updates were handled after the expose then;
#   - late: the splash window cannot paint at all, so the restore comes
#     from the timer's action itself.
# Each without a window manager and under openbox. A library preloaded into
# the program (hold_splash.cpp) reports each paint pass of the main window,
# and brings the timer forward or holds the splash's paint.
# usage: first_show_xvfb.sh <pravento> <hold_splash library> <folder for the cases>
set -u
exe=$1
lib=$2
base=$3
if [ "${4:-}" != inner ]; then
  exec xvfb-run -a -n 301 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$lib" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"

preload=$(preload_for "$exe" "$lib")

# Every field of the fourth page filled (its inputs are TextField19..29, on
# lines 41..51), and the page itself.
fields=()
for n in $(seq 41 51); do fields+=("$n=$((n * 7)),5"); done

# One start; $2 is what the library does (HOLD_SPLASH).
one_case() {
  name=$1
  local hold=$2
  fresh
  settings_file "$prefs" 5=3 "${fields[@]}"
  local report=$base/$name.report
  rm -f "$report"
  launch_program env HOLD_SPLASH_REPORT="$report" HOLD_SPLASH="$hold" LD_PRELOAD="$preload" "$exe"
  await_main_window || return
  # Whatever else would paint comes within this.
  sleep 1.5
  local passes whole
  passes=$(grep '^main window painted' "$report")
  [ "$(head -n1 <<<"$passes")" = "main window painted whole" ] ||
    fail "the first paint pass did not paint the whole window: $(head -n1 <<<"$passes")"
  whole=$(grep -c '^main window painted whole' "$report")
  [ "$whole" -eq 1 ] || fail "the whole window was painted $whole times"
  case $hold in
    paint) grep -qx held "$report" || fail "the splash's paint was not held" ;;
    "timer at paint") grep -qx "timer released" "$report" || fail "the splash timer was not brought forward" ;;
  esac
  quit_program || return
  [ "$(sed -n 5p "$prefs")" = 3 ] || fail "the fourth page was not restored and saved"
  [ "$(sed -n 41p "$prefs")" = "287,5" ] || fail "the fourth page's first field was not restored and saved"
  echo "$name: $(wc -l <<<"$passes") paint passes, $whole whole"
}

rm -rf "$base"
mkdir -p "$base"
one_case on_time nothing
one_case just_in_time "timer at paint"
one_case late paint
start_openbox || exit 1
one_case on_time_openbox nothing
one_case just_in_time_openbox "timer at paint"
one_case late_openbox paint
finish
