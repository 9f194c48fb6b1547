#!/usr/bin/env bash
# Builds the web build with Debian's emscripten: the game's page
# (corvalle.html, .js, .wasm and .data in build/web/app) and corvalle-sim for
# node; then serves the page on localhost. Installs what the build needs on a
# fresh Debian 12 machine first.
#   usage: tools/web.sh [build|serve] [PORT]
#     build  only build
#     serve  build, then serve http://127.0.0.1:PORT/corvalle.html (the default; PORT 8080)
set -euo pipefail
cd "$(dirname "$0")/.."

ACTION=${1:-serve}
PORT=${2:-8080}
APP=build/web/app
[[ $ACTION == build || $ACTION == serve ]] || { echo "usage: $0 [build|serve] [PORT]" >&2; exit 2; }

tools/setup-deps.sh web
cmake --preset web
cmake --build build/web -j"$(nproc)"

echo "web: the page and its files after gzip (goal: under 1.0 MB together):"
total=0
for file in "$APP"/corvalle.{html,js,wasm,data}; do
  size=$(gzip -9c "$file" | wc -c)
  total=$((total + size))
  printf '  %-28s %8d bytes\n' "$(basename "$file")" "$size"
done
printf '  %-28s %8d bytes\n' "together" "$total"

if [[ $ACTION == serve ]]; then
  exec node tools/web_server.mjs "$APP" "$PORT"
fi
