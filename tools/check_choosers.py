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
  it): that one is offered as a form of its own before it;
- a form chosen by an `if` of the item's own: one whose condition tests a fit (a measure compared with a room
  or a width, a ...Holds or ...Fits test, or a flag set from one) and that returns a form or has an `else`,
  or a `?:` on such a test or flag;
- what a chooser handed back tested after the call, in the same block: an `if` that declares an optional,
  calls has_value() or tests a fit.
Tests inside a form (a function or lambda that gives an optional), a hold test (one that gives bool) and a
loop wrapping words are where such tests belong, and the rules that fit one text choose no item's form: no
`if` is looked for there. The record sheet's walk is the one named exception (EXCEPTIONS).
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
# The rules that fit one text (cut, condense, wrap a name or a title) are not items choosing a form: a choice
# of theirs by `if` is not looked for there.
TEXT_RULES = ("reports/text/", "reports/RepItemText.cpp", "reports/ReportFontUse.cpp")
OPTIONAL_CHOOSERS = ("FirstLayoutThatHolds", "FirstStretchThatHolds", "FirstLayoutAtWidestStretch",
                     "WidestStretchThatHolds")
CHOOSERS = OPTIONAL_CHOOSERS + ("FirstFormThatHolds", "FirstWayThatHolds", "AtWidestStretch", "ChooseTableWay")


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


# What measures a text or tests whether a form holds: a comparison against one of these is a fit test.
MEASURE = re.compile(r"\b(?:NarrowestWidth|TextWidth|EmWidth|GetTextExtent)\s*\(|\.width\(\)|"
                     r"\b\w*(?:[wW]idth|[rR]oom|[sS]lot)\b")
# A comparison with nothing: whether there is a text or a room at all, not whether it fits.
WITH_NOTHING = re.compile(r"\s(?:<=|>=|<|>|==|!=)\s0\b")
COMPARISON = re.compile(r"\s(?:<=|>=|<|>)\s")
PREDICATE = re.compile(r"\b(?:\w+Holds?|\w*Fits?|StandsApart)\s*\(")
# What a form that does not hold gives, and what a test answers: no form chosen.
NOT_A_FORM = re.compile(r"return\s*(?:std::nullopt|false|true|\{\}|nullptr)?\s*;")
# The item functions that may choose a line's form by an `if`, each with its reason.
EXCEPTIONS = {
    # The record sheet is walked twice, dry to measure and then to draw, one walk so that the two cannot
    # drift apart: a contact line moves below the graph where the walk has come past the graph's foot, known
    # only as it walks.
    ("reports/stats/CRepItem_Player.cpp", "MakeRoomBesideGraph"),
}


def closing(code, at, open_char, close_char):
    """The index just after the bracket that closes the one at `at`."""
    depth = 0
    for i in range(at, len(code)):
        if code[i] == open_char:
            depth += 1
        elif code[i] == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def statement_after(code, at):
    """The statement starting at `at` (after blanks): a block to its closing brace, else up to its `;`."""
    start = len(code) - len(code[at:].lstrip())
    if start < len(code) and code[start] == "{":
        return start, closing(code, start, "{", "}")
    depth = 0
    for i in range(start, len(code)):
        if code[i] in "([{":
            depth += 1
        elif code[i] in ")]}":
            depth -= 1
        elif code[i] == ";" and depth == 0:
            return start, i + 1
    return start, len(code)


def fit_tested(condition, flags):
    """Whether a condition tests whether a text fits or a form holds: a measure compared, a holds test
    called, or a flag set from one."""
    if PREDICATE.search(condition):
        return True
    compared = WITH_NOTHING.sub(" ", condition)
    if COMPARISON.search(compared) and MEASURE.search(compared):
        return True
    return any(re.search(r"\b" + flag + r"\b", condition) for flag in flags)


def enclosing_header(code, at):
    """The text before the innermost block around `at`: the function or lambda it is the body of."""
    depth = 0
    for i in range(at - 1, -1, -1):
        if code[i] == "}":
            depth += 1
        elif code[i] == "{":
            if depth == 0:
                # Back to the end of the statement before, past what stands in parentheses (a loop's `;`s).
                start, parens = i, 0
                while start > 0:
                    c = code[start - 1]
                    if c == ")":
                        parens += 1
                    elif c == "(":
                        parens -= 1
                    elif c in ";{}" and parens == 0:
                        break
                    start -= 1
                return code[start:i], i
            depth -= 1
    return "", -1


def headers(code, at):
    """The headers of the blocks around `at`, the innermost first."""
    found = []
    while True:
        header, opened = enclosing_header(code, at)
        if opened < 0:
            return found
        found.append(header)
        at = opened


