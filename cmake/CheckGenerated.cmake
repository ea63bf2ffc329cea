# Runs each generator into an empty folder and compares what it writes with
# the files in the repository, so a generated file edited by hand, or a
# generator changed without its files, fails.
# cmake -DROOT=<repository> -DOUT=<empty place> -DPYTHON=<python3> -P CheckGenerated.cmake
cmake_policy(SET CMP0057 NEW)
# Each entry: the script under scripts/, then the folder it writes.
set(generators
    "gen_puzzle_levels.py|assets/levels/puzzle"
    "gen_icons.py|packaging/icons"
    "gen_sounds.py|assets/sounds"
    "race_tracks.py|assets/levels/race"
    "gen_car_free_park.py|assets/levels/car_free"
    "gen_stunt_levels.py|assets/levels/stunt"
    "race_courses.py|assets/levels")
set(stale "")
foreach(entry ${generators})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 script)
  list(GET parts 1 folder)
  set(out ${OUT}/${script})
  file(REMOVE_RECURSE ${out})
  file(MAKE_DIRECTORY ${out})
  execute_process(COMMAND ${PYTHON} ${ROOT}/scripts/${script} ${out}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/${script} failed (${rc}):\n${err}")
  endif()
  file(GLOB_RECURSE made RELATIVE ${out} ${out}/*)
  # A generator that writes folders of its own answers only for those.
  set(kept "")
  set(subfolders "")
  foreach(name ${made})
    if(name MATCHES "^([^/]+)/")
      list(APPEND subfolders ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(subfolders)
    list(REMOVE_DUPLICATES subfolders)
    foreach(sub ${subfolders})
      file(GLOB_RECURSE in_sub RELATIVE ${ROOT}/${folder} ${ROOT}/${folder}/${sub}/*)
      list(APPEND kept ${in_sub})
    endforeach()
  else()
    file(GLOB_RECURSE kept RELATIVE ${ROOT}/${folder} ${ROOT}/${folder}/*)
  endif()
  list(FILTER kept EXCLUDE REGEX "(^|/)README")
  foreach(name ${made})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out}/${name} ${ROOT}/${folder}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
      string(APPEND stale "${folder}/${name}: not what scripts/${script} writes\n")
    endif()
  endforeach()
  foreach(name ${kept})
    if(NOT name IN_LIST made)
      string(APPEND stale "${folder}/${name}: scripts/${script} no longer writes it\n")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${OUT})
if(stale)
  message(FATAL_ERROR "Generated files out of date; run the generator again:\n${stale}")
endif()
list(LENGTH generators n)
message(STATUS "${n} generators write exactly the files in the repository")
