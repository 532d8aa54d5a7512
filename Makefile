# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do everything on a fresh Debian machine:
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test,
#              once plainly and once under AddressSanitizer + UBSan
# and a few more:
#   make install [PREFIX=/usr/local]   installs program, menu entry, icon, metainfo
#   make package                       builds a Debian package (.deb) with CPack
#   make bench                         measures the program against a bare Qt window
PACKAGES := qt6-base-dev qt6-svg-dev libcanberra-dev libxcb1-dev libfontconfig-dev pkg-config fonts-liberation \
	sound-theme-freedesktop cmake g++ make
TEST_PACKAGES := xvfb xauth xdotool openbox xfwm4 metacity dbus-daemon x11-utils wmctrl desktop-file-utils appstream reuse lintian man-db weston xwayland qt6-wayland orca speech-dispatcher speech-dispatcher-espeak-ng
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local
BUILD := build
ASAN_BUILD := build-asan
PACKAGE_BUILD := build-package
BENCH_BUILD := build-bench
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: run test deps test-deps build build-asan install package bench clean

deps: PACKAGE_LIST = $(PACKAGES)
test-deps: PACKAGE_LIST = $(PACKAGES) $(TEST_PACKAGES)
deps test-deps:
	@missing=""; \
	for p in $(PACKAGE_LIST); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi

# The builds that make test runs fail on any compiler warning. make run leaves
# that setting as the build folder has it (off in a fresh one), so that it
# never rebuilds the program only to change it.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZOA_SANITIZE=ON \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target zoa
	./$(BUILD)/zoa

test: test-deps build build-asan
	cd $(BUILD) && ctest --output-on-failure
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
		-DZOA_BUILD_TESTS=OFF
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack
	@ls $(PACKAGE_BUILD)/*.deb

bench: test-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bare_window startup_probe zoa_bench
	xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb ./$(BENCH_BUILD)/zoa_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(PACKAGE_BUILD) $(BENCH_BUILD)