def inside_a_form_or_loop(code, at):
    """Whether `at` is inside a form or a test (a function or lambda that gives nothing, or false, where a form
    does not hold: the place for its tests) or a loop (lines wrapped a word or a field at a time), or is a
    loop's single statement."""
    if re.search(r"\b(?:for|while)\s*\([^{}]*\)\s*$", code[:at]):
        return True
    for header in headers(code, at):
        if ("std::optional<" in header or re.match(r"\s*(?:for|while|do)\b", header) or
                re.match(r"\s*(?:(?:static|inline|constexpr)\s+)*bool\s+[\w:]+\s*\(", header)):
            return True
    return False


def excepted(place, code, at):
    names = [name for (path, name) in EXCEPTIONS if path == place]
    while names:
        header, opened = enclosing_header(code, at)
        if opened < 0:
            return False
        if any(re.search(r"\b" + name + r"\s*\(", header) for name in names):
            return True
        at = opened
    return False


def chosen_by_if(code):
    """Each `if` or `?:` that chooses between forms by a fit test of the item's own, as (at, what)."""
    flags = set(m.group(1) for m in re.finditer(r"\bbool\s+(\w+)\s*=\s*([^;]*);", code)
                if fit_tested(m.group(2), ()))
    found = []
    for m in re.finditer(r"\bif\s*\(", code):
        if inside_a_form_or_loop(code, m.start()):
            continue
        end = closing(code, m.end() - 1, "(", ")")
        condition = code[m.end():end - 1]
        if not fit_tested(condition, flags):
            continue
        start, stop = statement_after(code, end)
        body = code[start:stop]
        has_else = re.match(r"\s*else\b", code[stop:]) is not None
        returns_form = any(not NOT_A_FORM.fullmatch(r.group(0)) for r in re.finditer(r"\breturn\b[^;]*;", body))
        if has_else or returns_form:
            found.append((m.start(), "a form chosen by an `if` of the item's own"))
    for m in re.finditer(r"(?<![?:])\?(?![?:])", code):
        # The condition of a `?:`: back to the start of its expression, past what stands in parentheses.
        begin, parens = m.start(), 0
        while begin > 0:
            c = code[begin - 1]
            if c == ")":
                parens += 1
            elif c == "(" and parens > 0:
                parens -= 1
            elif parens == 0 and (c in ";{}(," or c == "=" and code[begin - 2] not in "=!<>"):
                break
            begin -= 1
        condition = re.sub(r"^\s*return\b", "", code[begin:m.start()]).strip()
        flag = re.fullmatch(r"!?\s*(\w+)", condition)
        if (flag and flag.group(1) in flags or PREDICATE.search(condition)) and not inside_a_form_or_loop(code, begin):
            found.append((m.start(), "a form chosen by `?:` of the item's own"))
    return found


def tested_after(code):
    """Each test, after a chooser's call in the same block, of whether what it handed back holds."""
    found = []
    for m in ANY_CALL.finditer(code):
        _, opened = enclosing_header(code, m.start())
        if opened < 0:
            continue
        block_end = closing(code, opened, "{", "}")
        call_end = closing(code, m.end() - 1, "(", ")")
        for test in re.finditer(r"\bif\s*\(", code[call_end:block_end]):
            at = call_end + test.start()
            if enclosing_header(code, at)[1] != opened:
                continue
            end = closing(code, call_end + test.end() - 1, "(", ")")
            condition = code[call_end + test.end():end - 1]
            declares = re.match(r"\s*(?:const\s+)?(?:auto|std::optional\s*<)", condition) is not None
            if declares or ".has_value()" in condition or fit_tested(condition, ()):
                found.append((at, f"what {m.group(1)} handed back tested after the call: offer that test as a way "
                                  f"before the last, which always prints"))
    return found


def faults_in(text, place=""):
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
    chosen = [] if place.startswith(TEXT_RULES) else chosen_by_if(code)
    for at, what in chosen + tested_after(code):
        if not excepted(place, code, at):
            found.append((line(at), what + ": offer the forms in order to FirstFormThatHolds or the ways to "
                                           "FirstWayThatHolds" if "chosen" in what else what))
    return sorted(set(found))


def main():
    src = pathlib.Path(sys.argv[1])
    problems = []
    for folder in FOLDERS:
        for path in sorted(list((src / folder).rglob("*.cpp")) + list((src / folder).rglob("*.h"))):
            place = path.relative_to(src).as_posix()
            if place in UNIT:
                continue
            for number, fault in faults_in(path.read_text(encoding="utf-8"), place):
                problems.append(f"{place}:{number}: {fault}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
