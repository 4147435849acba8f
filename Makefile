# make run   installs what is missing, builds the programs, stages the program folder and starts the main program
# make test  installs what is missing, builds and runs every test
# make bench builds the benchmarks of the heavy paths and prints their table (each beside its floor)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build programs run test bench install clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What the program folder holds: the programs and the staged data, without the test executables.
PROGRAMS = PAZ83_2005 KDV ZJMZ8305 ZJMK4R05 zj_data

programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# The program runs in $(BUILD)/run, never in the staged folder that install copies.
run: programs
	@bash scripts/prepare-run $(BUILD)/stage $(BUILD)/run
	cd $(BUILD)/run && ./PAZ83_2005

# Growth checks (ten times the data, at most twenty times the time) run alone, after the others,
# so that a loaded machine slows both of their runs alike. Speed itself is measured by make bench.
TIMING_TESTS = CienMil|CincuentaMil|SinCosteCuadratico|FicheroDeFormatosGrande

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 -E '$(TIMING_TESTS)'
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -R '$(TIMING_TESTS)'

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benches
	@bash scripts/run-bench $(BUILD)

install: build
	@test -n "$(PREFIX)" || { echo "make install PREFIX=<folder>"; exit 2; }
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
