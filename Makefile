# Shortcuts for the scripts in scripts/, which do the real work (and install
# what is missing, so a fresh machine needs no make to use them).
.PHONY: run test test-asan test-windows windows fuzz screenshot format package clean

run:
	scripts/run.sh

test:
	scripts/test.sh

test-asan:
	scripts/test.sh --asan

test-windows:
	scripts/test-windows.sh

windows:
	scripts/build-windows.sh

fuzz:
	scripts/fuzz.sh

screenshot:
	scripts/screenshot.sh

format:
	scripts/format.sh

package:
	scripts/package.sh

clean:
	rm -rf build build-asan build-fuzz build-package build-windows
