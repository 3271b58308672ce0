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
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
