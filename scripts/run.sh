#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the simulator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build-release -DCMAKE_BUILD_TYPE=Release -DKORVI_TESTS=OFF
exec "$root/build-release/ui/korvi" "$@"
