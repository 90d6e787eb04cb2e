# A headless run starts, keeps its data in --data-dir, prints the store with
# --dump-prefs as one JSON object, and a second run sees what the first saved.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run_game out_var)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 30 --seed 7 --data-dir ${WORK_DIR}/data --dump-prefs
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_game(first)
string(JSON room0 ERROR_VARIABLE json_error GET "${first}" "doll_in_room0")
if(json_error)
  message(FATAL_ERROR "--dump-prefs did not print a JSON object with doll_in_room0: ${json_error}\n${first}")
endif()
if(NOT room0 EQUAL -2)
  message(FATAL_ERROR "doll_in_room0 should be seeded with -2, got ${room0}")
endif()
if(NOT EXISTS ${WORK_DIR}/data/paperdoll.log)
  message(FATAL_ERROR "no log file in the data folder")
endif()

run_game(second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two identical runs printed different stores:\n${first}\n---\n${second}")
endif()

execute_process(COMMAND ${PAPERDOLL} --frames nope RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "a malformed --frames value must be refused")
endif()
execute_process(COMMAND ${PAPERDOLL} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT help MATCHES "--dump-prefs")
  message(FATAL_ERROR "--help should list the flags")
endif()
