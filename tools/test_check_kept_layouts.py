#!/usr/bin/env python3
"""The kept-layout check finds an item that keeps a layout or a prepared choice without a drawn-again case."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_kept_layouts.py")

KEEPER = "#pragma once\nclass CRepItem_A : public CRepItem {\n    struct Inner {\n        int x;\n    };\n" \
         "    KeptLayout<Inner> m_Layout;\n};\n"
CHOOSER = "#pragma once\nclass TableBase : public CRepItem {\nprotected:\n    Prepared<int> m_Across;\n};\n" \
          "class CRepItem_B final : public TableBase {\n};\n"


def run_on(headers, test):
    with tempfile.TemporaryDirectory() as top:
        src = os.path.join(top, "src")
        for path, text in headers.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        test_path = os.path.join(top, "KeptLayoutTest.cpp")
        with open(test_path, "w") as f:
            f.write(test)
        done = subprocess.run([sys.executable, CHECK, src, test_path], capture_output=True, text=True)
        return done.returncode, done.stdout


class KeptLayoutCheck(unittest.TestCase):
    def test_a_keeper_without_a_case_is_named_with_its_member(self):
        code, out = run_on({"reports/CRepItem_A.h": KEEPER, "reports/TableBase.h": CHOOSER},
                           "auto b = std::make_unique<CRepItem_B>();\n")
        self.assertEqual(code, 1)
        self.assertIn("CRepItem_A keeps m_Layout", out)
        self.assertNotIn("TableBase", out)  # its derived CRepItem_B has a case

    def test_a_case_of_the_class_or_of_a_class_derived_from_it_covers_it(self):
        code, out = run_on({"reports/CRepItem_A.h": KEEPER, "reports/TableBase.h": CHOOSER},
                           "std::make_unique<CRepItem_A>(); std::make_unique<CRepItem_B>();\n")
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
