#!/usr/bin/env bash
# Builds the page and serves it at http://127.0.0.1:8080/ (or the port given
# as the first argument) until Ctrl+C. Copy build-web/site to any web server
# to put the game online.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-web.sh
exec node web/serve.js build-web/site "${1:-8080}"
