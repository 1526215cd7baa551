# make run: install dependencies, build the programs only (target programlar), make
#   the demo data folder on its first run (DEMO=empty: the company without records),
#   start Lumora7.
# make test: install dependencies, build, run the tests.
# make hostile: build the readers' tables of hostile inputs under AddressSanitizer
#   and UndefinedBehaviorSanitizer (float-cast-overflow too) and run them; any
#   finding halts. Not part of make test (CI's time).
# make sanitize: the whole suite built in build-asan (Debug) under AddressSanitizer
#   and UndefinedBehaviorSanitizer and run there; a finding fails its test. Leak
#   reports are off: the Firebird client and Qt keep allocations to the exit. The
#   engine itself is not instrumented. Not part of make test or CI (hours on two cores).
BUILD ?= build
JOBS ?= $(shell nproc)
DEMO ?= full

.PHONY: deps configure build programs run run-intro test hostile sanitize clean

deps: $(if $(filter run,$(MAKECMDGOALS)),run-intro)
	scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The programs and what their folder needs, without the tests and benchmarks.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target programlar

run-intro:
	@echo "make run: bağımlılıklar (apt-get), yapılandırma (cmake), derleme (yalnız programlar), demo veri klasörü ($(BUILD)/bin/Data), sonra Lumora7."

run: run-intro programs
	scripts/make-demo $(BUILD)/bin $(DEMO)
	$(BUILD)/bin/Lumora7

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

HOSTILE_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
hostile: configure
	cmake --build $(BUILD) -j $(JOBS) --target test_hostile test_spreadsheet_asan
	$(HOSTILE_ENV) $(BUILD)/bin/test_hostile --gtest_filter='*Hostile*'
	$(HOSTILE_ENV) $(BUILD)/bin/test_spreadsheet_asan

SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer
SANITIZE_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
sanitize: deps
	@test -f $(SANITIZE_BUILD)/build.ninja || cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
