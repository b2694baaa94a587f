#!/usr/bin/env bash
# Builds the game for a browser: the unchanged game compiled to WebAssembly
# with Emscripten, and the page around it, into build-web/site, a static
# folder that any web server can serve. Needs emcc, node and npm (.ci/run
# installs them); the page's npm packages are installed on first use.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"

# The page's own packages (xterm.js, acorn for Emscripten's optimiser, and
# puppeteer-core for the browser test), as the lock file fixes them.
if [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# Emscripten's JavaScript optimiser looks for acorn on node's module path.
export NODE_PATH="$PWD/web/node_modules${NODE_PATH:+:$NODE_PATH}"
# The page is configured from the top project; a tree configured from web/
# (which had a project of its own before) is made afresh.
if grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=.*/web$' build-web/CMakeCache.txt; then rm -rf build-web; fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release > /dev/null
build_targets build-web
