# A fresh player's start: the loading screen runs, closes behind the curtain
# and hands over to doll selection; the first-level resets are saved; the
# screen can be saved as a picture of the size asked for.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)

# Fifteen seconds: ten of loading, half a second of curtain, and the home of
# doll selection after it.
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 900 --seed 5 --consent yes --data-dir ${WORK_DIR}/data --dump-prefs
          --screenshot ${WORK_DIR}/after_loading.png
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
endif()

png_size(${WORK_DIR}/after_loading.png width height)
if(NOT width EQUAL 1080 OR NOT height EQUAL 1920)
  message(FATAL_ERROR "the headless screen should be 1080x1920, the screenshot is ${width}x${height}")
endif()

# A new player is on level 1: the tutorials are set to run again.
foreach(entry "BookTutStage_Q7=0" "SelectedModelIndex_Q7=0" "StoryConsecutive=1" "IsTutMakeup_Q7=0")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 key)
  list(GET pair 1 expected)
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
  if(json_error)
    message(FATAL_ERROR "--dump-prefs has no ${key}: ${json_error}\n${prefs}")
  endif()
  if(NOT value EQUAL expected)
    message(FATAL_ERROR "${key} should be ${expected} after the first start, got ${value}")
  endif()
endforeach()

file(READ ${WORK_DIR}/data/paperdoll.log log)
foreach(line "Loading is done" "First level: opening doll selection")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log should say '${line}':\n${log}")
  endif()
endforeach()
string(REGEX MATCHALL "Loading is done" closes "${log}")
list(LENGTH closes close_count)
if(NOT close_count EQUAL 1)
  message(FATAL_ERROR "the loading screen closed ${close_count} times")
endif()

# Two seconds in, the loading screen is still up: it does not close early
# without a reason.
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 120 --consent yes --data-dir ${WORK_DIR}/early --window 540x960
          --screenshot ${WORK_DIR}/loading.png
  ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
endif()
png_size(${WORK_DIR}/loading.png width height)
if(NOT width EQUAL 540 OR NOT height EQUAL 960)
  message(FATAL_ERROR "--window 540x960 should give a 540x960 picture, got ${width}x${height}")
endif()
file(READ ${WORK_DIR}/early/paperdoll.log log)
string(FIND "${log}" "Loading is done" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the loading screen closed before ten seconds")
endif()

# Malformed sizes are refused.
foreach(bad "540" "0x960" "axb" "540x")
  execute_process(COMMAND ${PAPERDOLL} --headless --frames 1 --window ${bad}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "--window ${bad} must be refused")
  endif()
endforeach()
