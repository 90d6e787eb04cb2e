# Every dependency is a Debian package installed by tools/install-deps.sh.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
# Only to keep the sound library's own messages out of the terminal (SDL
# loads it by itself); systems without it have no such messages.
find_package(ALSA)
if(PDD_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PDD_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
# The desktop window asks the X server whether a window manager runs (see
# engine/platform/WindowManagerCheck.h); without Xlib it assumes one does.
find_package(X11)
