# Almarin: one-command build, test and run on a Debian machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

# Extra CMake options for the build, e.g. CMAKE_OPTIONS=-DALMARIN_WERROR=ON.
CMAKE_OPTIONS ?=

# `make test-sanitize`: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, in a build folder of its own.
SANITIZE_DIR ?= build-sanitize

# `make coverage`: the tests run once with gcov counters; lcov's report of
# src/core goes to $(COVERAGE_DIR)/coverage/index.html.
COVERAGE_DIR ?= build-coverage

FUZZ_DIR ?= build-fuzz
# Seconds each fuzz target runs for with `make fuzz`; FUZZ_TARGETS picks some.
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=

.PHONY: all deps configure build run test test-sanitize coverage bench fuzz screenshots guide-pictures install package clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_OPTIONS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/almarin

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The sanitizers stop a test at the first fault (halt_on_error); leaks are not
# looked for, since Qt and the font libraries keep memory to the end on purpose.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DALMARIN_SANITIZE=ON -DALMARIN_WERROR=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

coverage: deps
	./scripts/install-deps.sh --coverage
	cmake -S . -B $(COVERAGE_DIR) -DCMAKE_BUILD_TYPE=Debug -DALMARIN_COVERAGE=ON
	cmake --build $(COVERAGE_DIR) -j $(JOBS)
	lcov --quiet --zerocounters --directory $(COVERAGE_DIR)
	cd $(COVERAGE_DIR) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) || true
	lcov --quiet --capture --rc lcov_branch_coverage=1 --directory $(COVERAGE_DIR) --output-file $(COVERAGE_DIR)/all.info
	lcov --quiet --rc lcov_branch_coverage=1 --extract $(COVERAGE_DIR)/all.info '$(CURDIR)/src/core/*' --output-file $(COVERAGE_DIR)/core.info
	genhtml --quiet --branch-coverage $(COVERAGE_DIR)/core.info --output-directory $(COVERAGE_DIR)/coverage
	lcov --rc lcov_branch_coverage=1 --summary $(COVERAGE_DIR)/core.info

bench: build
	./scripts/install-deps.sh --bench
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
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR) $(COVERAGE_DIR)
