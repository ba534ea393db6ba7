#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Window tests need a display: without one they run under a private Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
if [ -n "${DISPLAY:-}" ]; then
  ctest --output-on-failure -j 2 --timeout 300
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j 2 --timeout 300
fi
