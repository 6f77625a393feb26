#!/bin/sh
# Makes sure a CUPS scheduler runs with a PDF printer (Debian's cups-pdf) as
# its default queue, for the print test. Quick when everything is in place
# and safe to run again. Needs root (or sudo without a password) for what is
# missing; without either it says so and exits 77, which CTest counts as a
# skipped test.
set -eu

QUEUE=${ALMARIN_PDF_QUEUE:-PDF}
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
BACKEND=/usr/lib/cups/backend/cups-pdf
PATH="$PATH:/usr/sbin:/sbin"

say() { echo "setup-cups: $*"; }

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
else
    SUDO="-"
fi
as_root() {
    if [ "$SUDO" = "-" ]; then
        say "cannot $1 without root; run scripts/setup-cups.sh as root"
        exit 77
    fi
    shift
    $SUDO "$@"
}

missing=""
for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -f "$PPD" ] && [ -e "$BACKEND" ] || missing="$missing cups-pdf"
if [ -n "$missing" ]; then
    say "missing:$missing (scripts/install-deps.sh installs cups and printer-driver-cups-pdf)"
    exit 1
fi

# What the scheduler says about itself and its queues, asked once (each
# question costs a connection).
state=""
ask() { state=$(lpstat -r -d -v -p -a 2>/dev/null || true); }
running() { ask; echo "$state" | grep -q "^scheduler is running"; }
has() { echo "$state" | grep -q "$1"; }

# The scheduler: the system's service where systemd runs, else cupsd itself
# (which goes into the background once it listens).
if ! running; then
    if [ -d /run/systemd/system ]; then
        as_root "start the CUPS scheduler" systemctl start cups >/dev/null 2>&1 || true
    fi
    if ! running; then
        as_root "start the CUPS scheduler" cupsd
    fi
    tries=0
    until running; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            say "the CUPS scheduler did not start"
            exit 1
        fi
        sleep 0.1
    done
    say "started the CUPS scheduler"
fi

# The queue, printing through the cups-pdf backend with its PPD.
device=$(echo "$state" | grep "^device for $QUEUE:" || true)
case "$device" in
*"cups-pdf:/"*) ;;
"")
    as_root "add the $QUEUE queue" lpadmin -p "$QUEUE" -v cups-pdf:/ -P "$PPD" -E 2>/dev/null
    say "added the queue $QUEUE (cups-pdf)"
    ask
    ;;
*)
    say "the queue $QUEUE exists but does not print through cups-pdf ($device); set ALMARIN_PDF_QUEUE to another name"
    exit 1
    ;;
esac

if has "^printer $QUEUE disabled"; then
    as_root "enable the $QUEUE queue" cupsenable "$QUEUE"
fi
if ! has "^$QUEUE accepting"; then
    as_root "let the $QUEUE queue accept jobs" cupsaccept "$QUEUE"
fi
if ! has "^system default destination: $QUEUE\$"; then
    as_root "make $QUEUE the default printer" lpadmin -d "$QUEUE"
    say "made $QUEUE the default printer"
fi
exit 0
