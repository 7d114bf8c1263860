#!/usr/bin/env bash
# Installs what is missing, builds, and opens a project (default: examples/demo.tvb).
# Until the window exists this prints the project's characteristics.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
project="${1:-$here/examples/demo.tvb}"

"$here/scripts/ensure-packages.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target tav-cli -j"$(nproc)" >/dev/null
exec "$here/build/src/cli/tav-cli" info "$project"
