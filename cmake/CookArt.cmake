# CookArt.cmake - turns the art sources under content/ into what the game loads.
#
# Include it once from the top-level CMakeLists.txt:
#
#   include(cmake/CookArt.cmake)
#   add_dependencies(paperdoll pdd_art)
#
# It defines the target `pdd_art`, which
#   * cooks every content/art/**/*.svg into ${CMAKE_BINARY_DIR}/content/art/<same path>.png with
#     rsvg-convert, one build step per file, so only changed drawings are cooked again;
#   * copies every other file under content/ (JSON data, sprite sidecars) to the same place under
#     ${CMAKE_BINARY_DIR}/content/, also one step per file.
#
# The PNG size is the SVG's own width/height times the "scale" of its sprite sidecar (rules in
# content/art/README.md). No PNG may exceed PDD_ART_MAX_SIDE pixels on a side: big textures cost
# phones memory, and a mistyped scale should fail the build rather than ship.
#
# Variables it reads (all optional): PDD_CONTENT_DIR (default: <repo>/content), PDD_COOK_ART
# (ON; OFF copies the data only, for building and testing code on machines without rsvg-convert:
# the game itself then refuses to start, naming the pictures its scenes need), PDD_ART_MAX_SIDE
# (2048).
# Variable it sets: PDD_CONTENT_BINARY_DIR, the folder the game should load content from.
#
# The same file doubles as the size check run after each cook:
#   cmake -DPDD_CHECK_PNG=<file.png> -DPDD_ART_MAX_SIDE=<n> -P CookArt.cmake

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED PDD_CHECK_PNG)
  # A PNG starts with an 8-byte signature and the IHDR chunk; width and height are the two
  # big-endian 32-bit numbers at byte 16.
  file(READ "${PDD_CHECK_PNG}" _pdd_header OFFSET 16 LIMIT 8 HEX)
  string(LENGTH "${_pdd_header}" _pdd_len)
  if(NOT _pdd_len EQUAL 16)
    message(FATAL_ERROR "${PDD_CHECK_PNG}: not a PNG file")
  endif()
  string(SUBSTRING "${_pdd_header}" 0 8 _pdd_w)
  string(SUBSTRING "${_pdd_header}" 8 8 _pdd_h)
  math(EXPR _pdd_w "0x${_pdd_w}")
  math(EXPR _pdd_h "0x${_pdd_h}")
  if(_pdd_w GREATER PDD_ART_MAX_SIDE OR _pdd_h GREATER PDD_ART_MAX_SIDE)
    file(REMOVE "${PDD_CHECK_PNG}")
    message(FATAL_ERROR "${PDD_CHECK_PNG} is ${_pdd_w}x${_pdd_h} px, more than "
                        "${PDD_ART_MAX_SIDE} px on a side: lower the scale in its sidecar")
  endif()
  if(_pdd_w LESS 1 OR _pdd_h LESS 1)
    message(FATAL_ERROR "${PDD_CHECK_PNG} is empty")
  endif()
  return()
endif()

include_guard(GLOBAL)

option(PDD_COOK_ART "Cook content/art SVG drawings into PNG textures (needs rsvg-convert)" ON)
set(PDD_ART_MAX_SIDE 2048 CACHE STRING "Largest cooked PNG side in pixels")
if(NOT DEFINED PDD_CONTENT_DIR)
  get_filename_component(PDD_CONTENT_DIR "${CMAKE_CURRENT_LIST_DIR}/../content" ABSOLUTE)
endif()
set(PDD_CONTENT_BINARY_DIR "${CMAKE_BINARY_DIR}/content")
set(_pdd_art_src "${PDD_CONTENT_DIR}/art")
set(_pdd_art_this "${CMAKE_CURRENT_LIST_FILE}")

if(PDD_COOK_ART)
  find_program(PDD_RSVG_CONVERT rsvg-convert)
  if(NOT PDD_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: run tools/install-deps.sh (Debian package librsvg2-bin), "
                        "or configure with -DPDD_COOK_ART=OFF to copy the data without cooking art")
  endif()
endif()

