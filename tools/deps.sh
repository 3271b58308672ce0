#!/usr/bin/env bash
# Installs what the build and the tests need on Debian, when it is missing.
set -euo pipefail
pkgs=(build-essential cmake qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
      xvfb xauth xdotool x11-utils libbenchmark-dev valgrind desktop-file-utils
      qt6-gtk-platformtheme xsettingsd fonts-dejavu-core openbox)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# A freshly started machine runs package jobs of its own in its first
# minutes (the daily update, unattended upgrades), and apt-get stops at once
# where one of them holds a lock it needs. It waits for dpkg's locks when
# DPkg::Lock::Timeout tells it to (in seconds; 0, apt-get's default, does not
# wait, a negative value waits for ever), but an update does not wait for
# the package lists' lock: a step that a lock stopped is tried again. The
# waiting ends 30 minutes after the first step starts: a new machine's own
# jobs take minutes, and a lock held for longer is something stuck that a
# person has to look at.
lock_wait=1800
give_up_at=$((SECONDS + lock_wait))
seconds_left() {
  local s=$((give_up_at - SECONDS))
  echo $((s > 0 ? s : 0))
}

# apt-get as root. Its messages are in English, so that a lock it could not
# get is told from any other failure.
apt_get() {
  local errors status
  errors=$(mktemp)
  while :; do
    # Its messages pass through tee into the file, its output goes straight
    # on (a terminal still gets its progress lines); with pipefail the status
    # is apt-get's.
    status=0
    { $SUDO env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$(seconds_left)" "$@" 2>&1 1>&3 3>&- \
        | tee "$errors" >&2; } 3>&1 || status=$?
    if [ "$status" -eq 0 ] \
       || ! grep -Eq 'Could not get lock|is another process using it' "$errors"; then
      break
    fi
    if [ "$(seconds_left)" -eq 0 ]; then
      echo "deps.sh: apt's lock is still held after $((lock_wait / 60)) minutes; giving up" >&2
      break
    fi
    echo "deps.sh: another package job holds apt's lock; trying again in 5 s" \
         "(waiting at most $(seconds_left) s more)" >&2
    sleep 5
  done
  rm -f "$errors"
  return "$status"
}

apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
