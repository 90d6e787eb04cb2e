# UnityBuild.cmake - compiles the sources of a big target a few files at a time.
#
# Most of a unit's compile time goes to the headers it includes (the standard library, JSON,
# logging, the test framework, the engine's own headers), and every .cpp file parses them again.
# A unity build compiles several .cpp files as one unit (a generated file that includes them), so
# those headers are parsed and their inline code is optimised once per batch instead of once per
# file.
#
#   pdd_unity_build(<target> <root folder>)
#
# Batches never cross a subsystem: the files of each first-level folder under <root folder>
# ("game/wardrobe", "tests/engine/render" with its subfolders, ...) are cut, in name order, into
# batches of at most PDD_UNITY_BATCH_SIZE files; the files directly in <root folder> form batches
# of their own. So a file only ever shares a unit with files of its own subsystem, and adding one
# reshuffles the batches of that subsystem only.
#
# What this asks of a .cpp file (docs/ARCHITECTURE.md, "Build, tests and checks"): its file-local
# names (in an anonymous namespace, or static) are unique within its subsystem, and it puts no
# `using namespace` and no macro at file scope that another file of the subsystem would see.
#
# Compiled on their own instead:
#   * files with coroutines (co_await, co_yield, co_return), found when CMake configures: GCC
#     checks that a class defined in a header has no member of a type without linkage
#     (-Wsubobject-linkage), counts a batched .cpp file as a header, and wrongly reports the frame
#     of a coroutine that holds a lambda or a local struct;
#   * files marked so beside their target, those that include a header defining macros (Xlib, the
#     sound library) or define a class holding members of types from their anonymous namespace:
#
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
#
# -DPDD_UNITY_BUILD=OFF compiles every file on its own again, e.g. to find which file of a batch
# an error belongs to faster, or to check a file includes everything it uses.

include_guard(GLOBAL)

option(PDD_UNITY_BUILD "Compile the sources of the big targets a few files at a time" ON)
# Eight files keep the heaviest batch (test files at -O2) well under a gigabyte and a half of
# compiler memory, so two compilers at once fit on a small machine.
set(PDD_UNITY_BATCH_SIZE 8 CACHE STRING "Most .cpp files compiled as one unit")

function(pdd_unity_build target root)
  if(NOT PDD_UNITY_BUILD)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  set(_subsystems "")
  foreach(_source IN LISTS _sources)
    if(NOT _source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(_skip "${_source}" SKIP_UNITY_BUILD_INCLUSION)
    if(_skip)
      continue()
    endif()
    file(STRINGS "${_source}" _coroutine REGEX "co_(await|yield|return)" LIMIT_COUNT 1)
    if(_coroutine)
      continue()
    endif()
    file(RELATIVE_PATH _relative "${root}" "${_source}")
    string(FIND "${_relative}" "/" _slash)
    if(_slash EQUAL -1)
      set(_subsystem "top")
    else()
      string(SUBSTRING "${_relative}" 0 ${_slash} _subsystem)
      string(MAKE_C_IDENTIFIER "${_subsystem}" _subsystem)
    endif()
    list(APPEND _subsystems ${_subsystem})
    list(APPEND _files_${_subsystem} "${_source}")
  endforeach()
  list(REMOVE_DUPLICATES _subsystems)

  foreach(_subsystem IN LISTS _subsystems)
    list(SORT _files_${_subsystem})
    list(LENGTH _files_${_subsystem} _count)
    # Batches of nearly equal size rather than full ones and a small rest.
    math(EXPR _batches "(${_count} + ${PDD_UNITY_BATCH_SIZE} - 1) / ${PDD_UNITY_BATCH_SIZE}")
    set(_index 0)
    foreach(_file IN LISTS _files_${_subsystem})
      math(EXPR _batch "${_index} * ${_batches} / ${_count}")
      set_source_files_properties("${_file}" PROPERTIES UNITY_GROUP "${_subsystem}_${_batch}")
      math(EXPR _index "${_index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
