#!/usr/bin/env bash
# Builds the game if needed and starts it in data/, where its files live.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/shardkeep ]; then
  echo "Building Shardkeep for its first run; this takes a minute or so..."
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target shardkeep > /dev/null
cd data && exec ../build/shardkeep
