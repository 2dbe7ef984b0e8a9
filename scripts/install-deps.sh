#!/usr/bin/env bash
# Installs the Debian packages a purpose needs that are not installed yet.
# Usage: scripts/install-deps.sh run|test|sanitizers
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-webengine-dev
  qt6-webengine-dev-tools qt6-webchannel-dev libasio-dev libgtest-dev)
run_packages=(libqt6webenginecore6-bin qt6-qpa-plugins qt6-wayland fonts-wqy-microhei fonts-dejavu-core fonts-liberation2
  python3 xvfb xauth imagemagick xdg-user-dirs)
test_packages=(xdotool trayer desktop-file-utils)
sanitizer_packages=(clang libclang-rt-14-dev)

case "${1:-}" in
  run) wanted=("${build_packages[@]}" "${run_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
  sanitizers) wanted=("${build_packages[@]}" "${sanitizer_packages[@]}") ;;
  *) echo "usage: $0 run|test|sanitizers" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "These packages are missing and this user cannot install them (not root, no sudo): ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
