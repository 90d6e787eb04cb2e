# The wardrobe and the item sets the stories name are checked content: a
# copy of the build's content with a garment naming a picture that is not
# cooked, and another whose Story1 names an item set the wardrobe lacks
# ("picnix"), each fail `paperdoll --validate-content --content-dir DIR`
# with the file and field and exit 1, and the game refuses to start on them,
# naming the same problem.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)

# A fresh copy of the content in WORK_DIR/<name>/content.
function(copy_content name)
  file(MAKE_DIRECTORY ${WORK_DIR}/${name})
  file(COPY ${program_dir}/content DESTINATION ${WORK_DIR}/${name})
endfunction()

# Both the check and the game must fail on `content` saying `expected`.
function(expect_refused name expected)
  set(content ${WORK_DIR}/${name}/content)
  execute_process(
    COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: --validate-content should exit with 1, not ${rc}:\n${out}\n${err}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the report should say '${expected}':\n${out}")
  endif()

  execute_process(
    COMMAND ${PAPERDOLL} --headless --frames 30 --seed 7 --content-dir ${content}
            --data-dir ${WORK_DIR}/${name}/data
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: the game should refuse to start with exit 1, not ${rc}:\n${err}")
  endif()
  foreach(wanted "the game cannot start" "${expected}")
    string(FIND "${err}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: stderr should say '${wanted}':\n${err}")
    endif()
  endforeach()
endfunction()

copy_content(sprite)
set(wardrobe_file ${WORK_DIR}/sprite/content/Wardrobe/Wardrobe.json)
file(READ ${wardrobe_file} wardrobe)
string(JSON wardrobe SET "${wardrobe}" items 0 sprite "\"wardrobe/picnic/no_such_picture\"")
file(WRITE ${wardrobe_file} "${wardrobe}")
expect_refused(sprite "Wardrobe/Wardrobe.json: items[0].sprite: no sprite \"art/wardrobe/picnic/no_such_picture\"")

copy_content(set)
set(story_file ${WORK_DIR}/set/content/Stories/Story1.json)
file(READ ${story_file} story)
string(JSON story SET "${story}" components 0 _wearableSets 0 "\"picnix\"")
file(WRITE ${story_file} "${story}")
expect_refused(set "Stories/Story1.json: components[0]._wearableSets[0]: no item set \"picnix\"")
