# Set-up and everyday commands. `make test` and `make demo` work on a fresh Debian machine.
PACKAGES := g++ cmake ninja-build libbox2d-dev libpugixml-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev clang-format-14
# The formatter is pinned: another version formats the same source differently.
CLANG_FORMAT := clang-format-14
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build test demo bench sanitize fuzz clean format format-check

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		echo "installing:$$missing"; \
		$(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

# Every C++ source tracked by git, as the formatter sees it.
FORMAT_FILES = $$(git ls-files '*.cpp' '*.hpp' '*.h')

format: deps
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	@$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_FILES) || { echo "run 'make format'"; exit 1; }

# The tests run with AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps format-check
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLATFORMER_SANITIZE=ON -DPLATFORMER_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

sanitize: test

demo: deps
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS) --target platformer
# The whole game in one run, from the boot scene with nothing stored to the credits and back to the main menu.
	rm -rf build-release/demo-chain
	./build-release/platformer --data-dir data --scene Boot --input data/demo/chain.input \
		--save-dir build-release/demo-chain --frames 20500
	rm -rf build-release/demo-save
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01.input \
		--save-dir build-release/demo-save --frames 2300
	rm -rf build-release/demo-save-map01-goblin
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_goblin.input \
		--save-dir build-release/demo-save-map01-goblin --frames 1100
	rm -rf build-release/demo-save-map01-skeleton
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_skeleton.input \
		--save-dir build-release/demo-save-map01-skeleton --frames 2250
	rm -rf build-release/demo-save-map02-camera
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_camera.input \
		--save-dir build-release/demo-save-map02-camera --frames 700
# The start-up chain: boot, logo, main menu; first with nothing stored, then with Chinese stored.
	rm -rf build-release/demo-boot build-release/demo-boot-zho
	./build-release/platformer --data-dir data --scene Boot --save-dir build-release/demo-boot --frames 300
	mkdir -p build-release/demo-boot-zho
	printf '{"currentLang": {"type": "string", "value": "ZHO"}}\n' > build-release/demo-boot-zho/prefs.json
	./build-release/platformer --data-dir data --scene Boot --save-dir build-release/demo-boot-zho --frames 300
# The menus: a new game from the main menu through the hub and the skipped intro into Map01, then a second
# run in a copy of the Map01 demo's save folder that continues its saved map from the hub.
	rm -rf build-release/demo-menus-new build-release/demo-menus-continue
	mkdir -p build-release/demo-menus-new
	printf '{"tutorialIsDone": {"type": "int", "value": 1}}\n' > build-release/demo-menus-new/prefs.json
	./build-release/platformer --data-dir data --scene Boot --input data/demo/boot_new_game.input \
		--save-dir build-release/demo-menus-new --frames 1300
	cp -r build-release/demo-save build-release/demo-menus-continue
	printf '{"tutorialIsDone": {"type": "int", "value": 1}}\n' > build-release/demo-menus-continue/prefs.json
	./build-release/platformer --data-dir data --scene Boot --input data/demo/boot_continue.input \
		--save-dir build-release/demo-menus-continue --frames 900
	rm -rf build-release/demo-save-map02-talk
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_talk.input \
		--save-dir build-release/demo-save-map02-talk --frames 400
	rm -rf build-release/demo-save-map02-weapons
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_weapons.input \
		--save-dir build-release/demo-save-map02-weapons --frames 1520
# Map01 by touch: the on-screen arrows and jump button, a key that hides them, a finger that shows them again.
	rm -rf build-release/demo-save-map01-touch
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_touch.input \
		--save-dir build-release/demo-save-map01-touch --frames 500
	rm -rf build-release/demo-save-map03
	./build-release/platformer --data-dir data --scene Map03 --easy --input data/demo/map03_platforms.input \
		--save-dir build-release/demo-save-map03 --frames 1300
	rm -rf build-release/demo-save-map03-steps
	./build-release/platformer --data-dir data --scene Map03 --easy --input data/demo/map03_steps.input \
		--save-dir build-release/demo-save-map03-steps --frames 1000
	rm -rf build-release/demo-save-map03-bats
	./build-release/platformer --data-dir data --scene Map03 --easy --input data/demo/map03_bats.input \
		--save-dir build-release/demo-save-map03-bats --frames 700
	rm -rf build-release/demo-save-map04
	./build-release/platformer --data-dir data --scene Map04 --easy --input data/demo/map04_ropes.input \
		--save-dir build-release/demo-save-map04 --frames 1400
	rm -rf build-release/demo-save-map02-crates
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_crates.input \
		--save-dir build-release/demo-save-map02-crates --frames 2200
	rm -rf build-release/demo-save-map04-rocks
	./build-release/platformer --data-dir data --scene Map04 --easy --input data/demo/map04_rocks.input \
		--save-dir build-release/demo-save-map04-rocks --frames 1800
