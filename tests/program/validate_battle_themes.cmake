# `paperdoll --validate-content --content-dir DIR` over a copy of the build's
# content with broken battle themes: one with a preview too few for the
# dolls, one naming an item set the wardrobe does not have, one whose
# background is no picture, and one the roller can draw taken away. Each is
# named by file and field. A battle line taken away is no problem: the
# judging skips it.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

file(READ ${content}/ThemeData/1.json theme)
string(JSON theme REMOVE "${theme}" _preview 2)
file(WRITE ${content}/ThemeData/1.json "${theme}")
file(READ ${content}/ThemeData/2.json theme)
string(JSON theme SET "${theme}" _itemSets 0 "\"nowhere\"")
file(WRITE ${content}/ThemeData/2.json "${theme}")
file(READ ${content}/ThemeData/3.json theme)
string(JSON theme SET "${theme}" _bg "\"battle/themes/nothing\"")
file(WRITE ${content}/ThemeData/3.json "${theme}")
file(REMOVE ${content}/ThemeData/4.json)
file(REMOVE ${content}/BattleDialog/Bot3.json)

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on broken themes, not ${rc}:\n"
                      "${out}\n${err}")
endif()
foreach(expected
        "ThemeData/1.json: _preview: 2 previews for 3 dolls"
        "ThemeData/2.json: _itemSets[0]: no item set \"nowhere\""
        "ThemeData/3.json: _bg:"
        "ThemeData/4: named by the game's code, but no asset has this path"
        "_listTheme[4]: the roller can draw theme 4")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${expected}':\n${out}")
  endif()
endforeach()
string(FIND "${out}" "BattleDialog/Bot3" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a missing battle line is no content problem:\n${out}")
endif()
