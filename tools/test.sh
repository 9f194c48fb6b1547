#!/usr/bin/env bash
# Builds and runs every test. Installs what it needs on a fresh Debian 12
# machine first. Exits non-zero if anything fails.
# When the CI environment variable is set, compiler warnings are errors.
#   usage: tools/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=$(nproc)

tools/setup-deps.sh test

configure_args=(--preset dev)
if [[ -n ${CI:-} ]]; then
  configure_args+=(-DCORVALLE_WERROR=ON)
else
  # A dev build left by CI would otherwise keep warnings as errors locally.
  configure_args+=(-DCORVALLE_WERROR=OFF)
fi
cmake "${configure_args[@]}"
cmake --build build/dev -j"$JOBS"

# Unit and simulator tests.
ctest --test-dir build/dev -j"$JOBS" --output-on-failure --no-tests=error

# --- End-to-end tests (desktop game under Xvfb, web build in Chromium) go here.

# --- Web build check goes here: the same sim scripts run in the web build under
# --- node and through corvalle-sim must print the same state hashes. (Build that
# --- test with -sENVIRONMENT=node -sSINGLE_FILE=1: emscripten 3.1.6's loader
# --- otherwise tries fetch() on node 18+ and fails.)
