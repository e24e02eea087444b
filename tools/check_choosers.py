#!/usr/bin/env python3
"""Checks that every report item and display gives way through a chooser that ends in a way that always prints.

An item offers its ways (a line's forms, a table's layouts, its figures' stretches) to one of the choosers of
reports/text/TableGivesWay.h and takes what the call gives: the first way that holds, else the last, which always
prints. Nothing is written after the call to catch what it did not choose. This fails, in src/reports and
src/displays, on each way out of that:
- a call of a chooser that may choose nothing (one that gives an optional, as the unit's own steps once did:
  FirstLayoutThatHolds, FirstStretchThatHolds, FirstLayoutAtWidestStretch, WidestStretchThatHolds; the unit
  offers none now, and an item that wrote one of its own would test its result and catch it with a way of
  its own);
- a chooser called for what its test leaves behind, its result not taken;
- a line's last form, the one that always prints, catching another that may not (`.value_or(...)` inside
  it): that one is offered as a form of its own before it.
The unit itself (reports/text/TableGivesWay.h and .cpp), which builds the choosers, is not checked.
Usage: check_choosers.py <source folder>
"""
import pathlib
import re
import sys

from source_blocks import block_after

# The folders whose items and displays choose their ways.
FOLDERS = ("reports", "displays")
# The unit that builds the choosers.
UNIT = {"reports/text/TableGivesWay.h", "reports/text/TableGivesWay.cpp"}
OPTIONAL_CHOOSERS = ("FirstLayoutThatHolds", "FirstStretchThatHolds", "FirstLayoutAtWidestStretch",
                     "WidestStretchThatHolds")
CHOOSERS = OPTIONAL_CHOOSERS + ("FirstLayoutThatHoldsElseLast", "FirstLayoutAtWidestStretchElseLast",
                                "FirstStretchThatHoldsElse",
                                "FirstLaidOutAtWidestStretch", "FirstWayThatHolds", "FirstFormThatHolds",
                                "ChooseTableWay", "ColumnsThatHoldNames")


def call(names):
    return re.compile(r"\b(?:\w+::)*(" + "|".join(names) + r")\b\s*\(")


OPTIONAL_CALL = call(OPTIONAL_CHOOSERS)
ANY_CALL = call(CHOOSERS)
FORMS_CALL = call(("FirstFormThatHolds",))
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def code_of(text):
    """The text with its comments and string literals blanked, each character kept in its place."""
    blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    return STRING.sub(blank, COMMENT.sub(blank, text))


def arguments(code, start):
    """The top-level arguments of the call whose opening parenthesis ends at `start`."""
    args, depth, begun = [], 0, start
    for i in range(start, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(code[begun:i])
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(code[begun:i])
            begun = i + 1
    return args


def discarded(code, at):
    """Whether the call starting at `at` is a statement of its own: its result taken by nothing."""
    before = code[:at].rstrip()
    return not before or before[-1] in ";{}" or re.search(r"\belse$", before) is not None


def last_form(code, call_end, args):
    """The text of a line's last form: the lambda written in the call, or the one it names in the file."""
    last = args[-1].strip()
    if not re.fullmatch(r"\w+", last):
        return last
    named = [m for m in re.finditer(r"\b(?:auto|const auto)\s+" + last + r"\s*=\s*\[", code) if m.start() < call_end]
    return block_after(code, named[-1].end()) if named else ""


def faults_in(text):
    """Each way out of the choosers in one source, as (line, fault)."""
    code = code_of(text)
    line = lambda at: code.count("\n", 0, at) + 1
    found = []
    for m in OPTIONAL_CALL.finditer(code):
        found.append((line(m.start()), f"{m.group(1)} may choose nothing, and its caller catches that with a "
                                       f"way of its own: offer every way, the last one that always prints, to "
                                       f"a chooser that ends in it"))
    for m in ANY_CALL.finditer(code):
        if discarded(code, m.start()):
            found.append((line(m.start()), f"{m.group(1)} called for what its test leaves behind: take the way "
                                           f"it gives"))
    for m in FORMS_CALL.finditer(code):
        args = arguments(code, m.end())
        if len(args) >= 2 and ".value_or(" in last_form(code, m.start(), args):
            found.append((line(m.start()), "the last form, which always prints, catches another with value_or: "
                                           "offer that one as a form of its own before it"))
    return sorted(set(found))


def main():
    src = pathlib.Path(sys.argv[1])
    problems = []
    for folder in FOLDERS:
        for path in sorted(list((src / folder).rglob("*.cpp")) + list((src / folder).rglob("*.h"))):
            place = path.relative_to(src).as_posix()
            if place in UNIT:
                continue
            for number, fault in faults_in(path.read_text(encoding="utf-8")):
                problems.append(f"{place}:{number}: {fault}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
