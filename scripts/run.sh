#!/bin/sh
# Sets up, builds and starts the back office on its embedded databases (created when missing).
# Until the back-office window exists, that is varizctl showing the databases and their versions.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/bin/varizctl dbinfo --create "$@"
