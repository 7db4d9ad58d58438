#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Source it and call: ensure_packages pkg...
set -euo pipefail

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What every build needs.
BUILD_PACKAGES=(build-essential cmake ninja-build ccache pkg-config
  nlohmann-json3-dev libglm-dev libstb-dev libcurl4-openssl-dev
  libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev)
# What the tests need on top.
# desktop-file-utils and appstream validate the installed desktop entry and metainfo.
TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth desktop-file-utils appstream)
