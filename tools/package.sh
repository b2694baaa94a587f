#!/usr/bin/env bash
# Builds the Debian package of the game in build-package/package/ and checks
# it (tests/install/check_package.sh: its files, Debian's package checker
# lintian, the desktop entry and the software centre's description, a game
# played from it); `sudo apt install ./build-package/package/shardkeep_*.deb`
# then installs it.
set -euo pipefail
. "$(dirname "$0")/build-step.sh"
# A tree of its own: the package lays the game out as Debian's games are,
# and needs only the game and its documents built, as a Release build (the
# one bench/run.sh measures; the package strips its symbols).
configure_tree build-package -DCMAKE_BUILD_TYPE=Release -DSHARDKEEP_DEBIAN_LAYOUT=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
build_targets build-package shardkeep shardkeep_compressed_docs > /dev/null
rm -f build-package/package/*.deb
if ! log=$(cd build-package && cpack -G DEB -B package 2>&1); then
  echo "$log" >&2
  exit 1
fi
deb=$(echo build-package/package/*.deb)
tests/install/check_package.sh "$deb"
echo "Built $deb; install it with: sudo apt install ./$deb"
