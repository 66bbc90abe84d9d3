#!/bin/sh
# Sets up, builds and runs the whole test suite through CTest.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
