# The README's commands. Each one does its own set-up, so they work on a fresh machine: `make run`
# installs only what building and running the program needs, the others what testing needs too.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

FUZZ_SECONDS ?= 60
# When make test started, for the times it prints after each step.
ifndef ZANDREL_TEST_START
ZANDREL_TEST_START := $(shell date +%s)
endif

CLANG_FORMAT ?= clang-format-14
# Our C++ sources; generated files live in the build folders and templates end in .in.
FORMAT_FILES = $(shell find src tests bench -name '*.cpp' -o -name '*.h' | sort)

# A user's build: a newer compiler's new warning must not stop it. A new folder gets neither
# tests nor benchmarks; one that make test configured keeps them, but make run builds only the
# program and the native host beside it.
RUN_CONFIG = -DZANDREL_WERROR=OFF
NEW_RUN_FOLDER_CONFIG = -DZANDREL_BUILD_TESTS=OFF -DZANDREL_BUILD_BENCH=OFF
RUN_TARGETS = zandrel zandrel_native_host
# Every build of make test treats warnings as errors and is configured with every option it needs,
# so a folder make run made is never tested as it was. The benchmarks are built in the ordinary
# folder only (they are run from there).
TEST_CONFIG = -DZANDREL_WERROR=ON -DZANDREL_BUILD_TESTS=ON
PLAIN_CONFIG = $(TEST_CONFIG) -DZANDREL_BUILD_BENCH=ON
TSAN_CONFIG = $(TEST_CONFIG) -DZANDREL_BUILD_BENCH=OFF -DZANDREL_SANITIZE=thread -DZANDREL_BUILD_GUI=OFF
ASAN_CONFIG = $(TEST_CONFIG) -DZANDREL_BUILD_BENCH=OFF -DZANDREL_SANITIZE=address -DZANDREL_BUILD_GUI=ON
FUZZ_CONFIG = $(TEST_CONFIG) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZANDREL_FUZZ=ON \
	-DZANDREL_BUILD_GUI=OFF

# The sanitizers' settings for their test runs. intercept_tls_get_addr=0: the runtime of GCC 12
# sometimes takes a thread's dynamic TLS block (ONNX Runtime's, Qt's) for an old glibc header and
# the leak check's tracer then dies at exit.
TSAN_ENV = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
ASAN_ENV = ASAN_OPTIONS="detect_leaks=1 intercept_tls_get_addr=0" \
	LSAN_OPTIONS="suppressions=$(CURDIR)/tests/sanitizers/lsan.supp print_suppressions=0" \
	UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1"

.PHONY: bootstrap bootstrap-run configure build build-sanitizers build-fuzz run test test-fast fuzz bench \
	format format-check clean

bootstrap:
	bash scripts/bootstrap test

bootstrap-run:
	bash scripts/bootstrap run

configure: bootstrap
	$(CMAKE_CONFIGURE) $(PLAIN_CONFIG) -S . -B $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: bootstrap-run
	if [ -f $(BUILD_DIR)/CMakeCache.txt ]; then \
		$(CMAKE_CONFIGURE) $(RUN_CONFIG) -S . -B $(BUILD_DIR); \
	else \
		$(CMAKE_CONFIGURE) $(RUN_CONFIG) $(NEW_RUN_FOLDER_CONFIG) -S . -B $(BUILD_DIR); \
	fi
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)
	./$(BUILD_DIR)/zandrel

# The engine's tests again under ThreadSanitizer, and every test (the desktop program's too) under
# AddressSanitizer with UndefinedBehaviorSanitizer. Qt itself is not instrumented: ThreadSanitizer
# would report its threads, so the thread build leaves the desktop program out.
build-sanitizers: bootstrap
	$(CMAKE_CONFIGURE) $(TSAN_CONFIG) -S . -B build-tsan
	cmake --build build-tsan -j $(JOBS)
	$(CMAKE_CONFIGURE) $(ASAN_CONFIG) -S . -B build-asan
	cmake --build build-asan -j $(JOBS)

