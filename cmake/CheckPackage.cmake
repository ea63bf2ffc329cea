# Builds the Debian package, lists what it installs, and runs the game from an
# unpacked copy: the binary in usr/games must find its data in
# usr/share/games, and no generator script may ship.
# cmake -DBUILD=<build dir> -DOUT=<empty place> -DCPACK=<cpack> -P CheckPackage.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD}/CPackConfig.cmake
                        -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${OUT}/*.deb)
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
execute_process(COMMAND dpkg-deb -f ${debs} Package Section Depends OUTPUT_VARIABLE fields)
message(STATUS "${fields}${listing}")
foreach(part usr/games/turboramp usr/share/games/turboramp/assets/levels/
             usr/share/applications/turboramp.desktop
             usr/share/metainfo/org.turboramp.TurboRamp.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/turboramp.svg
             usr/share/icons/hicolor/256x256/apps/turboramp.png
             usr/share/icons/hicolor/48x48/apps/turboramp.png)
  string(FIND "${listing}" " ./${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package has no ${part}")
  endif()
endforeach()
if(listing MATCHES "\\.py\n" OR listing MATCHES " ./usr/bin/")
  message(FATAL_ERROR "the package ships a script or uses /usr/bin:\n${listing}")
endif()
if(NOT fields MATCHES "Section: games" OR NOT fields MATCHES "Depends: .*libsdl2")
  message(FATAL_ERROR "the package's fields are wrong:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb -x ${debs} ${OUT}/root RESULT_VARIABLE rc)
file(WRITE ${OUT}/check.qa "start SelectPack\nframes 3\ndump\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TURBO_ASSETS_DIR
                        ${OUT}/root/usr/games/turboramp qa ${OUT}/check.qa
                WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"SelectPack\"" OR err MATCHES "No assets folder")
  message(FATAL_ERROR "the packaged game did not run from usr/games (${rc}):\n${err}")
endif()
file(REMOVE_RECURSE ${OUT})
message(STATUS "the package installs to usr/games and usr/share/games and runs from there")
