# SPDX-FileCopyrightText: 2026 the colorwheel authors
# SPDX-License-Identifier: MIT

# Newcomer's entry points: `make run` builds and starts the program,
# `make test` builds with sanitizers and runs every test, `make docs` writes
# the API reference of the libraries to build/docs/html, `make package`
# builds the three Debian packages (libraries, development files, programs)
# in build-deb/ and checks them with lintian, `make package-test` also
# installs them on a fresh Debian 12, starts both programs and builds and
# starts the examples against the development package,
# `make bench` builds the Release benchmarks and runs them all, printing every
# ratio to its anchor, `make fuzz` builds the libFuzzer targets with clang and
# runs each for FUZZ_SECONDS, then `make monkey`: random input on the real
# window, MONKEY_EVENTS events from each of MONKEY_SEEDS.
JOBS := $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: run build test docs bench bench-build fuzz monkey package package-test clean deps

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build -j $(JOBS)

run: build
	build/app/colorwheel

test: deps
	cmake -S . -B build-test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCW_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

docs: build
	cmake --build build --target docs

# The packages install to /usr, with Debian's hardening flags.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

package: deps
	cmake -S . -B build-deb $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build build-deb -j $(JOBS)
	rm -f build-deb/*.deb
	cd build-deb && cpack -G DEB
	scripts/check-package build-deb/*.deb

package-test: package
	scripts/test-package-debian12 build-deb/*.deb

# The benchmarks build in BENCH_DIR, which may lie outside the checkout;
# `make bench` runs them all and prints every figure at the end.
BENCH_DIR := build-bench

bench-build:
	@scripts/install-deps --bench
	cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCW_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

bench: bench-build
	bench/run-all $(BENCH_DIR)

FUZZ_SECONDS := 300
# The monkey on the real window (tests/app/MainWindowMonkeyTest.cpp) with
# these seeds, MONKEY_EVENTS events each, in the test build.
MONKEY_EVENTS := 50000
MONKEY_SEEDS := 20261220 1 4096

fuzz: deps
	scripts/fuzz build build-fuzz $(JOBS)
	scripts/fuzz all build-fuzz -max_total_time=$(FUZZ_SECONDS)
	$(MAKE) monkey

monkey: deps
	cmake -S . -B build-test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCW_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build build-test -j $(JOBS) --target app_main_window_monkey
	for seed in $(MONKEY_SEEDS); do \
	  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 CW_MONKEY_SEED=$$seed \
	    CW_MONKEY_EVENTS=$(MONKEY_EVENTS) build-test/tests/app/app_main_window_monkey || exit 1; \
	done

clean:
	rm -rf build build-test build-bench build-fuzz build-deb