# The libFuzzer targets (tests/fuzz), built by clang 14 with ASan and UBSan.
build-fuzz: bootstrap
	$(CMAKE_CONFIGURE) $(FUZZ_CONFIG) -S . -B build-fuzz
	cmake --build build-fuzz -j $(JOBS)

# The formatting check first, so that a file out of style fails at once; the ordinary build's
# tests, then ThreadSanitizer's, AddressSanitizer's and the fuzz runs,
# one test run at a time. The sanitizer and fuzz folders are built one after another while the
# tests run, at the lowest priority so that the tests keep the processor they ask for; their
# output goes to build.log in each folder, shown when a build fails.
test: bootstrap
	@$(MAKE) --no-print-directory -j 2 ZANDREL_TEST_START=$(ZANDREL_TEST_START) test-fuzz-run
	@echo "make test: every test passed"

TEST_STEP_DONE = @echo "make test: $@ done at $$(( $$(date +%s) - $(ZANDREL_TEST_START) )) s"

.PHONY: test-format test-plain-build test-plain-run test-tsan-build test-tsan-run test-asan-build test-asan-run \
	test-fuzz-build test-fuzz-run

test-plain-build: test-format
	$(CMAKE_CONFIGURE) $(PLAIN_CONFIG) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	$(TEST_STEP_DONE)

test-plain-run: test-plain-build
	$(CTEST) $(BUILD_DIR)
	$(TEST_STEP_DONE)

# Quietly, into DIR/build.log, niced: $(call background_build,DIR,OPTIONS)
define background_build
	@echo "make test: building $(1) in the background (log: $(1)/build.log)"
	@mkdir -p $(1)
	@{ $(CMAKE_CONFIGURE) $(2) -S . -B $(1) && nice -n 19 cmake --build $(1) -j $(JOBS); } > $(1)/build.log 2>&1 \
		|| { grep -v '^\[[0-9]*/[0-9]*\] ' $(1)/build.log; echo "make test: building $(1) failed"; exit 1; }
endef

test-tsan-build: test-plain-build
	$(call background_build,build-tsan,$(TSAN_CONFIG))
	$(TEST_STEP_DONE)

test-asan-build: test-tsan-build
	$(call background_build,build-asan,$(ASAN_CONFIG))
	$(TEST_STEP_DONE)

test-fuzz-build: test-asan-build
	$(call background_build,build-fuzz,$(FUZZ_CONFIG))
	$(TEST_STEP_DONE)

test-tsan-run: test-tsan-build test-plain-run
	$(TSAN_ENV) $(CTEST) build-tsan
	$(TEST_STEP_DONE)

test-asan-run: test-asan-build test-tsan-run
	$(ASAN_ENV) $(CTEST) build-asan
	$(TEST_STEP_DONE)

test-fuzz-run: test-fuzz-build test-asan-run
	$(CTEST) build-fuzz
	$(TEST_STEP_DONE)

# Only the ordinary build's tests.
test-fast: build
	$(CTEST) $(BUILD_DIR)

# Each fuzz target for FUZZ_SECONDS, keeping what it finds under build-fuzz/tests/fuzz/work/.
fuzz: build-fuzz
	ZANDREL_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CTEST) build-fuzz

bench: build
	./$(BUILD_DIR)/bench/manager_bench
	bash bench/queue.sh
	bash bench/crash.sh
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

format-check: bootstrap test-format

# The check itself, the first step of make test: it fails before anything is built, naming each
# file clang-format would change (its first difference is in clang-format's own output above).
test-format:
	@echo "$(CLANG_FORMAT): checking $(words $(FORMAT_FILES)) files"
	@if ! out=$$(printf '%s\n' $(FORMAT_FILES) | xargs -P $(JOBS) -n 50 $(CLANG_FORMAT) --dry-run -Werror \
			--ferror-limit=1 2>&1); then \
		printf '%s\n' "$$out"; \
		files=$$(printf '%s\n' "$$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/  \1/p' | sort -u); \
		if [ -n "$$files" ]; then \
			echo "make: not in the house style ('make format' formats them):"; printf '%s\n' "$$files"; \
		fi; \
		exit 1; \
	fi

clean:
	rm -rf $(BUILD_DIR) build-tsan build-asan build-fuzz
