#!/usr/bin/python3
"""Prints what a screen reader finds of one running program, over AT-SPI.

Usage: accessible_tree.py PID [SECONDS]

Waits up to SECONDS (20 unless given) for the program with that process id to
have a window on the accessibility bus, then prints every object of its
windows, parents first, one JSON object a line:

  {"depth": 2, "role": "push button", "name": "Read", "description": "",
   "states": ["enabled", "focusable", ...]}

with "text" for an object that holds text, "value" for one that holds a
number, and "keys" for one with actions: the key each action advertises.
Exits with 1 when no window came. The session bus of
DBUS_SESSION_BUS_ADDRESS leads to the accessibility bus. Debian's pyatspi is
a module of the system's Python only: run it with /usr/bin/python3.
"""
import json
import sys
import time

import pyatspi


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app
    return None


def describe(node, depth):
    entry = {
        "depth": depth,
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates()),
    }
    try:
        entry["text"] = node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    try:
        entry["value"] = node.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        entry["keys"] = [action.getKeyBinding(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    return entry


def walk(node, depth, lines):
    lines.append(describe(node, depth))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, lines)


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20.0)
    app = application(pid)
    while app is None and time.monotonic() < deadline:
        time.sleep(0.2)
        app = application(pid)
    if app is None:
        print("no window of process %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    lines = []
    walk(app, 0, lines)
    for entry in lines:
        print(json.dumps(entry, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
