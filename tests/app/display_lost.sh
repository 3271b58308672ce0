#!/usr/bin/env bash
# The real program when its display goes away: the X server ends under it
# (killed, as when it crashes) after a text was typed into the first field.
# Qt then ends the program with "The X11 connection broke" and status 1,
# without the quit; the settings file must still be written.
#   - typed: a settings file of a last run holds a text in the second field;
#     afterwards the file holds the typed text in the first and that one;
#   - unreadable: the program runs as an unprivileged user (see
#     prepare_other_user) whose settings file has mode 200: it is left as it
#     was, and standard error says why.
#   - typed, with standard error on a pipe whose reader has gone (see
#     open_dead_pipe): Qt's message about the lost display fails to go
#     there, and the file is written all the same.
# Both run without a platform theme and again under GNOME's (gtk3), which
# opens a connection of GTK's own to the display; whichever connection sees
# the loss first ends the program. The typed case runs there three times,
# since which one is first varies from run to run. The dead pipe runs without
# a platform theme only: GTK's GLib ignores SIGPIPE for the whole program.
# Each case starts an X server of its own (Xvfb, at the first free display
# from 191 on), and kills it.
# usage: display_lost.sh <pravento> <folder for the cases>
set -u
exe=$1
base=$2
# The servers started here ask for no authority.
unset XAUTHORITY
. "$(dirname "$0")/xvfb_lib.sh"

# Starts Xvfb at the first free display from 191 on, as xvfb-run -a does,
# and waits until it takes clients. Sets xpid and DISPLAY.
start_x() {
  local n
  for n in $(seq 191 240); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$base/$name.xvfb" 2>&1 &
    xpid=$!
    export DISPLAY=:$n
    for _ in $(seq 1 100); do
      kill -0 "$xpid" 2>/dev/null || break
      if xdotool getdisplaygeometry >/dev/null 2>&1; then
        # Still ours: a server that found the display taken has ended.
        sleep 0.2
        kill -0 "$xpid" 2>/dev/null && return 0
        break
      fi
      sleep 0.1
    done
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
  done
  return 1
}

# Kills the X server as a crash would, and clears the lock file and the
# socket that it leaves behind.
crash_x() {
  kill -KILL "$xpid"
  wait "$xpid" 2>/dev/null
  rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
}

# Starts the program (the arguments, if any, are the command that runs it),
# types into its first field, kills the X server, and waits for the program's
# end, at most 20 s. Sets rc; returns 1 when a step did not come through.
type_and_crash() {
  local text=$1
  shift
  if ! start_x; then
    fail "no X server could be started"
    return 1
  fi
  start_program "$@" || { crash_x; return 1; }
  if [ -n "${dead_pipe:-}" ] && ! on_dead_pipe; then
    fail "the program's standard error is not the dead pipe"
  fi
  type_into_first_field "$win" "$text"
  # The theme really is in force: it has loaded GTK into the program.
  if [ -n "${QT_QPA_PLATFORMTHEME:-}" ] && ! grep -q libgtk-3 "/proc/$pid/maps"; then
    fail "the $QT_QPA_PLATFORMTHEME platform theme did not load GTK"
  fi
  crash_x
  end_within "$pid" 200 "the X server ended"
  # The status of an end by exit(1), Qt's and Xlib's for a lost display; a
  # signal would be 128 and more.
  [ "$rc" -eq 1 ] || fail "exit status $rc"
  # Nothing written to a dead pipe can be read back.
  [ -z "${dead_pipe:-}" ] || return 0
  # Qt's message, or Xlib's where one of its connections saw the loss first.
  grep -Eq "The X11 connection broke|X connection to .* broken" "$err" ||
    { fail "the program did not say that the display was lost"; cat "$err"; }
  # The status says nothing of a sanitizer build's report here: it is 1 too.
  if grep -q 'Sanitizer' "$err"; then
    fail "a sanitizer report on standard error"
    cat "$err"
  fi
}

# A settings file of a last run, $1: the design state with a text in the
# second field.
last_run() {
  settings_file "$1" 24="from the last run"
}

rm -rf "$base"
mkdir -p "$base"

# The cases, named with the theme they run under ($1: "" for none); the
# typed case's standard error on a dead pipe where $2 is "dead-pipe".
typed_case() {
  name=typed$1${2:+-$2}
  fresh
  last_run "$prefs"
  local command=()
  if [ "${2:-}" = dead-pipe ]; then
    if ! open_dead_pipe; then
      fail "no pipe whose writer SIGPIPE ends"
      return
    fi
    # Qt has a runtime folder to take, so that it says nothing at the start:
    # the first line on standard error is the one about the lost display.
    local runtime=$base/runtime
    mkdir -p "$runtime" && chmod 700 "$runtime"
    command=(env XDG_RUNTIME_DIR="$runtime" "$exe")
  fi
  local crashed=0
  type_and_crash "typed before the display went" "${command[@]}" || crashed=1
  [ -z "${dead_pipe:-}" ] || close_dead_pipe
  if [ "$crashed" -eq 0 ]; then
    [ "$(wc -l <"$prefs")" -eq 73 ] || fail "the settings file does not have 73 lines"
    [ "$(sed -n 23p "$prefs")" = "typed before the display went" ] ||
      fail "line 23 is \"$(sed -n 23p "$prefs")\", not the typed text"
    [ "$(sed -n 24p "$prefs")" = "from the last run" ] ||
      fail "line 24 is \"$(sed -n 24p "$prefs")\", not the restored text"
    left=$(ls -A "$cfg")
    [ "$left" = "Pravento prefs" ] || fail "files beside the settings file: $left"
  fi
}

unreadable_case() {
  name=unreadable$1
  fresh "$other_dir"
  local old=$base/$name.old
  last_run "$old"
  cp "$old" "$prefs"
  chmod 200 "$prefs"
  give_to_other "$cfg" "$prefs"
  local before
  before=$(stat -c '%i %a %U %s %Y' "$prefs")
  if type_and_crash "never saved" "${as_other[@]}"; then
    [ "$(stat -c '%i %a %U %s %Y' "$prefs")" = "$before" ] || fail "the settings file was replaced or changed"
    # Its owner, who may be the one running the tests, may not read it either.
    chmod 600 "$prefs"
    cmp -s "$prefs" "$old" || fail "the settings file's content changed"
    grep -qF "Pravento: settings not saved to \"$prefs\": left as it was, since it could not be read at the start (Permission denied)" "$err" ||
      { fail "standard error does not say why the file was left alone"; cat "$err"; }
  fi
}

prepare_other_user "$exe"
unset QT_QPA_PLATFORMTHEME
typed_case ""
typed_case "" dead-pipe
unreadable_case ""
export QT_QPA_PLATFORMTHEME=gtk3
for run in 1 2 3; do typed_case "-gtk3-$run"; done
unreadable_case -gtk3
unset QT_QPA_PLATFORMTHEME

finish
