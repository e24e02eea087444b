#!/usr/bin/env python3
"""Checks that no test compares a joined list of faults with an empty string.

`EXPECT_EQ(faults.join(u'\\n').toStdString(), "")` prints a failing list three times over: in the expression,
as the quoted string and as a diff against "". A list of faults is checked with `NoFaults`
(tests/support/NoFaults.h), which names each fault once. This finds every `EXPECT_EQ`, `ASSERT_EQ`,
`EXPECT_STREQ` or `ASSERT_STREQ` with one side a `.join(...)` and the other an empty string.
Usage: check_fault_lists.py <tests folder>
"""
import pathlib
import re
import sys

CHECK = re.compile(r"\b(?:EXPECT|ASSERT)_(?:EQ|STREQ)\s*\(")
EMPTY = re.compile(r'^(?:""|QString\(\)|std::string\(\)|std::string\{\}|QString\{\})$')


def arguments(text, start):
    """The top-level arguments of the call whose opening parenthesis ends at `start`, and where it ends."""
    args, depth, begun, i = [], 0, start, start
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(text[begun:i])
                return args, i
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[begun:i])
            begun = i + 1
        i += 1
    return args, i


def faults_in(text):
    """The line of every comparison of a joined list with an empty string."""
    found = []
    for m in CHECK.finditer(text):
        args, _ = arguments(text, m.end())
        if len(args) != 2:
            continue
        sides = [" ".join(a.split()) for a in args]
        for joined, empty in (sides, sides[::-1]):
            if ".join(" in joined and EMPTY.match(empty):
                found.append(text.count("\n", 0, m.start()) + 1)
                break
    return found


def main():
    tests = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(list(tests.rglob("*.cpp")) + list(tests.rglob("*.h"))):
        for line in faults_in(path.read_text(encoding="utf-8")):
            problems.append(f"{path.relative_to(tests)}:{line}: a joined list compared with an empty string "
                            f"prints its faults three times: EXPECT_TRUE(NoFaults(list))")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
