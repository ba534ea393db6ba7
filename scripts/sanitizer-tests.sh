#!/usr/bin/env bash
# The unit suites again under AddressSanitizer and UndefinedBehaviorSanitizer,
# where any finding fails the run (the window and program tests stay out).
# The first build takes about twenty minutes on two free cores; the suites
# about fifteen (most of it the forty shipped levels played under the sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset sanitizer >/dev/null
cmake --build --preset sanitizer -j "$(nproc)"
ctest --preset sanitizer
