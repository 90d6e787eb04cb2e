# Remote values in a run without a network: remote_config.json in the data
# folder, or the file --remote-config names, is copied into the saved data
# under each variable's name at start, and its arrival ends the loading
# screen early. A malformed file is reported and changes nothing; so is a
# value of the wrong type.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(w ${WORK_DIR})

# Two hundred frames: well inside the ten seconds of the loading screen.
function(run_with data)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 200 --seed 3 --data-dir ${data} --dump-prefs ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
  endif()
  set(prefs "${out}" PARENT_SCOPE)
  file(READ ${data}/paperdoll.log text)
  set(log "${text}" PARENT_SCOPE)
endfunction()

function(expect_pref key expected)
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
  if(json_error)
    message(FATAL_ERROR "the saved data has no \"${key}\" (${json_error})\n${prefs}\n${log}")
  endif()
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "\"${key}\" is ${value}, expected ${expected}\n${log}")
  endif()
endfunction()

function(expect_no_pref key)
  string(JSON value ERROR_VARIABLE json_error GET "${prefs}" "${key}")
  if(NOT json_error)
    message(FATAL_ERROR "\"${key}\" should not be saved, it is ${value}\n${log}")
  endif()
endfunction()

# The data folder's own file.
file(MAKE_DIRECTORY ${w}/own)
file(WRITE ${w}/own/remote_config.json
     [[{ "ads_interval": 45.9, "rating_location": -2.5, "Skip_Story": "FALSE",
         "Lips_Scale": true, "enable_inter_ad": 1, "not_a_variable": 3 }]])
run_with(${w}/own)
expect_pref("ads_interval" 45)
expect_pref("rating_location" -2)
expect_pref("Skip_Story" 0)
expect_pref("Lips_Scale" 1)
expect_no_pref("enable_inter_ad")  # a number where a boolean belongs
expect_no_pref("not_a_variable")
expect_count("${log}" "enable_inter_ad: 1 is not true or false" 1 "the log")
expect_count("${log}" "not_a_variable: not a variable the game reads" 1 "the log")
expect_count("${log}" "Loading is done" 1 "the log (the values end the loading screen)")

# --remote-config names another file; the data folder's is not read.
file(MAKE_DIRECTORY ${w}/named)
file(WRITE ${w}/named/remote_config.json [[{ "ads_interval": 99 }]])
file(WRITE ${w}/elsewhere.json [[{ "ads_interval": 12, "show_open_ads": "True" }]])
run_with(${w}/named --remote-config ${w}/elsewhere.json)
expect_pref("ads_interval" 12)
expect_pref("show_open_ads" 1)

# No file: nothing is copied, no error, and the loading screen runs on.
file(MAKE_DIRECTORY ${w}/none)
run_with(${w}/none)
expect_no_pref("ads_interval")
expect_count("${log}" "No remote values in" 1 "the log")
expect_count("${log}" "\\[error\\]" 0 "the log")
expect_count("${log}" "Loading is done" 0 "the log")

# A malformed file is reported, ignored, and the loading screen runs on.
file(MAKE_DIRECTORY ${w}/broken)
file(WRITE ${w}/broken/remote_config.json [[{ "ads_interval": 45, ]])
run_with(${w}/broken)
expect_no_pref("ads_interval")
expect_count("${log}" "remote_config.json are not valid JSON" 1 "the log")
expect_count("${log}" "Loading is done" 0 "the log")

# The rate popup waits for a level beyond "rating_location": at 0 the first
# level offers it once the doll is chosen; with the asset's default it does
# not.
foreach(case "rated;{ \"rating_location\": 0 }" "not_rated;{ }")
  list(GET case 0 name)
  list(GET case 1 values)
  file(MAKE_DIRECTORY ${w}/${name})
  file(WRITE ${w}/${name}/remote_config.json "${values}")
  execute_process(
    COMMAND ${PAPERDOLL} --headless --autoplay --frames 1200 --seed 7 --data-dir ${w}/${name}
            --dump-prefs
    OUTPUT_VARIABLE prefs ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}")
  endif()
  file(READ ${w}/${name}/paperdoll.log log)
  expect_count("${log}" "Autoplay: picked doll" 1 "the log")
  if(name STREQUAL "rated")
    expect_pref("IsRated_Q7" 1)
  else()
    expect_no_pref("IsRated_Q7")
  endif()
endforeach()

# A file --remote-config names must be given.
execute_process(COMMAND ${PAPERDOLL} --headless --frames 1 --remote-config
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "--remote-config without a file must be refused")
endif()
