# The two commands of the README: `make run` builds and starts RI-Razave,
# `make test` builds everything and runs every test. Both install missing
# Debian packages first (as root).

BUILD ?= build
JOBS ?= 2

.PHONY: run test deps build build-test package pictures test-sanitize fuzz bench
.PHONY: web serve test-web bench-web picture-web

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
	$(MAKE) --no-print-directory test-web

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

# The page: one self-contained $(BUILD)-web/ri-razave.html, built with
# Debian's emscripten (its optimizer finds acorn only through NODE_PATH).
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(BUILD)-web -G Ninja >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(BUILD)-web -j$(JOBS)

# The page on http://127.0.0.1:8000/ri-razave.html for development.
serve: web
	cd $(BUILD)-web && /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1

# The page in headless Chromium, driven through WebDriver (web/tests).
test-web: web
	web/tests/run.sh $(BUILD)-web/ri-razave.html

# File size, load-to-clickable and handler times of the page.
bench-web: web
	/usr/bin/python3 web/tests/bench_web.py $(BUILD)-web/ri-razave.html

# The README's picture of the page, docs/Seite.png.
picture-web: web
	/usr/bin/python3 web/tests/bild.py $(BUILD)-web/ri-razave.html docs/Seite.png
