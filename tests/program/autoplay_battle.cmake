# The fashion battle as a player meets it: after the first story the home
# screen's battle button enters a battle; the autoplay reveals the themes,
# takes a side, dresses and makes up its doll, sits through the judging and
# goes home with "Play Story", twice. The stored counters tell the battles
# were played in a row, the hint was shown, the judging used two dialog sets
# a battle and the coins grew by the story's and the battles' rewards.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(data ${WORK_DIR}/data)

execute_process(
  COMMAND ${PAPERDOLL} --headless --autoplay --route story,battle,battle --seed 7 --frames 40000
          --consent yes --data-dir ${data} --dump-prefs
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
set(log "")
if(EXISTS ${data}/paperdoll.log)
  file(READ ${data}/paperdoll.log log)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--route story,battle,battle exited with ${rc}\n${err}\n${log}")
endif()
expect_count("${log}" "Autoplay: home from the battle" 2 "the log")
expect_count("${log}" "Autoplay: route done" 1 "the log")
expect_count("${log}" "===> Show battle result" 2 "the log")

function(expect_pref key wanted)
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
  if(json_error OR NOT value EQUAL ${wanted})
    message(FATAL_ERROR "after a story and two battles ${key} should be ${wanted}:\n${prefs}")
  endif()
endfunction()
expect_pref("BattleCount" 2)
expect_pref("LastScene" 2)
expect_pref("BattleConsecutive" 2)
expect_pref("IsTutBattle_Q7" 1)
expect_pref("Battle_Ads" 2)
# The dialog sets start at 1; each judging uses two.
expect_pref("CurrentDialogSet" 5)

# The story pays 100 coins with its plain claim; each battle won pays its
# plain reward on top.
string(JSON coins ERROR_VARIABLE json_error GET "${prefs}" "Coin")
string(REGEX MATCHALL "Autoplay: the battle ended with result 1" wins "${log}")
list(LENGTH wins won)
math(EXPR at_least "100 + 100 * ${won}")
if(json_error OR coins LESS at_least)
  message(FATAL_ERROR "the story and ${won} battles won should have paid ${at_least} coins:\n${prefs}")
endif()