# Map01's pause menu and hint pop-up: a hint that stops time, god mode on and off by the mouse, a restart.
	rm -rf build-release/demo-save-map01-pause
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_pause.input \
		--save-dir build-release/demo-save-map01-pause --frames 950
# Map04's skeleton mage east of the far bank: it vanishes, comes back elsewhere, casts, and falls to the sword.
	rm -rf build-release/demo-save-map04-mage
	./build-release/platformer --data-dir data --scene Map04 --easy --input data/demo/map04_mage.input \
		--save-dir build-release/demo-save-map04-mage --frames 1900
# Map01's settings panels: volumes, quality and HDR changed from the pause menu, then the map again on the
# same save folder, where the volumes and the quality level are back.
	rm -rf build-release/demo-save-map01-settings
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_settings.input \
		--save-dir build-release/demo-save-map01-settings --frames 360
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_settings_kept.input \
		--save-dir build-release/demo-save-map01-settings --frames 240
	rm -rf build-release/demo-save-map07
	./build-release/platformer --data-dir data --scene Map07 --easy --input data/demo/map07_lava.input \
		--save-dir build-release/demo-save-map07 --frames 1800
	rm -rf build-release/demo-save-map08
	./build-release/platformer --data-dir data --scene Map08 --easy --input data/demo/map08_wall.input \
		--save-dir build-release/demo-save-map08 --frames 1800
	rm -rf build-release/demo-save-map05
	./build-release/platformer --data-dir data --scene Map05 --easy --input data/demo/map05_trolley.input \
		--save-dir build-release/demo-save-map05 --frames 1500
	rm -rf build-release/demo-save-map06
	./build-release/platformer --data-dir data --scene Map06 --easy --input data/demo/map06_water.input \
		--save-dir build-release/demo-save-map06 --frames 1500
	rm -rf build-release/demo-save-map06-boar
	./build-release/platformer --data-dir data --scene Map06 --easy --input data/demo/map06_boar.input \
		--save-dir build-release/demo-save-map06-boar --frames 2400
	rm -rf build-release/demo-save-map09
	./build-release/platformer --data-dir data --scene Map09 --easy --input data/demo/map09_boss.input \
		--save-dir build-release/demo-save-map09 --frames 5200
	rm -rf build-release/demo-save-map06-night
	./build-release/platformer --data-dir data --scene Map06 --easy --input data/demo/map06_night.input \
		--save-dir build-release/demo-save-map06-night --frames 2400
	rm -rf build-release/demo-save-tutorial
	./build-release/platformer --data-dir data --scene Tutorial --easy --input data/demo/tutorial.input \
		--save-dir build-release/demo-save-tutorial --frames 2700
	rm -rf build-release/demo-save-map05-rider
	./build-release/platformer --data-dir data --scene Map05 --easy --input data/demo/map05_rider.input \
		--save-dir build-release/demo-save-map05-rider --frames 900
	rm -rf build-release/demo-save-map07-throwers
	./build-release/platformer --data-dir data --scene Map07 --easy --input data/demo/map07_throwers.input \
		--save-dir build-release/demo-save-map07-throwers --frames 800
# Map02's item menus: a tap cycles the item in hand, a hold opens the radial menu and the stick picks the bow.
	rm -rf build-release/demo-save-map02-items
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_items.input \
		--save-dir build-release/demo-save-map02-items --frames 1360
	rm -rf build-release/demo-save-map06-shop
	./build-release/platformer --data-dir data --scene Map06 --easy --input data/demo/map06_shop.input \
		--save-dir build-release/demo-save-map06-shop --frames 2400
# Map02's loft: levers open a gate and set off a saw, a falling block and a hatch; traps, pickups, a hidden room.
	rm -rf build-release/demo-save-map02-switches
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_switches.input \
		--save-dir build-release/demo-save-map02-switches --frames 900
# Map04's upper road: the cut ropes and what falls, the spikes, the small-rock stream, the mine, the piston
# and the giant rock that the stopper holds.
	rm -rf build-release/demo-save-map04-hazards
	./build-release/platformer --data-dir data --scene Map04 --easy --input data/demo/map04_hazards.input \
		--save-dir build-release/demo-save-map04-hazards --frames 1800
