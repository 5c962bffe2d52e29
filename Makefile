# The commands of the README: `make run`, `make install-desktop` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: setup configure build application test bench run install-desktop gallery clean

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GENERATOR)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and what installing it needs, not the tests.
application: configure
	cmake --build $(BUILD) -j $(JOBS) --target application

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

run: application
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display: start it from a desktop session (DISPLAY is not set)" >&2; exit 1; fi
	cmake --install $(BUILD) --prefix $(abspath $(APP)) >/dev/null
	$(APP)/bin/pebblequill

# Installs the game for this user (~/.local/opt/Pebblequill, its menu entry,
# gift file type and icon), replacing an older copy. FROM=DIR installs the
# application folder DIR instead, such as the one on a mounted gift image.
ifdef FROM
install-desktop: setup
	bash scripts/install-desktop "$(FROM)"
else
install-desktop: application
	cmake --install $(BUILD) --prefix $(abspath $(APP)) >/dev/null
	bash scripts/install-desktop $(APP)
endif

clean:
	rm -rf $(BUILD)
