#!/usr/bin/env python3
"""Checks that CONTRIBUTING.md names every setting of the Makefile.

A setting is a variable the Makefile gives a default a caller may override (`NAME ?= value`, exported ones
too); CONTRIBUTING names it in backticks. A setting added to the Makefile without a word there is one only
its author knows.
Usage: check_makefile_settings.py <Makefile> <CONTRIBUTING.md>
"""
import re
import sys

SETTING = re.compile(r"^(?:export\s+)?([A-Z][A-Z0-9_]*)\s*\?=", re.M)
# Exported for the tools a build runs, not settings of the build: CONTRIBUTING describes them as ccache's.
TOOL_SETTINGS = re.compile(r"^CCACHE_")


def main():
    makefile, contributing = (open(path, encoding="utf-8").read() for path in sys.argv[1:3])
    named = set(re.findall(r"`([A-Z][A-Z0-9_]*)`", contributing))
    problems = [f"{name}: a Makefile setting CONTRIBUTING.md does not name; add it to its table of settings"
                for name in SETTING.findall(makefile)
                if not TOOL_SETTINGS.match(name) and name not in named]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
