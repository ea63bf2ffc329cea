# Fails when a source includes a header of a layer above its own, reaches a
# header by a relative path that climbs ("../"), which would slip past the
# layer folders, names a layer's header in angle brackets, which the
# check would not read, or reaches from one game mode's folder into another's
# (what two modes share lives below them: game/shell, a kit or the engine).
# cmake -DROOT=<repository> -P CheckLayers.cmake
set(allowed_engine engine)
set(allowed_kits kits engine)
set(allowed_game game kits engine)
set(allowed_content content game kits engine)
set(allowed_render render engine)
set(allowed_app app render content game kits engine)
set(layers engine kits game content render app)

set(findings "")
set(checked 0)
# The layers' code, and the engine and kit tests, which build against their
# layer alone.
set(folders "")
foreach(layer ${layers})
  list(APPEND folders "src/${layer}:${layer}")
endforeach()
list(APPEND folders "tests/engine:engine" "tests/kits:kits")

# Every file of src/ and tests/ reaches headers by their layer's name or from
# its own folder, never by climbing.
file(GLOB_RECURSE all_files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
foreach(file ${all_files})
  file(STRINGS ${file} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  file(STRINGS ${file} angled
       REGEX "^[ \t]*#[ \t]*include[ \t]*<(engine|kits|game|content|render|app)/")
  file(RELATIVE_PATH rel ${ROOT} ${file})
  foreach(line ${climbing})
    string(STRIP "${line}" line)
    string(APPEND findings "${rel}: ${line} climbs out of its folder; name the layer instead\n")
  endforeach()
  foreach(line ${angled})
    string(STRIP "${line}" line)
    string(APPEND findings "${rel}: ${line} names a layer in angle brackets; use quotes\n")
  endforeach()
endforeach()

# Each folder of src/game/modes/ includes only itself among the modes.
file(GLOB_RECURSE mode_files ${ROOT}/src/game/modes/*.h ${ROOT}/src/game/modes/*.cpp)
foreach(file ${mode_files})
  file(RELATIVE_PATH rel ${ROOT} ${file})
  if(NOT rel MATCHES "^src/game/modes/([^/]+)/")
    continue()
  endif()
  set(own ${CMAKE_MATCH_1})
  file(STRINGS ${file} mode_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/modes/[^/\"]+/")
  foreach(line ${mode_includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/modes/([^/\"]+)/.*$" "\\1" other "${line}")
    if(NOT other STREQUAL own)
      string(STRIP "${line}" line)
      string(APPEND findings
             "${rel} reaches into mode ${other}: ${line}; move what they share down\n")
    endif()
  endforeach()
endforeach()

foreach(entry ${folders})
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(GET parts 1 layer)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" target "${line}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      list(FIND layers ${target} is_layer)
      list(FIND allowed_${layer} ${target} ok)
      if(is_layer GREATER -1 AND ok EQUAL -1)
        file(RELATIVE_PATH rel ${ROOT} ${file})
        string(APPEND findings "${rel}: \"${header}\" points up from ${layer}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "Includes must point down a layer:\n${findings}")
endif()
message(STATUS "${checked} files include only their own and lower layers")
