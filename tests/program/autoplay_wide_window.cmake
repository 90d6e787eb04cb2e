# The first level played to its end in a landscape window, 1000x900: the
# game's portrait picture is fitted between two bands, so the book and its
# Next button stay on screen and the autoplay can press Next. The screenshot
# is the whole window, bands included, and the doll's photo keeps its own
# size whatever the window.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(data ${WORK_DIR}/data)
set(shot ${WORK_DIR}/window.png)

run_autoplay(${data} --window 1000x900 --screenshot ${shot})
if(NOT log MATCHES "Autoplay: done with the first level")
  message(FATAL_ERROR "the autoplay did not finish the first level in a 1000x900 window\n"
                      "Autoplay steps:\n${steps}")
endif()

# Width and height of a PNG are the two big-endian numbers at byte 16.
function(expect_png_size file width height)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no picture at ${file}")
  endif()
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL ${width} OR NOT h EQUAL ${height})
    message(FATAL_ERROR "${file} is ${w} x ${h} pixels, expected ${width} x ${height}")
  endif()
endfunction()

expect_png_size(${shot} 1000 900)
expect_png_size(${data}/CaptureImage/CameraScreenShot.png 1060 2048)
