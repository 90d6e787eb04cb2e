# Helpers shared by the program checks.

# Width and height of a PNG file, from its header; fails when it is none.
function(png_size file out_width out_height)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no picture was written to ${file}")
  endif()
  file(READ ${file} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG file")
  endif()
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${out_width} ${w} PARENT_SCOPE)
  set(${out_height} ${h} PARENT_SCOPE)
endfunction()

# Fails unless `text` holds `wanted` exactly `count` times.
function(expect_count text wanted count what)
  string(REGEX MATCHALL "${wanted}" found "${text}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${what} should say '${wanted}' ${count} time(s), not ${n}:\n${text}")
  endif()
endfunction()
