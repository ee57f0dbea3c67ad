#!/usr/bin/env bash
# Configures and builds TQ-5 Print in build/ (Release with debug information).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$top/build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$top/build" -j "$(nproc)"
