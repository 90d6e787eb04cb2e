# The game refuses to start on broken required content and says which file:
# a copy of the build's content runs with --content-dir; the same copy with
# Story1 broken stops before any scene loads, exits with 1 and names the file
# and field on stderr and in the log.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

function(run_game data_dir)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 30 --seed 7 --content-dir ${content}
            --data-dir ${data_dir}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  set(rc ${rc} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_game(${WORK_DIR}/good)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game did not start on an intact copy of its content (exit ${rc}):\n${err}")
endif()

file(READ ${content}/Stories/Story1.json story1)
string(JSON story1 SET "${story1}" components 0 _camZ "\"far away\"")
file(WRITE ${content}/Stories/Story1.json "${story1}")
run_game(${WORK_DIR}/broken)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the game should refuse to start on a broken Story1 with exit 1, not ${rc}:\n"
                      "${err}")
endif()
set(expected "Stories/Story1.json: components[0]._camZ: expected a number")
foreach(wanted "the game cannot start" "${expected}")
  string(FIND "${err}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr should say '${wanted}':\n${err}")
  endif()
endforeach()
file(READ ${WORK_DIR}/broken/paperdoll.log log)
string(FIND "${log}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the log should say '${expected}':\n${log}")
endif()
# Refused before the game's scenes: the loading screen never ran.
string(FIND "${log}" "Loading is done" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the game went on loading scenes after refusing its content:\n${log}")
endif()

# A content folder that is not there is refused the same way.
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 1 --content-dir ${WORK_DIR}/nowhere
          --data-dir ${WORK_DIR}/nowhere-data
  ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT err MATCHES "no content folder")
  message(FATAL_ERROR "a missing --content-dir should stop the game (exit ${rc}):\n${err}")
endif()
