# The README's commands. Each one does its own set-up, so they work on a fresh machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

FUZZ_SECONDS ?= 60

CLANG_FORMAT ?= clang-format-14
# Our C++ sources; generated files live in the build folders and templates end in .in.
FORMAT_FILES = $(shell find src tests bench -name '*.cpp' -o -name '*.h' | sort)

.PHONY: bootstrap configure build build-sanitizers build-fuzz run test test-fast fuzz bench format format-check clean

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

# The libFuzzer targets (tests/fuzz), built by clang 14 with ASan and UBSan.
build-fuzz: bootstrap
	$(CMAKE_CONFIGURE) -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
		-DZANDREL_FUZZ=ON -DZANDREL_BUILD_GUI=OFF
	cmake --build build-fuzz -j $(JOBS)

# intercept_tls_get_addr=0: the runtime of GCC 12 sometimes takes a thread's dynamic TLS block (ONNX
# Runtime's, Qt's) for an old glibc header and the leak check's tracer then dies at exit.
test: build build-sanitizers build-fuzz
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(CTEST) build-tsan
	ASAN_OPTIONS="detect_leaks=1 intercept_tls_get_addr=0" LSAN_OPTIONS="suppressions=$(CURDIR)/tests/sanitizers/lsan.supp print_suppressions=0" \
		UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1" $(CTEST) build-asan
	$(CTEST) $(BUILD_DIR)
	$(CTEST) build-fuzz

# Only the ordinary build's tests.
test-fast: build
	$(CTEST) $(BUILD_DIR)

# Each fuzz target for FUZZ_SECONDS, keeping what it finds under build-fuzz/tests/fuzz/work/.
fuzz: build-fuzz
	ZANDREL_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CTEST) build-fuzz

bench: build
	./$(BUILD_DIR)/bench/manager_bench
	./$(BUILD_DIR)/bench/list_bench
	./$(BUILD_DIR)/bench/window_idle_bench
	./$(BUILD_DIR)/bench/image_bench
	./$(BUILD_DIR)/bench/bridge_bench
	./$(BUILD_DIR)/bench/bridge_flood_bench
	./$(BUILD_DIR)/bench/background_bench
	PROGRAM=$(BUILD_DIR)/zandrel bash bench/startup.sh
	./$(BUILD_DIR)/bench/background_bench --memory
	bash bench/rate_limit.sh
	bash bench/throughput.sh
	bash bench/https.sh

# Formats every source file with the style in .clang-format; format-check only reports what it would change.
format: bootstrap
	@echo "$(CLANG_FORMAT): formatting $(words $(FORMAT_FILES)) files"
	@$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: bootstrap
	@echo "$(CLANG_FORMAT): checking $(words $(FORMAT_FILES)) files"
	@$(CLANG_FORMAT) --dry-run -Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD_DIR) build-tsan build-asan build-fuzz
