# Fails when code other than the coin gate (game::AddCoins) writes the saved
# coin balance, so every grant and spend saturates and is logged in one place.
# cmake -DROOT=<repository> -P CheckCoins.cmake
set(gate "src/game/shell/coins.cpp")

set(ws "[ \t\r\n]*")
set(write "(SetInt|SetFloat|DeleteKey)${ws}\\(${ws}(keys::)?(kTotalPoints|\"TotalPoints\")${ws}[,)]")

set(findings "")
set(checked 0)
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
foreach(file ${files})
  file(RELATIVE_PATH rel ${ROOT} ${file})
  if(rel STREQUAL gate)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(READ ${file} text)
  string(REGEX MATCHALL "${write}" hits "${text}")
  foreach(hit ${hits})
    string(REGEX REPLACE "[\r\n]+" " " hit "${hit}")
    string(APPEND findings "${rel}: ${hit}\n")
  endforeach()
endforeach()

if(findings)
  message(FATAL_ERROR "Only game::AddCoins writes \"TotalPoints\":\n${findings}")
endif()
message(STATUS "${checked} files leave the coin balance to game::AddCoins")
