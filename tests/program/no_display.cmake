# Without a display and without --headless the game does not run unseen:
# it says how to run it and exits with 1 at once.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# No frame limit: a run that went on unseen would only end at the timeout.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${PAPERDOLL} --data-dir ${WORK_DIR}/data
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "without a display the game should exit with 1, not ${rc}:\n${err}")
endif()
expect_count("${err}" "No display: run with --headless, or under a display" 1 "stderr")
if(NOT out STREQUAL "")
  message(FATAL_ERROR "nothing should go to stdout:\n${out}")
endif()
