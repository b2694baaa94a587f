#!/usr/bin/env bash
# Builds the game if needed and starts it in data/, where its files live.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
if [ ! -x build/shardkeep ]; then
  echo "Building Shardkeep for its first run; this takes a minute or so..."
fi
build_tree build shardkeep > /dev/null
cd data && exec ../build/shardkeep
