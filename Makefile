# make run   installs what is missing, builds, stages the program folder and starts the main program
# make test  installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test install clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program runs in $(BUILD)/run, never in the staged folder that install copies.
run: build
	@bash scripts/prepare-run $(BUILD)/stage $(BUILD)/run
	cd $(BUILD)/run && ./PAZ83_2005

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

install: build
	@test -n "$(PREFIX)" || { echo "make install PREFIX=<folder>"; exit 2; }
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
