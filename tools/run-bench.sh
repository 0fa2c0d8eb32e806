#!/usr/bin/env bash
# `make bench`: a Release build in <build>-bench/ with its own program folder,
# then the benchmarks, each figure beside its goal: the window figures once on
# the offscreen platform, and every figure under Xvfb, a real X server, with the
# openbox window manager on it, where the programs are started as a user's
# desktop starts them.
set -euo pipefail
build="${1:-build}-bench"
tools/install-deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENDIX_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target pendix_bench tavrik.exe
# The installer says on a display what it did; the build lays out the folder unattended.
(cd "$build/Pendix" && QT_QPA_PLATFORM=offscreen ./tavrik.exe)

bench="$build/bench/pendix_bench"
# Qt's notes about the headless platform say nothing about speed.
quiet() { grep -v -e 'This plugin does not support' || true; }

echo "== offscreen platform"
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$bench" --benchmark_color=false --benchmark_filter='ClearBoardAndLoadLevel|AnimationTick|^Editor|^Chooser' 2>&1 | quiet

echo "== Xvfb"
tools/with-desktop.sh 1280x1024 env -u QT_QPA_PLATFORM "$bench" --benchmark_color=false 2>&1 | quiet
