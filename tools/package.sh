#!/usr/bin/env bash
# The Debian package: a Release build without tests in build/package, packed by
# CPack (vellura_<version>_<arch>.deb, prefix /usr) and checked by lintian.
#   tools/package.sh      prints the package's path on its last line
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
# dpkg-dev brings dpkg-shlibdeps, which reads the package's dependencies off the binary.
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev lintian

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLURA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vellura vellura_install_files >&2
(cd "$build" && cpack -G DEB >&2)
deb=$(ls "$build"/vellura_*.deb)
# Errors and warnings fail; lintian's informational notes are printed only.
lintian --display-info --fail-on error,warning "$deb" >&2
echo "$deb"
