#!/usr/bin/env bash
# The browser tests: builds the page and the Linux game, then plays the page
# in headless Chromium and compares its screens with the Linux game's.
# Screenshots land in build/web-test/.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
tools/build-web.sh
build_tree build shardkeep
node --test web/test/
