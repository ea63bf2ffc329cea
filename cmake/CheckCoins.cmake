# Fails when code other than the coin gate (game::AddCoins) writes the saved
# coin balance, so every grant and spend saturates and is logged in one place.
# cmake -DROOT=<repository> -P CheckCoins.cmake
set(gate "src/game/shell/coins.cpp")
# Hand-made additions the derby and drift branches are moving onto AddCoins;
# each line goes as its move lands.
set(being_moved
    "src/game/modes/derby_race/derby_mode_igm_flow.cpp"
    "src/game/modes/open_world/game_manager_open_world_drift.cpp")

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
  list(FIND being_moved ${rel} moving)
  if(moving GREATER -1)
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
