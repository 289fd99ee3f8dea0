# Everyday commands. Each one that builds first installs any missing Debian packages.
# Build trees live in $(BUILD_ROOT)/<preset>; see CMakePresets.json for the presets.
PRESET     ?= default
BUILD_ROOT ?= build
BUILD_DIR  := $(BUILD_ROOT)/$(PRESET)
JOBS       := $(shell nproc)
MAKEFLAGS  += --no-print-directory

WEB_DIR    := $(BUILD_ROOT)/web
# Debian's Emscripten finds its JavaScript optimizer's parser (acorn) only through here.
WEB_ENV    := NODE_PATH=/usr/share/nodejs

.PHONY: deps build run test bench asan-test clean web web-serve

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) -B $(BUILD_DIR) -DFURROW_WEB_DIST=$(abspath $(WEB_DIR))/dist
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/furrow

# The suite includes the browser test, which plays the web build; the sanitized suite
# leaves it out, as the browser build is the same either way.
test: build $(if $(filter asan,$(PRESET)),,web)
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error --timeout 300 -j $(JOBS)

bench:
	$(MAKE) build PRESET=release
	$(MAKE) web
	bash scripts/bench.sh $(BUILD_ROOT)/release $(WEB_DIR)/dist

asan-test:
	$(MAKE) test PRESET=asan

# The browser game: $(WEB_DIR)/dist holds the page for any static file server.
web: deps
	$(WEB_ENV) cmake --preset web -B $(WEB_DIR)
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

web-serve: web
	node scripts/web_server.mjs $(WEB_DIR)/dist 8080

clean:
	rm -rf $(foreach preset,default debug asan release web,$(BUILD_ROOT)/$(preset))
