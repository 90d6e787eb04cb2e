# --shots-at saves the screen after the frames asked for as
# DIR/frame-<F>.png, the same picture --screenshot saves after a run of F
# frames; frame lists that are not whole numbers, a folder that is not there
# and frames past --frames are refused before the run.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/shots)
set(w ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --headless --autoplay --seed 7 --frames 2100 --data-dir ${w}/auto
          --shots-at 2040,700,1500 --shots-dir ${w}/shots
  ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the autoplay run with --shots-at exited with ${rc}:\n${err}")
endif()
foreach(frame 700 1500 2040)
  png_size(${w}/shots/frame-${frame}.png width height)
  if(NOT width EQUAL 1080 OR NOT height EQUAL 1920)
    message(FATAL_ERROR "frame-${frame}.png is ${width}x${height}, expected 1080x1920")
  endif()
endforeach()
file(GLOB written ${w}/shots/*)
list(LENGTH written count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "three shots were asked for, the folder holds: ${written}")
endif()

# Frame 40 of --shots-at is the screen --screenshot saves after 40 frames.
execute_process(
  COMMAND ${PAPERDOLL} --headless --seed 3 --frames 60 --data-dir ${w}/a --window 216x384
          --shots-at 40 --shots-dir ${w}/shots
  ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--shots-at 40 exited with ${rc}:\n${err}")
endif()
execute_process(
  COMMAND ${PAPERDOLL} --headless --seed 3 --frames 40 --data-dir ${w}/b --window 216x384
          --screenshot ${w}/after-40.png
  ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--screenshot after 40 frames exited with ${rc}:\n${err}")
endif()
file(SHA256 ${w}/shots/frame-40.png shot_hash)
file(SHA256 ${w}/after-40.png screenshot_hash)
if(NOT shot_hash STREQUAL screenshot_hash)
  message(FATAL_ERROR "frame-40.png differs from the screenshot after 40 frames")
endif()

foreach(entry "--shots-at;7,x;--shots-dir;${w}/shots=--shots-at expects frame numbers"
              "--shots-at;0;--shots-dir;${w}/shots=--shots-at expects frame numbers"
              "--shots-at;7=--shots-at needs --shots-dir"
              "--shots-dir;${w}/shots=--shots-dir needs --shots-at"
              "--shots-at;7;--shots-dir;${w}/nowhere=--shots-dir [^\n]*nowhere: there is no such folder"
              "--shots-at;7,500;--shots-dir;${w}/shots=--shots-at: frame 500 comes after the last frame")
  string(REPLACE "=" ";" pair "${entry}")
  list(POP_BACK pair message)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 100 --data-dir ${w}/refused ${pair}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${pair}' should be refused with exit 2, not ${rc}:\n${err}")
  endif()
  expect_count("${err}" "${message}" 1 "stderr for '${pair}'")
endforeach()
if(EXISTS ${w}/nowhere)
  message(FATAL_ERROR "--shots-dir made the missing folder")
endif()
