#!/usr/bin/python3
"""Runs Orca, the screen reader, with its debug log written line by line.

Usage: orca_logging_lines.py ORCA-ARGUMENTS... --debug-file FILE

Orca writes its debug log through a buffer and flushes it rarely, so a check
that reads what Orca said while it runs would find nothing for a long time.
This opens that one file line-buffered and then runs /usr/bin/orca unchanged
with the arguments given. Run it with /usr/bin/python3, whose modules Orca's
are.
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
runpy.run_path("/usr/bin/orca", run_name="__main__")
