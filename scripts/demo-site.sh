#!/usr/bin/env bash
# Serves the demo publisher site on loopback in the foreground.
# Usage: scripts/demo-site.sh [port]
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 -m http.server --bind 127.0.0.1 --directory demo "${1:-18019}"
