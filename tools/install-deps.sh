#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, and only
# those that are missing, so a repeated `make` stays quick and quiet. The tests
# need a real X server without a screen and a window manager on it, and Python's
# X library for the checks that ask the window manager what the user sees.
# `install-deps.sh bench` adds what only the benchmarks need: input for the
# programs under X, and the X client headers.
# With package names as arguments it installs those instead (`make soak` names its own).
# clang builds the fuzzers and the sanitizer build; llvm brings llvm-symbolizer, which
# turns the sanitizers' stacks into function names and lines.
set -euo pipefail
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-translations-l10n libpulse-dev
  pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-noto-color-emoji
  clang libclang-rt-14-dev llvm
  xvfb openbox python3-xlib
)
if [ "${1:-}" = bench ]; then
  packages+=(xdotool libxcb1-dev)
elif [ $# -gt 0 ]; then
  packages=("$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages need root: sudo make" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
