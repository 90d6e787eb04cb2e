# Voice lines: spoken at build time by espeak-ng, when it is installed, from tools/voice/lines.tsv
# into <build>/content/Voice/<language>/<clip>.wav. They are optional: without espeak-ng (or with
# -DPDD_VOICES=OFF) nothing is made and the game shows its lines unspoken.
#
# Defines the target pdd_voices when the lines are made; the program depends on it.

option(PDD_VOICES "Make the voice lines with espeak-ng when it is installed" ON)
find_program(PDD_ESPEAK_NG espeak-ng)

if(PDD_VOICES AND PDD_ESPEAK_NG)
  set(_pdd_voice_lines "${CMAKE_SOURCE_DIR}/tools/voice/lines.tsv")
  set(_pdd_voice_script "${CMAKE_SOURCE_DIR}/tools/voice/make_voices.sh")
  set(_pdd_voice_stamp "${CMAKE_BINARY_DIR}/voice-lines.stamp")
  add_custom_command(
    OUTPUT "${_pdd_voice_stamp}"
    COMMAND bash "${_pdd_voice_script}" "${CMAKE_BINARY_DIR}/content/Voice" "${_pdd_voice_lines}"
    COMMAND ${CMAKE_COMMAND} -E touch "${_pdd_voice_stamp}"
    DEPENDS "${_pdd_voice_script}" "${_pdd_voice_lines}"
    COMMENT "Speaking the voice lines"
    VERBATIM)
  add_custom_target(pdd_voices DEPENDS "${_pdd_voice_stamp}")
  message(STATUS "Voice lines: made with ${PDD_ESPEAK_NG}")
else()
  message(STATUS "Voice lines: none (espeak-ng not installed or PDD_VOICES=OFF); lines are shown unspoken")
endif()
