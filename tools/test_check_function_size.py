#!/usr/bin/env python3
"""The function-size check finds each function of a page item over 100 lines, whatever its braces stand in."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_function_size.py")
sys.path.insert(0, os.path.dirname(CHECK))
from check_function_size import long_functions  # noqa: E402


def body(lines):
    """A body whose closing brace stands `lines` lines below its opening one."""
    return "{\n" + "    x += 1;\n" * (lines - 1) + "}\n"


class FunctionSizeCheck(unittest.TestCase):
    def test_a_function_over_the_limit_is_named_at_its_line_and_one_at_it_is_not(self):
        text = "int CRepItem_A::GetHeight(ReportDc& dc) const " + body(101) + "void Draw(ReportDc&) " + body(100)
        self.assertEqual(long_functions(text), [(1, "CRepItem_A::GetHeight", 101)])

    def test_functions_in_classes_constructors_and_lambdas_are_each_counted(self):
        text = ("namespace {\nclass Forms {\npublic:\n    auto OnOneLine() const -> std::optional<int> "
                + body(101) + "    Forms(int a) : m_A(a), m_B{a} " + body(101) + "};\n"
                "inline const Rule kRule = [] " + body(101) + "();\n}  // namespace\n"
                "int Layout() {\n    auto fit = [&](int k) mutable " + body(101) + ";\n}\n")
        self.assertEqual([name for _, name, _ in long_functions(text)],
                         ["OnOneLine", "Forms", "a lambda", "Layout", "a lambda"])

    def test_braces_in_comments_literals_and_preprocessor_lines_open_nothing(self):
        text = ('void F() {\n    // }\n    /* } */\n    const char* a = "}";\n    char b = \'}\';\n'
                '    auto c = R"x(})x";\n    int d = 1\'000;\n#define CLOSE }\n' + "    x += 1;\n" * 97 + "}\n")
        self.assertEqual(long_functions(text), [(1, "F", 105)])
        self.assertEqual(long_functions(text, limit=105), [])

    def test_the_check_fails_naming_the_file_and_passes_a_tree_within_the_limit(self):
        with tempfile.TemporaryDirectory() as top:
            with open(os.path.join(top, "CRepItem_A.cpp"), "w") as f:
                f.write("void CRepItem_A::Draw() " + body(101))
            done = subprocess.run([sys.executable, CHECK, top], capture_output=True, text=True)
            self.assertEqual(done.returncode, 1)
            self.assertIn("CRepItem_A.cpp:1: CRepItem_A::Draw runs 101 lines", done.stdout)
            with open(os.path.join(top, "CRepItem_A.cpp"), "w") as f:
                f.write("void CRepItem_A::Draw() " + body(100))
            done = subprocess.run([sys.executable, CHECK, top], capture_output=True, text=True)
            self.assertEqual((done.returncode, done.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
