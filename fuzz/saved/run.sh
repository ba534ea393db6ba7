#!/usr/bin/env bash
# Builds the saved-file fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for SECONDS (default 120) on one core.
# Needs clang and libclang-rt-14-dev; not part of the normal build.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-120}"
out=build/fuzz-saved
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
  -DKOLLO2_SAVE_KEY='"fuzzkey"' \
  fuzz/saved/saved_fuzz.cpp src/menus/saved_text_file.cpp src/menus/saved_text_fields.cpp \
  src/menus/des_cipher.cpp src/menus/crc32.cpp src/menus/options_file.cpp src/menus/save_file.cpp \
  src/menus/score_table.cpp -o "$out/saved_fuzz"
"$out/saved_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=2048 \
  -artifact_prefix="$out/" "$out/corpus" fuzz/saved/corpus
