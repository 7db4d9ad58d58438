#!/usr/bin/env bash
# Installs the server's library (serve-static, at the versions package-lock.json
# names) beside it. Installs Node.js and npm on a fresh Debian machine.
#   web/server/install.sh
set -euo pipefail
cd "$(dirname "$0")"
source ../../tools/deps.sh
command -v node >/dev/null || ensure_packages nodejs
command -v npm >/dev/null || ensure_packages npm  # some Node.js packages bring their own npm
npm install --no-audit --no-fund --loglevel=error
