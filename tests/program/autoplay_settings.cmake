# --route story,settings: after the first level the autoplay opens the
# settings from the heads-up display, switches through the five languages
# (a shot of each), turns the sound off and on and closes the settings; the
# saved data shows the sound and music on and the language it ended on.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/shots)
set(w ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --headless --route story,settings --seed 7 --frames 12000
          --data-dir ${w}/data --shots-dir ${w}/shots --dump-prefs
  OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
set(log "")
if(EXISTS ${w}/data/paperdoll.log)
  file(READ ${w}/data/paperdoll.log log)
endif()
string(REGEX MATCHALL "Autoplay: [^\n]*" steps "${log}")
list(JOIN steps "\n" steps)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--route story,settings exited with ${rc}\n${err}\nAutoplay steps:\n${steps}")
endif()
expect_count("${log}" "Autoplay: done with the first level" 1 "the log")
expect_count("${log}" "Autoplay: done with the settings" 1 "the log")
expect_count("${log}" "Autoplay: sound off" 1 "the log")
expect_count("${log}" "Autoplay: sound on" 1 "the log")

# Five languages, each a different one, each with its shot.
string(REGEX MATCHALL "Autoplay: language [0-9]" switches "${log}")
list(LENGTH switches count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "five language switches expected, the log has ${count}:\n${steps}")
endif()
set(seen "")
foreach(switch ${switches})
  string(REGEX REPLACE "Autoplay: language " "" id "${switch}")
  list(FIND seen ${id} at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "language ${id} came twice:\n${steps}")
  endif()
  list(APPEND seen ${id})
  # The story step before it takes shots of its own: the language shots are
  # the ones named so.
  file(GLOB shot ${w}/shots/route-*-language-${id}.png)
  if(NOT shot)
    message(FATAL_ERROR "no shot of language ${id}")
  endif()
  png_size(${shot} width height)
  if(NOT width EQUAL 1080 OR NOT height EQUAL 1920)
    message(FATAL_ERROR "the shot of language ${id} is ${width}x${height}")
  endif()
  set(last ${id})
endforeach()

# The saved settings: sound on again, music untouched (on), the language the
# autoplay ended on.
string(JSON sound ERROR_VARIABLE json_error GET "${prefs}" "IsSound")
if(json_error OR NOT sound EQUAL 1)
  message(FATAL_ERROR "IsSound should be 1 after the settings step:\n${prefs}")
endif()
string(JSON music ERROR_VARIABLE json_error GET "${prefs}" "IsMusic")
if(NOT json_error AND NOT music EQUAL 1)
  message(FATAL_ERROR "IsMusic should be 1 (or never set, which is on):\n${prefs}")
endif()
string(JSON language ERROR_VARIABLE json_error GET "${prefs}" "languageId")
if(json_error OR NOT language EQUAL last)
  message(FATAL_ERROR "languageId should be ${last}, the last language switched to:\n${prefs}")
endif()
