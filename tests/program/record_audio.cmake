# The sound of the first level, recorded: the headless autoplay run with
# --record-audio must leave a 16-bit 44.1 kHz stereo WAV exactly as long as
# the run (7200 frames at 60 a second: 120 s), with the music heard in every
# second and the effect cues of the dressing heard over it. Two runs with the
# same seed record the same bytes. wav_levels measures the file.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWAV_LEVELS=<the wav_levels tool>
# -DWORK_DIR=<a scratch folder>.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The option is in the usage text and needs its file.
execute_process(COMMAND ${PAPERDOLL} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT help MATCHES "--record-audio FILE")
  message(FATAL_ERROR "--help should list --record-audio FILE:\n${help}")
endif()
execute_process(COMMAND ${PAPERDOLL} --headless --frames 1 --record-audio "" RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--record-audio needs a file")
  message(FATAL_ERROR "'--record-audio \"\"' must be refused (exit ${rc}):\n${err}")
endif()

function(record name)
  execute_process(
    COMMAND ${PAPERDOLL} --headless --autoplay --seed 7 --frames 7200
            --data-dir ${WORK_DIR}/${name} --record-audio ${WORK_DIR}/${name}.wav
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 540)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "paperdoll --record-audio exited with ${rc}\n${out}\n${err}")
  endif()
  if(NOT EXISTS ${WORK_DIR}/${name}.wav)
    message(FATAL_ERROR "paperdoll --record-audio wrote no ${name}.wav\n${out}\n${err}")
  endif()
endfunction()
record(first)
record(again)

execute_process(COMMAND ${WAV_LEVELS} ${WORK_DIR}/first.wav
                OUTPUT_VARIABLE levels ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recording cannot be measured: ${err}")
endif()

if(NOT levels MATCHES "format 44100 2 16\n")
  string(REGEX MATCH "format [^\n]*" format "${levels}")
  message(FATAL_ERROR "the recording is not 44.1 kHz stereo 16-bit: ${format}")
endif()
if(NOT levels MATCHES "frames 5292000\n")
  string(REGEX MATCH "frames [^\n]*" frames "${levels}")
  message(FATAL_ERROR "the recording should hold 120 s (5292000 frames): ${frames}")
endif()

# Music throughout: no second of the run quieter than -40 dBFS.
string(REGEX MATCHALL "second [0-9]+ -?[0-9]+" seconds "${levels}")
list(LENGTH seconds count)
if(NOT count EQUAL 120)
  message(FATAL_ERROR "expected 120 seconds of levels, got ${count}")
endif()
foreach(line ${seconds})
  string(REGEX REPLACE "second ([0-9]+) (-?[0-9]+)" "\\1;\\2" pair "${line}")
  list(GET pair 0 index)
  list(GET pair 1 tenths)
  if(tenths LESS -400)
    message(FATAL_ERROR "second ${index} of the run is silent (${tenths} tenths of a dB)")
  endif()
endforeach()

# The cues of the dressing (the hand fetching a garment, the pick-up, the
# star as it goes on, the page turn) stand out of the music: runs of 100 ms
# at least 6 dB above its median level. Music alone makes none.
string(REGEX MATCHALL "rise [0-9]+ [0-9]+ -?[0-9]+" rises "${levels}")
list(LENGTH rises count)
if(count LESS 8)
  message(FATAL_ERROR "only ${count} moments rise above the music; the effect cues are missing\n"
                      "${rises}")
endif()

file(SHA256 ${WORK_DIR}/first.wav first)
file(SHA256 ${WORK_DIR}/again.wav again)
if(NOT first STREQUAL again)
  message(FATAL_ERROR "two runs with the same seed recorded different sound")
endif()
