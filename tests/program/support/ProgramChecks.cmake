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

# Runs the autoplay of the first level (seed 7, 7200 frames) with its data in
# `data` and the further arguments given; sets `out` (what it printed), `log`
# (its log file) and `steps` (the autoplay's own account of how far it got,
# for the failures the caller reports), and fails when the program does.
macro(run_autoplay data)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --autoplay --seed 7 --frames 7200 --data-dir ${data} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
  set(log "")
  if(EXISTS ${data}/paperdoll.log)
    file(READ ${data}/paperdoll.log log)
  endif()
  string(REGEX MATCHALL "Autoplay: [^\n]*" steps "${log}")
  list(JOIN steps "\n" steps)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll exited with ${rc}\n${err}\nAutoplay steps:\n${steps}")
  endif()
endmacro()
