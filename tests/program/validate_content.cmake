# `paperdoll --validate-content` over the build's own content: every file
# loads, every resource path the code names exists, the exit code is 0, it
# counts the wardrobe's sets and garments, and the check opens no window and
# leaves the player's data alone.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --data-dir ${WORK_DIR}/data
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--validate-content exited with ${rc} on the build's content:\n${out}\n${err}")
endif()
if(NOT out MATCHES "Content OK: [0-9]+ files checked")
  message(FATAL_ERROR "--validate-content did not say the content is fine:\n${out}")
endif()
# It tells how many item sets and garments the wardrobe holds.
if(NOT out MATCHES "\nWardrobe: [0-9]+ sets, [0-9]+ garments\n")
  message(FATAL_ERROR "--validate-content did not count the wardrobe:\n${out}")
endif()
if(EXISTS ${WORK_DIR}/data)
  message(FATAL_ERROR "--validate-content touched the player's data folder")
endif()

# The flags are in the usage text, and --content-dir needs its folder.
execute_process(COMMAND ${PAPERDOLL} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT help MATCHES "--validate-content" OR NOT help MATCHES "--content-dir DIR")
  message(FATAL_ERROR "--help should list --validate-content and --content-dir:\n${help}")
endif()
execute_process(COMMAND ${PAPERDOLL} --validate-content --content-dir RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--content-dir needs a value")
  message(FATAL_ERROR "'--content-dir' without a folder must be refused (exit ${rc}):\n${err}")
endif()
execute_process(COMMAND ${PAPERDOLL} --validate-content --content-dir "" RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--content-dir needs a folder")
  message(FATAL_ERROR "'--content-dir \"\"' must be refused (exit ${rc}):\n${err}")
endif()
