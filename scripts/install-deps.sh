#!/bin/sh
# Installs the Debian packages Almarin needs to build, test and run, and only
# those that are missing. Safe to run again; does nothing when all are present.
#   scripts/install-deps.sh          what `make` and `make test` need
#   scripts/install-deps.sh --fuzz   also clang with libFuzzer and the sanitizers (`make fuzz`)
#   scripts/install-deps.sh --coverage   also lcov (`make coverage`)
#   scripts/install-deps.sh --bench  also an X server and a window manager (`make bench`)
# util-linux (setpriv) and passwd (useradd) run the permission cases as an
# unprivileged user when the tests run as root.
set -eu

PACKAGES="
build-essential
cmake
pkg-config
qt6-base-dev
qt6-base-dev-tools
qt6-qpa-plugins
qt6-image-formats-plugins
qt6-translations-l10n
libgl-dev
libbenchmark-dev
libical-dev
fonts-liberation2
fonts-dejavu-core
dpkg-dev
file
desktop-file-utils
appstream
lintian
cups
printer-driver-cups-pdf
poppler-utils
dbus-daemon
dbus-bin
util-linux
passwd
"
if [ "${1:-}" = "--fuzz" ]; then
    PACKAGES="$PACKAGES clang libclang-rt-dev"
elif [ "${1:-}" = "--coverage" ]; then
    PACKAGES="$PACKAGES lcov"
elif [ "${1:-}" = "--bench" ]; then
    PACKAGES="$PACKAGES xvfb openbox"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
# shellcheck disable=SC2086
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
