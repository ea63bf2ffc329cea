# One static library per layer, made of every source below the layer's folder,
# so adding a component never means editing a build file.
function(turbo_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// layer ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(turbo_${name} STATIC ${sources})
  target_include_directories(turbo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(turbo_${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(turbo_${name} PUBLIC TURBO_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endfunction()
