#!/usr/bin/env python3
"""Fails, naming file and line, when an #include under src/ runs against the program's layers.

The table below is the one statement of the layers; docs/ARCHITECTURE.md quotes it. A new exception
needs a line here and the reason beside it.
"""
import os
import re
import sys

# Direction of use: a folder may include its own and lower ranks, never a higher one. entry, admin
# and designer stand side by side and do not include one another.
RANK = {
    "platform": 0,
    "league": 1,
    "evaluation": 2,
    # What is shown of a league: the display state with its item lists, the league as shown, the
    # competition an item shows, the lanes and the screen scale.
    "shown": 2.5,
    "reports": 3,
    # The displays: each one's lay-out and page drawing over the items, and the HTML export of a display.
    "displays": 3.5,
    "entry": 4,
    "admin": 4,
    "designer": 4,
    "document": 5,
    "app": 6,
    "gui": 7,
}
SIDE_BY_SIDE = {"entry", "admin", "designer"}

# The league file stores the report layouts, so league/ may include the stored layout: the layout,
# the item base and the item classes, never the drawing or display code. An item class the league file
# names keeps its header in reports/, stats/ or lists/ themselves, never in a large sheet's room, whose
# engine's headers stand beside it there.
STORED_LAYOUT = re.compile(r"^reports/((stats|lists)/)?(CRepForm|CRepItem[A-Za-z0-9_]*)\.h$")

# What is shown holds the items of the displays, so shown/ may include the same stored item classes to
# make and empty them, never the drawing helpers or the displays' lay-outs.
SHOWN_ITEMS = STORED_LAYOUT

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def allowed(source, include):
    top = source.split("/")[0]
    it = include.split("/")[0]
    if it not in RANK or it == top:
        return True
    if top in SIDE_BY_SIDE and it in SIDE_BY_SIDE:
        return False
    if RANK[it] < RANK[top]:
        return True
    if top == "league" and STORED_LAYOUT.match(include):
        return True
    if top == "shown" and SHOWN_ITEMS.match(include):
        return True
    return False


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    wrong = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            source = os.path.relpath(path, src).replace(os.sep, "/")
            if source.split("/")[0] not in RANK:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and not allowed(source, m.group(1)):
                        wrong.append(f"src/{source}:{number}: includes {m.group(1)}, against the layers")
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} include(s) against the layers (see tools/check_layers.py)")
        return 1
    print("layers: every include runs with the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
