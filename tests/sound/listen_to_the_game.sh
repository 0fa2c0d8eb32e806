#!/usr/bin/env bash
# Listens to the real game: starts a PulseAudio server of its own (a null sink,
# nothing of the user's or the machine's), lets play_aloud play its rounds
# through it in real time while it records the sink's monitor, then compares
# the recording with the waves played (heard_waves_report). Then the game plays
# a short round with no server at all, and one whose server goes away after the
# first wave: each must play on silently to its end.
# Usage: listen_to_the_game.sh <program folder> <play_aloud> <heard_waves_report> <work folder>
set -euo pipefail
folder=$1 player=$2 report=$3 work=$4

rm -rf "$work"
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
# Everything the server and its clients look for lies in the work folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime"
export PULSE_STATE_PATH="$work/state" PULSE_SERVER="unix:$work/runtime/native"
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"

server=
silence=
finish() {
  [ -n "$silence" ] && kill "$silence" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap finish EXIT

# The server and the game run ahead of other programs where the system allows it
# (as root, as CI runs), so that what is heard is the sound path's doing, not a
# busy machine's.
# Round-robin real-time scheduling where it is allowed (the kernel still keeps a
# share of every second for the rest), else a higher priority.
favoured=
if chrt -r 10 true 2>/dev/null; then
  favoured="chrt -r 10"
elif nice -n -10 true 2>/dev/null; then
  favoured="nice -n -10"
fi

# As root (CI) the server warns that it is not meant for root, and runs.
$favoured pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no \
  --log-target=file:"$work/server.log" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/native" \
  -L "module-null-sink sink_name=listen rate=44100 channels=2 format=s16le" &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.1
done
pactl info >/dev/null

# A silent stream keeps the sink running, so the recording goes on without a gap
# while nothing plays.
$favoured pacat --playback --device=listen --latency-msec=20 --rate=44100 --channels=2 --format=s16le </dev/zero 2>/dev/null &
silence=$!

# The rounds, recorded, and the recording against the waves played.
listen() {
  QT_QPA_PLATFORM=offscreen timeout 90 $favoured "$player" "$folder" "$work/recording$1.raw" \
    parec --device=listen.monitor --rate=44100 --channels=1 --format=s16le --latency-msec=200 >"$work/plays$1.log" ||
    { echo "the game did not play its rounds to their end" >&2; return 1; }
  "$report" "$work/recording$1.raw" "$work/plays$1.log"
}

status=0
# Other programs that keep a busy machine's processors can make a wave late now
# and then; a sound path that loses or cuts waves fails every try.
listen 1 || { echo "-- one more try" && listen 2; } || { echo "-- a last try" && listen 3; } || status=1

# A short round whose log must reach the loss's wave; a recorder that gives a
# little silence and ends lets the round begin.
silent_round() {
  timeout 60 "$player" --quick "$folder" "$work/$1.raw" head -c 8820 /dev/zero >"$work/$1.log"
}
reached_the_end() {
  if grep '^play' "$work/$1.log" | tail -1 | grep -q 'pendix\.wav$'; then
    echo "$2: the game played on silently to its end"
  else
    echo "$2: the game did not play to its end" >&2
    status=1
  fi
}

PULSE_SERVER="unix:$work/runtime/no-server-here" silent_round none || status=1
reached_the_end none "no sound server"

silent_round gone &
game=$!
for _ in $(seq 100); do
  grep -q '^play' "$work/gone.log" 2>/dev/null && break
  sleep 0.1
done
kill -KILL "$server"
wait "$server" 2>/dev/null || true
server=
wait "$game" || status=1
reached_the_end gone "the sound server went away after the first wave"
exit $status
