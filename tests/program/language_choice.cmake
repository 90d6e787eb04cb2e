# The language a run starts in: --lang is the player's own choice and holds
# on later starts whatever the device says; without a choice the device's
# language decides; an unknown code is refused; and the first level plays to
# its end in another language.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# A short run with its data in `data`, the device set to `locale`; sets `out`.
function(run_with_locale data locale)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
            LANG=${locale} ${PAPERDOLL} --headless --frames 30 --data-dir ${data} --dump-prefs
            ${ARGN}
    OUTPUT_VARIABLE run_out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
  endif()
  set(out "${run_out}" PARENT_SCOPE)
endfunction()

function(expect_saved key expected what)
  string(JSON value ERROR_VARIABLE json_error GET "${out}" "${key}")
  if(json_error OR NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: \"${key}\" should be ${expected}, is '${value}'\n${out}")
  endif()
endfunction()

# The player's choice on the command line, kept on the next start.
set(chosen ${WORK_DIR}/chosen)
run_with_locale(${chosen} vi_VN.UTF-8 --lang ru)
expect_saved(languageId 2 "--lang ru")
expect_saved(checkLanguage 1 "--lang ru")
run_with_locale(${chosen} vi_VN.UTF-8)
expect_saved(languageId 2 "a later start on a Vietnamese device after choosing Russian")

# No choice yet: the device decides, at every start.
set(device ${WORK_DIR}/device)
run_with_locale(${device} pt_BR.UTF-8)
expect_saved(languageId 3 "a first start on a Portuguese device")
run_with_locale(${device} id_ID.UTF-8)
expect_saved(languageId 4 "the next start on an Indonesian device")
run_with_locale(${device} de_DE.UTF-8)
expect_saved(languageId 0 "a start on a German device")

execute_process(COMMAND ${PAPERDOLL} --headless --lang fr --frames 1
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "--lang expects en, vi, ru, pt or id")
  message(FATAL_ERROR "--lang fr must be refused with the codes it takes (exit ${rc}):\n${err}")
endif()

# The first level to its end in Vietnamese.
run_autoplay(${WORK_DIR}/autoplay --lang vi)
if(NOT log MATCHES "Language: Vietnamese")
  message(FATAL_ERROR "the autoplay did not run in Vietnamese\n${steps}")
endif()
if(NOT log MATCHES "Autoplay: done with the first level")
  message(FATAL_ERROR "the autoplay did not finish the first level in Vietnamese\n${steps}")
endif()
