# make run: install dependencies, build, make the demo data folder, start Lumora7.
# make test: install dependencies, build, run the tests.
# make hostile: build the readers' tables of hostile inputs under AddressSanitizer
#   and UndefinedBehaviorSanitizer (float-cast-overflow too) and run them; any
#   finding halts. Not part of make test (CI's time).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test hostile clean

deps:
	scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/make-demo $(BUILD)/bin
	$(BUILD)/bin/Lumora7

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

HOSTILE_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
hostile: configure
	cmake --build $(BUILD) -j $(JOBS) --target test_hostile test_spreadsheet_asan
	$(HOSTILE_ENV) $(BUILD)/bin/test_hostile --gtest_filter='*Hostile*'
	$(HOSTILE_ENV) $(BUILD)/bin/test_spreadsheet_asan

clean:
	rm -rf $(BUILD)
