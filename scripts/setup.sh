#!/bin/sh
# Installs every Debian package that the build, the programs and the tests need.
# Idempotent: packages already present are left alone.
#   --server  also the Firebird server (firebird3.0-server), for the computer that serves the
#             databases to several workstations; then run "varizctl server-setup".
#   --fuzz    also clang and its libFuzzer runtime, for the fuzz targets (fuzz/README.md).
set -eu

EXTRA_PACKAGES=""
for arg in "$@"; do
    case "$arg" in
    --server) EXTRA_PACKAGES="$EXTRA_PACKAGES firebird3.0-server" ;;
    --fuzz) EXTRA_PACKAGES="$EXTRA_PACKAGES clang libclang-rt-14-dev" ;;
    *) echo "usage: $0 [--server] [--fuzz]" >&2; exit 2 ;;
    esac
done

PACKAGES="
build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-base-dev-tools libqt6dbus6 libqt6network6 libqt6sql6
firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-common
libssl-dev zlib1g-dev libcurl4-openssl-dev libqrencode-dev nlohmann-json3-dev libzint-dev
poppler-utils zbar-tools
libgtest-dev libgmock-dev googletest libbenchmark-dev
libcpp-httplib-dev libqpdf-dev poppler-utils
qt6-serialport-dev libpcsclite-dev pcscd vsmartcard-vpcd
dbus xauth xdg-utils acl
libcups2-dev cups
libgif-dev qt6-svg-dev
$EXTRA_PACKAGES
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

# The Firebird lock folder shared by every program of every user on this machine: engine
# instances with different lock folders on one database lose committed writes (the programs
# refuse such a database). The users of the programs join the group:
#   usermod -aG variz <utente>
# Setgid, so that the engine's files inside take the group; the default ACL keeps them
# group-writable whatever the umask of the program that makes them; closed to everyone else.
LOCKDIR=/var/lib/variz/firebird-lock
if [ "$(id -u)" -eq 0 ]; then
    getent group variz >/dev/null || groupadd --system variz
    mkdir -p "$LOCKDIR"
    chown root:variz "$LOCKDIR"
    chmod 2770 "$LOCKDIR"
    setfacl -d -m u::rwx,g::rwx,o::- "$LOCKDIR"
    # Files made before the group existed.
    find "$LOCKDIR" -mindepth 1 ! -group variz -exec chgrp variz {} +
elif [ ! -d "$LOCKDIR" ]; then
    echo "Missing $LOCKDIR (run this script as root to create it)" >&2
    exit 1
fi

# The desktop entry and icon of the back office (the program itself is ./build/bin/variz of
# this checkout).
if [ "$(id -u)" -eq 0 ]; then
    CHECKOUT=$(cd "$(dirname "$0")/.." && pwd)
    mkdir -p /usr/local/share/applications /usr/local/share/icons/hicolor/scalable/apps
    sed "s|@VARIZ_BIN@|$CHECKOUT/build/bin/variz|" "$CHECKOUT/hotel/shell/variz/variz.desktop.in" \
        > /usr/local/share/applications/variz.desktop
    install -m 0644 "$CHECKOUT/hotel/shell/variz/variz.svg" /usr/local/share/icons/hicolor/scalable/apps/variz.svg
fi
