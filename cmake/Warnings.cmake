# Project-wide compiler settings applied through one interface target.
add_library(pdd_options INTERFACE)
target_compile_options(pdd_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local)
if(PDD_WARNINGS_AS_ERRORS)
  target_compile_options(pdd_options INTERFACE -Werror)
endif()
if(PDD_SANITIZE)
  target_compile_options(pdd_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(pdd_options INTERFACE -fsanitize=address,undefined)
endif()
