# The installed game runs from anywhere: `cmake --install` lays out the program,
# its cooked content, the desktop entry and the icon, and the program finds its
# content relative to itself, also after the whole tree has been moved.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                        --component game
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()
foreach(installed bin/paperdoll share/paperdoll/content/Scenes/Main.json
                  share/applications/paperdoll.desktop
                  share/icons/hicolor/512x512/apps/paperdoll.png)
  if(NOT EXISTS ${WORK_DIR}/prefix/${installed})
    message(FATAL_ERROR "the install has no ${installed}")
  endif()
endforeach()
file(READ ${WORK_DIR}/prefix/share/applications/paperdoll.desktop entry)
if(NOT entry MATCHES "\nExec=paperdoll\n" OR NOT entry MATCHES "\nIcon=paperdoll\n")
  message(FATAL_ERROR "the desktop entry should start paperdoll with its icon:\n${entry}")
endif()

function(run_installed prefix)
  execute_process(
    COMMAND ${prefix}/bin/paperdoll --headless --frames 60 --data-dir ${WORK_DIR}/data-${ARGV1}
    WORKING_DIRECTORY ${WORK_DIR}/elsewhere
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game in ${prefix} exited with ${rc}:\n${err}")
  endif()
endfunction()
run_installed(${WORK_DIR}/prefix first)

file(RENAME ${WORK_DIR}/prefix ${WORK_DIR}/moved)
run_installed(${WORK_DIR}/moved moved)

execute_process(COMMAND ${WORK_DIR}/moved/bin/paperdoll --version
                OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^paperdoll [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version should print the name and version, got (${rc}): ${version}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
