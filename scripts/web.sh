#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page: build-web/hirei.html, one file that runs offline from disk in any browser.
# Installs what is missing for it and for its tests, which run in three engines: headless
# Chromium through WebDriver, WebKitGTK's MiniBrowser through WebKitWebDriver in a private X server
# with a small window manager (for its full screen), and Firefox ESR over WebDriver BiDi (with
# apt-get, through sudo when not root); and the accessibility checker the tests inject, axe-core,
# from the npm registry at the version tests/web/package-lock.json pins.
# HIREI_JOBS sets how many compilers run at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten cmake make python3 python3-fonttools python3-brotli fonts-ipafont-gothic
          chromium chromium-driver python3-selenium
          webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb matchbox-window-manager xclip
          firefox-esr python3-websockets)
scripts/installpackages.sh "${packages[@]}"
command -v npm >/dev/null || scripts/installpackages.sh npm
if [ ! tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]; then
    npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi

# Debian's emscripten runs its tools with the system's node modules.
export NODE_PATH=/usr/share/nodejs
build=${HIREI_WEB_BUILD_DIR:-build-web}
emcmake cmake -S web -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${HIREI_JOBS:-$(nproc)}"
echo "$build/hirei.html: $(stat -c %s "$build/hirei.html") bytes"
