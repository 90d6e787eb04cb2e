# The doll house in the running game: after two stories the autoplay opens
# the house, furnishes a piece and places the newest doll photo; the stored
# keys and both save files say so. A cut-short furniture file at the next
# start is kept aside with a log line, the game starts anyway and the doll
# file is left as it was.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(data ${WORK_DIR}/data)
file(MAKE_DIRECTORY ${data})

execute_process(
  COMMAND ${PAPERDOLL} --headless --autoplay --route story*2,house --seed 7 --frames 30000
          --data-dir ${data} --dump-prefs
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
file(READ ${data}/paperdoll.log log)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "Autoplay: [^\n]*" steps "${log}")
  list(JOIN steps "\n" steps)
  message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}\nAutoplay steps:\n${steps}")
endif()
expect_count("${log}" "Autoplay: done with the doll house" 1 "the log")

string(JSON count GET "${out}" countOfDoll)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "countOfDoll should be 1, not ${count}:\n${out}")
endif()
set(rooms_with_doll "")
foreach(room RANGE 0 5)
  string(JSON value GET "${out}" doll_in_room${room})
  if(NOT value EQUAL -2)
    list(APPEND rooms_with_doll ${room})
  endif()
endforeach()
list(LENGTH rooms_with_doll n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "one doll_in_room key should name a photo, not ${n}:\n${out}")
endif()
file(READ ${data}/listDollData.json dolls)
if(NOT dolls STREQUAL "{\"ListIndexDollInRoom\":[${rooms_with_doll}]}")
  message(FATAL_ERROR "listDollData.json should name room ${rooms_with_doll}: ${dolls}")
endif()
file(READ ${data}/configItem.json choices)
string(JSON records LENGTH "${choices}" ListDataToJson)
if(NOT records EQUAL 1)
  message(FATAL_ERROR "configItem.json should hold the one furniture choice: ${choices}")
endif()

# Cut the furniture file short and start again.
string(LENGTH "${choices}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${choices}" 0 ${half} cut)
file(WRITE ${data}/configItem.json "${cut}")
file(REMOVE ${data}/paperdoll.log)
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 900 --data-dir ${data}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a start with a cut-short configItem.json exited with ${rc}\n${err}")
endif()
file(READ ${data}/paperdoll.log log)
expect_count("${log}" "Doll house: configItem.json is unusable \\(not JSON" 1 "the log")
expect_count("${log}" "it is kept as configItem.json.corrupt-" 1 "the log")
file(GLOB aside ${data}/configItem.json.corrupt-*)
list(LENGTH aside n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the damaged file should be kept aside once, found: ${aside}")
endif()
file(READ ${aside} kept)
if(NOT kept STREQUAL cut)
  message(FATAL_ERROR "the file kept aside should hold the damaged text, not: ${kept}")
endif()
file(READ ${data}/listDollData.json dolls_after)
if(NOT dolls_after STREQUAL dolls)
  message(FATAL_ERROR "listDollData.json changed: ${dolls_after}")
endif()
