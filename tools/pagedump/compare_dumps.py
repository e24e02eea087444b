#!/usr/bin/env python3
"""Compares two page dumps (quorvel_page_dump) page by page and names the first texts that differ.

A page is a heading line ("# league | fonts | display | page 3 of 7") and the texts painted on it, a line
each. Equal files print "equal" with the pages and texts compared. Otherwise each page that differs is named
in the order of the second file (a page only one file has too), the first few with their differing texts as
a diff: "-" the first file's line, "+" the second's, each its ink rectangle, stretch and text.
Usage: compare_dumps.py <base dump> <work dump>    exit 0 equal, 1 different
"""
import difflib
import re
import sys

# How many differing pages are shown with their texts, and how many lines of a page's diff.
SHOWN_PAGES = 5
SHOWN_LINES = 12
HEADING = re.compile(r"^# (.*) \| page (\d+) of (\d+)$")


def pages_of(path):
    """The pages of a dump in order: (key, heading, texts), the key the heading without its page count."""
    pages = []
    seen = {}
    with open(path, encoding="utf-8", newline="\n") as dump:
        for line in dump:
            line = line.rstrip("\n")
            heading = HEADING.match(line)
            if heading:
                # A display shown twice under one name is told apart by the time it is shown.
                key = f"{heading.group(1)} | page {heading.group(2)}"
                seen[key] = seen.get(key, 0) + 1
                pages.append((f"{key} | {seen[key]}", line, []))
            elif pages:
                pages[-1][2].append(line)
            else:
                raise SystemExit(f"{path}: a text before the first page's heading: {line!r}")
    return pages


def counted(pages):
    return f"{len(pages)} pages, {sum(len(texts) for _, _, texts in pages)} texts"


def page_diff(base, work):
    """The differing lines of one page, the heading's page count among them where it changed."""
    lines = [line for line in difflib.unified_diff(base[2], work[2], lineterm="", n=0)
             if not line.startswith(("---", "+++"))]
    if base[1] != work[1]:
        lines.insert(0, f"page count: {base[1].rsplit(' of ', 1)[1]} -> {work[1].rsplit(' of ', 1)[1]}")
    return lines


def compare(base_path, work_path):
    base_pages, work_pages = pages_of(base_path), pages_of(work_path)
    if base_pages == work_pages:
        print(f"equal: {counted(work_pages)}")
        return 0
    base_by_key = {page[0]: page for page in base_pages}
    work_keys = {page[0] for page in work_pages}
    differing = []
    for page in work_pages:
        before = base_by_key.get(page[0])
        if before is None:
            differing.append((page[1], ["a page only the work tree prints"]))
        elif before != page:
            differing.append((page[1], page_diff(before, page)))
    for page in base_pages:
        if page[0] not in work_keys:
            differing.append((page[1], ["a page only the base prints"]))
    print(f"DIFFERENT: {len(differing)} pages differ (base {counted(base_pages)}; "
          f"work tree {counted(work_pages)})")
    for heading, lines in differing[:SHOWN_PAGES]:
        print(heading)
        for line in lines[:SHOWN_LINES]:
            print(f"  {line}")
        if len(lines) > SHOWN_LINES:
            print(f"  ... and {len(lines) - SHOWN_LINES} lines more")
    if len(differing) > SHOWN_PAGES:
        print(f"... and {len(differing) - SHOWN_PAGES} pages more; the dumps: {base_path} {work_path}")
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sys.exit(compare(sys.argv[1], sys.argv[2]))
