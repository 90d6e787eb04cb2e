# The designers' level list is on screen only in developer runs: with --dev
# a tap on its button opens it and a tap on an entry makes that level the
# current one (the level starts over there); without --dev the same taps do
# nothing to the level.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

# The list's button sits on the left edge below the middle of the 1080 x 1920
# screen, the third entry in the list beside it.
file(WRITE ${w}/jump.txt
     "700 tap 96 1200   # the list's button\n"
     "760 tap 290 850   # level 3\n")

foreach(run dev player)
  set(flags)
  if(run STREQUAL "dev")
    set(flags --dev)
  endif()
  execute_process(
    COMMAND ${PAPERDOLL} --headless ${flags} --seed 7 --frames 1000 --consent yes --data-dir ${w}/${run}
            --input ${w}/jump.txt --dump-prefs
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${rc}:\n${err}")
  endif()
  string(JSON level ERROR_VARIABLE json_error GET "${out}" "Qira7_CurrentLevel")
  if(json_error)
    set(level 1)  # never written: the first level
  endif()
  file(READ ${w}/${run}/paperdoll.log log)
  if(run STREQUAL "dev")
    if(NOT level EQUAL 3)
      message(FATAL_ERROR "with --dev the level list should jump to level 3, the saved data "
                          "says '${level}'\n${out}")
    endif()
    expect_count("${log}" "Level list: jumping to level 3" 1 "the log of the developer run")
  else()
    if(NOT level EQUAL 1)
      message(FATAL_ERROR "without --dev there is no level list, yet the level is '${level}'")
    endif()
    expect_count("${log}" "Level list:" 0 "the log of the player's run")
  endif()
endforeach()
