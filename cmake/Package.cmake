# The Debian package of the installed game (tools/package.sh builds it with
# `cpack -G DEB`): everything the install rules put under /usr, with the
# libraries the game program needs found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shardkeep)
set(CPACK_PACKAGE_VENDOR "Shardkeep developers")
set(CPACK_PACKAGE_CONTACT "Shardkeep developers <shardkeep@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure in the castle of Shardkeep")
set(CPACK_PACKAGE_DESCRIPTION "Below the castle of Shardkeep the king lies in chains, and seven shards
wait to be joined to open the lock of a mystical orb. Find your way in the
dark before your candle burns down, keep yourself fed and rested, and
escape from the tower with the king and the orb. Type `shardkeep` to play;
saved games are kept in ~/.local/share/shardkeep.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
