#!/usr/bin/env bash
# Installs what the build and the tests need (only what is missing), then builds in Release.
# HIREI_JOBS sets how many compilers run at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev libgtest-dev cmake g++ make fonts-ipafont-gothic xvfb xdotool python3
          desktop-file-utils locales clang-format-14 git dpkg-dev file lintian appstream node-typescript
          python3-pyflakes)
scripts/installpackages.sh "${packages[@]}"
# The number conversions are tested under a locale that writes decimals with a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    sudo=
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

build=${HIREI_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release ${HIREI_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${HIREI_JOBS:-$(nproc)}"
