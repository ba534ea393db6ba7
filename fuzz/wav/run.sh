#!/usr/bin/env bash
# Builds the WAV reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for SECONDS (default 180) on one core.
# Needs clang and libclang-rt-14-dev; not part of the normal build.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-180}"
out=build/fuzz-wav
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc \
  fuzz/wav/wav_fuzz.cpp src/audio/wav_reader.cpp src/platform/audio_convert.cpp -o "$out/wav_fuzz"
"$out/wav_fuzz" -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix="$out/" "$out/corpus" fuzz/wav/corpus
