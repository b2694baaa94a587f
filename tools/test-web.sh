#!/usr/bin/env bash
# The browser test: builds the page and the Linux game, then plays the page
# in headless Chromium and compares its screens with the Linux game's.
# Screenshots land in build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
tools/build-web.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs" --target shardkeep
node --test web/test/browser.test.js
