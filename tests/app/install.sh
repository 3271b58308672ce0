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
# box is shown and the content area 780 high), waits for its main window,
# looks for the roll picture where the left column shows it (59, 438) and
# quits it. want is "picture" (the roll must show) or "plain" (the
# background must).
look() {
  local want=$1 roll=$2
  local cfg=$tmp/config-$want err=""
  mkdir -p "$cfg"
  launch_program env QT_QPA_PLATFORM=xcb "$prefix/bin/pravento"
  await_main_window 600
  local found_it=yes
  shows_picture "$want" "$roll" 59 438 || found_it=no
  quit_program
  echo "start with $want expected: $seen"
  if [ "$found_it" = no ]; then
    if [ "$want" = picture ]; then
      fail "the installed program does not show its roll picture"
    else
      fail "without its pictures the installed program does not show a plain background there"
    fi
  fi
}

look picture "$prefix/share/pravento/roll.jpg"
mv "$prefix/share/pravento" "$tmp/pictures-away"
look plain "$tmp/pictures-away/roll.jpg"
echo "install into a prefix: all checks passed"
