# --clock "YYYY-MM-DD HH:MM:SS" starts the game's local clock at that moment:
# a run from 23:59:58 on New Year's Eve logs the start it was given (how the
# clock runs on from there is the wall clock's own test). Dates that do not
# exist and other spellings are refused with the form the option takes.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
set(data ${WORK_DIR}/data)

execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 180 --data-dir ${data}
          --clock "2026-12-31 23:59:58"
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a run with --clock failed (exit ${rc}):\n${err}")
endif()
file(READ ${data}/paperdoll.log log)
string(FIND "${log}" "Local clock starts at 2026-12-31 23:59:58" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the log should name the clock's start:\n${log}")
endif()

foreach(wrong "2027-02-30 10:00:00" "2027-01-01" "01/01/2027 10:00:00" "2027-01-01 25:00:00")
  execute_process(COMMAND ${PAPERDOLL} --headless --frames 1 --clock "${wrong}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "--clock expects a local date and time like")
    message(FATAL_ERROR "--clock \"${wrong}\" must be refused (exit ${rc}):\n${err}")
  endif()
endforeach()
