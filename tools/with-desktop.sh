#!/usr/bin/env bash
# Runs a command on a desktop of its own: an Xvfb server of the given screen size
# (a real X server without a screen) with the openbox window manager on it, in
# Debian's own configuration, as a user's desktop starts them. Xvfb takes a free
# display number itself, so any number of these run side by side.
#
#     tools/with-desktop.sh 1280x1024 command [arguments...]
#
# The command finds the display in DISPLAY; its exit code is this script's. Both
# servers end with it.
set -euo pipefail
if [ $# -lt 2 ] || ! [[ "$1" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "usage: $0 WIDTHxHEIGHT command [arguments...]" >&2
  exit 2
fi
screen="$1"
shift

work=$(mktemp -d)
xvfb=
wm=
stop() {
  for server in $wm $xvfb; do
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# Waits up to ten seconds for a file to exist and hold something.
await() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! await "$work/display"; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=":$(head -n 1 "$work/display")"

# openbox runs its start-up command once it manages the screen. A configuration
# folder of its own: the user's settings never change what a check sees.
DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
  openbox --startup "sh -c 'echo ready >$work/wm'" >/dev/null 2>"$work/openbox.log" &
wm=$!
if ! await "$work/wm"; then
  echo "openbox did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

status=0
DISPLAY="$display" "$@" || status=$?
exit "$status"
