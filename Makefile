# The commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: setup configure build test bench run gallery clean

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GENERATOR)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake -S . -B $(BUILD) -DPEBBLEQUILL_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/cpu.sh"; bash bench/cpu.sh $(BUILD)/src/program/pebblequill

gallery: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/gallery/gallery $(BUILD)/gallery

# Starts the meadow on the current X display (the program itself says so and
# fails when there is none), from the sealed application folder installed
# inside the build tree, so that an egg can be given away from it.
APP := $(BUILD)/Pebblequill

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display: start it from a desktop session (DISPLAY is not set)" >&2; exit 1; fi
	cmake --install $(BUILD) --prefix $(abspath $(APP)) >/dev/null
	$(APP)/bin/pebblequill

clean:
	rm -rf $(BUILD)
