#!/usr/bin/env bash
# The real program under Xvfb with something else than a picture file at its
# pictures' paths. A named pipe there used to hold the paint that asked for
# the picture for good: the splash never showed, the pallet page or the about
# window never painted, and not even a quit signal could end the program.
# Now anything but a regular file (links followed) counts as a missing
# picture. Each case copies the program into a tree of its own whose
# Resources/ beside bin/ holds the case's pictures, and goes through what a
# user does: waits for the splash window and the main window, types into the
# first field, opens the pallet page with its page button and the about
# window through the "Fájl" menu with the keyboard, closes it with Return and
# quits with the shortcut of "Kilépés"; the program must end with status 0
# and the settings file must hold the text and the page.
#   - pipes: a named pipe in place of each of the four pictures;
#   - other kinds: the splash picture a folder, the about picture a link to a
#     pipe, the pallet picture a link to a device, the roll picture a link to
#     the real roll picture, which must then show in the main window.
# usage: pictures_xvfb.sh <pravento> <pravento_findpicture> <the real pictures> <folder for the cases>
set -u
exe=$1
finder=$2
pictures=$3
base=$4
if [ "${5:-}" != inner ]; then
  exec xvfb-run -a -n 181 -s "-screen 0 1280x1024x24 -noreset" \
    bash "$0" "$exe" "$finder" "$pictures" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"

# Fails the case unless the real picture shows (want=picture) or the plain
# background (want=plain) where the main window's content has it at x, y.
shows() {
  local want=$1 file=$2 x=$3 y=$4
  shows_picture "$want" "$pictures/$file" "$x" "$y" ||
    fail "expected the $want at $x,$y where $file goes, saw: $seen"
}

# The steps of a user; the first one that does not come through ends the case.
run_case() {
  local tree=$base/$name cfg=$base/$name/config
  mkdir -p "$tree/bin" "$tree/Resources" "$cfg"
  # A copy, not a link: the program finds its resources beside the folder of
  # its executable, links resolved.
  cp "$exe" "$tree/bin/pravento"
  prepare "$tree/Resources"
  local err=$tree/stderr text="no pictures 12,5"

  launch_program "$tree/bin/pravento"
  if ! wait_window '^Ver\.: ' "$pid"; then
    kill_program
    fail "the splash window did not appear"
    return
  fi
  await_main_window || return
  type_into_first_field "$win" "$text"
  check_roll
  # The pallet page: its page button, BevelButton4 at 17,128 (285 x 26).
  click_in_content "$win" 159 141
  sleep 1
  shows plain raklap.jpg 780 65
  # The about window: Alt opens the bar on "Fájl", Down opens the menu on
  # its first item, Down goes to "Pravento névjegy", Return chooses it.
  focus_window "$win"
  sleep 0.3
  xdotool key alt
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key Return
  if ! wait_window '^Pravento: Névjegy$' "$pid"; then
    fail "the about window did not appear"
  else
    local about=$found
    sleep 0.5
    # Its "Ok" is the default button.
    focus_window "$about"
    xdotool key Return
    for _ in $(seq 1 50); do
      xdotool search --onlyvisible --name '^Pravento: Névjegy$' >/dev/null 2>&1 || break
      sleep 0.1
    done
    xdotool search --onlyvisible --name '^Pravento: Névjegy$' >/dev/null 2>&1 &&
      fail "the about window did not close with Return"
  fi
  quit_program || return
  local prefs="$cfg/Pravento prefs"
  [ -f "$prefs" ] && [ "$(wc -l <"$prefs")" -eq 73 ] || fail "no settings file of 73 lines"
  [ "$(sed -n 23p "$prefs")" = "$text" ] || fail "line 23 is \"$(sed -n 23p "$prefs")\", expected \"$text\""
  [ "$(sed -n 5p "$prefs")" = 3 ] || fail "line 5 is \"$(sed -n 5p "$prefs")\": the pallet page was not shown"
  if [ -s "$err" ] && grep -v '^QStandardPaths: XDG_RUNTIME_DIR' "$err" | grep -q .; then
    fail "unexpected lines on standard error:"
    cat "$err"
  fi
}

rm -rf "$base"
mkdir -p "$base"

name=pipes
prepare() {
  for p in logo nevjegy raklap roll; do mkfifo "$1/$p.jpg"; done
}
check_roll() { shows plain roll.jpg 59 438; }
run_case

name=other-kinds
prepare() {
  mkdir "$1/logo.jpg"
  mkfifo "$1/pipe"
  ln -s pipe "$1/nevjegy.jpg"
  ln -s /dev/zero "$1/raklap.jpg"
  ln -s "$(realpath "$pictures/roll.jpg")" "$1/roll.jpg"
}
check_roll() { shows picture roll.jpg 59 438; }
run_case

finish
