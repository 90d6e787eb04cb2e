# The short form of the fault campaign (tools/faults/campaign.sh): a few
# kills of the storage routes and of the game's routes, a spread of damaged
# save files, a full and a read-only data folder, and mutated content for
# --validate-content. Every case must end in defaults or a named error.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DKILL_PROBE=<kill_probe>
# -DCAMPAIGN=<campaign.sh> -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND bash ${CAMPAIGN} --short ${PAPERDOLL} ${KILL_PROBE} ${WORK_DIR}/scratch
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fault campaign failed (exit ${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "fault campaign \\(short\\): [0-9]+ cases, 0 failed, lost commits 0, unreadable files 0")
  message(FATAL_ERROR "the fault campaign did not report its figures:\n${out}")
endif()
