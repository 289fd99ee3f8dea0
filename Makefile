# Everyday commands. Each one that builds first installs any missing Debian packages.
# Build trees live in $(BUILD_ROOT)/<preset>; see CMakePresets.json for the presets.
PRESET     ?= default
BUILD_ROOT ?= build
BUILD_DIR  := $(BUILD_ROOT)/$(PRESET)
JOBS       := $(shell nproc)
MAKEFLAGS  += --no-print-directory

.PHONY: deps build run test bench asan-test clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/furrow

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error --timeout 300 -j $(JOBS)

bench:
	$(MAKE) build PRESET=release
	bash scripts/bench.sh $(BUILD_ROOT)/release

asan-test:
	$(MAKE) test PRESET=asan

clean:
	rm -rf $(foreach preset,default debug asan release,$(BUILD_ROOT)/$(preset))
