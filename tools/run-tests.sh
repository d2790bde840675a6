#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the whole suite, then the
# engine's tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVOLI_ENGINE_ONLY=ON \
  -DTAVOLI_SANITIZE=ON -DTAVOLI_BUILD_BENCH=OFF -DTAVOLI_WERROR="$werror"
cmake --build build-asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
