#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the fast in-process
# suite, the whole-program checks under Xvfb with openbox, and a short fuzzing
# run of the device protocol.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-packages.sh"
"$top/tools/build.sh"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")

CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DTQ5_FUZZ_ONLY=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
"$top/build-fuzz/tests/fuzz/protocol_fuzz" -max_total_time=20 -max_len=4096 "$corpus" "$top/tests/data/fuzz" 2>&1 |
    tail -n 2
