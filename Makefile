# Two commands set everything up on a fresh machine:
#   make play   installs what is missing, builds the game and starts it
#   make test   installs what is missing, builds everything and runs every test
# CI builds treat warnings as errors.
#
# JOBS=N compiles (and tests) at most N at once, for machines with little
# memory: make play JOBS=2. Without it the build tool runs a few more jobs
# than the machine has cores.
PRESET ?= $(if $(CI),ci,release)
BUILD_DIR := build/$(PRESET)
ARGS ?=
JOBS ?=
BUILD = JOBS="$(JOBS)" RETRY="make $@" tools/build.sh $(PRESET)

.PHONY: play test deps configure build lint sanitize-test benchmark package clean format

# The program and what it loads (cooked art, sounds, voice lines), not the
# tests and benchmarks.
play: configure
	$(BUILD) paperdoll
	$(BUILD_DIR)/paperdoll $(ARGS)

test: configure
	$(BUILD)
	ctest --preset $(PRESET) $(if $(JOBS),-j $(JOBS))

deps:
	tools/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	$(BUILD)

# Fast checks that need no build: formatting and the direction of includes.
lint: deps
	tools/check-format.sh
	tools/check-includes.sh
	tools/check-folder-cycles.sh
	tools/check-no-global-runtime.sh

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test:
	$(MAKE) test PRESET=debug

benchmark:
	$(MAKE) build PRESET=release
	for b in build/release/benchmarks/*_benchmark; do $$b; done

# A .deb of the installed game (program, cooked content, desktop entry, icon)
# in the build folder: apt-get install ./build/release/paperdoll_*.deb
package:
	$(MAKE) build PRESET=release
	cd build/release && cpack

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
