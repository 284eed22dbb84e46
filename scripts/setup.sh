#!/usr/bin/env bash
# Installs what the build and the tests need (only what is missing), then builds in Release.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev libgl-dev cmake g++ make fonts-ipafont-gothic xvfb xdotool python3 desktop-file-utils
    dpkg-dev file lintian appstream)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${HIREI_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release ${HIREI_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
