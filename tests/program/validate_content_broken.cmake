# `paperdoll --validate-content --content-dir DIR` over a copy of the build's
# content with mistakes put in: malformed JSON in one story, a step of
# another that names an object its story does not have, and a story the code
# names taken away. Each is reported as "file: field: message", nothing
# crashes, and the exit code is not 0.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

file(WRITE ${content}/Stories/Story2.json "{ \"components\": [ { \"type\": \"StoryData\", ")
file(READ ${content}/Stories/Story3.json story3)
string(JSON story3 SET "${story3}" components 0 _scriptedEvent
       "[ { \"Target\": \"Stage/Nobody\", \"ScriptType\": \"MOVE\", \"IsInstant\": true } ]")
file(WRITE ${content}/Stories/Story3.json "${story3}")
file(REMOVE ${content}/Stories/Story4.json)

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(rc EQUAL 0)
  message(FATAL_ERROR "--validate-content passed broken content:\n${out}")
endif()
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on broken content, not ${rc}:\n"
                      "${out}\n${err}")
endif()
foreach(expected
        "Stories/Story2.json: not valid JSON"
        "Stories/Story3.json: components[0]._scriptedEvent[0].Target: no object \"Stage/Nobody\""
        "Stories/Story4: named by the game's code, but no asset has this path"
        "3 problems in 3 files")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${expected}':\n${out}")
  endif()
endforeach()

# A content folder that is not there is a problem too, not a crash.
execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${WORK_DIR}/nowhere
  OUTPUT_VARIABLE out RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT out MATCHES "no such content folder")
  message(FATAL_ERROR "a missing content folder should fail the check (exit ${rc}):\n${out}")
endif()
