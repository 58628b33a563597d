# The two commands of a fresh machine: `make run` and `make test` (see README).
BUILD := .build
JOBS := $(shell nproc)

.PHONY: deps web host build run test test-host test-unit test-e2e test-gui bench

deps:
	bash scripts/bootstrap.sh

web: deps
	npm run build:web

host: web
	cmake -S . -B $(BUILD)/host -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD)/host -j$(JOBS)

build: host

# The app against the local stand-in service and broker, which stop when the app exits.
run: build
	DEVSERVICE_DATA=$(BUILD)/devservice/data.json node devservice/main.mjs $(BUILD)/host/yanzhou

test-host: build
	ctest --test-dir $(BUILD)/host --output-on-failure

test-unit: deps
	npm run typecheck
	node scripts/check-layers.mjs
	npm run test:unit

test-e2e: web
	npm run test:e2e

# Starts an Xvfb for each of its workers (tests/host/gui/support/displays.ts).
test-gui: build
	npm run test:gui

test: test-unit test-e2e test-gui test-host

bench: build
	xvfb-run -a -s "-screen 0 1600x1200x24" node bench/startup.mjs
	node bench/data.mjs
	xvfb-run -a -s "-screen 0 1600x1200x24" node bench/editor.mjs
	xvfb-run -a -s "-screen 0 1600x1200x24" node bench/appPaste.mjs
	xvfb-run -a -s "-screen 0 1600x1200x24" node bench/commandBody.mjs
	node bench/sync.mjs
	node bench/bookArchive.mjs
	node bench/shelf.mjs
	node bench/chapterTrash.mjs
	node bench/statistics.mjs
	node bench/versionDiff.mjs
	node bench/pictures.mjs
