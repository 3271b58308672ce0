#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# user meet there: the files in their places, a desktop entry that
# desktop-file-validate accepts and that names the installed program and icon,
# and the installed program itself, started under Xvfb, showing its roll
# picture in the main window. A second start, with the installed pictures
# taken away, must show the plain background there instead: so the first
# start found the pictures in the prefix, and nowhere else.
#
# usage: tests/app/install.sh <build folder> <pravento_findpicture>
set -u
build=$1
finder=$2
if [ "${3:-}" != inner ]; then
  exec xvfb-run -a -n 121 -s "-screen 0 1280x1024x24" bash "$0" "$build" "$finder" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"
# Here a failure ends the script at once: each step needs the one before.
fail() { echo "FAIL: $*"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; }
echo "installed into $prefix:"
(cd "$prefix" && find . -type f | sort | sed 's/^\.\//  /')

pictures=(logo.jpg nevjegy.jpg raklap.jpg roll.jpg)
entry=$prefix/share/applications/pravento.desktop
for f in bin/pravento "${pictures[@]/#/share/pravento/}" share/applications/pravento.desktop; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/pravento" ] || fail "bin/pravento is not executable"
[ ! -e "$prefix/Resources" ] || fail "the install made a Resources folder at the top of the prefix"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/deps.sh installs it)"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = Pravento ] || fail "the entry's name is '$(key Name)'"
exec_cmd=$(key Exec)
[ -x "$prefix/bin/${exec_cmd%% *}" ] || fail "the entry starts '$exec_cmd', which is not in bin/"
icon=$(key Icon)
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' under share/icons/hicolor"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "the icon is no SVG picture"
for category in Utility Calculator; do
  case ";$(key Categories);" in *";$category;"*) ;; *) fail "the entry is not in the category $category" ;; esac
done

# Starts the installed program with a settings folder of its own (so the help
# box is shown and the content area 780 high), waits for its main window and
# looks for the roll picture where the left column shows it (59, 438). want is "picture" (the roll must show) or "plain" (the background must).
look() {
  local want=$1 roll=$2 pid win="" seen="" rc
  mkdir -p "$tmp/config-$want"
  XDG_CONFIG_HOME=$tmp/config-$want QT_QPA_PLATFORM=xcb "$prefix/bin/pravento" &
  pid=$!
  wait_main_window "$pid" 600 || { kill "$pid" 2>/dev/null; fail "the installed program showed no main window"; }
  # The window may be mapped before it is painted: look again until it shows
  # what is expected, for ten seconds at most.
  for _ in $(seq 1 50); do
    seen=$(QT_QPA_PLATFORM=xcb "$finder" "$win" "$roll" 59 438 780) || { kill "$pid"; fail "$seen"; }
    set -- $seen
    if [ "$want" = picture ]; then
      awk -v f="$2" 'BEGIN { exit !(f >= 0.99) }' && break
    else
      awk -v f="$4" 'BEGIN { exit !(f >= 0.99) }' && break
    fi
    sleep 0.2
  done
  if ! quit_with_shortcut "$pid" "$win"; then
    kill -KILL "$pid"; fail "the installed program did not quit"
  fi
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "the installed program exited with status $rc"
  echo "start with $want expected: $seen"
  set -- $seen
  if [ "$want" = picture ]; then
    awk -v f="$2" 'BEGIN { exit !(f >= 0.99) }' || fail "the installed program does not show its roll picture"
  else
    awk -v f="$4" -v p="$2" 'BEGIN { exit !(f >= 0.99 && p < 0.9) }' ||
      fail "without its pictures the installed program does not show a plain background there"
  fi
}

look picture "$prefix/share/pravento/roll.jpg"
mv "$prefix/share/pravento" "$tmp/pictures-away"
look plain "$tmp/pictures-away/roll.jpg"
echo "install into a prefix: all checks passed"
