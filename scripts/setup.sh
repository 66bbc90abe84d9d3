#!/bin/sh
# Installs every Debian package that the build, the programs and the tests need.
# Idempotent: packages already present are left alone.
# --fuzz also installs clang and its libFuzzer runtime, for the fuzz targets (fuzz/README.md).
set -eu

FUZZ_PACKAGES=""
for arg in "$@"; do
    case "$arg" in
    --fuzz) FUZZ_PACKAGES="clang libclang-rt-14-dev" ;;
    *) echo "usage: $0 [--fuzz]" >&2; exit 2 ;;
    esac
done

PACKAGES="
build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-base-dev-tools libqt6dbus6 libqt6network6 libqt6sql6
firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-common
libssl-dev zlib1g-dev libcurl4-openssl-dev libqrencode-dev nlohmann-json3-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev
dbus xauth xdg-utils
$FUZZ_PACKAGES
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages:$missing (run this script as root to install them)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends $missing
fi
