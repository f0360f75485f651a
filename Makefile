# The README's commands. Each one does its own set-up, so they work on a fresh machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

.PHONY: bootstrap configure build build-sanitizers run test test-fast bench clean

bootstrap:
	bash scripts/bootstrap

configure: bootstrap
	$(CMAKE_CONFIGURE) -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/zandrel

# The engine's tests again under ThreadSanitizer, and every test (the desktop program's too) under
# AddressSanitizer with UndefinedBehaviorSanitizer. Qt itself is not instrumented: ThreadSanitizer
# would report its threads, so the thread build leaves the desktop program out.
build-sanitizers: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build-tsan -DZANDREL_SANITIZE=thread -DZANDREL_BUILD_GUI=OFF
	cmake --build build-tsan -j $(JOBS)
	$(CMAKE_CONFIGURE) -S . -B build-asan -DZANDREL_SANITIZE=address -DZANDREL_BUILD_GUI=ON
	cmake --build build-asan -j $(JOBS)

test: build build-sanitizers
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(CTEST) build-tsan
	ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$(CURDIR)/tests/sanitizers/lsan.supp print_suppressions=0" \
		UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1" $(CTEST) build-asan
	$(CTEST) $(BUILD_DIR)

# Only the ordinary build's tests.
test-fast: build
	$(CTEST) $(BUILD_DIR)

bench: build
	./$(BUILD_DIR)/bench/manager_bench
	./$(BUILD_DIR)/bench/list_bench
	bash bench/rate_limit.sh
	bash bench/throughput.sh

clean:
	rm -rf $(BUILD_DIR) build-tsan build-asan
