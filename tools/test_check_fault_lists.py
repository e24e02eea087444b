#!/usr/bin/env python3
"""The fault-list check finds a joined list compared with an empty string, and passes NoFaults."""
import unittest

from check_self_test import run_check


def run_on(files):
    return run_check("check_fault_lists.py", files, ".")


class FaultListCheck(unittest.TestCase):
    def test_a_joined_list_compared_with_empty_is_named_with_file_and_line(self):
        cases = [
            "EXPECT_EQ(faults.join(u'\\n').toStdString(), \"\");",
            "ASSERT_EQ(Check(\"a, b\").join(u'\\n').toStdString(), \"\") << name;",
            "EXPECT_EQ(\"\", faults.join(QStringLiteral(\", \")).toStdString());",
            "EXPECT_EQ(faults.join(u' '), QString());",
            "EXPECT_STREQ(faults.join(u'\\n').toStdString().c_str(), \"\");",
            # As the formatter wraps a long one.
            "EXPECT_EQ(CheckEveryDisplay(QStringLiteral(\"long-right-to-left\"))\n"
            "              .join(u'\\n')\n              .toStdString(),\n          \"\");",
        ]
        for case in cases:
            with self.subTest(case):
                code, out = run_on({"app/PagesTest.cpp": "TEST(A, B) {\n    int x = 1;\n    " + case + "\n}\n"})
                self.assertEqual(code, 1)
                self.assertIn("app/PagesTest.cpp:3:", out)

    def test_no_faults_and_other_comparisons_pass(self):
        text = "\n".join([
            "EXPECT_TRUE(NoFaults(faults));",
            "EXPECT_EQ(names.join(u','), QStringLiteral(\"a,b\"));",
            "EXPECT_EQ(page.ItemText(kIdName), QString());",
            "EXPECT_EQ(run.standardError, QString());",
            "EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\\n').toStdString();",
            "EXPECT_EQ(Joined(\", \"), \"\");",
        ])
        self.assertEqual(run_on({"app/PagesTest.cpp": text, "support/Header.h": text}), (0, ""))


if __name__ == "__main__":
    unittest.main()
