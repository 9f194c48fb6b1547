#!/usr/bin/env bash
# Builds and runs the game. Installs what the build needs on a fresh Debian 12
# machine first. Extra arguments go to the program.
#   usage: tools/run.sh [ARG...]
set -euo pipefail
cd "$(dirname "$0")/.."

# What gets built and started. Until the windowed desktop front end exists,
# this is the headless simulator driven by a short demo script; the desktop
# game takes its place by changing these lines (target corvalle, profile desktop).
PROFILE=build
TARGET=corvalle-sim
PROGRAM=build/release/app/$TARGET
DEMO_SCRIPT=$'launch\nwait 1\nstate\n'

tools/setup-deps.sh "$PROFILE"
cmake --preset release
cmake --build build/release --target "$TARGET" -j"$(nproc)"

if [[ $TARGET == corvalle-sim ]]; then
  echo "run: the windowed game comes with the desktop front end; for now this runs" \
       "a short demo script through the headless simulator $TARGET."
  printf '%s' "$DEMO_SCRIPT" | "$PROGRAM" "$@"
else
  exec "$PROGRAM" "$@"
fi
