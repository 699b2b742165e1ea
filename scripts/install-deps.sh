#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the build, the game, the tests and the screenshots need.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libfontconfig-dev
  qt6-speech-dev qt6-declarative-dev qt6-multimedia-dev
  libspeechd-dev speech-dispatcher qt6-speech-flite-plugin flite pulseaudio pulseaudio-utils
  fonts-liberation fonts-noto-color-emoji
  clang libclang-rt-14-dev clang-format
  xvfb xauth imagemagick x11-utils xdotool dbus-x11
  libx11-dev libxdamage-dev
  debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream
  at-spi2-core dbus dbus-bin python3-pyatspi
  qt6-gtk-platformtheme
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 openbox
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
