# A --data-dir that cannot hold the player's data (a file, a link to
# nothing) stops the run before it starts: exit 1, one line on stderr that
# names the folder and the reason, and nothing at all on stdout, not even
# with --dump-prefs.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/a-file "not a folder")
file(CREATE_LINK ${WORK_DIR}/gone ${WORK_DIR}/dangling SYMBOLIC)

foreach(entry "a-file=it is not a folder" "dangling=it is a link to nothing")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 reason)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 30 --data-dir ${WORK_DIR}/${name} --dump-prefs
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "--data-dir on ${name} should exit with 1, not ${rc}:\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "--data-dir on ${name} printed on stdout:\n${out}")
  endif()
  expect_count("${err}" "The data folder [^\n]*${name} cannot be used: ${reason}" 1 "stderr")
  expect_count("${err}" "\n" 1 "stderr, one line,")
endforeach()
