#!/usr/bin/env bash
# The front end's loop in a virtual display (Xvfb), each case in a process of its own: the title,
# the play screen at level 18 and the travel panel held for five seconds, then every screen in
# turn. Prints the renderer the window chose, the process's CPU seconds per wall second, the
# frame rate and the resident memory. Needs ./test.sh's build (xvfb and the benchmarks).
# Usage: bench/frame_loop.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
for name in frameLoop/Title frameLoop/PlayLevel18 frameLoop/TravelPanel BM_FrameLoopEveryScreen; do
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/bench/benchmarks" --benchmark_filter="^$name/" 2>/dev/null | tail -n 1
done
