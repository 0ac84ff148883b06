# Everything the project does, from a new Debian 12 machine.
PACKAGES := clang-19 libclang-rt-19-dev clang-format-19 clang-tidy-19 cmake make ninja-build pkg-config \
  ccache mold libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri librsvg2-dev libfreetype-dev \
  libbox2d-dev libyaml-cpp-dev nlohmann-json3-dev libsqlite3-dev libsodium-dev libglm-dev libfmt-dev \
  libstb-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-cherrybomb fonts-dosis xvfb \
  xauth xdotool python3 imagemagick sox
JOBS ?= $(shell nproc)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: deps build run test soak lint bench format clean fairness

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build/release/build.ninja: | deps
	cmake --preset release >/dev/null

build/asan/build.ninja: | deps
	cmake --preset asan >/dev/null

build: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target nomki-kiro playtest

run: build
	./build/release/nomki-kiro

test: build/asan/build.ninja build
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 900

# The monkey on the sanitized build: 40 seeds at 30, 60 and 144 frames a second, 10 hours of game time.
soak: build/asan/build.ninja
	cmake --build build/asan -j $(JOBS) --target playtest
	./tools/playtest/monkey-soak.py --playtest build/asan/playtest --jobs $(JOBS)

# The whole measurement (docs/performance.md): the engine's micro-benchmarks, then the game's frames
# without and with drawing, its first frame and its memory.
bench: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target kiro_bench playtest nomki-kiro empty-window
	python3 tools/bench/bench.py --build build/release

# Every variant of every segment ridden by the bot without a hit (about ten minutes; CI rides a slice).
fairness: build
	./tools/playtest/fairness.sh build/release/playtest

lint: build/release/build.ninja
	./tools/lint.sh

format:
	find src tools tests benchmarks -name '*.cpp' -o -name '*.h' | xargs clang-format-19 -i

clean:
	rm -rf build

# The long checks that CI runs a slice of: kills while saving, broken saves, many runs in one game.
.PHONY: save-kills broken-saves many-runs
save-kills: build
	python3 tools/playtest/save-kills.py --kills 500

broken-saves: build
	python3 tools/playtest/broken-saves.py --saves 5000

many-runs: build
	python3 tools/playtest/many-runs.py --runs 50
