# The first level played by the autoplay on a copy of the build's content
# whose Story1 offers the wardrobe's first ${SET_COUNT} item sets: the book must fill
# both pages before and after the page turn (the autoplay dresses the doll
# from both and says where it stuck on a blank one) and the level must end.
#
# Included with PAPERDOLL, WORK_DIR and SET_COUNT set.
include(${CMAKE_CURRENT_LIST_DIR}/../support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)
set(data ${WORK_DIR}/data)

file(READ ${content}/Stories/Story1.json story1)
file(READ ${content}/Wardrobe/Wardrobe.json wardrobe)
string(JSON offered LENGTH "${wardrobe}" sets)
if(offered LESS SET_COUNT)
  message(FATAL_ERROR "the wardrobe has ${offered} sets, fewer than the ${SET_COUNT} to offer")
endif()
set(kept "[]")
math(EXPR last "${SET_COUNT} - 1")
foreach(i RANGE ${last})
  string(JSON set_id GET "${wardrobe}" sets ${i} id)
  string(JSON kept SET "${kept}" ${i} "\"${set_id}\"")
endforeach()
string(JSON story1 SET "${story1}" components 0 _wearableSets "${kept}")
file(WRITE ${content}/Stories/Story1.json "${story1}")

run_autoplay(${data} --content-dir ${content} --dump-prefs)
string(FIND "${log}" "Autoplay: done with the first level" done)
if(done EQUAL -1)
  message(FATAL_ERROR "with ${SET_COUNT} sets the autoplay did not finish the first level\n"
                      "Autoplay steps:\n${steps}")
endif()
string(JSON flipped ERROR_VARIABLE json_error GET "${out}" "First_page_flip")
if(json_error OR NOT flipped EQUAL 1)
  message(FATAL_ERROR "with ${SET_COUNT} sets no page was turned\n${out}\nAutoplay steps:\n${steps}")
endif()
