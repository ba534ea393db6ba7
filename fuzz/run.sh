#!/usr/bin/env bash
# Builds the fuzz targets (cmake --preset fuzz: clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and fuzzes each named reader, or all of them, for
# SECONDS (default 120) each, one after another on one core.
#   fuzz/run.sh [SECONDS [NAME...]]      NAME: description, image, image_list, mdl, midi, saved,
#                                        wav, xfile
# Corpora and findings stay in build/fuzz/runs/NAME/; a finding ends the run with
# the crashing input saved there, to be added to the reader's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in fuzz/*/fuzz_*.cpp; do
    names+=("$(basename "$(dirname "$source")")")
  done
fi
scripts/install-deps.sh --fuzz
cmake --preset fuzz -DKOLLO2_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
for name in "${names[@]}"; do
  cmake --build --preset fuzz --target "run_fuzz_$name"
done
