#!/usr/bin/env bash
# The real program under Xvfb, quit with the shortcut of "Kilépés" as soon
# as its splash window shows, before the start-up has restored the settings
# into the main window: it ends with status 0 and writes nothing.
#   - kept: a settings file of a last run stays byte for byte as it was, the
#     same file (inode). Its reserved lines 3 and 4 hold text, which any
#     save would write empty, so a save cannot go unseen;
#   - none: with no settings file, none is made.
# The restore runs once the splash window has painted, at the latest when
# its timer acts after 2 s. A library preloaded into the program
# (hold_splash.cpp) keeps the splash from painting, as a slow display
# would, so the restore waits for the timer, and reports whether the main
# window, which the restore builds first, was built: a case counts only when
# it was not. When the quit came too late all the same (a loaded machine),
# the case is run again, three times at most.
# usage: early_quit_xvfb.sh <pravento> <hold_splash library> <folder for the cases>
set -u
exe=$1
lib=$2
base=$3
if [ "${4:-}" != inner ]; then
  exec xvfb-run -a -n 281 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$lib" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"

preload=$(preload_for "$exe" "$lib")

# One start, quit as soon as the splash window shows, with the settings
# folder $cfg. Returns 2 when the quit came after the restore (the case says
# nothing then), else 0; fails the case where the program went wrong.
attempt() {
  local report=$1
  launch_program env HOLD_SPLASH_REPORT="$report" LD_PRELOAD="$preload" "$exe"
  if ! wait_window '^Ver\.: 1\.0\.0$' "$pid"; then
    kill_program
    fail "the splash window did not appear"
    return 0
  fi
  # No pause before the key: the sooner it comes, the likelier before the
  # restore.
  quit_program "$found" 0
  grep -qx hooked "$report" 2>/dev/null || { fail "the preloaded library was not in place"; return 0; }
  grep -qx held "$report" || { fail "the splash window did not paint at all"; return 0; }
  grep -qx "main window built" "$report" && return 2
  return 0
}

one_case() {
  name=$1
  local report=$base/$name.report old=$base/$name.old try
  # A settings file of a last run, with text in the reserved lines 3 and 4.
  settings_file "$old" 3=kept 4=kept 5=2 23="from the last run"
  for try in 1 2 3; do
    fresh
    [ "$name" = kept ] && cp "$old" "$prefs"
    local before=""
    [ -f "$prefs" ] && before=$(stat -c '%i %s %Y' "$prefs")
    attempt "$report"
    [ $? -eq 2 ] && { echo "$name: the quit came after the restore, try $try"; continue; }
    case $name in
      kept)
        cmp -s "$old" "$prefs" || fail "the settings file changed"
        [ "$(stat -c '%i %s %Y' "$prefs")" = "$before" ] || fail "the settings file was replaced" ;;
      none)
        [ ! -e "$prefs" ] || fail "a settings file was made" ;;
    esac
    local left
    left=$(ls -A "$cfg")
    [ "$left" = "$( [ "$name" = kept ] && echo "Pravento prefs")" ] || fail "files in the settings folder: $left"
    return
  done
  fail "the quit never came before the restore"
}

rm -rf "$base"
mkdir -p "$base"
one_case kept
one_case none
finish
