#!/bin/sh
# Makes the user the permission cases run as when the tests run as root
# (tests/unprivileged.h): a system user without a home or a login. Nothing to
# do for an ordinary user, or when the user is there.
set -eu
user=almarin-test
[ "$(id -u)" -eq 0 ] || exit 0
id "$user" >/dev/null 2>&1 && exit 0
useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
id "$user" >/dev/null
