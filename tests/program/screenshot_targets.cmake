# --screenshot writes only a new file or replaces a regular one, into a
# folder that is already there. A missing folder, a link or a FIFO at the
# path is refused before the first frame (exit 2, the reason said once),
# and left as it was.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

function(run_shot file)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 5 --data-dir ${w}/data --window 108x192
            --screenshot ${file}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  set(rc ${rc} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  file(READ ${w}/data/paperdoll.log log)
  set(log "${log}" PARENT_SCOPE)
endfunction()

file(WRITE ${w}/real.png "old bytes")
file(CREATE_LINK ${w}/real.png ${w}/link.png SYMBOLIC)
execute_process(COMMAND mkfifo ${w}/pipe.png RESULT_VARIABLE fifo_rc)

set(cases "missing/shot.png=its folder [^\n]*missing does not exist"
          "link.png=it is a link, not a regular file")
if(fifo_rc EQUAL 0)
  list(APPEND cases "pipe.png=it is a FIFO, not a regular file")
endif()
foreach(entry ${cases})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 reason)
  run_shot(${w}/${name})
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--screenshot ${name} should be refused with exit 2, not ${rc}:\n${err}")
  endif()
  expect_count("${err}" "--screenshot [^\n]*${name}: ${reason}" 1 "stderr")
  # Refused before the run: no scene was loaded.
  expect_count("${log}" "Loading scene" 0 "the log of a refused run")
endforeach()
if(EXISTS ${w}/missing)
  message(FATAL_ERROR "--screenshot made the missing folder")
endif()
file(READ ${w}/real.png kept)
if(NOT kept STREQUAL "old bytes")
  message(FATAL_ERROR "the file behind the link was written through it")
endif()

# A regular file is replaced by the picture, and no temporary file is left.
run_shot(${w}/real.png)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "replacing a regular file failed with ${rc}:\n${err}")
endif()
png_size(${w}/real.png width height)
if(NOT width EQUAL 108 OR NOT height EQUAL 192)
  message(FATAL_ERROR "the screenshot is ${width}x${height}, expected 108x192")
endif()
file(GLOB leftovers ${w}/.real.png*)
if(leftovers)
  message(FATAL_ERROR "temporary files were left beside the screenshot: ${leftovers}")
endif()
