# The advertisement garment of the first level, tapped by the autoplay:
#   --ads house  the rewarded card is watched to its end and the garment's
#                once-only key is set
#   --ads none   nothing to watch: the garment stays locked, the player hears
#                "not available", and the level still finishes
#   --ads fail   loads fail and are retried with growing waits; the level
#                still finishes
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(garment_of what out_name)
  string(REGEX MATCH "asking for the advertisement garment ([a-z_0-9]+)" asked "${log}")
  if(NOT asked)
    message(FATAL_ERROR "${what}: the autoplay tapped no advertisement garment\n${steps}")
  endif()
  set(${out_name} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

set(data ${WORK_DIR}/house)
run_autoplay(${data} --consent yes --ads house --dump-prefs)
garment_of("--ads house" garment)
expect_count("${log}" "watching the rewarded card to its end" 1 "--ads house")
expect_count("${log}" "On Reward Received" 1 "--ads house")
string(JSON key ERROR_VARIABLE missing GET "${out}" ${garment})
if(missing OR NOT key EQUAL 1)
  message(FATAL_ERROR "--ads house: ${garment} was not unlocked (its key: ${key} ${missing})")
endif()
if(NOT log MATCHES "Autoplay: done with the first level")
  message(FATAL_ERROR "--ads house: the level did not finish\n${steps}")
endif()

set(data ${WORK_DIR}/none)
run_autoplay(${data} --consent yes --ads none --dump-prefs)
garment_of("--ads none" garment)
expect_count("${log}" "Rewarded Ad not ready" 1 "--ads none")
expect_count("${log}" "The player is told: \"[^\n]+\"" 1 "--ads none")
string(JSON key ERROR_VARIABLE missing GET "${out}" ${garment})
if(NOT missing)
  message(FATAL_ERROR "--ads none: ${garment} has its key set (${key})")
endif()
if(NOT log MATCHES "Autoplay: done with the first level")
  message(FATAL_ERROR "--ads none: the level did not finish\n${steps}")
endif()

set(data ${WORK_DIR}/fail)
run_autoplay(${data} --consent yes --ads fail)
# Each failed load is retried after a wait twice as long as the last one.
string(REGEX MATCHALL "REWARDED advertisement failed to load \\(load failed[^\n]*retry [0-9]+ in [0-9]+ s"
       failures "${log}")
list(LENGTH failures failed)
if(failed LESS 3)
  message(FATAL_ERROR "--ads fail: only ${failed} failed rewarded loads in the log\n${log}")
endif()
set(expected_wait 2)
set(attempt 1)
foreach(line IN LISTS failures)
  if(NOT line MATCHES "retry ${attempt} in ${expected_wait} s$")
    message(FATAL_ERROR "--ads fail: failure ${attempt} should wait ${expected_wait} s: ${line}")
  endif()
  math(EXPR attempt "${attempt} + 1")
  math(EXPR expected_wait "${expected_wait} * 2")
  if(expected_wait GREATER 64)
    set(expected_wait 64)
  endif()
endforeach()
if(NOT log MATCHES "Autoplay: done with the first level")
  message(FATAL_ERROR "--ads fail: the level did not finish\n${steps}")
endif()
