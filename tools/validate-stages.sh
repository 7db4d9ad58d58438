#!/usr/bin/env bash
# Every stage cleared by its reference solution on the five screen shapes the
# stages are made for, in the Release build players get (tools/release-build.sh).
# Prints each shape's table (docs/stage-ramp.md keeps the one at 1080x1920); fails
# when a stage is not cleared on any shape. The shapes run side by side.
#   tools/validate-stages.sh
set -euo pipefail
cd "$(dirname "$0")/.."

game=$(tools/release-build.sh | tail -1)
shapes=(1080x1920 1080x2340 1170x2532 1440x1920 720x1280)
work=$(mktemp -d "${TMPDIR:-/tmp}/vellura-validate.XXXXXX")
trap 'rm -rf "$work"' EXIT

pids=()
for shape in "${shapes[@]}"; do
  "$game" --headless --validate-stages --screen "$shape" --data data >"$work/$shape.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!shapes[@]}"; do
  result=0
  wait "${pids[$i]}" || result=$?
  echo "validate-stages: ${shapes[$i]}"
  cat "$work/${shapes[$i]}.txt"
  [ "$result" -eq 0 ] || { echo "validate-stages: ${shapes[$i]} failed (exit $result)" >&2; status=1; }
done
exit "$status"
