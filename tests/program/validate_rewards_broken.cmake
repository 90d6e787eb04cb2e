# `paperdoll --validate-content` over a copy of the build's content with
# mistakes in the reward calendar and the collection: a day that gives no
# coins, a pack that adds no set, a pack naming a set the wardrobe does not
# have and a pack without its locked hint; then,
# with those put right, a pack whose Index is not its place in the table.
# Each is reported, and the exit code is 1.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(program_dir ${PAPERDOLL} DIRECTORY)
file(COPY ${program_dir}/content DESTINATION ${WORK_DIR})
set(content ${WORK_DIR}/content)

file(READ ${content}/DailyReward/Day2.json day)
string(JSON day SET "${day}" Value 0)
file(WRITE ${content}/DailyReward/Day2.json "${day}")
file(READ ${content}/Collection/Meadow.json pack)
string(JSON pack SET "${pack}" ItemSets "[]")
file(WRITE ${content}/Collection/Meadow.json "${pack}")
file(READ ${content}/Collection/PromNight.json pack)
string(JSON pack REMOVE "${pack}" Detail)
string(JSON pack SET "${pack}" ItemSets 1 "\"ballroom\"")
file(WRITE ${content}/Collection/PromNight.json "${pack}")

execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--validate-content should exit with 1 on broken content, not ${rc}:\n"
                      "${out}\n${err}")
endif()
foreach(expected
        "DailyReward/Day2.json: Value: 0 coins; a day gives at least one"
        "Collection/Meadow.json: ItemSets: a pack adds at least one set"
        "Collection/PromNight.json: Detail: a pack needs the hint it shows while locked"
        "Collection/PromNight.json: ItemSets[1]: no item set \"ballroom\" in Wardrobe/Wardrobe")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report should say '${expected}':\n${out}")
  endif()
endforeach()

foreach(name DailyReward/Day2 Collection/Meadow Collection/PromNight)
  file(COPY_FILE ${program_dir}/content/${name}.json ${content}/${name}.json)
endforeach()
file(READ ${content}/Collection/RainyWalk.json pack)
string(JSON pack SET "${pack}" Index 4)
file(WRITE ${content}/Collection/RainyWalk.json "${pack}")
execute_process(
  COMMAND ${PAPERDOLL} --validate-content --content-dir ${content}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
string(FIND "${out}" "Collection/CollectionTable.json: Packs[2]: its Index is 4" at)
if(NOT rc EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "a pack out of its place should be reported (exit ${rc}):\n${out}\n${err}")
endif()
