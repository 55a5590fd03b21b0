# KORVEL: make demo | test | bench (each installs the missing Debian packages
# and builds first) | sanitize | fuzz-commands | fuzz-dxf | corpus | deps | build
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# ccache sees paths relative to the checkout, so a fresh clone on the same
# machine (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

# libdime-dev: the C++ DXF reader and writer that make bench times korvelcad's
# open and save against. fonts-wqy-microhei: a CJK font, so that the Chinese text of the SVG pictures shows when
# they are viewed or turned into PNG (rsvg-convert draws a missing glyph as a box). locales: the locale sources
# from which a test makes the zh_CN.GBK locale of a terminal with localedef.
DEBS = cmake ninja-build g++ pkg-config ccache libsqlite3-dev libxlsxwriter-dev \
       libzip-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev \
       python3-ezdxf python3-openpyxl python3-docx librsvg2-bin clang libclang-rt-14-dev \
       libdime-dev libreadline-dev fonts-wqy-microhei locales

.PHONY: deps configure build test sanitize-configure sanitize-build sanitize fuzz-commands fuzz-dxf demo bench corpus clean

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

# Every test (the host's, the modules' unit tests and the end-to-end scripts,
# with korvelcad and the modules it loads), and the DXF reader, and the picture
# and the slide drawn of what it reads, on every damaged input kept for
# regression (host/dxf/tests/fuzz_crashes), under
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, built with
# clang in a folder of their own.
# Benchmarks stay out of that build: they measure speed, not faults.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# detect_odr_violation=1: a test program that links a module's sources and also loads the built module holds
# two identical copies of its globals; copies of different sizes are still reported.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:detect_odr_violation=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=report_objects=0:suppressions=$(CURDIR)/cmake/sanitize-leaks.supp

sanitize-configure: deps
	@test -f $(SANITIZE_BUILD)/build.ninja || cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DKORVEL_FUZZ=ON -DKORVEL_BENCH=OFF "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(SANITIZE_FLAGS)"

sanitize-build: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# A test that runs longer than SANITIZE_TIMEOUT seconds under the sanitizers fails instead of holding the run.
SANITIZE_TIMEOUT ?= 600
sanitize: sanitize-build
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout $(SANITIZE_TIMEOUT)
	$(SANITIZE_ENV) $(SANITIZE_BUILD)/host/dxf/fuzz/dxf_reader_fuzz host/dxf/tests/fuzz_crashes/*
	$(SANITIZE_ENV) $(SANITIZE_BUILD)/host/dxf/fuzz/dxf_drawing_fuzz host/dxf/tests/fuzz_crashes/*

# A command-level random run of the sanitized korvelcad (tests/fuzz/fuzz_commands.py); not part of make test.
MINUTES ?= 10
fuzz-commands: sanitize-build
	$(SANITIZE_ENV) /usr/bin/python3 tests/fuzz/fuzz_commands.py $(SANITIZE_BUILD) --minutes $(MINUTES) --jobs $(JOBS)

# The DXF reader's fuzz target (host/dxf/fuzz) run for MINUTES from the sanitized build, which builds only it:
# it starts from the inputs kept for regression, keeps the inputs it finds new paths with in FUZZ_DXF/corpus for
# the next run, and writes each input that breaks the reader (or runs a minute) to FUZZ_DXF/findings; not part
# of make test.
FUZZ_DXF = $(SANITIZE_BUILD)/fuzz-dxf
fuzz-dxf: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target dxf_reader_fuzz
	mkdir -p $(FUZZ_DXF)/corpus $(FUZZ_DXF)/findings
	$(SANITIZE_ENV) $(SANITIZE_BUILD)/host/dxf/fuzz/dxf_reader_fuzz -max_total_time=$$(( $(MINUTES) * 60 )) \
	  -timeout=60 -artifact_prefix=$(FUZZ_DXF)/findings/ $(FUZZ_DXF)/corpus host/dxf/tests/fuzz_crashes

# The demo needs korvelcad and its install image only, none of the tests or benchmarks.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvel_image
	bash tests/demo/run.sh $(BUILD)

bench: build
	bash bench/run.sh $(BUILD)

# Other programs' drawings (shared/dxf-corpus) opened and saved by korvelcad
# and compared with the originals as ezdxf reads them; not part of make test.
# The shared folder beside the checkout, or beside the worktrees' folder.
CORPUS ?= $(firstword $(wildcard $(CURDIR)/../shared/dxf-corpus $(CURDIR)/../../shared/dxf-corpus))
corpus: build
	mkdir -p $(BUILD)/corpus
	cd $(CORPUS) && CORPUS_FILES=$(CORPUS) CORPUS_WORK=$(CURDIR)/$(BUILD)/corpus \
	  KORVELCAD=$(CURDIR)/$(BUILD)/bin/korvelcad /usr/bin/python3 compare.py run -j 4 --peers korvel && \
	  CORPUS_FILES=$(CORPUS) CORPUS_WORK=$(CURDIR)/$(BUILD)/corpus /usr/bin/python3 compare.py report

clean:
	rm -rf $(BUILD)
