#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine and builds the Debian package from a copy
# of the tree in a temporary folder, so the work tree gains nothing but the
# result: build-deb/pairlark_*.deb. Without tests by default (the test
# command runs them); PAIRLARK_PACKAGE_TESTS=1 runs them in the build.
# --install then installs it, through sudo unless run as root.
set -euo pipefail
install=0
[ "${1:-}" = --install ] && install=1
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pairlark"
# The files the repository holds, as they stand in the work tree.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached | tar --null -T - -cf - | tar -xf - -C "$work/pairlark"
else
  tar --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . | tar -xf - -C "$work/pairlark"
fi

options="parallel=${PAIRLARK_JOBS:-$(nproc)}"
[ "${PAIRLARK_PACKAGE_TESTS:-0}" = 1 ] || options="$options nocheck"
start=$(date +%s)
(cd "$work/pairlark" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
echo "package built in $(($(date +%s) - start)) s"
rm -rf build-deb
mkdir build-deb
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo build-deb/
ls build-deb/*.deb
if [ "$install" -eq 1 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y \
    ./build-deb/pairlark_*_"$(dpkg --print-architecture)".deb
fi
