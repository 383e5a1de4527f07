# SPDX-License-Identifier: MIT
# The whole set-up for a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
# How long `make test` fuzzes each target, and `make fuzz` by default.
FUZZ_CHECK_SECONDS ?= 60
FUZZ_SECONDS ?= 600

# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -G Ninja -DTESSORIN_WERROR=$(WERROR)

.PHONY: all deps deps-test configure build run test test-plain test-licence test-portable test-sanitized test-fuzz fuzz bench package clean

all: build

# The packages of scripts/packages.txt: `run` for building and running the
# editor, `test` on top for everything else.
deps:
	@scripts/deps.sh run

deps-test:
	@scripts/deps.sh run test

configure: deps-test
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# What `cmake --install` installs, glyphtag and the manuals included; no
# test tools, no tests built.
run: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF \
		-DTESSORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	$(BUILD_DIR)/src/tessorin

# Every test, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a bounded run of each fuzz target.
test: test-licence test-portable test-plain test-sanitized test-fuzz

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The build as on Windows or macOS, with nothing but Qt: another compiler,
# no tests, and GoogleTest and Google Benchmark out of sight.
PORTABLE_DIR ?= build-portable
# GoogleTest is never looked for without tests, so CMake is not to warn that
# hiding it went unused; any other warning fails the build.
test-portable: deps-test
	@mkdir -p $(PORTABLE_DIR)
	@CXX=clang++ cmake -S . -B $(PORTABLE_DIR) -G Ninja -DTESSORIN_WERROR=ON -DBUILD_TESTING=OFF --no-warn-unused-cli \
		-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >$(PORTABLE_DIR)/configure.log 2>&1 \
		|| { cat $(PORTABLE_DIR)/configure.log; exit 1; }
	@! grep -A5 "CMake Warning" $(PORTABLE_DIR)/configure.log
	@cmake --build $(PORTABLE_DIR) -j $(JOBS) --target tessorin glyphtag
	@echo "portable configure and build: 1 passed, 0 failed"

# Every file says under which licence it stands.
test-licence: deps-test
	@reuse lint --quiet && echo "reuse lint: 1 passed, 0 failed"

test-sanitized: deps-test
	@cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
		-DTESSORIN_SANITIZE=address,undefined -DTESSORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

$(FUZZ_DIR)/build.ninja: | deps-test
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTESSORIN_FUZZ=ON -DTESSORIN_SANITIZE=address,undefined >/dev/null

test-fuzz: deps-test $(FUZZ_DIR)/build.ninja
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

# make fuzz FUZZ_SECONDS=3600
fuzz: deps-test $(FUZZ_DIR)/build.ninja
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Writes $(BUILD_DIR)/bench-report.md and prints it.
bench: build
	@cmake -S . -B $(BUILD_DIR) -DTESSORIN_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	bench/report.sh $(BUILD_DIR) $(BUILD_DIR)/bench-report.md

# A Debian package in $(BUILD_DIR): apt-get install ./$(BUILD_DIR)/tessorin_*.deb
# Only the run packages and dpkg-dev, and only what goes into the package.
package:
	@scripts/deps.sh run package
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF \
		-DTESSORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PORTABLE_DIR)
