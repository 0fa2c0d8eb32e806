# Wraps CMake: `make run` sets up, builds, lays out build/Pendix/ and starts the
# game (`make editor` the editor, `make hilfe` the help launcher); `make test` does
# the same set-up and runs every test headless; `make test-sanitize` runs them again with
# every target built with the sanitizers; `make soak` gives every program random input under a real display.
BUILD   ?= build
JOBS    ?= $(shell nproc)
PROGDIR := $(BUILD)/Pendix
# WERROR=ON turns compiler warnings into errors; once given, build/ keeps it until WERROR=OFF.
WERROR  ?=
# SANITIZE=ON builds every target with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, with clang; `make test-sanitize` does so in $(BUILD)-sanitize/.
SANITIZE ?=

.PHONY: all deps configure build layout run editor hilfe test test-whole test-sanitize bench fuzz soak clean

all: layout

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DPENDIX_WARNINGS_AS_ERRORS=$(WERROR)) \
	  $(if $(SANITIZE),-DPENDIX_SANITIZE=$(SANITIZE)) $(if $(filter ON,$(SANITIZE)),-DCMAKE_CXX_COMPILER=clang++) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# The installer writes all data into the program folder it lies in; offscreen, it
# shows no message box, so the build runs unattended on a desktop too.
layout: build
	@cd $(PROGDIR) && QT_QPA_PLATFORM=offscreen ./tavrik.exe

run: layout
	@cd $(PROGDIR) && ./Pendix

editor: layout
	@cd $(PROGDIR) && ./Editor

hilfe: layout
	@cd $(PROGDIR) && ./Hilfe

test: layout
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Every test program once more as one process, its cases shuffled (SEED=n repeats a run).
test-whole: layout
	@tools/run-tests-whole.sh $(BUILD) $(SEED)

# A sanitized build's programs, the installer's run included, stop at the first
# report, at their end on a leak, and with a stack on an abort (a failed bounds
# check of the standard library); a lambda that outlives the frame it captured
# from is caught as well.
ifeq ($(SANITIZE),ON)
export ASAN_OPTIONS  ?= detect_leaks=1:halt_on_error=1:handle_abort=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS ?= halt_on_error=1:print_stacktrace=1
endif

# The same ctest and the same whole runs, every target built with the sanitizers,
# in $(BUILD)-sanitize/.
test-sanitize:
	@$(MAKE) --no-print-directory test test-whole BUILD=$(BUILD)-sanitize SANITIZE=ON

# Release build in $(BUILD)-bench/; the figures offscreen and under Xvfb.
bench: deps
	@tools/run-bench.sh $(BUILD)

fuzz: deps
	@tools/run-fuzz.sh

# All three programs side by side, each under its own virtual display, with random
# input for MINUTES minutes; each runs on a scratch copy of the program folder.
MINUTES ?= 10
SOAK_PACKAGES := xvfb openbox python3-xlib gdb
soak: layout
	@tools/install-deps.sh $(SOAK_PACKAGES)
	@/usr/bin/python3 tools/soak/soak.py --folder $(PROGDIR) --minutes $(MINUTES) --out $(BUILD)/soak

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-sanitize
