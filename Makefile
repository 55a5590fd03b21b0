# KORVEL: make demo | test | bench (each installs the missing Debian packages
# and builds first) | deps | build
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# ccache sees paths relative to the checkout, so a fresh clone on the same
# machine (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

DEBS = cmake ninja-build g++ pkg-config ccache libsqlite3-dev libxlsxwriter-dev \
       libzip-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev \
       python3-ezdxf python3-openpyxl python3-docx librsvg2-bin

.PHONY: deps configure build test demo bench clean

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

demo: build
	bash tests/demo/run.sh $(BUILD)

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
