#!/usr/bin/env bash
# Builds the X-file fuzz target with clang, libFuzzer and AddressSanitizer and,
# with "run", fuzzes for a few minutes on one core from the conformance files.
#   fuzz/xfile/build.sh [run [seconds]]
# Crashing inputs land in fuzz/xfile/crashes/; copy each into
# tests/fixtures/render/fuzz/ so the reader's tests keep it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out" "$here/crashes"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" \
  "$here/xfile_fuzz.cpp" \
  "$root/src/render/xfile_reader.cpp" "$root/src/render/xfile_lexer.cpp" "$root/src/render/xfile_mszip.cpp" \
  "$root/src/render/mesh_geometry.cpp" "$root/src/core/matrix.cpp" \
  -lz -o "$out/xfile_fuzz"
echo "built $out/xfile_fuzz"
if [[ "${1:-}" == "run" ]]; then
  corpus="$out/xfile_corpus"
  mkdir -p "$corpus"
  cp -n "$root"/tests/fixtures/conformance/x/*.[xX] "$root"/tests/fixtures/render/*.x "$corpus"/ 2>/dev/null || true
  "$out/xfile_fuzz" "$corpus" -max_total_time="${2:-150}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/xfile.dict" -artifact_prefix="$here/crashes/" -print_final_stats=1
fi
