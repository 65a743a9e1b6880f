# The two commands of the README: `make run` builds and starts RI-Razave,
# `make test` builds everything and runs every test. Both install missing
# Debian packages first (as root).

BUILD ?= build
JOBS ?= 2

.PHONY: run test deps build build-test package pictures test-sanitize fuzz bench deps-windows windows test-windows

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DRAZAVE_BUILD_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j$(JOBS) --target ri-razave

run: build
	./$(BUILD)/app/ri-razave

# The Debian package, $(BUILD)/ri-razave_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

build-test: deps
	cmake -S . -B $(BUILD)-test -DCMAKE_BUILD_TYPE=Debug -DRAZAVE_WERROR=ON >/dev/null
	cmake --build $(BUILD)-test -j$(JOBS)

# The README's window pictures in docs/, grabbed offscreen.
pictures: deps
	cmake -S . -B $(BUILD)-test -DCMAKE_BUILD_TYPE=Debug -DRAZAVE_WERROR=ON >/dev/null
	cmake --build $(BUILD)-test -j$(JOBS) --target pictures

test: build-test
	cd $(BUILD)-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory test-sanitize fuzz

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "sanitize", folder build-sanitize); tests/sanitizer/lsan.supp lists
# the leaks inside system libraries that are not ours.
test-sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j$(JOBS)
	ctest --preset sanitize -j$(JOBS)

# libFuzzer on StrToInt and the float formats, built with clang in
# $(BUILD)-fuzz; both run side by side for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S fuzz -B $(BUILD)-fuzz >/dev/null
	cmake --build $(BUILD)-fuzz -j$(JOBS)
	fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Start-up and memory against a bare Qt program, offscreen and under Xvfb,
# then one click of each calculator; Release build in $(BUILD)-bench.
BENCH_RUNS ?= 15
bench: deps
	cmake -S bench -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD)-bench -j$(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD)-bench/startup_bench $(BUILD)-bench/start_razave $(BUILD)-bench/start_bare $(BENCH_RUNS)
	QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
	    $(BUILD)-bench/startup_bench $(BUILD)-bench/start_razave $(BUILD)-bench/start_bare $(BENCH_RUNS)
	$(BUILD)-bench/handler_bench

# The Windows program, cross-built here: Qt for Windows into
# ~/.cache/ri-razave on the first run (long), then
# build-windows/ri-razave-<version>-windows-x64.zip. Not part of `make test`.
deps-windows:
	@scripts/install-deps.sh windows

windows: deps-windows
	JOBS=$(JOBS) scripts/windows/build.sh

# The Windows build's tests under Wine, and docs/windows-nmr.png.
test-windows: windows
	scripts/windows/test.sh
