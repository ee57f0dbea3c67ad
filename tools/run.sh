#!/usr/bin/env bash
# Installs what is missing, builds, and starts TQ-5 Print. With no TQ-5
# plugged in, a simulated one is started first, so the program finds its
# port and reads a recording as it would from the real device.
# Extra arguments go to tq5print (for example a recording file, or ST).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-packages.sh"
"$top/tools/build.sh"

program="$top/build/src/tq5print"
if grep -qs "Quorva Doppler USB" /sys/bus/usb/devices/*/product; then
    exec "$program" "$@"
fi

demo="$(mktemp -d "${TMPDIR:-/tmp}/tq5print-demo.XXXXXX")"
sim_pid=""
cleanup() {
    [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
    rm -rf "$demo"
}
trap cleanup EXIT
echo "No TQ-5 attached: starting the simulated device (its log: $demo/tq5sim.log)."
# TQ5SIM_OPTIONS passes further options, for example "--full-speed".
# shellcheck disable=SC2086
"$top/build/tools/tq5sim/tq5sim" --tree "$demo" --log "$demo/tq5sim.log" ${TQ5SIM_OPTIONS:-} </dev/null >"$demo/tq5sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do
    [ -e "$demo/dev/ttyUSB0" ] && break
    sleep 0.1
done
# The simulated device lives in its own device tree and COM numbers, and the
# program runs in the demo folder, so nothing of the demo stays behind.
cd "$demo"
TQ5_SYSFS_ROOT="$demo/sys" TQ5_DEV_ROOT="$demo/dev" XDG_STATE_HOME="$demo/state" "$program" "$@"
