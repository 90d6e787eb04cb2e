# The daily reward day by day, on a clock the runs set: on the first day the
# first level, then today's reward from the calendar; the same evening no new
# claim; the next morning day two's reward, coins grown by its value, and the
# collection's pack that day one's gift box opened is chosen.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(data ${WORK_DIR}/data)
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)

# One run of `route` at local time `clock`; sets `prefs` (the saved data
# after it) and `log`.
macro(run_day clock route)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --seed 7 --frames 20000 --data-dir ${data}
            --clock "${clock}" --route ${route} --dump-prefs
    OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
  set(log "")
  if(EXISTS ${data}/paperdoll.log)
    file(READ ${data}/paperdoll.log log)
  endif()
  string(REGEX MATCHALL "Autoplay: [^\n]*" steps "${log}")
  list(JOIN steps "\n" steps)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--route ${route} at ${clock} exited with ${rc}\n${err}\n${steps}")
  endif()
endmacro()

function(saved prefs key out)
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" ${key})
  if(json_error)
    message(FATAL_ERROR "the saved data has no ${key}:\n${prefs}")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

file(READ ${program_dir}/content/DailyReward/Day2.json day_two)
string(JSON day_two_coins GET "${day_two}" Value)

run_day("2027-01-01 10:00:00" story,daily)
expect_count("${log}" "Autoplay: claimed day 1 of the daily reward" 1 "the first day's log")
saved("${prefs}" DailyRewardCount count)
saved("${prefs}" Coin coins_day_one)
saved("${prefs}" TimeDailyReward stamp)
if(NOT count EQUAL 1 OR NOT stamp MATCHES "^01/01/2027 10:")
  message(FATAL_ERROR "after the first claim: count ${count}, stamp '${stamp}'\n${prefs}")
endif()
saved("${prefs}" NotifyNewCollection notify)
if(NOT notify EQUAL 1)
  message(FATAL_ERROR "day one's box should have opened a pack of the collection:\n${prefs}")
endif()

run_day("2027-01-01 18:00:00" daily)
expect_count("${log}" "Autoplay: no free daily reward today" 1 "the same evening's log")
saved("${prefs}" DailyRewardCount count)
saved("${prefs}" Coin coins)
if(NOT count EQUAL 1 OR NOT coins EQUAL coins_day_one)
  message(FATAL_ERROR "the same day gives nothing more: count ${count}, coins ${coins} "
                      "(${coins_day_one} before)\n${prefs}")
endif()

run_day("2027-01-02 09:00:00" daily,collection)
expect_count("${log}" "Autoplay: claimed day 2 of the daily reward" 1 "the next day's log")
expect_count("${log}" "Autoplay: chose the collection's pack 0" 1 "the next day's log")
saved("${prefs}" DailyRewardCount count)
saved("${prefs}" Coin coins)
math(EXPR expected "${coins_day_one} + ${day_two_coins}")
if(NOT count EQUAL 2 OR NOT coins EQUAL expected)
  message(FATAL_ERROR "the next day: count ${count} (2 expected), coins ${coins} (${expected} "
                      "expected)\n${prefs}")
endif()
saved("${prefs}" CollectionItemData0 slot)
saved("${prefs}" NotifyNewCollection notify)
saved("${prefs}" Collection_Use used)
if(NOT slot EQUAL 0 OR NOT notify EQUAL 0 OR NOT used EQUAL 1)
  message(FATAL_ERROR "the collection: slot 0 holds ${slot}, new-pack flag ${notify}, "
                      "first use ${used}\n${prefs}")
endif()