# Map01 until no life is left: in the other mode the death screen ends the game in the main menu; in easy
# mode the same falls restart the map with full lives. Then god mode from the pause menu keeps every life.
	rm -rf build-release/demo-save-map01-game-over build-release/demo-save-map01-game-over-easy
	./build-release/platformer --data-dir data --scene Map01 --input data/demo/map01_game_over.input \
		--save-dir build-release/demo-save-map01-game-over --frames 2150
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_game_over.input \
		--save-dir build-release/demo-save-map01-game-over-easy --frames 2150
	rm -rf build-release/demo-save-map01-god-mode
	./build-release/platformer --data-dir data --scene Map01 --easy --input data/demo/map01_god_mode.input \
		--save-dir build-release/demo-save-map01-god-mode --frames 2700
# Map03's frogs on the far west island, reached by the high way over the exit door.
	rm -rf build-release/demo-save-map03-frogs
	./build-release/platformer --data-dir data --scene Map03 --easy --input data/demo/map03_frogs.input \
		--save-dir build-release/demo-save-map03-frogs --frames 2000
# The demo edition: Map01, Map03DEMO and Map02, each with its completion screen, then the end-of-demo screen.
	rm -rf build-release/demo-save-demo-edition
	./build-release/platformer --data-dir data --scene Map01 --easy --demo-edition \
		--input data/demo/demo_edition.input --save-dir build-release/demo-save-demo-edition --frames 5200
# Map02's archer past the exit door: the way over the door, the shield stops an arrow, two arrows kill it.
	rm -rf build-release/demo-save-map02-archer
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_archer.input \
		--save-dir build-release/demo-save-map02-archer --frames 1700
# Map02's slime west of the start: past the hermit's conversation, it hunts and touches the hero; two stomps.
	rm -rf build-release/demo-save-map02-slime
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_slime.input \
		--save-dir build-release/demo-save-map02-slime --frames 900
# The Tutorial's training skeleton: over the end wall into its yard; it turns, swings and cools down; two strikes.
	rm -rf build-release/demo-save-tutorial-skeleton
	./build-release/platformer --data-dir data --scene Tutorial --easy --input data/demo/tutorial_skeleton.input \
		--save-dir build-release/demo-save-tutorial-skeleton --frames 3800
# Map02's spear goblin past the archer's low wall: spears, its close-combat form and back, the shuriken lever.
	rm -rf build-release/demo-save-map02-spear
	./build-release/platformer --data-dir data --scene Map02 --easy --input data/demo/map02_spear.input \
		--save-dir build-release/demo-save-map02-spear --frames 2420
# Map06's wilds past the boar's pen: the wild boar and the wolf on their own state machines, and the bee.
	rm -rf build-release/demo-save-map06-wilds
	./build-release/platformer --data-dir data --scene Map06 --easy --input data/demo/map06_wilds.input \
		--save-dir build-release/demo-save-map06-wilds --frames 3500
# Map04's shield skeleton in the west pocket, reached by the high road: its blade strikes, its shield pushes
# the hero back, the sword is blocked and stuns it, and landed on from behind it falls and rises again.
	rm -rf build-release/demo-save-map04-shield
	./build-release/platformer --data-dir data --scene Map04 --easy --input data/demo/map04_shield.input \
		--save-dir build-release/demo-save-map04-shield --frames 2460

bench: deps
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS)
	for b in build-release/bench_*; do $$b; done

# libFuzzer targets for the readers of outside bytes (one per fuzz/fuzz_*.cpp), each run for FUZZ_SECONDS
# from its seeds in fuzz/corpus/<name> (new finds go to build-fuzz/corpus, crashes to build-fuzz/crashes).
# Every target runs even when an earlier one finds a crash; the findings are listed at the end and make
# the run fail. Needs clang.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
# Preferences files are refused above 16 MiB: the target may grow inputs past that.
FUZZ_MAX_LEN_preferences := 16778240
fuzz: deps
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev"
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DPLATFORMER_FUZZ=ON -DPLATFORMER_WERROR=OFF -DPLATFORMER_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	mkdir -p build-fuzz/crashes
	@failed=""; for t in $(FUZZ_TARGETS); do \
		name=$${t#fuzz_}; mkdir -p build-fuzz/corpus/$$name fuzz/corpus/$$name; \
		case $$name in preferences) maxlen="-max_len=$(FUZZ_MAX_LEN_preferences)";; *) maxlen="";; esac; \
		echo "== $$t for $(FUZZ_SECONDS) s"; \
		./build-fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 $$maxlen \
			-artifact_prefix=build-fuzz/crashes/$$name- build-fuzz/corpus/$$name fuzz/corpus/$$name \
			|| failed="$$failed $$t"; \
	done; \
	if [ -n "$$failed" ]; then \
		echo "fuzz findings in:$$failed"; ls -1 build-fuzz/crashes; exit 1; \
	fi; echo "fuzz: no findings"

clean:
	rm -rf build build-asan build-release build-fuzz
