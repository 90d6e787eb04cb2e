# The first level, played start to finish by the game's own autoplay through
# the pointer: choose a doll, tear her sheet, wait out the dialog, dress her
# from two pages with a page turn (one garment taken off and put back on the
# way) and press Next. The saved player data and the doll's photo must show
# that all of it happened.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(data ${WORK_DIR}/data)

run_autoplay(${data} --dump-prefs)

function(expect_key key expected)
  string(JSON value ERROR_VARIABLE json_error GET "${out}" "${key}")
  if(json_error)
    message(FATAL_ERROR "the saved data has no \"${key}\" (${json_error})\n${out}\n"
                        "Autoplay steps:\n${steps}")
  endif()
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "\"${key}\" is ${value}, expected ${expected}\nAutoplay steps:\n${steps}")
  endif()
endfunction()

expect_key("IsPlayed_Q7" 1)
expect_key("First_item_take" 1)
expect_key("First_item_use" 1)
expect_key("First_page_flip" 1)
expect_key("BookTutStage_Q7" 3)
expect_key("Unlock_" 1)

# The doll the autoplay tapped is the one the game remembers.
string(REGEX MATCH "Autoplay: picked doll ([0-9]+)" picked "${log}")
if(NOT picked)
  message(FATAL_ERROR "the log does not say which doll the autoplay picked\nAutoplay steps:\n${steps}")
endif()
expect_key("SelectedModelIndex_Q7" ${CMAKE_MATCH_1})

# The photo of the finished doll: a PNG of 1060 x 2048 pixels. Width and
# height are the two big-endian numbers at byte 16 of the file.
set(photo ${data}/CaptureImage/CameraScreenShot.png)
if(NOT EXISTS ${photo})
  message(FATAL_ERROR "no photo of the doll at ${photo}\nAutoplay steps:\n${steps}")
endif()
file(READ ${photo} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${header}" 0 8 width)
string(SUBSTRING "${header}" 8 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT width EQUAL 1060 OR NOT height EQUAL 2048)
  message(FATAL_ERROR "the doll's photo is ${width} x ${height} pixels, expected 1060 x 2048")
endif()
