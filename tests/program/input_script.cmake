# --input plays a script of taps, drags and shots through the real pointer
# path. The autoplay says (at debug level) how its tap on a doll sheet and
# its swipe that tears the sheet read as script lines; the same lines played
# without the autoplay choose the same doll and tear her sheet, and the
# shots are saved. A script with bad lines is refused before the run, each
# line reported once as FILE:LINE: message.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --headless --autoplay --seed 7 --frames 1100 --consent yes --data-dir ${w}/auto --verbose
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the autoplay run exited with ${rc}:\n${err}")
endif()
string(REGEX MATCHALL "Autoplay: as an input line: [^\n]*" lines "${err}")
list(LENGTH lines count)
if(count LESS 2)
  message(FATAL_ERROR "the autoplay should give its tap and swipe as input lines:\n${err}")
endif()
list(GET lines 0 tap)
list(GET lines 1 drag)
string(REPLACE "Autoplay: as an input line: " "" tap "${tap}")
string(REPLACE "Autoplay: as an input line: " "" drag "${drag}")
if(NOT tap MATCHES "^[0-9]+ tap [0-9]+ [0-9]+$" OR NOT drag MATCHES "^[0-9]+ drag ")
  message(FATAL_ERROR "unexpected input lines from the autoplay: '${tap}', '${drag}'")
endif()
string(REGEX MATCH "Autoplay: picked doll ([0-9]+)" picked "${err}")
set(doll ${CMAKE_MATCH_1})

file(WRITE ${w}/pick.txt
     "# The autoplay's tap and swipe, played without it.\n"
     "${tap}\n"
     "${drag}   # tears the sheet\n"
     "\n"
     "900 shot ${w}/chosen.png\n"
     "1040 shot ${w}/torn.png\n")
execute_process(
  COMMAND ${PAPERDOLL} --headless --seed 7 --frames 1040 --consent yes --data-dir ${w}/replay --input ${w}/pick.txt
          --dump-prefs
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scripted run exited with ${rc}:\n${err}")
endif()
string(JSON chosen ERROR_VARIABLE json_error GET "${out}" "SelectedModelIndex_Q7")
if(json_error OR NOT chosen EQUAL doll)
  message(FATAL_ERROR "the script should choose doll ${doll}, the saved data says '${chosen}' "
                      "${json_error}\n${out}")
endif()
file(READ ${w}/replay/paperdoll.log log)
expect_count("${log}" "Analytics event Doll_choose_${doll}" 1 "the log of the scripted run")
expect_count("${log}" "Analytics event Paper_remove" 1 "the log of the scripted run")
foreach(shot chosen torn)
  png_size(${w}/${shot}.png width height)
  if(NOT width EQUAL 1080 OR NOT height EQUAL 1920)
    message(FATAL_ERROR "${shot}.png is ${width}x${height}, expected 1080x1920")
  endif()
endforeach()

# Bad lines: every one reported with its line, nothing run, nothing printed.
file(WRITE ${w}/bad.txt
     "# broken on purpose\n"
     "10 tap 540 960\n"
     "11 tap 540 960\n"
     "twelve tap 1 1\n"
     "20 drag 1 2 3 4\n"
     "30 key NoSuchKey\n"
     "40 tap 2000 5\n"
     "50 shot ${w}/nowhere/x.png\n"
     "5000 tap 1 1\n")
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 900 --consent yes --data-dir ${w}/bad --input ${w}/bad.txt --dump-prefs
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a script with bad lines should be refused with exit 2, not ${rc}:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a refused run printed on stdout:\n${out}")
endif()
foreach(line 3 4 5 6 7 8 9)
  expect_count("${err}" "bad.txt:${line}: " 1 "stderr")
endforeach()
expect_count("${err}" "bad.txt:2: " 0 "stderr")
file(READ ${w}/bad/paperdoll.log log)
expect_count("${log}" "Loading scene" 0 "the log of a refused run")

# The usage text names the new options.
execute_process(COMMAND ${PAPERDOLL} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
foreach(flag "--input FILE" "--shots-at F1,F2" "--shots-dir DIR" "FRAME drag X1 Y1 X2 Y2 FRAMES")
  string(FIND "${help}" "${flag}" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "--help should show '${flag}':\n${help}")
  endif()
endforeach()
