# Almarin: one-command build, test and run on a Debian machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

FUZZ_DIR ?= build-fuzz
# Seconds each fuzz target runs for with `make fuzz`; FUZZ_TARGETS picks some.
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=

.PHONY: all deps configure build run test bench fuzz screenshots guide-pictures install package clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/almarin

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./scripts/run-benchmarks.sh $(BUILD_DIR)

# Builds the fuzz targets with clang, libFuzzer and the sanitizers and runs each
# for FUZZ_TIME seconds, one after another (scripts/fuzz.sh).
fuzz:
	./scripts/install-deps.sh --fuzz
	./scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_TARGETS)

screenshots: build
	./scripts/screenshots.sh $(BUILD_DIR)

# Redraws the user guide's pictures in data/program/help/pictures/ (commit them).
guide-pictures: build
	./scripts/screenshots.sh --guide $(BUILD_DIR)

# The program into $(PREFIX)/lib/almarin with the launcher $(PREFIX)/bin/almarin,
# the desktop entry, the icon and the metadata below $(PREFIX)/share.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package almarin_<version>_<arch>.deb in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack --config CPackConfig.cmake

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
