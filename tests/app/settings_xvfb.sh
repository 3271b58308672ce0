#!/usr/bin/env bash
# The real program and its settings file under Xvfb, one case after another,
# each with a settings folder of its own:
#   - SIGTERM, SIGINT and SIGHUP after a text was typed into a field: the
#     program quits with status 0 and the settings file holds the text;
#   - a file-size limit smaller than the file: the quit goes on with status
#     0, the old file stays whole, one line on standard error names the file;
#   - a named pipe, a folder or a link to a named pipe at the settings path:
#     the main window appears without waiting for the pipe, and the quit
#     leaves the path as it was;
#   - a settings file that cannot be read, the program running as an
#     unprivileged user (see prepare_other_user): a file of mode 200, and a
#     link to /proc/self/mem (a regular file whose first bytes give a read
#     error): after a text was typed and the program quit with its shortcut,
#     the file is as it was, and standard error says at the start why it was
#     not read and at the quit why it was left alone;
#   - a settings folder that cannot be made, the program running as an
#     unprivileged user in a folder that user may not write, the settings
#     folder missing, or the one above it too: after a text was typed and the
#     program quit with its shortcut, nothing was made, and standard error
#     says in one line that the permission was denied;
#   - the program started with standard error closed, or all three standard
#     streams, and a file in place of the settings folder, about which it
#     writes a line at the start and at the quit: the main window appears and
#     SIGTERM ends it with status 0;
#   - the program started with standard error on a pipe whose reader has
#     gone (see open_dead_pipe), SIGPIPE at its default: without
#     XDG_RUNTIME_DIR, which Qt warns about; with a file in place of the
#     settings folder, about which it writes a line at the start and at the
#     quit; with a file-size limit that fails the save at the quit. Each
#     time the main window appears and the shortcut quits with status 0.
# usage: settings_xvfb.sh <pravento> <folder for the cases>
set -u
exe=$1
base=$2
if [ "${3:-}" != inner ]; then
  # -noreset: the server would otherwise reset when a case's program ends, and
  # the next case's program could find no display for a moment.
  exec xvfb-run -a -n 111 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$base" inner
fi
# With job control the program starts with the signals' default handling: a
# background job of a shell without it starts with SIGINT ignored, and the
# program leaves a signal alone that was ignored when it started.
set -m
. "$(dirname "$0")/xvfb_lib.sh"

# Sends the signal and waits for the end, at most 20 s. Sets rc.
end_with() {
  kill -"$1" "$pid"
  end_within "$pid" 200 "SIG$1"
  [ "$rc" -eq 0 ] || fail "exit status $rc"
}

# The lines the program wrote on standard error about the settings file,
# each of which must name it.
settings_lines() {
  local n
  n=$(grep -c '^Pravento: ' "$err")
  if [ "$n" -ne "$1" ]; then
    fail "$n lines about the settings on standard error, expected $1"
    cat "$err"
  fi
  if grep '^Pravento: ' "$err" | grep -vqF "\"$prefs\""; then
    fail "a line on standard error does not name the settings file"
    cat "$err"
  fi
}

signal_case() {
  name=SIG$1
  fresh
  start_program || return
  local text="quit by SIG$1 12,5"
  type_into_first_field "$win" "$text"
  end_with "$1"
  local got
  got=$(sed -n 23p "$prefs" 2>/dev/null)
  [ "$got" = "$text" ] || fail "line 23 of the settings file is \"$got\", expected \"$text\""
  [ -f "$prefs" ] && [ "$(wc -l <"$prefs")" -eq 73 ] || fail "no settings file of 73 lines"
  settings_lines 0
}

