#!/usr/bin/env bash
# The web page in Debian's headless Chromium, played by one of the checks in
# web/ (web_drag_test.mjs unless told).
#   usage: web_page.sh WEB_BUILD_APP_FOLDER OUTPUT_FOLDER [CHECK.mjs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/missing.sh"

app=$1 out=$2 check=${3:-web_drag_test.mjs}
command -v node >/dev/null || Missing "node is not installed (tools/setup-deps.sh web installs it)"
command -v chromium >/dev/null || Missing "chromium is not installed (tools/setup-deps.sh e2e installs it)"
[[ -f $app/corvalle.html ]] || Missing "no web page at $app/corvalle.html (build it with: tools/web.sh build)"
mkdir -p "$out"
exec node "$here/web/$check" "$app" "$out" chromium
