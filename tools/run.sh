#!/usr/bin/env bash
# Builds and runs the game in a window. Installs what the build needs on a
# fresh Debian 12 machine first. Extra arguments go to the program.
#   usage: tools/run.sh [ARG...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-deps.sh desktop
cmake --preset release
cmake --build build/release --target corvalle -j"$(nproc)"
exec build/release/app/corvalle "$@"
