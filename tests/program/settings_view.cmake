# The settings view in the running game, through the real pointer path: on
# the first level the settings button opens it; its switches store what they
# show (music, sound and vibration off, sound on again), the language switch
# goes round the five languages back to English and the texts follow, and
# the close button closes it. The saved player data shows every switch.
#
# Taps are pixels of the 1080x1920 screen: the settings button at the top
# left, each switch at the right end of its row of the view, the close button
# at the card's top right corner.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/support/ProgramChecks.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(w ${WORK_DIR})

file(WRITE ${w}/settings.txt
     "710 tap 790 770            # a doll sheet\n"
     "954 drag 540 948 540 728 24 # tears it open\n"
     "1700 tap 123 121           # the settings button\n"
     "1740 shot ${w}/open.png\n"
     "1750 tap 790 686           # music\n"
     "1780 tap 790 876           # sound\n"
     "1810 tap 790 1066          # vibration\n"
     "1850 tap 790 1256          # language: Vietnamese\n"
     "1880 shot ${w}/vietnamese.png\n"
     "1890 tap 790 1256          # Russian\n"
     "1930 tap 790 1256          # Portuguese\n"
     "1970 tap 790 1256          # Indonesian\n"
     "2010 tap 790 1256          # English again\n"
     "2050 tap 790 876           # sound on again\n"
     "2080 tap 912 440           # close\n")
execute_process(
  COMMAND ${PAPERDOLL} --headless --seed 7 --frames 2130 --consent yes --data-dir ${w}/data --input
          ${w}/settings.txt --dump-prefs --verbose
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the settings run exited with ${rc}:\n${err}")
endif()
foreach(wanted "\"IsMusic\": 0" "\"IsSound\": 1" "\"IsVibrate\": 0" "\"checkLanguage\": 1"
               "\"languageId\": 0")
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the saved player data should hold ${wanted}:\n${out}")
  endif()
endforeach()
foreach(shot open vietnamese)
  if(NOT EXISTS ${w}/${shot}.png)
    message(FATAL_ERROR "the shot ${shot}.png of the settings view was not saved")
  endif()
endforeach()
