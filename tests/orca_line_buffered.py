# SPDX-FileCopyrightText: 2026 The ZOA authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the Orca screen reader with its debug file written line by line.

Orca opens its debug file with Python's default buffering, which writes it
in blocks: what it last sent to speech may wait in the buffer for as long as
nothing more is spoken. A test that waits for speech reads the file as it
grows, so the file is opened line-buffered here.

Usage: orca_line_buffered.py DEBUG_FILE [ORCA OPTIONS...]
"""

import builtins
import runpy
import sys

debug_file = sys.argv[1]
_open = builtins.open


def _open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
        return _open(file, mode, **kwargs)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_debug_file_line_buffered
sys.argv = ["orca", "--debug-file", debug_file] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
