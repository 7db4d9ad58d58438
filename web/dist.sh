#!/usr/bin/env bash
# Copies the site web/build.sh laid out into a folder to host anywhere, with a
# gzip and a brotli copy of each file beside it (a host sends those as they are)
# and HOSTING.md, the headers the host must send.
#   web/dist.sh SITE_DIR DIST_DIR     DIST_DIR must exist
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
[ $# -eq 2 ] || { echo "dist.sh: give the site folder and the folder to write" >&2; exit 2; }
site=$1
dist=$2

ensure_packages gzip brotli
cp -R "$site"/. "$dist"/
cp web/HOSTING.md "$dist"/
# Everything but the icons, which PNG has compressed already. -n leaves the
# time out, so the same build gives the same bytes.
for file in "$dist"/*.html "$dist"/*.css "$dist"/*.js "$dist"/*.webmanifest "$dist"/*.wasm "$dist"/*.data; do
  gzip -9 -n -k -f "$file"
  brotli -q 11 -k -f "$file"
done
echo "web: $dist: the site to host, with .gz and .br copies; $dist/HOSTING.md tells the headers it needs"
