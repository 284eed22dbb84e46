#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, checks the formatting, builds and runs the whole suite headless: once in Release, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
# HIREI_JOBS sets how many compilers and tests run at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/checkformat.sh
jobs=${HIREI_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$jobs"

HIREI_BUILD_DIR=build-sanitize \
    HIREI_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHIREI_SANITIZE=ON" scripts/setup.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The page: built with emscripten, then its tests in Chromium, WebKit and Firefox (one compares it
# with the screenshot of the desktop build above).
scripts/web.sh
ctest --test-dir build-web --output-on-failure -j "$jobs"
