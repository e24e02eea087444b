#!/usr/bin/env python3
"""Checks that every report item which keeps a layout or a prepared choice has a drawn-again case.

An item keeps what its measure worked out for the drawing after it in a `KeptLayout<...>` member, and what its
Prepare chose for the lay-out after it (how many across, a stretch, the way it gives way) in a `Prepared<...>`
member. Either may show a league as it was before an edit if its rule is broken, so each such class (or a
class derived from it, or its base) is made by the drawn-again test, which names it in `std::make_unique<...>`.
Usage: check_kept_layouts.py <source folder> <drawn-again test source>
"""
import pathlib
import re
import sys

CLASS = re.compile(r"^class\s+(\w+)\b(?:\s+final)?(?:\s*:\s*public\s+(\w+))?[^;]*$", re.M)
MEMBER = re.compile(r"^\s+(KeptLayout|Prepared)<.*>\s+(m_\w+)\b", re.M)
MADE = re.compile(r"std::make_unique<(\w+)>")


def keepers_and_bases(src):
    """The classes holding such a member, with the members; and each class's public base."""
    keepers, bases = {}, {}
    for header in sorted(src.rglob("*.h")):
        text = header.read_text(encoding="utf-8")
        starts = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
        for m in CLASS.finditer(text):
            if m.group(2):
                bases[m.group(1)] = m.group(2)
        for member in MEMBER.finditer(text):
            owner = [name for start, name in starts if start < member.start()]
            if owner:
                keepers.setdefault(owner[-1], []).append(member.group(2))
    return keepers, bases


def family(name, bases):
    """The class and every class it derives from: a case of a class covers what its bases keep."""
    found = []
    while name and name not in found:
        found.append(name)
        name = bases.get(name)
    return found


def main():
    src, test = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    keepers, bases = keepers_and_bases(src)
    made = set(MADE.findall(test.read_text(encoding="utf-8")))
    covered = set()
    for name in made:
        covered.update(family(name, bases))
    problems = [f"{name} keeps {', '.join(members)}: give it a drawn-again case in {test.name}"
                for name, members in sorted(keepers.items())
                if name not in covered]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
