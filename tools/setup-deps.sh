#!/usr/bin/env bash
# Installs the Debian 12 packages that the given profiles need and that are
# missing, so every project command works on a fresh machine.
#   usage: tools/setup-deps.sh PROFILE...   (build test desktop e2e web)
set -euo pipefail

# The one place that says which package each profile needs.
declare -A PROFILE_PACKAGES=(
  [build]="cmake ninja-build g++ pkg-config libglm-dev nlohmann-json3-dev libsqlite3-dev"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev"
  [desktop]="libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-quicksand"
  [e2e]="xvfb xdotool chromium imagemagick"
  [web]="emscripten nodejs libstb-dev fonts-quicksand"
)
# Profiles that build on another profile.
declare -A PROFILE_INCLUDES=(
  [test]="build"
  [desktop]="build"
  [web]="build"
)

Fail() {
  echo "setup-deps: $*" >&2
  exit 1
}

Usage() {
  echo "usage: $0 PROFILE...  (profiles: ${!PROFILE_PACKAGES[*]})" >&2
  exit 2
}

# Prints the packages of a profile and of the profiles it builds on.
PackagesOf() {
  local profile=$1 base
  for base in ${PROFILE_INCLUDES[$profile]:-}; do
    PackagesOf "$base"
  done
  printf '%s\n' ${PROFILE_PACKAGES[$profile]}
}

IsInstalled() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

AsRoot() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  else
    command -v sudo >/dev/null || Fail "need root or sudo to run: $*"
    sudo "$@"
  fi
}

[[ $# -gt 0 ]] || Usage
command -v dpkg-query >/dev/null || Fail "dpkg-query not found: this script expects Debian 12"

for profile in "$@"; do
  [[ -n ${PROFILE_PACKAGES[$profile]+set} ]] || { echo "setup-deps: unknown profile '$profile'" >&2; Usage; }
done

wanted=()
for profile in "$@"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(PackagesOf "$profile")
done

missing=()
for package in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  IsInstalled "$package" || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "setup-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
AsRoot env DEBIAN_FRONTEND=noninteractive apt-get update -q \
  || Fail "apt-get update failed; check the network and the apt sources"
AsRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" \
  || Fail "apt-get install failed for: ${missing[*]}"
