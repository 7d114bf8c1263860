#!/usr/bin/env bash
# Installs what is missing, builds, and opens a project (default: examples/demo.tvb) in the
# TAV window. Without a display it says so and points to tav-cli and the screenshot mode.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
project="${1:-$here/examples/demo.tvb}"

"$here/scripts/ensure-packages.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target tav tav-cli -j"$(nproc)" >/dev/null
exec "$here/build/src/app/tav" "$project"