# Decimal string ("1", "0.25", ".5") to an integer in ten-thousandths, since math(EXPR) has no
# fractions. At most four decimals count.
function(_pdd_art_fixed4 text out_var)
  if(NOT text MATCHES "^([0-9]*)(\\.([0-9]*))?$")
    message(FATAL_ERROR "not a plain positive number: '${text}'")
  endif()
  set(_int "${CMAKE_MATCH_1}")
  set(_frac "${CMAKE_MATCH_3}0000")
  if(_int STREQUAL "")
    set(_int 0)
  endif()
  string(SUBSTRING "${_frac}" 0 4 _frac)
  string(REGEX REPLACE "^0+([0-9])" "\\1" _frac "${_frac}")
  math(EXPR _v "${_int} * 10000 + ${_frac}")
  set(${out_var} ${_v} PARENT_SCOPE)
endfunction()

# Reads one key of a sidecar; sets out_var to NOTFOUND when the file lacks it.
function(_pdd_art_sidecar_key file key out_var)
  file(READ "${file}" _json)
  string(JSON _v ERROR_VARIABLE _err GET "${_json}" "${key}")
  if(_err)
    set(${out_var} NOTFOUND PARENT_SCOPE)
  else()
    set(${out_var} "${_v}" PARENT_SCOPE)
  endif()
endfunction()

