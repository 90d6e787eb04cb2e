# IncludeRoots.cmake - gives each target an include root that holds only the layers it may use.
#
# Sources include each other by their path from the repository root ("engine/core/Log.h",
# "game/level/LevelBuilder.h"). Putting the repository root itself on the include path would let
# any file include any layer, so instead each target gets a folder of its own in the build tree,
# ${CMAKE_BINARY_DIR}/include-roots/<target>, holding one symbolic link per layer it may see:
#
#   pdd_layer_include_root(pdd_services PUBLIC engine services)
#   # include-roots/pdd_services/engine   -> <source>/engine
#   # include-roots/pdd_services/services -> <source>/services
#
# An include of a layer that is not linked there ("game/..." from services/) then fails to
# compile with "No such file or directory". The layers, lowest first, and what each may include:
#
#   engine    engine
#   services  engine, services
#   game      engine, services, game
#   app       engine, services, game, app
#
# A PUBLIC root reaches the targets that link this one, which may use the same layers anyway.
# A layer may be a nested folder ("tools/synth"); the folders above it are made as plain folders.

include_guard(GLOBAL)

function(pdd_layer_include_root target scope)
  if(NOT ARGN)
    message(FATAL_ERROR "pdd_layer_include_root(${target}): name at least one layer")
  endif()
  get_filename_component(_source_root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  set(_root "${CMAKE_BINARY_DIR}/include-roots/${target}")
  # Made afresh each time, so a layer taken off the list loses its link.
  file(REMOVE_RECURSE "${_root}")
  foreach(_layer IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${_source_root}/${_layer}")
      message(FATAL_ERROR "pdd_layer_include_root(${target}): no folder ${_layer} in the sources")
    endif()
    get_filename_component(_parent "${_root}/${_layer}" DIRECTORY)
    file(MAKE_DIRECTORY "${_parent}")
    file(CREATE_LINK "${_source_root}/${_layer}" "${_root}/${_layer}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${_root}")
  # __FILE__ of a header found through the links names its place in the sources, as it would
  # without them, so log lines and failed assertions point at the file to open.
  target_compile_options(${target} ${scope} "-fmacro-prefix-map=${_root}/=${_source_root}/")
endfunction()
