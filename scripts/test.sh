#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: in a
# normal build and in one with AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

# Window tests need an X server: without a display, rerun under a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${KORVI_UNDER_XVFB:-}" ]; then
  KORVI_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVI_SANITIZE=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for dir in build build-asan; do
  ctest --test-dir "$root/$dir" --output-on-failure -j "$(nproc)"
done
