#!/usr/bin/env bash
# Builds and runs every test. Installs what it needs on a fresh Debian machine.
#   ./test.sh              the tests
#   ./test.sh --sanitize   the same, built with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

sanitize=OFF
build_dir=build/test
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON; build_dir=build/sanitize ;;
    *) echo "test.sh: unknown argument '$arg'" >&2; exit 2 ;;
  esac
done

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLURA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build_dir" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The render tests open a real window: give them a virtual display.
run=(ctest --test-dir "$build_dir" --output-on-failure -j "$jobs")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x2400x24" "${run[@]}"
else
  "${run[@]}"
fi

# The browser build, played in headless Chromium by touch and by mouse.
tests/web/run.sh
