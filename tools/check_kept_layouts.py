#!/usr/bin/env python3
"""Checks that every report item which keeps a layout or a prepared choice has a case of the test for it.

An item keeps what its measure worked out for the drawing after it in a `KeptLayout<...>` member, and what its
Prepare chose for the lay-out after it (how many across, a stretch, the way it gives way) in a `Prepared<...>`
member. Either may show a league as it was before an edit if its rule is broken, and the two break apart: a
layout kept too long shows when the item is drawn again without a measure, a choice kept too long when the
report is laid out again. So the drawn-again test holds two tables, and a class (or a class derived from it)
must be made by a case of the table for each kind of member it holds:
- a `KeptLayout` member: a case of `kCases` (`KeptLayoutCase`, drawn again after an edit);
- a `Prepared` member: a case of `kPreparedCases` (`PreparedChoiceCase`, laid out again after an edit).
A case makes its class in `std::make_unique<...>`, in the table itself, in a function the table names or in
one such a function calls.
Members are found whether declared `mutable` or not, in a `class` or a `struct`, and whether the kind is
the member's type, wrapped in another (`std::optional<Prepared<int>>`, `std::array<KeptLayout<Rows>, 2>`) or
named by an alias (`using Across = Prepared<int>;`, an alias of an alias, a `typedef`) declared in any header.
Usage: check_kept_layouts.py <source folder> <drawn-again test source>
"""
import pathlib
import re
import sys

from source_blocks import block_after

CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\b(?:\s+final)?(?:\s*:\s*(?:public\s+)?(\w+))?[^;]*$", re.M)
# A data member: its type (what stands before its name), then its name and what may follow one.
MEMBER = re.compile(r"^\s+(?:mutable\s+)?([\w:<>,\s*&]+?)\s*\b(m_\w+)\s*(?=[;{=\[])", re.M)
USING = re.compile(r"\busing\s+(\w+)\s*=\s*([^;]+);")
TYPEDEF = re.compile(r"\btypedef\s+([^;]+?)\s*\b(\w+)\s*;")
MADE = re.compile(r"std::make_unique<(\w+)>")
FUNCTION = re.compile(r"^[\w:<>, ]+?[\s*&]+(\w+)\([^;{]*\)\s*(?:const\s*)?\{", re.M)
WORD = re.compile(r"\b\w+\b")

# Each kind of member, the table whose cases must make its classes, and the test the table runs.
TABLES = {
    "KeptLayout": ("kCases", "drawn-again"),
    "Prepared": ("kPreparedCases", "prepared-choice"),
}


def kinds_by_name(texts):
    """Each kind by its own name and by every alias that names it, however deep, in any of the texts."""
    aliases = [(m.group(1), m.group(2)) for text in texts for m in USING.finditer(text)]
    aliases += [(m.group(2), m.group(1)) for text in texts for m in TYPEDEF.finditer(text)]
    kinds = {kind: kind for kind in TABLES}
    grown = True
    while grown:
        grown = False
        for alias, aliased in aliases:
            if alias in kinds:
                continue
            kind = kind_of(aliased, kinds)
            if kind:
                kinds[alias] = kind
                grown = True
    return kinds


def kind_of(type_text, kinds):
    """The kind a type names, itself or wrapped in another, by its name or an alias; None for neither."""
    for word in WORD.findall(type_text):
        if word in kinds:
            return kinds[word]
    return None


def keepers_and_bases(src):
    """For each kind of member, the classes holding one with their members; and each class's base."""
    keepers, bases = {kind: {} for kind in TABLES}, {}
    texts = {header: header.read_text(encoding="utf-8") for header in sorted(src.rglob("*.h"))}
    kinds = kinds_by_name(texts.values())
    for text in texts.values():
        starts = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
        for m in CLASS.finditer(text):
            if m.group(2):
                bases[m.group(1)] = m.group(2)
        for member in MEMBER.finditer(text):
            kind = kind_of(member.group(1), kinds)
            owner = [name for start, name in starts if start < member.start()]
            if kind and owner:
                keepers[kind].setdefault(owner[-1], []).append(member.group(2))
    return keepers, bases


def family(name, bases):
    """The class and every class it derives from: a case of a class covers what its bases keep."""
    found = []
    while name and name not in found:
        found.append(name)
        name = bases.get(name)
    return found


def made_by_table(test, table):
    """The classes a table's cases make: in the table itself, or in the test's functions it names, and in
    those they call."""
    found = re.search(r"\b" + table + r"\s*\[\s*\]\s*=", test)
    if not found:
        return set()
    bodies = {m.group(1): block_after(test, m.end() - 1) for m in FUNCTION.finditer(test)}
    made, seen, texts = set(), set(), [block_after(test, found.end())]
    while texts:
        text = texts.pop()
        made.update(MADE.findall(text))
        for word in set(WORD.findall(text)) - seen:
            seen.add(word)
            if word in bodies:
                texts.append(bodies[word])
    return made


def main():
    src, test_path = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    keepers, bases = keepers_and_bases(src)
    test = test_path.read_text(encoding="utf-8")
    problems = []
    for kind, (table, what) in TABLES.items():
        covered = set()
        for name in made_by_table(test, table):
            covered.update(family(name, bases))
        problems += [f"{name} keeps {', '.join(members)}: give it a {what} case in {table} of {test_path.name}"
                     for name, members in sorted(keepers[kind].items())
                     if name not in covered]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
