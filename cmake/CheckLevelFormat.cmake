# Fails when a file under the level folder is not in the one level format
# that scripts/level_json.py writes (re-dumping it must give the same bytes);
# the script names each such file.
# cmake -DLEVELS=<folder of level files> -DROOT=<repository> -DPYTHON=<python3> -P CheckLevelFormat.cmake
execute_process(COMMAND ${PYTHON} ${ROOT}/scripts/level_json.py --check ${LEVELS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Level files out of format")
endif()
