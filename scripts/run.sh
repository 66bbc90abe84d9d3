#!/bin/sh
# Sets up, builds and starts the back office (variz) on its embedded databases, which it
# creates when missing. Without a graphical display it makes an unattended start as ADMIN on
# the first company and ends once the start completed.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Nessuno schermo grafico: avvio senza finestre come ADMIN sull'azienda AZIENDA." >&2
    exec ./build/bin/variz /headless /exitafterstart /u:ADMIN /a:AZIENDA "$@"
fi
exec ./build/bin/variz "$@"
