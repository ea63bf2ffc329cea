# Installs the build to a fresh prefix and runs the automation driver from
# there, away from the source and build trees.
# cmake -DBUILD=<build dir> -DPREFIX=<empty place> -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(part bin/turboramp share/turboramp/assets/levels share/turboramp/assets/fonts
             share/applications/turboramp.desktop)
  if(NOT EXISTS ${PREFIX}/${part})
    message(FATAL_ERROR "the install has no ${part}")
  endif()
endforeach()

# A puzzle pack screen reads its levels from the assets folder.
set(script ${PREFIX}/check.qa)
file(WRITE ${script} "start SelectPack\nframes 3\ndump\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TURBO_ASSETS_DIR
                        ${PREFIX}/bin/turboramp qa ${script}
                WORKING_DIRECTORY ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${err}")
endif()
if(out MATCHES "No assets folder" OR err MATCHES "No assets folder")
  message(FATAL_ERROR "the installed game found no assets:\n${err}")
endif()
if(NOT out MATCHES "\"SelectPack\"")
  message(FATAL_ERROR "the dump shows no puzzle pack screen:\n${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed to ${PREFIX}, ran qa from there")
