# The two commands: `make run` plays the game, `make test` runs every test.
# Also: `make install` / `make uninstall` put the game in the user's own application menu or take it out.
# `make deb` builds the Debian source package and the game's package, build/zorrimo_<version>_<arch>.deb,
# with dpkg-buildpackage.
BUILD ?= build
# clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage: one tree serves
# the sanitizer pass and the fuzz targets. It compiles file by file, without unity batches, so a
# source that misses an include fails here rather than leaning on its batch.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?=
DEBIAN13_BUILD ?= build-debian13
DEBIAN_TESTING_BUILD ?= build-debian-testing
JOBS ?= $(shell nproc)
# The tests run two a core: the real-window and sound tests mostly wait for the X server, the game
# and the sound server, and ctest -j2 left the second core idle half the time.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))

.PHONY: all deps test-deps game build test test-sanitized test-desktops test-debian13 test-debian-testing run install uninstall
.PHONY: clean deb fuzz-configure fuzz fuzz-build fuzz-seeds test-fuzz

all: build

# The packages for building and playing the game; make test adds those of the tests.
deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

# The game alone, staged in build/zorrimo/. A new build folder leaves the tests out; one that has
# them keeps them.
game: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DZORRIMO_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) --target zorrimo stage -j$(JOBS)

# Everything: the game first, so a broken game stops before the tests are compiled, then the tests,
# the benchmarks and the picture tools.
build: test-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORRIMO_TESTS=ON >/dev/null
	@cmake --build $(BUILD) --target zorrimo stage -j$(JOBS)
	@cmake --build $(BUILD) -j$(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(TEST_JOBS)
	@$(MAKE) --no-print-directory test-sanitized
	@$(MAKE) --no-print-directory test-fuzz

# The game on the desktops players run (docs/desktops.md): Openbox, sway, GNOME Shell, KWin, and the music
# on PipeWire. Part of make test too.
test-desktops: build
	@cd $(BUILD) && ctest -L '^(desktops|pipewire)$$' --output-on-failure -j$(TEST_JOBS)

fuzz-configure: test-deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZORRIMO_SANITIZE=ON -DZORRIMO_FUZZ=ON -DCMAKE_UNITY_BUILD=OFF >/dev/null

# The unit and widget tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: fuzz-configure
	@cmake --build $(FUZZ_BUILD) --target unit_tests -j$(JOBS)
	@cd $(FUZZ_BUILD) && ctest -L '^(unit|widget)$$' --output-on-failure -j$(JOBS)

# The fuzz targets of tests/fuzz, over the same sanitized libraries.
fuzz-build: fuzz-configure
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j$(JOBS)

# Every fuzz target (or those FUZZ_TARGETS names) for FUZZ_SECONDS, side by side, each in fresh
# processes of FUZZ_CHUNK_SECONDS; what they learn and find stays in $(FUZZ_BUILD)/fuzzing/.
fuzz: fuzz-build
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_BUILD)/fuzzing $(FUZZ_TARGETS)

# The fuzzing in make test: 20 s a target from the checked-in seeds; any finding fails.
test-fuzz: fuzz-build
	@rm -rf $(FUZZ_BUILD)/fuzz-test
	@tests/fuzz/run-fuzzers $(FUZZ_BUILD) 20 $(FUZZ_BUILD)/fuzz-test

# Writes the checked-in seed corpora of tests/fuzz/corpus/ again from the tests' own files.
fuzz-seeds: fuzz-build
	@cmake --build $(FUZZ_BUILD) --target make_seeds -j$(JOBS)
	@$(FUZZ_BUILD)/tests/fuzz/make_seeds tests/fuzz/corpus

# CI's stages, as root, in a clean root of a newer Debian release each (tests/tools/debian-stage;
# logs and times in the stage's folder): install-deps, the build with no warnings, and the tests.
# Debian 13: every test, the package's in clean roots of their own, and the desktops'.
test-debian13: test-deps
	@tests/tools/debian-stage trixie $(DEBIAN13_BUILD)

# Debian testing: the real-window, PipeWire and desktops' tests.
test-debian-testing: test-deps
	@tests/tools/debian-stage forky $(DEBIAN_TESTING_BUILD)

run: game
	@cd $(BUILD)/zorrimo && ./zorrimo

install: game
	@scripts/user-install install $(BUILD)/zorrimo

uninstall:
	@scripts/user-install uninstall

deb:
	@scripts/install-deps --package
	@JOBS=$(JOBS) scripts/build-package $(BUILD)

clean:
	@rm -rf $(BUILD) $(FUZZ_BUILD) $(DEBIAN13_BUILD) $(DEBIAN_TESTING_BUILD)
