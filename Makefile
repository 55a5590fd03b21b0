# KORVEL: make demo | test | bench (each installs the missing Debian packages
# and builds first) | sanitize | deps | build
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# ccache sees paths relative to the checkout, so a fresh clone on the same
# machine (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

# fonts-wqy-microhei: a CJK font, so that the Chinese text of the SVG pictures shows when they are viewed or
# turned into PNG (rsvg-convert draws a missing glyph as a box).
DEBS = cmake ninja-build g++ pkg-config ccache libsqlite3-dev libxlsxwriter-dev \
       libzip-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev \
       python3-ezdxf python3-openpyxl python3-docx librsvg2-bin clang libclang-rt-14-dev \
       libreadline-dev fonts-wqy-microhei

.PHONY: deps configure build test sanitize demo bench clean

deps:
	@missing=$$(for p in $(DEBS); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

# The packages come first: configuring needs cmake, ninja and the libraries.
configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The host's tests, and the DXF reader on every input the fuzzer once broke
# it with, under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, built with clang in a folder of their own.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# Every host area's tests.
HOST_TESTS = $(foreach area,ge db dxf ed ui win ado rx gi office,host_$(area)_tests)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DKORVEL_FUZZ=ON -DKORVEL_BENCH=OFF "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target $(HOST_TESTS) dxf_reader_fuzz
	set -e; export UBSAN_OPTIONS=print_stacktrace=1; \
	for t in $(HOST_TESTS); do (cd $(SANITIZE_BUILD) && host/$$t --gtest_brief=1); done; \
	$(SANITIZE_BUILD)/host/dxf/fuzz/dxf_reader_fuzz host/dxf/tests/fuzz_crashes/*

# The demo needs korvelcad and its install image only, none of the tests or benchmarks.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvel_image
	bash tests/demo/run.sh $(BUILD)

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
