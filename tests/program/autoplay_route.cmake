# --route: the autoplay plays its steps in order and the run ends with them.
# A route that gets through exits 0 early; one that cannot go on exits
# non-zero naming the step and what it waited for; a route with a step the
# autoplay does not know is refused before the run.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

function(read_log data out)
  set(text "")
  if(EXISTS ${data}/paperdoll.log)
    file(READ ${data}/paperdoll.log text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The story step alone: the first level, from doll selection to the diary's
# turn to the next story, and the run stops there instead of going on for all
# its frames.
execute_process(
  COMMAND ${PAPERDOLL} --headless --route story --seed 7 --frames 7200 --consent yes --data-dir ${w}/story
          --dump-prefs
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
read_log(${w}/story log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--route story exited with ${rc}\n${err}\n${log}")
endif()
expect_count("${log}" "Autoplay: route story\n" 1 "the log")
expect_count("${log}" "Autoplay: done with the first level" 1 "the log")
expect_count("${log}" "Autoplay: route done" 1 "the log")
string(REGEX MATCH "Stopping after ([0-9]+) frames" stopped "${log}")
if(NOT stopped OR NOT CMAKE_MATCH_1 LESS 7200)
  message(FATAL_ERROR "the run should stop when the route is done, before frame 7200:\n${log}")
endif()
string(JSON photo_level ERROR_VARIABLE json_error GET "${prefs}" "IsPlayed_Q7")
if(json_error OR NOT photo_level EQUAL 1)
  message(FATAL_ERROR "the story step should have played the level (IsPlayed_Q7 = 1):\n${prefs}")
endif()

# Too few frames for the route: the run fails and says where it was.
execute_process(
  COMMAND ${PAPERDOLL} --headless --route story --seed 7 --frames 300 --consent yes --data-dir ${w}/short
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(rc EQUAL 0)
  message(FATAL_ERROR "a route cut short by --frames must fail")
endif()
string(FIND "${err}" "the frames ran out while it was waiting for the doll sheets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "a route cut short should say where it was:\n${err}")
endif()

# Three stories in a row: the first from doll selection, the next two from
# the home screen (with makeup); each is written into the diary and paid.
execute_process(
  COMMAND ${PAPERDOLL} --headless --route story*3 --seed 7 --frames 40000 --consent yes --data-dir ${w}/three
          --dump-prefs
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
read_log(${w}/three log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--route story*3 exited with ${rc}\n${err}\n${log}")
endif()
expect_count("${log}" "Autoplay: route story, story, story\n" 1 "the log")
foreach(story 1 2 3)
  expect_count("${log}" "Autoplay: done with story ${story} " 1 "the log")
endforeach()
foreach(key "Qira7_CurrentLevel" "Level")
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
  if(json_error OR NOT value EQUAL 4)
    message(FATAL_ERROR "after three stories ${key} should be 4:\n${prefs}")
  endif()
endforeach()
foreach(story 1 2 3)
  foreach(key "Start_Story_${story}" "Finish_Story_${story}")
    string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
    if(json_error OR NOT value EQUAL 1)
      message(FATAL_ERROR "${key} should be set once the story was played:\n${prefs}")
    endif()
  endforeach()
endforeach()
string(JSON coins ERROR_VARIABLE json_error GET "${prefs}" "Coin")
if(json_error OR NOT coins GREATER 0)
  message(FATAL_ERROR "the stories' rewards should have paid coins:\n${prefs}")
endif()

# Unknown steps and malformed repeats are refused before anything runs.
foreach(route "story,dance" "settings,Story" "story*0" "story,,settings")
  execute_process(
    COMMAND ${PAPERDOLL} --headless --route ${route} --frames 10 --data-dir ${w}/refused
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--route ${route} should be refused with exit code 2, got ${rc}\n${err}")
  endif()
  string(FIND "${err}" "--route: " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--route ${route}: the error should name the option:\n${err}")
  endif()
endforeach()
execute_process(
  COMMAND ${PAPERDOLL} --headless --route story,dance --frames 10 --data-dir ${w}/refused
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
string(FIND "${err}" "unknown route step 'dance'" at)
if(at EQUAL -1)
  message(FATAL_ERROR "an unknown step should be named:\n${err}")
endif()
if(EXISTS ${w}/refused/paperdoll.log)
  message(FATAL_ERROR "a refused route must not start the game")
endif()
