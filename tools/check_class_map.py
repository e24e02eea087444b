#!/usr/bin/env python3
"""Checks the table of docs/ARCHITECTURE.md that says which classes live in a header of another name.

A class named in the league's vocabulary (C followed by a capital: CDlg_..., CRepItem_..., CTimeSpan) lives
in a header of its own name or is listed there with its header; a listed class must be in that header.
Usage: check_class_map.py <source folder> <ARCHITECTURE.md>
"""
import pathlib
import re
import sys

DEFINITION = re.compile(r"^(?:class|struct)\s+(C[A-Z]\w*)\b[^;]*?[:{]", re.M)
TABLE_ROW = re.compile(r"^\|\s*(`C[^|]*)\|\s*`([^`]+\.h)`\s*\|\s*$", re.M)


def classes_elsewhere(src):
    found = {}
    for header in sorted(src.rglob("*.h")):
        for name in DEFINITION.findall(header.read_text(encoding="utf-8")):
            if name != header.stem:
                found[name] = header.relative_to(src).as_posix()
    return found


def listed(doc):
    table = {}
    for names, header in TABLE_ROW.findall(doc):
        for name in re.findall(r"`(C\w+)`", names):
            table[name] = header
        # "`CDlg_Get_Score1` .. `CDlg_Get_Score5`" stands for the numbers between.
        span = re.search(r"`(C\w*?)(\d+)(\w*)` \.\. `\1(\d+)\3`", names)
        if span:
            for n in range(int(span.group(2)), int(span.group(4)) + 1):
                table[f"{span.group(1)}{n}{span.group(3)}"] = header
    return table


def main():
    src, doc = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    actual, table = classes_elsewhere(src), listed(doc.read_text(encoding="utf-8"))
    problems = [f"{name} lives in {header}: list it in {doc.name}" for name, header in actual.items()
                if table.get(name) != header]
    problems += [f"{doc.name} lists {name} in {header}, which does not define it" for name, header in table.items()
                 if actual.get(name) != header]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
