# The whole set-up for a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
# How long `make test` fuzzes each target, and `make fuzz` by default.
FUZZ_CHECK_SECONDS ?= 60
FUZZ_SECONDS ?= 600

# Everything the project builds and tests with, as Debian packages.
PACKAGES := g++ make cmake ninja-build pkg-config \
	libgtest-dev libgmock-dev libbenchmark-dev \
	qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation \
	clang libclang-rt-14-dev \
	libxcb1-dev python3 \
	dpkg-dev desktop-file-utils appstream shared-mime-info \
	xvfb xauth x11-utils x11-apps xdotool xclip openbox imagemagick \
	dbus at-spi2-core python3-pyatspi

# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -G Ninja -DTESSORIN_WERROR=$(WERROR)

.PHONY: all deps configure build run test test-plain test-sanitized test-fuzz fuzz bench package clean

all: build

deps:
	@scripts/deps.sh $(PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/tessorin

# Every test, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a bounded run of each fuzz target.
test: test-plain test-sanitized test-fuzz

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitized: deps
	@cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTESSORIN_SANITIZE=address,undefined -DTESSORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

$(FUZZ_DIR)/build.ninja:
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTESSORIN_FUZZ=ON -DTESSORIN_SANITIZE=address,undefined >/dev/null

test-fuzz: deps $(FUZZ_DIR)/build.ninja
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

# make fuzz FUZZ_SECONDS=3600
fuzz: deps $(FUZZ_DIR)/build.ninja
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Writes $(BUILD_DIR)/bench-report.md and prints it.
bench: build
	bench/report.sh $(BUILD_DIR) $(BUILD_DIR)/bench-report.md

# A Debian package in $(BUILD_DIR): apt-get install ./$(BUILD_DIR)/tessorin_*.deb
package: build
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
