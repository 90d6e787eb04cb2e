# Broken texts are caught before a player sees them: over a copy of the
# build's content, an interface text without its Russian, an empty one, one
# whose id is not its position and a dialog line in four languages only are
# each reported by --validate-content as "file: field: message" (exit 1), and
# the game refuses to start on the broken table.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

set(table_file ${content}/Localization/LocalizeData.json)
file(READ ${table_file} table)
string(JSON table REMOVE "${table}" languageData 3 stringData 2)
string(JSON table SET "${table}" languageData 5 stringData 4 "\"\"")
string(JSON table SET "${table}" languageData 7 textId 70)
file(WRITE ${table_file} "${table}")

set(dialog_file ${content}/BoxChatLocalizeData/Sellect/Sellect02.json)
file(READ ${dialog_file} dialog)
string(JSON dialog REMOVE "${dialog}" listLocalizeInfo 4)
file(WRITE ${dialog_file} "${dialog}")

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on broken texts, not ${rc}:\n"
                      "${out}\n${err}")
endif()
foreach(expected
        "Localization/LocalizeData.json: languageData[3].stringData: 4 texts; every text needs one per language"
        "Localization/LocalizeData.json: languageData[5].stringData[4]: the Indonesian text is empty"
        "Localization/LocalizeData.json: languageData[7].textId: is 70; a text's id is its position, 7"
        "BoxChatLocalizeData/Sellect/Sellect02.json: listLocalizeInfo: 4 lines; a dialog needs one per language")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${expected}':\n${out}")
  endif()
endforeach()

execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 30 --content-dir ${content} --data-dir ${WORK_DIR}/data
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the game should refuse to start on a broken text table, not exit ${rc}:\n${err}")
endif()
foreach(wanted "the game cannot start" "Localization/LocalizeData.json: languageData[3].stringData")
  string(FIND "${err}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr should say '${wanted}':\n${err}")
  endif()
endforeach()