# The sidecar rule: a key comes from <name>.sprite.json beside the SVG, else from the nearest
# _folder.sprite.json in that folder or above it (up to content/art), else the built-in default.
# Sets out_var to the value and files_var to the sidecars consulted (for rebuild tracking).
function(_pdd_art_sprite_key svg key default out_var files_var)
  get_filename_component(_dir "${svg}" DIRECTORY)
  get_filename_component(_name "${svg}" NAME_WE)
  # The sprite's own sidecar first, then the folder sidecars up to the art root.
  set(_candidates "${_dir}/${_name}.sprite.json")
  while(TRUE)
    list(APPEND _candidates "${_dir}/_folder.sprite.json")
    if(_dir STREQUAL _pdd_art_src OR _dir STREQUAL PDD_CONTENT_DIR)
      break()
    endif()
    get_filename_component(_up "${_dir}" DIRECTORY)
    if(_up STREQUAL _dir)
      break()
    endif()
    set(_dir "${_up}")
  endwhile()
  set(_files "")
  foreach(_sidecar IN LISTS _candidates)
    if(NOT EXISTS "${_sidecar}")
      continue()
    endif()
    list(APPEND _files "${_sidecar}")
    _pdd_art_sidecar_key("${_sidecar}" "${key}" _v)
    if(NOT _v STREQUAL "NOTFOUND")
      set(${out_var} "${_v}" PARENT_SCOPE)
      set(${files_var} "${_files}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "${default}" PARENT_SCOPE)
  set(${files_var} "${_files}" PARENT_SCOPE)
endfunction()

# Pixel size of the cooked PNG: the root <svg> width/height (plain numbers or px) times scale.
function(_pdd_art_png_size svg scale w_var h_var)
  file(READ "${svg}" _head LIMIT 8192)
  if(NOT _head MATCHES "<svg[^>]*>")
    message(FATAL_ERROR "${svg}: no <svg> element in its first 8 KiB")
  endif()
  set(_tag "${CMAKE_MATCH_0}")
  foreach(_axis width height)
    if(NOT _tag MATCHES "[ \t\r\n]${_axis}=\"([0-9.]+)(px)?\"")
      message(FATAL_ERROR "${svg}: the root <svg> needs a ${_axis} in pixels")
    endif()
    _pdd_art_fixed4("${CMAKE_MATCH_1}" _size4)
    _pdd_art_fixed4("${scale}" _scale4)
    # round half up, at least one pixel
    math(EXPR _px "(${_size4} * ${_scale4} + 50000000) / 100000000")
    if(_px LESS 1)
      set(_px 1)
    endif()
    set(_${_axis} ${_px})
  endforeach()
  set(${w_var} ${_width} PARENT_SCOPE)
  set(${h_var} ${_height} PARENT_SCOPE)
endfunction()

set(_pdd_art_outputs "")
set(_pdd_art_sidecars "")

if(PDD_COOK_ART)
  file(GLOB_RECURSE _pdd_svgs CONFIGURE_DEPENDS "${_pdd_art_src}/*.svg")
  list(SORT _pdd_svgs)
  foreach(_svg IN LISTS _pdd_svgs)
    file(RELATIVE_PATH _rel "${PDD_CONTENT_DIR}" "${_svg}")
    string(REGEX REPLACE "\\.svg$" ".png" _png_rel "${_rel}")
    set(_png "${PDD_CONTENT_BINARY_DIR}/${_png_rel}")
    get_filename_component(_png_dir "${_png}" DIRECTORY)

    _pdd_art_sprite_key("${_svg}" scale 1 _scale _used)
    list(APPEND _pdd_art_sidecars ${_used})
    _pdd_art_png_size("${_svg}" "${_scale}" _w _h)
    if(_w GREATER PDD_ART_MAX_SIDE OR _h GREATER PDD_ART_MAX_SIDE)
      message(FATAL_ERROR "${_rel} would cook to ${_w}x${_h} px, more than ${PDD_ART_MAX_SIDE} px on a "
                          "side: lower the scale in its sidecar")
    endif()

    add_custom_command(
      OUTPUT "${_png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${_png_dir}"
      COMMAND "${PDD_RSVG_CONVERT}" --format=png --width=${_w} --height=${_h} --output=${_png} ${_svg}
      COMMAND "${CMAKE_COMMAND}" -DPDD_CHECK_PNG=${_png} -DPDD_ART_MAX_SIDE=${PDD_ART_MAX_SIDE}
              -P "${_pdd_art_this}"
      DEPENDS "${_svg}" ${_used}
      COMMENT "Cooking ${_rel} (${_w}x${_h})"
      VERBATIM)
    list(APPEND _pdd_art_outputs "${_png}")
  endforeach()
endif()

# Everything else under content/ goes over as it is: game data and the sidecars that tell the
# game each sprite's pivot and density. Notes for people (*.md) stay behind.
file(GLOB_RECURSE _pdd_data CONFIGURE_DEPENDS "${PDD_CONTENT_DIR}/*")
list(SORT _pdd_data)
foreach(_file IN LISTS _pdd_data)
  if(_file MATCHES "\\.(svg|md)$")
    continue()
  endif()
  get_filename_component(_base "${_file}" NAME)
  if(_base MATCHES "^\\.")
    continue()
  endif()
  file(RELATIVE_PATH _rel "${PDD_CONTENT_DIR}" "${_file}")
  set(_dst "${PDD_CONTENT_BINARY_DIR}/${_rel}")
  add_custom_command(
    OUTPUT "${_dst}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_file}" "${_dst}"
    DEPENDS "${_file}"
    COMMENT "Copying content/${_rel}"
    VERBATIM)
  list(APPEND _pdd_art_outputs "${_dst}")
endforeach()

# A file removed or moved under content/ must not live on in the build's copy, where the game
# and the content check would still find it. The globs above configure again whenever files come
# or go, so stale copies (data and cooked art) are pruned here; the sounds and voice lines in the
# generated folders are left to their own steps.
file(GLOB_RECURSE _pdd_built LIST_DIRECTORIES false "${PDD_CONTENT_BINARY_DIR}/*.json"
     "${PDD_CONTENT_BINARY_DIR}/*.png")
foreach(_built IN LISTS _pdd_built)
  file(RELATIVE_PATH _rel "${PDD_CONTENT_BINARY_DIR}" "${_built}")
  if(_rel MATCHES "^(sound|Voice)/" AND NOT _rel MATCHES "\\.json$")
    continue()  # made by the sound and voice steps; no JSON belongs there
  endif()
  list(FIND _pdd_art_outputs "${_built}" _index)
  if(_index EQUAL -1)
    message(STATUS "Removing content/${_rel} from the build: it is no longer in content/")
    file(REMOVE "${_built}")
  endif()
endforeach()

# The scale of a sprite is read while configuring, so editing a sidecar must configure again.
list(REMOVE_DUPLICATES _pdd_art_sidecars)
if(_pdd_art_sidecars)
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pdd_art_sidecars})
endif()

add_custom_target(pdd_art ALL DEPENDS ${_pdd_art_outputs})
set_property(TARGET pdd_art PROPERTY FOLDER "content")
