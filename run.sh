#!/usr/bin/env bash
# Installs what is missing, builds, serves the demo publisher site and starts Lumivar.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
scripts/build.sh

port=18019
log=build/demo-site.log
if (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
  echo "Port $port on 127.0.0.1 is already in use; the demo site needs it. Stop whatever listens there and try again." >&2
  exit 1
fi
scripts/demo-site.sh $port >"$log" 2>&1 &
site=$!
trap 'kill $site 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && break
  sleep 0.1
done

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  build/lumivar
  exit 0
fi

# No display: run on a virtual one and take a picture of it once the landing page is in.
echo "No display found: starting Lumivar on a virtual X display (Xvfb)."
xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" build/lumivar &
  program=$!
  for _ in $(seq 300); do
    grep -q "GET /hot_update/url_redirect/jump" "'"$log"'" && break
    kill -0 $program 2>/dev/null || break
    sleep 0.1
  done
  sleep 3
  import -window root build/screen.png && echo "Landing page loaded: screenshot written to build/screen.png. Press Ctrl+C to stop."
  wait $program
'
