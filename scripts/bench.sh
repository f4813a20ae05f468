#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

# The window benchmarks need an X server: without a display, rerun under a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${KORVI_UNDER_XVFB:-}" ]; then
  KORVI_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

"$root/scripts/build.sh" build-bench -DCMAKE_BUILD_TYPE=Release -DKORVI_TESTS=OFF -DKORVI_BENCH=ON
for b in "$root"/build-bench/bench/*_bench "$root"/build-bench/bench/*/*_bench; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
