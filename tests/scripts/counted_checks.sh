# Sourced by the script tests: `check NAME CONDITION...` runs the condition, counts it and names
# it on standard error when it fails; `check_summary` prints the counts and ends the test's status
# (0 when nothing failed).
failures=0
passes=0
check() {
  local name=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $name" >&2
  fi
}
check_summary() {
  echo "$passes passed, $failures failed"
  [ "$failures" = 0 ]
}
