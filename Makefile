# Two commands set everything up on a fresh machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
# CI builds treat warnings as errors.
PRESET ?= $(if $(CI),ci,release)
BUILD_DIR := build/$(PRESET)
ARGS ?=

.PHONY: play test deps configure build sanitize-test benchmark clean format

play: build
	$(BUILD_DIR)/paperdoll $(ARGS)

test: build
	ctest --preset $(PRESET)

deps:
	tools/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize-test:
	$(MAKE) test PRESET=debug

benchmark:
	$(MAKE) build PRESET=release
	for b in $(BUILD_DIR)/benchmarks/*_benchmark; do $$b; done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
