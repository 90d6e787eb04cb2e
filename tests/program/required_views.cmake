# Every popup view is required content: with one view template missing the
# game refuses to start, exits with 1 and names the view's path, instead of
# failing when the player first opens it.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

foreach(view SettingView StoryComplete UnlockView RewardView RateView ConnectionView)
  if(NOT EXISTS ${content}/Views/${view}.json)
    message(FATAL_ERROR "the build's content has no Views/${view}.json")
  endif()
endforeach()

file(REMOVE ${content}/Views/RateView.json)
execute_process(
  COMMAND ${PAPERDOLL} --headless --frames 30 --seed 7 --content-dir ${content}
          --data-dir ${WORK_DIR}/data
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the game should refuse to start without Views/RateView, exit 1, not ${rc}:\n"
                      "${err}")
endif()
foreach(wanted "the game cannot start" "Views/RateView")
  string(FIND "${err}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr should say '${wanted}':\n${err}")
  endif()
endforeach()
