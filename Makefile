# The two commands: `make run` plays the game, `make test` runs every test.
# Also: `make install` / `make uninstall` put the game in the user's own application menu or take it out.
# `make deb` builds the Debian package, build/zorrimo_<version>_<arch>.deb.
BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
DEBIAN13_BUILD ?= build-debian13
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test test-sanitized run install uninstall clean deb
.PHONY: fuzz fuzz-build fuzz-seeds test-fuzz test-debian13

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory test-sanitized
	@$(MAKE) --no-print-directory test-fuzz

# The unit and widget tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORRIMO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) --target unit_tests -j$(JOBS)
	@cd $(SANITIZE_BUILD) && ctest -L '^(unit|widget)$$' --output-on-failure -j$(JOBS)

# The fuzz targets of tests/fuzz: clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZORRIMO_SANITIZE=ON -DZORRIMO_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j$(JOBS)

# Every fuzz target for FUZZ_SECONDS, side by side; what they learn and find stays in $(FUZZ_BUILD)/fuzzing/.
fuzz: fuzz-build
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_BUILD)/fuzzing

# The fuzzing in make test: 20 s a target from the checked-in seeds; any finding fails.
test-fuzz: fuzz-build
	@rm -rf $(FUZZ_BUILD)/fuzz-test
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) 20 $(FUZZ_BUILD)/fuzz-test

# Writes the checked-in seed corpora of tests/fuzz/corpus/ again from the tests' own files.
fuzz-seeds: fuzz-build
	@cmake --build $(FUZZ_BUILD) --target make_seeds -j$(JOBS)
	@$(FUZZ_BUILD)/tests/fuzz/make_seeds tests/fuzz/corpus

# CI's Debian 13 stage, as root: a clean Debian 13 root, and in it install-deps, the build with no warnings,
# the tests and the package's tests (tests/tools/debian13-stage; logs and times in $(DEBIAN13_BUILD)/).
test-debian13: deps
	@tests/tools/debian13-stage $(DEBIAN13_BUILD)

run: build
	@cd $(BUILD)/zorrimo && ./zorrimo

install: build
	@scripts/user-install install $(BUILD)/zorrimo

uninstall:
	@scripts/user-install uninstall

deb: deps
	@JOBS=$(JOBS) packaging/build-deb $(BUILD)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(DEBIAN13_BUILD)
