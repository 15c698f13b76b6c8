# The two commands: `make run` plays the game, `make test` runs every test.
# Also: `make install` / `make uninstall` put the game in the user's own application menu or take it out.
# `make deb` builds the Debian package, build/zorrimo_<version>_<arch>.deb.
BUILD ?= build
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test test-sanitized run install uninstall clean deb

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

# The unit and widget tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORRIMO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) --target unit_tests -j$(JOBS)
	@cd $(SANITIZE_BUILD) && ctest -L '^(unit|widget)$$' --output-on-failure -j$(JOBS)

run: build
	@cd $(BUILD)/zorrimo && ./zorrimo

install: build
	@scripts/user-install install $(BUILD)/zorrimo

uninstall:
	@scripts/user-install uninstall

deb: deps
	@JOBS=$(JOBS) packaging/build-deb $(BUILD)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