file_size_case() {
  name=file-size-limit
  fresh
  # A file of about 3 kB: TextField2 holds 3000 characters.
  settings_file "$prefs" 24="$(printf 'x%.0s' $(seq 1 3000))"
  cp "$prefs" "$cfg.old"
  start_program || return
  type_into_first_field "$win" "lost to the limit"
  # From now on the program may write no file beyond 1 kB.
  prlimit --pid "$pid" --fsize=1024 || fail "prlimit failed"
  end_with TERM
  cmp -s "$prefs" "$cfg.old" || fail "the old settings file is not whole"
  local left
  left=$(ls -A "$cfg")
  [ "$left" = "Pravento prefs" ] || fail "files beside the settings file: $left"
  settings_lines 1
}

path_case() {
  name=$1
  fresh
  case $1 in
    pipe) mkfifo "$prefs" ;;
    folder) mkdir "$prefs" ;;
    link-to-pipe) mkfifo "$cfg/pipe" && ln -s pipe "$prefs" ;;
  esac
  start_program || return
  end_with TERM
  case $1 in
    pipe) [ -p "$prefs" ] && [ ! -L "$prefs" ] || fail "the pipe was replaced" ;;
    folder) [ -d "$prefs" ] && [ -z "$(ls -A "$prefs")" ] || fail "the folder was changed" ;;
    link-to-pipe)
      [ -L "$prefs" ] && [ "$(readlink "$prefs")" = pipe ] && [ -p "$cfg/pipe" ] \
        || fail "the link or the pipe behind it was replaced" ;;
  esac
  # Not read at the start, not saved at the quit.
  settings_lines 2
}

unreadable_case() {
  name=unreadable-$1
  fresh "$other_dir"
  local reason old=$base/$name.old
  case $1 in
    mode-200)
      # The user's own settings, which the user may write but not read.
      settings_file "$old" 5=2 23="kept by the user"
      cp "$old" "$prefs"
      chmod 200 "$prefs"
      reason="Permission denied" ;;
    read-error)
      ln -s /proc/self/mem "$prefs"
      reason="Input/output error" ;;
  esac
  give_to_other "$cfg" "$prefs"
  local before
  before=$(stat -c '%i %a %U %s %Y' "$prefs")
  start_program "${as_other[@]}" || return
  type_into_first_field "$win" "never saved"
  quit_program
  [ "$(stat -c '%i %a %U %s %Y' "$prefs")" = "$before" ] || fail "the settings file was replaced or changed"
  if [ "$1" = mode-200 ]; then
    # Its owner, who may be the one running the tests, may not read it either.
    chmod 600 "$prefs"
    cmp -s "$prefs" "$old" || fail "the settings file's content changed"
  else
    [ "$(readlink "$prefs")" = /proc/self/mem ] || fail "the link was replaced"
  fi
  local left
  left=$(ls -A "$cfg")
  [ "$left" = "Pravento prefs" ] || fail "files beside the settings file: $left"
  settings_lines 2
  grep -qF "Pravento: settings not read from \"$prefs\": $reason" "$err" ||
    fail "standard error does not say why the file was not read"
  grep -qF "Pravento: settings not saved to \"$prefs\": left as it was, since it could not be read at the start ($reason)" "$err" ||
    { fail "standard error does not say why the file was left alone"; cat "$err"; }
}

# The folder that cannot be made is the cause to tell, not the missing folder
# that a file then cannot be made in.
unmade_folder_case() {
  name=unmade-folder-$1
  local locked=$other_dir/$name
  rm -rf "$locked"
  mkdir "$locked"
  case $1 in
    settings-folder) cfg=$locked/config ;;
    two-levels) cfg=$locked/home/.config ;;
  esac
  prefs="$cfg/Pravento prefs"
  err=$base/$name.stderr
  rm -f "$err"
  # The folder's owner is the one running the tests, who runs the program as
  # nobody where that is root: either user may not write it.
  chmod 555 "$locked"
  start_program "${as_other[@]}" || { chmod 755 "$locked"; return; }
  type_into_first_field "$win" "never saved"
  quit_program
  [ -z "$(ls -A "$locked")" ] || fail "made in the folder: $(ls -A "$locked")"
  chmod 755 "$locked"
  settings_lines 1
  grep -qxF "Pravento: settings not saved to \"$prefs\": Permission denied" "$err" ||
    { fail "standard error does not say that the permission was denied"; cat "$err"; }
}

