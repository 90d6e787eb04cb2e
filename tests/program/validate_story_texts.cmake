# `paperdoll --validate-content` over a copy of the build's content whose
# stories miss words: story 5's goal has no Russian line, a line of story 3
# lost its Indonesian words, a line of story 4 names no Portuguese voice, and
# (where the build made the voices) the Vietnamese voice of a line of story 3
# is gone. Each is reported at the story's file and field, and the check fails.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

file(READ ${content}/Stories/Story5.json story)
string(JSON story SET "${story}" components 0 _textGoalData 2 "\"\"")
file(WRITE ${content}/Stories/Story5.json "${story}")

set(line_file ${content}/BoxChatLocalizeData/Story/Story03/Story01.json)
file(READ ${line_file} line)
string(JSON line REMOVE "${line}" listLocalizeInfo 4)
file(WRITE ${line_file} "${line}")

set(line_file ${content}/BoxChatLocalizeData/Story/Story04/Story01.json)
file(READ ${line_file} line)
string(JSON line SET "${line}" listLocalizeInfo 3 AudioData "\"\"")
file(WRITE ${line_file} "${line}")

set(expected
    "Stories/Story5.json: components[0]._textGoalData[2]: the Russian goal line is empty"
    "_localizeId: its line \"BoxChatLocalizeData/Story/Story03/Story01\" does not load"
    "_localizeId: its line \"BoxChatLocalizeData/Story/Story04/Story01\" names no Portuguese voice clip")
set(clip ${content}/Voice/vi/story3_2.wav)
if(EXISTS ${clip})
  file(REMOVE ${clip})
  list(APPEND expected "the Vietnamese voice clip \"Voice/vi/story3_2\" of its line")
endif()

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on stories that miss words, not "
                      "${rc}:\n${out}\n${err}")
endif()
foreach(wanted ${expected})
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${wanted}':\n${out}")
  endif()
endforeach()
foreach(story 3 4)
  if(NOT out MATCHES "Stories/Story${story}.json: [^\n]*_localizeId: ")
    message(FATAL_ERROR "story ${story}'s bubble should be named by its file:\n${out}")
  endif()
endforeach()
