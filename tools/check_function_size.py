#!/usr/bin/env python3
"""Checks that no function of the report items and displays runs over 100 lines.

A page item's function that long mixes what an item measures, chooses and draws, and is where a give-way
rule stops being read. The count is clang-tidy's (readability-function-size, LineThreshold 100): the line of
the body's closing brace less the line of its opening one. A lambda is a function of its own and counts
within the function around it too. The check reads the sources itself, without a compile: comments, string
and character literals and preprocessor lines are blanked first, then every brace at the scope of a
namespace or a class whose head ends as a function's does (a parameter list, its qualifiers and a trailing
return type; a constructor's initialisers) opens a function, and any brace inside a function that follows a
lambda's parameters or captures opens one too.
Usage: check_function_size.py <folder>...
"""
import pathlib
import re
import sys

LIMIT = 100

# What may stand between a function's parameter list and its body.
FUNCTION_HEAD = re.compile(
    r"\)\s*(?:(?:const|override|final|noexcept|mutable|volatile|&|&&)\s*)*(?:->\s*[^;{}()]+)?$", re.S)
# A constructor's head up to a member it initialises with braces, whose brace opens no body.
INITIALISING = re.compile(r"\)\s*(?:noexcept\s*)?:\s*(?:[\w:<>]+\s*(?:\([^;]*?\)|\{[^;]*?\})\s*,\s*)*[\w:<>]+$",
                          re.S)
# A constructor's head with its initialisers, the last of them initialised with braces.
CONSTRUCTOR_HEAD = re.compile(r"\)\s*(?:noexcept\s*)?:\s*(?:[\w:<>]+\s*(?:\([^;]*?\)|\{[^;]*?\})\s*,?\s*)+$", re.S)
# A lambda: its captures, then its parameters and what may follow them.
LAMBDA = re.compile(r"\]\s*(?:\([^;{}]*\))?\s*(?:(?:mutable|constexpr|noexcept)\s*)*(?:->\s*[^;{}()]+)?$", re.S)


def function_name(head):
    """The name before a function's parameter list; a lambda has none."""
    if LAMBDA.search(head) or "(" not in head:
        return "a lambda"
    named = re.search(r"([\w:~]+)\s*$", head[:head.index("(")])
    return named.group(1) if named else "a function"


# What holds no code: a comment, a string or character literal (a raw one too), a preprocessor line with its
# continuations. A quote after a digit is a digit separator (1'000), not a literal.
NOT_CODE = re.compile(r"""//[^\n]*|/\*.*?\*/|\b(?:u8|u|U|L)?R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|"""
                      r"""(?<![0-9])'(?:\\.|[^'\\\n])*'|^[ \t]*\#(?:\\\n|[^\n])*""", re.S | re.M)


def blanked(text):
    """The source with comments, literals and preprocessor lines turned to blanks, its lines kept."""
    return NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def long_functions(text, limit=LIMIT):
    """(line, name, lines) of each function whose body runs over `limit` lines."""
    code = blanked(text)
    found = []
    # Each open brace: (is a function body, its offset, its name, whether it keeps the head going).
    stack = []
    head_start = 0
    for brace in re.finditer(r"[;{}]", code):
        at, c = brace.start(), brace.group(0)
        if c == ";":
            head_start = at + 1
        elif c == "{":
            head = code[head_start:at]
            in_function = any(body for body, *_ in stack)
            lambda_ = bool(LAMBDA.search(head))
            body = lambda_ or (not in_function and bool(FUNCTION_HEAD.search(head) or CONSTRUCTOR_HEAD.search(head)))
            initialiser = not in_function and not body and bool(INITIALISING.search(head))
            name = function_name(head) if body else ""
            stack.append((body, at, name, initialiser, head_start))
            head_start = at + 1
        elif c == "}" and stack:
            body, opened, name, initialiser, outer_start = stack.pop()
            if body:
                lines = code.count("\n", opened, at)
                if lines > limit:
                    found.append((code.count("\n", 0, opened) + 1, name, lines))
            # After a member initialised with braces the constructor's head goes on to its body.
            head_start = outer_start if initialiser else at + 1
    return sorted(found)


def main():
    problems = []
    for folder in sys.argv[1:]:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for line, name, lines in long_functions(path.read_text(encoding="utf-8")):
                problems.append(f"{path}:{line}: {name} runs {lines} lines, over {LIMIT}: split it where its "
                                f"parts have names of their own")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
