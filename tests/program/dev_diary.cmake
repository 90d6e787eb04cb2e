# `paperdoll --dev-diary`: the diary comes up with the first story's pages,
# the pen writes the right page out, the diary continues by itself once the
# page is written and read, and turns to the second story. The log says each
# step once and in that order, and the last picture is saved.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --headless --dev-diary --seed 7 --frames 1800 --consent yes --data-dir ${w}/data
          --screenshot ${w}/diary.png
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the --dev-diary run exited with ${rc}:\n${err}")
endif()
if(NOT EXISTS ${w}/diary.png)
  message(FATAL_ERROR "the --dev-diary run saved no picture")
endif()
file(READ ${w}/data/paperdoll.log log)
set(steps
    "Diary: story 1's pages are on the spread"
    "Diary: the pen writes story 1's page, 4 lines"
    "Diary: story 1's page is written; turning to story 2"
    "Diary: the spread shows story 2 now")
set(previous -1)
foreach(step IN LISTS steps)
  expect_count("${log}" "${step}" 1 "the log of the --dev-diary run")
  string(FIND "${log}" "${step}" at)
  if(at LESS previous)
    message(FATAL_ERROR "'${step}' should come after the steps before it:\n${log}")
  endif()
  set(previous ${at})
endforeach()
