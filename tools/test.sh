#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the fast in-process
# suite, the whole-program checks under Xvfb with openbox, a check of the
# Debian package, and a short fuzzing run of every parser (device protocol,
# settings file, recording files).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-packages.sh"
"$top/tools/build.sh"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")
"$top/tools/check-package.sh"

CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DTQ5_FUZZ_ONLY=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)"
# The fuzz targets run side by side, 20 s each, from their seeds in
# tests/data/fuzz/<target>/; what they find on the way goes to a scratch
# folder, an input that fails is kept in build-fuzz/ and named in the log.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
targets=(protocol ini record)
pids=()
for target in "${targets[@]}"; do
    mkdir "$work/$target"
    # A recording file needs room for a few picture rows of 640 digits.
    maxlen=4096
    [ "$target" = record ] && maxlen=8192
    "$top/build-fuzz/tests/fuzz/${target}_fuzz" -max_total_time=20 -max_len="$maxlen" \
        -artifact_prefix="$top/build-fuzz/$target-" "$work/$target" "$top/tests/data/fuzz/$target" \
        >"$work/$target.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${targets[$i]}_fuzz: $(tail -n 1 "$work/${targets[$i]}.log")"
    else
        failed=1
        echo "${targets[$i]}_fuzz failed:"
        tail -n 30 "$work/${targets[$i]}.log"
    fi
done
exit "$failed"
