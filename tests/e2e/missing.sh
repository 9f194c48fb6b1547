# Shared by the end-to-end checks: what to do when something they need is not
# there. The test command sets CORVALLE_E2E_REQUIRED=1, so there a missing
# piece fails the check; a developer's plain ctest run skips it instead.
# CTest reads exit code 77 as skipped.
Missing() {
  echo "$*" >&2
  if [[ -n ${CORVALLE_E2E_REQUIRED:-} ]]; then
    exit 1
  fi
  echo "(skipped: tools/test.sh builds and installs everything these checks need)" >&2
  exit 77
}