# As some launchers start a program: with standard error closed, or all of
# standard input, output and error. The lines about the settings file must
# not go where the closed descriptor's number has been reused by then.
closed_streams_case() {
  name=closed-$1
  fresh
  rmdir "$cfg" && printf 'a file, not a folder\n' >"$cfg"
  local closing
  case $1 in
    stderr) closing='2>&-' ;;
    all) closing='<&- >&- 2>&-' ;;
  esac
  # The command from $exe (not from the case's text) with the streams closed.
  eval "XDG_CONFIG_HOME=\$cfg \"\$exe\" $closing &"
  pid=$!
  await_main_window || return
  end_with TERM
  [ "$(cat "$cfg")" = "a file, not a folder" ] || fail "the file in place of the folder was changed"
}

# Standard error on a dead pipe: each line written there fails, and nothing
# of the start or the quit depends on it.
dead_pipe_case() {
  name=dead-pipe-$1
  fresh
  if ! open_dead_pipe; then
    fail "no pipe whose writer SIGPIPE ends"
    return
  fi
  # Where it is not the case, Qt has a runtime folder to take, so that the
  # program's own lines are the first on standard error.
  local runtime=$base/runtime
  mkdir -p "$runtime" && chmod 700 "$runtime"
  case $1 in
    no-runtime-dir) launch_program env -u XDG_RUNTIME_DIR "$exe" ;;
    file-for-folder)
      rmdir "$cfg" && printf 'a file, not a folder\n' >"$cfg"
      launch_program env XDG_RUNTIME_DIR="$runtime" "$exe" ;;
    failed-save) launch_program env XDG_RUNTIME_DIR="$runtime" "$exe" ;;
  esac
  if ! wait_main_window "$pid"; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    fail "no main window; the program ended with status $?"
    close_dead_pipe
    return
  fi
  on_dead_pipe || fail "the program's standard error is not the dead pipe"
  # The settings file of 73 lines and more is beyond this limit.
  [ "$1" != failed-save ] || prlimit --pid "$pid" --fsize=16 || fail "prlimit failed"
  quit_program
  close_dead_pipe
  case $1 in
    file-for-folder)
      [ "$(cat "$cfg")" = "a file, not a folder" ] || fail "the file in place of the folder was changed" ;;
    failed-save)
      # The save failed, so its line was written.
      [ -z "$(ls -A "$cfg")" ] || fail "the save did not fail: $(ls -A "$cfg")" ;;
  esac
}

# Qt still says on standard error that XDG_RUNTIME_DIR is missing: otherwise
# the case without it would write nothing to the dead pipe and prove nothing.
qt_warns_without_runtime_dir() {
  name=no-runtime-dir-warning
  fresh
  launch_program env -u XDG_RUNTIME_DIR "$exe"
  await_main_window || return
  kill_program
  grep -q XDG_RUNTIME_DIR "$err" || { fail "Qt no longer warns without XDG_RUNTIME_DIR"; cat "$err"; }
}

rm -rf "$base"
mkdir -p "$base"
prepare_other_user "$exe"
for sig in TERM INT HUP; do signal_case "$sig"; done
file_size_case
for kind in pipe folder link-to-pipe; do path_case "$kind"; done
for kind in mode-200 read-error; do unreadable_case "$kind"; done
for kind in settings-folder two-levels; do unmade_folder_case "$kind"; done
for closed in stderr all; do closed_streams_case "$closed"; done
qt_warns_without_runtime_dir
for kind in no-runtime-dir file-for-folder failed-save; do dead_pipe_case "$kind"; done

finish
