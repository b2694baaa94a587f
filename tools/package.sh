#!/usr/bin/env bash
# Builds the Debian package of the game in build/package/ and checks what it
# holds; `sudo apt install ./build/package/shardkeep_*.deb` then installs it.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
build_tree build > /dev/null
rm -f build/package/*.deb
if ! log=$(cd build && cpack -G DEB -B package 2>&1); then
  echo "$log" >&2
  exit 1
fi
deb=$(echo build/package/*.deb)
tests/install/check_package.sh "$deb"
echo "Built $deb; install it with: sudo apt install ./$deb"
