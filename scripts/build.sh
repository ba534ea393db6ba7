#!/usr/bin/env bash
# Configures and builds everything (game, tools, tests, benchmarks, game data) into build/
# with the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
