# One static library per layer, made of every source below the layer's folder,
# so adding a component never means editing a build file.
#
# Each layer's headers are reachable only under its own name ("engine/...")
# through a folder of the build tree that holds nothing else, and a library
# sees only its own folder and those of the layers it links: an include that
# points up a layer does not compile.

# Makes <build>/layers/<name>/<name> point at `dir` and adds it to `target`.
function(turbo_layer_headers target name dir scope)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Headers nearly every source parses; precompiled once per library.
set(TURBO_PCH_HEADERS
    <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(turbo_precompile target)
  if(TURBO_PCH)
    target_precompile_headers(${target} PRIVATE ${TURBO_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

function(turbo_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// layer ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(turbo_${name} STATIC ${sources})
  turbo_layer_headers(turbo_${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR} PUBLIC)
  target_link_libraries(turbo_${name} PUBLIC ${ARG_DEPS})
  turbo_precompile(turbo_${name} ${ARG_PCH})
endfunction()
