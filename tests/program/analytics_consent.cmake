# The consent step and the device's analytics file, with the first level
# played by the autoplay:
#   --consent yes  analytics.jsonl holds the level's events in the order the
#                  level raises them, every line one JSON object
#   --consent no   no analytics.jsonl at all, and the level still finishes
#   neither        the consent dialog asks; the autoplay allows, and the
#                  answer is stored
#   a folder in the way of analytics.jsonl: the level still finishes and the
#                  log says so once
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(expect_finished what)
  if(NOT log MATCHES "Autoplay: done with the first level")
    message(FATAL_ERROR "${what}: the level did not finish\nAutoplay steps:\n${steps}")
  endif()
endfunction()

# --- Allowed for the run ----------------------------------------------------------------
set(data ${WORK_DIR}/allowed)
run_autoplay(${data} --consent yes --dump-prefs)
expect_finished("--consent yes")
set(file ${data}/analytics.jsonl)
if(NOT EXISTS ${file})
  message(FATAL_ERROR "--consent yes wrote no analytics.jsonl\nAutoplay steps:\n${steps}")
endif()
file(STRINGS ${file} lines)
set(events "")
foreach(line IN LISTS lines)
  string(JSON kind ERROR_VARIABLE bad GET "${line}" kind)
  if(bad)
    message(FATAL_ERROR "a line of analytics.jsonl is not one JSON object (${bad}):\n${line}")
  endif()
  string(JSON name GET "${line}" name)
  string(JSON time GET "${line}" time)
  if(NOT time MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T.*Z$")
    message(FATAL_ERROR "a line's time is not a UTC time stamp: ${line}")
  endif()
  if(kind STREQUAL "event")
    list(APPEND events ${name})
  elseif(NOT kind MATCHES "^(attribution|impression)$")
    message(FATAL_ERROR "a line of an unknown kind: ${line}")
  endif()
endforeach()
# The level's events, in the order the level raises them (others may come between).
set(wanted start_level_1 Start_Story_1 First_item_take First_item_use First_page_flip
           First_finish_doll)
set(at -1)
foreach(event IN LISTS wanted)
  list(FIND events ${event} found)
  if(found EQUAL -1)
    message(FATAL_ERROR "analytics.jsonl has no event ${event}; it holds: ${events}")
  endif()
  if(NOT found GREATER at)
    message(FATAL_ERROR "${event} comes too early in analytics.jsonl: ${events}")
  endif()
  set(at ${found})
endforeach()
string(JSON answer ERROR_VARIABLE none GET "${out}" consent_choice)
if(NOT none)
  message(FATAL_ERROR "an answer given for the run was stored (consent_choice ${answer})")
endif()

# --- Declined for the run ---------------------------------------------------------------
set(data ${WORK_DIR}/declined)
run_autoplay(${data} --consent no)
expect_finished("--consent no")
if(EXISTS ${data}/analytics.jsonl)
  message(FATAL_ERROR "--consent no wrote analytics.jsonl")
endif()
expect_count("${log}" "nothing is recorded" 1 "the log of --consent no")

# --- Asked by the dialog ----------------------------------------------------------------
set(data ${WORK_DIR}/asked)
run_autoplay(${data} --dump-prefs)
expect_finished("the consent dialog")
expect_count("${log}" "Autoplay: pressed BtnAllow" 1 "the autoplay's log")
string(JSON answer ERROR_VARIABLE none GET "${out}" consent_choice)
if(none OR NOT answer EQUAL 1)
  message(FATAL_ERROR "the dialog's answer was not stored as 1 (${answer} ${none})")
endif()
if(NOT EXISTS ${data}/analytics.jsonl)
  message(FATAL_ERROR "allowed in the dialog, yet no analytics.jsonl")
endif()

# --- A file that cannot be written ------------------------------------------------------
# A folder in the way of analytics.jsonl: the game plays on, keeps the records
# in memory and says so once.
set(data ${WORK_DIR}/blocked)
file(MAKE_DIRECTORY ${data}/analytics.jsonl)
run_autoplay(${data} --consent yes)
expect_finished("an unwritable analytics.jsonl")
expect_count("${log}" "the game plays on and keeps up to [0-9]+ records in memory" 1
             "the log of an unwritable analytics.jsonl")
