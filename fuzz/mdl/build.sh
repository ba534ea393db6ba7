#!/usr/bin/env bash
# Builds the model reader fuzz target with clang's libFuzzer and AddressSanitizer
# into build/fuzz/. Run it briefly, e.g.:
#   build/fuzz/fuzz_mdl -max_total_time=150 -max_len=20000 build/fuzz/mdl-corpus fuzz/mdl/seeds
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz
mkdir -p "$out" "$out/mdl-corpus"
sources=(
  fuzz/mdl/fuzz_mdl.cpp
  src/render/studio_check.cpp src/render/studio_stream.cpp src/render/studio_math.cpp
  src/render/studio_pose.cpp src/render/studio_lighting.cpp src/render/model_cache.cpp
  src/render/animated_model.cpp src/render/animated_model_controls.cpp src/render/animated_model_draw.cpp
  src/render/texture_cache.cpp src/render/texture_file.cpp src/platform/image_decode.cpp
  src/platform/device.cpp src/platform/recording_device.cpp src/platform/fatal_error.cpp
  src/platform/message_box.cpp src/actors/motion_frame.cpp src/core/countdown.cpp src/core/matrix.cpp
)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc -I/usr/include/stb $(pkg-config --cflags sdl2) "${sources[@]}" $(pkg-config --libs sdl2) \
  -o "$out/fuzz_mdl"
echo "built $out/fuzz_mdl"
