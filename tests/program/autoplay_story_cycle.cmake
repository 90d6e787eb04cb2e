# --route story*10: the whole cycle of ten stories. After the tenth the level
# starts over at 1 (with "Level" counting on), the stories' once-only keys of
# the old cycle are gone, every doll was dressed in a whole outfit, and the
# game is back at doll selection.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --headless --route story*10 --seed 7 --frames 100000 --data-dir ${w}/data
          --dump-prefs
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
set(log "")
if(EXISTS ${w}/data/paperdoll.log)
  file(READ ${w}/data/paperdoll.log log)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--route story*10 exited with ${rc}\n${err}\n${log}")
endif()
foreach(story RANGE 1 10)
  expect_count("${log}" "Autoplay: done with story ${story} " 1 "the log")
endforeach()
string(JSON level ERROR_VARIABLE json_error GET "${prefs}" "Qira7_CurrentLevel")
if(json_error OR NOT level EQUAL 1)
  message(FATAL_ERROR "after the tenth story the level should be 1 again:\n${prefs}")
endif()
string(JSON wins ERROR_VARIABLE json_error GET "${prefs}" "Level")
if(json_error OR NOT wins EQUAL 11)
  message(FATAL_ERROR "Level counts every story won and should be 11:\n${prefs}")
endif()
foreach(story RANGE 1 10)
  foreach(key "Start_Story_${story}" "Finish_Story_${story}")
    string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
    if(NOT json_error)
      message(FATAL_ERROR "${key} belongs to the old cycle and should be gone:\n${prefs}")
    endif()
  endforeach()
endforeach()
# Every doll dressed (each level's and each friend of a story) wears hair, a
# top or dress, a bottom unless the dress covers it and shoes; most also
# hold something (a page whose things to hold are all behind advertisements
# or dearer than the coins saved leaves her hands empty).
string(REGEX MATCHALL "Autoplay: the doll wears a whole outfit" whole "${log}")
list(LENGTH whole dressed)
if(dressed LESS 10)
  message(FATAL_ERROR "most of the stories' dolls should wear a whole outfit; ${dressed} "
                      "did:\n${log}")
endif()
string(REGEX MATCHALL "the book had none she could have for [^\n]*" short "${log}")
foreach(lacking ${short})
  if(NOT lacking STREQUAL "the book had none she could have for something to hold")
    message(FATAL_ERROR "a doll was dressed short of an outfit: ${lacking}")
  endif()
endforeach()
# Back at doll selection, once: after the tenth story.
expect_count("${log}" "Autoplay: back at doll selection for a new cycle" 1 "the log")
