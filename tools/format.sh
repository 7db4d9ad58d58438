#!/usr/bin/env bash
# The C++ sources in the project's style (.clang-format, for Debian's clang-format 14).
#   tools/format.sh           formats every tracked C++ file in place
#   tools/format.sh --check   changes nothing; fails, naming each file, where the style is not kept
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages clang-format

mode=(-i)
case "${1:-}" in
  "") ;;
  --check) mode=(--dry-run -Werror) ;;
  *) echo "format.sh: unknown argument '$1'" >&2; exit 2 ;;
esac
git ls-files -z '*.cpp' '*.h' '*.inl' | xargs -0 clang-format "${mode[@]}"
