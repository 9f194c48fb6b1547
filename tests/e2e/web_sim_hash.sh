#!/usr/bin/env bash
# The same level deals the same stacks everywhere: each script's `state`
# lines must carry the same hashes from the native corvalle-sim and from the
# web build's corvalle-sim running under node.
#   usage: web_sim_hash.sh NATIVE_SIM NODE_SIM_JS SCRIPT...
set -euo pipefail
source "$(dirname "$0")/missing.sh"

native=$1 web=$2
shift 2
command -v node >/dev/null || Missing "node is not installed (tools/setup-deps.sh web installs it)"
[[ -f $web ]] || Missing "no web build of corvalle-sim at $web (build it with: tools/web.sh build)"

Hashes() {
  grep -o '"hash":"[0-9a-f]*"' || true
}

failed=0
for script in "$@"; do
  native_hashes=$("$native" "$script" 2>/dev/null | Hashes)
  web_hashes=$(node "$web" "$script" 2>/dev/null | Hashes)
  if [[ -z $native_hashes ]]; then
    echo "FAIL $script: the native simulator printed no state" >&2
    failed=1
  elif [[ $native_hashes != "$web_hashes" ]]; then
    echo "FAIL $script: the hashes differ (native, then web):" >&2
    diff <(echo "$native_hashes") <(echo "$web_hashes") >&2 || true
    failed=1
  else
    echo "ok $script: $(echo "$native_hashes" | wc -l) states with equal hashes"
  fi
done
exit $failed
