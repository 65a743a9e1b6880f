# The two commands of the README: `make run` builds and starts RI-Razave,
# `make test` builds everything and runs every test. Both install missing
# Debian packages first (as root).

BUILD ?= build
JOBS ?= 2

.PHONY: run test deps build build-test package pictures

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
