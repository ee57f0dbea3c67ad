#!/usr/bin/python3
"""Runs Orca, the screen reader, for one check: its debug log written line by
line, and beside any other Orca of the same user.

Usage: orca_logging_lines.py ORCA-ARGUMENTS... --debug-file FILE

Orca writes its debug log through a buffer and flushes it rarely, so a check
that reads what Orca said while it runs would find nothing for a long time:
this opens that one file line-buffered. Orca also refuses to start while any
other Orca of the user runs, on whatever desktop (and --replace would end
them all, the user's own screen reader among them): the check's Orca, on a
session bus of the check's own, starts whatever else runs. Otherwise
/usr/bin/orca runs unchanged with the arguments given. Run it with
/usr/bin/python3, whose modules Orca's are.
"""
import builtins
import runpy
import sys

arguments = sys.argv[1:]
log = arguments[arguments.index("--debug-file") + 1]
system_open = builtins.open


def open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return system_open(file, mode, *args, **kwargs)


builtins.open = open_log_line_buffered
sys.argv = ["orca"] + arguments
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
# run_path hands back a copy of the launcher's names; main looks in its own.
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
