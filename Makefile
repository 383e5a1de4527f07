# The whole set-up for a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

# Everything the project builds and tests with, as Debian packages.
PACKAGES := g++ make cmake ninja-build pkg-config \
	libgtest-dev libgmock-dev libbenchmark-dev \
	qt6-base-dev qt6-qpa-plugins fonts-dejavu-core \
	xvfb xauth x11-utils xdotool xclip

# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/deps.sh $(PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DTESSORIN_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/tessorin

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	for b in tessorin_bench tessorin_window_bench; do \
		$(BUILD_DIR)/bench/$$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR)
