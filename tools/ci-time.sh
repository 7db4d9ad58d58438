#!/usr/bin/env bash
# How long .ci/run takes as CI sees it on a new machine: a fresh clone of HEAD
# (commit first), an empty compiler cache, two cores. Prints each stage's time
# and the total; the whole log is kept in the work folder it names.
#   tools/ci-time.sh [--cores LIST]        default 0,1 (taskset's list)
# Emscripten's own system libraries come with Debian's package and are not
# rebuilt; everything the project compiles is.
set -euo pipefail
cd "$(dirname "$0")/.."

cores=0,1
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    *) echo "ci-time.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vellura-ci-time.XXXXXX")
git clone -q . "$work/clone"
echo "ci-time: $(git rev-parse --short HEAD) on cores $cores, log in $work/ci.log"
start=$(date +%s)
status=0
(cd "$work/clone" && CCACHE_DIR="$work/ccache" taskset -c "$cores" .ci/run) >"$work/ci.log" 2>&1 || status=$?
grep -E "^(ci|test|web): .*took|^ci: total|^ci: the run" "$work/ci.log" || true
echo "ci-time: $(( ($(date +%s) - start) / 60 )) min in all, exit $status"
rm -rf "$work/clone" "$work/ccache"
exit "$status"
