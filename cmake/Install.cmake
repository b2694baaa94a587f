# Installing the game: the launcher `shardkeep` on the PATH; the game program
# and its world files out of the PATH; the documents, the licence and the
# manual page; the desktop entry, its icon and the software centre's
# description. The launcher finds the program and the world relative to its
# own folder, so nothing depends on the prefix chosen when configuring.
include(GNUInstallDirs)
# The documents go under the command's own name (.../doc/shardkeep).
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/shardkeep")
endif()

# The Debian package lays the game out as Debian's games are: the command in
# games/, the world in share/games/shardkeep, and the package's changelog
# with the documents (tools/package.sh configures its own tree so).
option(SHARDKEEP_DEBIAN_LAYOUT "Install as the Debian package lays the game out" OFF)
set(SHARDKEEP_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/shardkeep")
if(SHARDKEEP_DEBIAN_LAYOUT)
  set(SHARDKEEP_COMMAND_DIR games)
  set(SHARDKEEP_WORLD_DIR "${CMAKE_INSTALL_DATAROOTDIR}/games/shardkeep")
else()
  set(SHARDKEEP_COMMAND_DIR "${CMAKE_INSTALL_BINDIR}")
  set(SHARDKEEP_WORLD_DIR "${CMAKE_INSTALL_DATADIR}/shardkeep")
endif()

# How the launcher reaches `dir`: a relative path when both are relative to
# the prefix, else the absolute one.
function(shardkeep_path_from_launcher dir result)
  if(IS_ABSOLUTE "${dir}")
    set(${result} "${dir}" PARENT_SCOPE)
  elseif(IS_ABSOLUTE "${SHARDKEEP_COMMAND_DIR}")
    set(${result} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH path "/prefix/${SHARDKEEP_COMMAND_DIR}" "/prefix/${dir}")
    set(${result} "${path}" PARENT_SCOPE)
  endif()
endfunction()
shardkeep_path_from_launcher("${SHARDKEEP_PROGRAM_DIR}/shardkeep" SHARDKEEP_LAUNCHER_PROGRAM)
shardkeep_path_from_launcher("${SHARDKEEP_WORLD_DIR}" SHARDKEEP_LAUNCHER_WORLD)
configure_file(launcher/shardkeep.in launcher/shardkeep @ONLY)

# The manual page and the package's changelog are installed compressed, the
# way man and Debian read them (without a time stamp, so a rebuild is the same).
set(SHARDKEEP_COMPRESSED_MAN ${CMAKE_CURRENT_BINARY_DIR}/docs/shardkeep.6.gz)
set(SHARDKEEP_COMPRESSED_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/docs/changelog.Debian.gz)
foreach(pair "docs/shardkeep.6|${SHARDKEEP_COMPRESSED_MAN}"
             "packaging/debian/changelog|${SHARDKEEP_COMPRESSED_CHANGELOG}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${compressed}
    DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(shardkeep_compressed_docs ALL
  DEPENDS ${SHARDKEEP_COMPRESSED_MAN} ${SHARDKEEP_COMPRESSED_CHANGELOG})

install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/shardkeep DESTINATION ${SHARDKEEP_COMMAND_DIR})
install(TARGETS shardkeep RUNTIME DESTINATION ${SHARDKEEP_PROGRAM_DIR})
install(FILES ${SHARDKEEP_WORLD_FILES} DESTINATION ${SHARDKEEP_WORLD_DIR})
install(FILES README.md docs/WALKTHROUGH.md packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(SHARDKEEP_DEBIAN_LAYOUT)
  install(FILES ${SHARDKEEP_COMPRESSED_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME shardkeep)
endif()
install(FILES ${SHARDKEEP_COMPRESSED_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/shardkeep.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/shardkeep.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/org.example.shardkeep.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
