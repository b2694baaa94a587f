# Installing the game: the launcher `shardkeep` on the PATH; the game program
# and its world files beside it, out of the PATH; the documents and the
# manual page. The launcher finds the program and the world relative to its
# own folder, so nothing depends on the prefix chosen when configuring.
include(GNUInstallDirs)
# The documents go under the command's own name (.../doc/shardkeep).
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/shardkeep")
endif()

set(SHARDKEEP_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/shardkeep")
set(SHARDKEEP_WORLD_DIR "${CMAKE_INSTALL_DATADIR}/shardkeep")

# How the launcher in BINDIR reaches `dir`: a relative path when both are
# relative to the prefix, else the absolute one that was asked for.
function(shardkeep_path_from_launcher dir full_dir result)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${dir}")
    set(${result} "${full_dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH path "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(${result} "${path}" PARENT_SCOPE)
  endif()
endfunction()
shardkeep_path_from_launcher("${SHARDKEEP_PROGRAM_DIR}/shardkeep"
  "${CMAKE_INSTALL_FULL_LIBEXECDIR}/shardkeep/shardkeep" SHARDKEEP_LAUNCHER_PROGRAM)
shardkeep_path_from_launcher("${SHARDKEEP_WORLD_DIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/shardkeep" SHARDKEEP_LAUNCHER_WORLD)
configure_file(launcher/shardkeep.in launcher/shardkeep @ONLY)

install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/shardkeep DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS shardkeep RUNTIME DESTINATION ${SHARDKEEP_PROGRAM_DIR})
install(FILES ${SHARDKEEP_WORLD_FILES} DESTINATION ${SHARDKEEP_WORLD_DIR})
install(FILES README.md docs/WALKTHROUGH.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/shardkeep.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
