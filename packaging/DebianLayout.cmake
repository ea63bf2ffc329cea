# Runs inside `cpack -G DEB` after the install into the staging folder: moves
# the game and its data where Debian keeps games (/usr/games,
# /usr/share/games), which the game looks in for its assets.
file(GLOB_RECURSE staged_games LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/turboramp")
foreach(binary ${staged_games})
  get_filename_component(usr "${binary}/../.." ABSOLUTE)
  file(MAKE_DIRECTORY "${usr}/games" "${usr}/share/games")
  file(RENAME "${binary}" "${usr}/games/turboramp")
  file(REMOVE_RECURSE "${usr}/bin")
  file(RENAME "${usr}/share/turboramp" "${usr}/share/games/turboramp")
endforeach()
if(NOT staged_games)
  message(FATAL_ERROR "no staged turboramp under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
