#!/usr/bin/env bash
# Builds and runs every test. Installs what it needs on a fresh Debian machine.
#   ./test.sh              the tests
#   ./test.sh --sanitize   the same, built with AddressSanitizer and UndefinedBehaviorSanitizer
#                          (clang, in the build the fuzzers share: tools/sanitized-build.sh)
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

sanitize=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    *) echo "test.sh: unknown argument '$arg'" >&2; exit 2 ;;
  esac
done

jobs=$(nproc)
start=$(date +%s)
if $sanitize; then
  build_dir=$(tools/sanitized-build.sh | tail -1)
else
  ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  build_dir=build/test
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" -j "$jobs"
fi
echo "test: the build took $(( $(date +%s) - start )) s"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The render tests open a real window: give them a virtual display.
run=(ctest --test-dir "$build_dir" --output-on-failure -j "$jobs")
start=$(date +%s)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x2400x24" "${run[@]}"
else
  "${run[@]}"
fi
echo "test: the tests took $(( $(date +%s) - start )) s"

# The browser build, played in headless Chromium by touch and by mouse.
tests/web/run.sh
