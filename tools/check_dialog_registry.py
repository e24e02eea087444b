#!/usr/bin/env python3
"""Fails, naming each class, when a dialog or property page class under src/ is missing from the registry
the every-dialog test shows (tests/gui/DialogRegistry.cpp), or when the registry names a class src/ no
longer has.

A dialog class is any class that derives, at any depth, from Dialog (property pages included). A class
that others derive from is shown through them and need not be registered; every other one must be,
a page by its name in the page list of a sheet that holds it. The test itself checks that each name it
registers is the class of the object it builds, so the names here cannot drift from the code.
"""
import os
import re
import sys

ROOTS = {"Dialog"}
# `class Name final : public Base` or `: public Templated<Base>`, up to the opening brace.
CLASS = re.compile(r"^\s*class\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{", re.MULTILINE)
BASE = re.compile(r"(?:public|protected|private)\s+([\w:<>, ]+?)\s*(?:,|$)")
# Registered names: the dialog classes and page lists of the registry, each a quoted class name.
REGISTERED = re.compile(r'"([A-Za-z_]\w*)"')


def base_names(clause):
    names = []
    for base in BASE.findall(clause.strip()):
        # LiveEditing<PropertyPage> derives from its argument as well as being its own template.
        names.extend(re.findall(r"\w+", base))
    return names


def dialog_classes(src):
    bases = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            for match in CLASS.finditer(text):
                bases.setdefault(match.group(1), set()).update(base_names(match.group(2)))
    dialogs = set()
    changed = True
    while changed:
        changed = False
        for cls, parents in bases.items():
            if cls not in dialogs and parents & (ROOTS | dialogs):
                dialogs.add(cls)
                changed = True
    derived_from = set()
    for cls in dialogs:
        derived_from.update(bases[cls] & dialogs)
    # The platform's own bases (PropertyPage) and every class others build on are shown through those.
    leaves = {cls for cls in dialogs if cls not in derived_from}
    return dialogs, leaves


def registered_names(registry):
    with open(registry, encoding="utf-8") as f:
        return set(REGISTERED.findall(f.read()))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src")
    registry = argv[2] if len(argv) > 2 else os.path.join(here, "..", "tests", "gui", "DialogRegistry.cpp")
    dialogs, leaves = dialog_classes(src)
    names = registered_names(registry)
    missing = sorted(leaves - names)
    stale = sorted(name for name in names if name.startswith("CDlg_") and name not in dialogs)
    for cls in missing:
        print(f"{cls}: a dialog class of src/ that {os.path.basename(registry)} does not show")
    for cls in stale:
        print(f"{cls}: registered, but src/ has no such dialog class")
    if missing or stale:
        return 1
    print(f"{len(leaves)} dialog and page classes, all registered")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
