# The first level, played by the autoplay, with Story1 offering only the
# wardrobe's first three item sets.
#
# Run with -DPAPERDOLL=<the paperdoll program> -DWORK_DIR=<a scratch folder>.
set(SET_COUNT 3)
include(${CMAKE_CURRENT_LIST_DIR}/lib/autoplay_with_sets.cmake)
