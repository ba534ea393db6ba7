#!/usr/bin/env bash
# Builds the description and lights fuzz target with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs it on one core.
#   fuzz/description/run.sh [SECONDS]      (default 150)
# Needs clang and libclang-rt-14-dev. The corpus grows in build/fuzz/description/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build/fuzz/description"
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/src" \
  "$root/fuzz/description/fuzz_description.cpp" \
  "$root/src/actors/description_file.cpp" "$root/src/actors/block_description.cpp" \
  "$root/src/actors/monster_description.cpp" "$root/src/actors/catalogue.cpp" \
  "$root/src/actors/lights_file.cpp" "$root/src/render/scene_lights.cpp" "$root/src/core/countdown.cpp" "$root/src/platform/device.cpp" \
  -o "$out/fuzz_description"
fixtures="$root/tests/fixtures/actors"
"$out/fuzz_description" -max_total_time="${1:-150}" -timeout=5 -rss_limit_mb=1024 -max_len=4096 \
  -artifact_prefix="$out/" "$out/corpus" "$fixtures/parser" "$fixtures/catalogue/cfg" "$fixtures/lights"
