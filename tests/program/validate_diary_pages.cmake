# `paperdoll --validate-content` over a copy of the build's content whose
# diary pages are broken: a right page with no lines in Vietnamese, and one
# without a Russian narration. Both are reported with their file and field,
# and the check fails.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

# Story 2's Vietnamese lines are gone (the holder "Lines/vi" stays, empty).
file(READ ${content}/Stories/Pages/Story2Right.json page)
string(JSON page SET "${page}" children 1 children 1 children "[]")
file(WRITE ${content}/Stories/Pages/Story2Right.json "${page}")
# Story 3's narration stops after Vietnamese.
file(READ ${content}/Stories/Pages/Story3Right.json page)
string(JSON page SET "${page}" components 0 audioData "[\"Voice/en/diary3\", \"Voice/vi/diary3\"]")
file(WRITE ${content}/Stories/Pages/Story3Right.json "${page}")

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on broken pages, not ${rc}:\n"
                      "${out}\n${err}")
endif()
foreach(expected
        "Stories/Pages/Story2Right.json: components[0].diaryTextDataHolder[1]: no lines to write in Vietnamese"
        "Stories/Pages/Story3Right.json: components[0].audioData[2]: no narration in Russian")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${expected}':\n${out}")
  endif()
endforeach()
