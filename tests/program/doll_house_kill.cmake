# The doll house's save files survive the program being killed at any moment:
# runs of the autoplay furnishing the house again and again are killed (-9)
# at random moments; afterwards each file is whole JSON of its record, and
# the next start keeps nothing aside.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(base ${WORK_DIR}/base)
file(MAKE_DIRECTORY ${base})
find_program(TIMEOUT timeout REQUIRED)

# Two stories first, so that the house has coins, a photo and the home screen.
execute_process(
  COMMAND ${PAPERDOLL} --headless --autoplay --route story*2 --seed 7 --frames 30000
          --data-dir ${base}
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the two stories before the house exited with ${rc}\n${err}")
endif()

set(KILLS 10)
foreach(run RANGE 1 ${KILLS})
  # A moment from 0.30 to 1.99 s: start-up, the house's first visits and
  # the writes of the later ones (the whole run takes about 2.5 s).
  string(RANDOM LENGTH 1 ALPHABET 01 whole)
  string(RANDOM LENGTH 2 ALPHABET 0123456789 hundredths)
  set(after "${whole}.${hundredths}")
  if(after LESS 0.3)
    set(after "0.3${hundredths}")
  endif()
  set(data ${WORK_DIR}/run${run})
  file(REMOVE_RECURSE ${data})
  file(COPY ${base}/ DESTINATION ${data})
  execute_process(
    COMMAND ${TIMEOUT} -s KILL ${after} ${PAPERDOLL} --headless --autoplay --route house*40
            --seed 7 --frames 60000 --data-dir ${data}
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc TIMEOUT 120)
  if(rc EQUAL 0)
    message(STATUS "run ${run}: finished before the kill at ${after} s")
  else()
    message(STATUS "run ${run}: killed after ${after} s (${rc})")
  endif()
  foreach(pair "configItem.json=ListDataToJson" "listDollData.json=ListIndexDollInRoom")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 field)
    if(NOT EXISTS ${data}/${name})
      continue()
    endif()
    file(READ ${data}/${name} text)
    string(JSON kind ERROR_VARIABLE problem TYPE "${text}" ${field})
    if(problem OR NOT kind STREQUAL "ARRAY")
      message(FATAL_ERROR "run ${run} (killed after ${after} s) left ${name} unreadable: "
                          "${problem}\n${text}")
    endif()
  endforeach()
  # The next start reads both files as they are.
  file(REMOVE ${data}/paperdoll.log)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 900 --data-dir ${data}
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the start after run ${run} exited with ${rc}\n${err}")
  endif()
  file(READ ${data}/paperdoll.log log)
  expect_count("${log}" "is unusable" 0 "the start after run ${run}")
  file(GLOB aside ${data}/*.corrupt-*)
  if(aside)
    message(FATAL_ERROR "the start after run ${run} kept files aside: ${aside}")
  endif()
endforeach()
