#!/usr/bin/env bash
# Builds and runs every test. Installs what it needs on a fresh Debian 12
# machine first. Exits non-zero if anything fails.
# When the CI environment variable is set, compiler warnings are errors.
#   usage: tools/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=$(nproc)

tools/setup-deps.sh test desktop e2e web

configure_args=(--preset dev)
if [[ -n ${CI:-} ]]; then
  configure_args+=(-DCORVALLE_WERROR=ON)
else
  # A dev build left by CI would otherwise keep warnings as errors locally.
  configure_args+=(-DCORVALLE_WERROR=OFF)
fi
cmake "${configure_args[@]}"
cmake --build build/dev -j"$JOBS"

# The web build (the page, and corvalle-sim for node), which the end-to-end
# checks load.
tools/web.sh build

# Unit, simulator and end-to-end tests: the desktop game under Xvfb, the web
# page in Chromium, the simulator's hashes natively and under node. Here a
# missing tool fails its check instead of skipping it.
CORVALLE_E2E_REQUIRED=1 ctest --test-dir build/dev -j"$JOBS" --output-on-failure --no-tests=error
