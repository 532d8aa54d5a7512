# Two commands do everything on a fresh Debian machine:
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test,
#              once plainly and once under AddressSanitizer + UBSan
PACKAGES := qt6-base-dev qt6-svg-dev fonts-liberation cmake g++ make
TEST_PACKAGES := xvfb xdotool
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc 2>/dev/null || echo 2)

BUILD := build
ASAN_BUILD := build-asan
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: run test deps test-deps build build-asan clean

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

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZOA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zoa

test: test-deps build build-asan
	cd $(BUILD) && ctest --output-on-failure
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
