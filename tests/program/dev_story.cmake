# A developer's look at a story (--dev-story N): the story slides in over the
# level with the doll's photo, the taps on its waiting props carry it on, and
# it plays every step to its 1280 x 720 photo. Level N becomes the current
# one, and its first tap is logged once. Story 1 waits for the basket and the kite, story 3 for the
# raincoat (the friend's dress-up) and the umbrella.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

# Where the props wait on the 1080 x 1920 screen, from its top-left: the
# stage's centre is the screen's, 31.7 pixels to a unit of the stage. Each is
# tapped every half second for a while; a tap on a prop that does not wait
# does nothing.
set(story1_taps "603 1131" "144 1102")  # the basket on the blanket, the kite
set(story1_steps 15)
set(story3_taps "958 1099" "144 1118")  # the raincoat on its stand, the umbrella
set(story3_steps 13)

foreach(story 1 3)
  set(script "")
  set(frame 800)
  foreach(place IN LISTS story${story}_taps)
    foreach(i RANGE 1 25)
      string(APPEND script "${frame} tap ${place}\n")
      math(EXPR frame "${frame} + 30")
    endforeach()
  endforeach()
  file(WRITE ${w}/taps${story}.txt "${script}")
  execute_process(
    COMMAND ${PAPERDOLL} --headless --seed 7 --frames 2600 --consent yes --data-dir ${w}/story${story}
            --dev-story ${story} --input ${w}/taps${story}.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run of story ${story} exited with ${rc}:\n${err}")
  endif()
  file(READ ${w}/story${story}/paperdoll.log log)
  expect_count("${log}" "Rehearsal: story ${story} with ${story${story}_steps} steps slides in" 1
               "the log of story ${story}")
  expect_count(
    "${log}"
    "Rehearsal: story ${story} is over after ${story${story}_steps} steps, photographed at 1280x720"
    1 "the log of story ${story}")
  expect_count("${log}" "Analytics event Interact_story_${story}" 1 "the log of story ${story}")
  if(story EQUAL 3)
    expect_count("${log}" "Analytics event Interact_story_1" 0 "the log of story 3")
  endif()
endforeach()
