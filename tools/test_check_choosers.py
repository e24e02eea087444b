#!/usr/bin/env python3
"""The chooser check finds each way an item catches what a chooser did not choose, and passes a chooser's way
taken as it is given."""
import unittest

from check_self_test import run_check


def run_on(files):
    return run_check("check_choosers.py", files, "src")


def item(body):
    """An item's source whose function holds `body`, from line 3."""
    return "#include \"reports/text/TableGivesWay.h\"\nint CRepItem_A::Choose(ReportDc& dc) {\n" + body + "\n}\n"


class ChooserCheck(unittest.TestCase):
    def test_each_way_out_is_named_with_its_file_and_line(self):
        cases = [
            # A chooser that may choose nothing, its result tested and caught.
            ("const std::optional<int> stretch = FirstStretchThatHolds([&](int s) { return Fits(s); });\n"
             "if (!stretch) return Narrowest();", "FirstStretchThatHolds may choose nothing"),
            ("const std::optional<int> held = FirstLayoutThatHolds(3, holds);\nif (!held && grid) return Split();",
             "FirstLayoutThatHolds may choose nothing"),
            ("return FirstLayoutAtWidestStretch(2, 100, 75, holds).value_or(LayoutAtStretch{1, 75});",
             "FirstLayoutAtWidestStretch may choose nothing"),
            ("if (const auto s = detail::WidestStretchThatHolds(100, 75, holds)) return *s;\nreturn 75;",
             "WidestStretchThatHolds may choose nothing"),
            # A chooser called for what its test leaves behind.
            ("Layout layout = Fallback();\nFirstLayoutThatHoldsElseLast(3, [&](int k) { layout = Way(k); "
             "return Holds(layout); });", "FirstLayoutThatHoldsElseLast called for what its test leaves behind"),
            ("if (shown) {\n    ChooseTableWay(1, holds, fits);\n}", "ChooseTableWay called for what its test"),
            ("if (!shown) return 0;\nelse\n    FirstFormThatHolds(beside, below);",
             "FirstFormThatHolds called for what its test"),
            # The form that always prints catching another, in the call or named before it.
            ("return FirstFormThatHolds(fixed,\n    [&] { return Packed(3, 75).value_or(Fixed()); });",
             "the last form, which always prints, catches another with value_or"),
            ("auto most = [&] {\n    return Packed(3, 75)\n        .value_or(Fixed());\n};\n"
             "return FirstFormThatHolds(fixed, packed, most);", "the last form, which always prints, catches"),
        ]
        for body, fault in cases:
            with self.subTest(body):
                code, out = run_on({"src/reports/stats/CRepItem_A.cpp": item(body)})
                self.assertEqual(code, 1)
                self.assertRegex(out, r"^reports/stats/CRepItem_A\.cpp:[3-9]: ")
                self.assertIn(fault, out)

    def test_displays_headers_and_the_recap_sheet_are_checked_too(self):
        body = "const auto held = FirstLayoutThatHolds(2, holds);\nreturn held ? *held : 1;"
        for path in ["src/displays/JuniorReports.cpp", "src/reports/lists/Layout.h",
                     "src/reports/lists/recapsheet/RecapSheetLayout.cpp"]:
            with self.subTest(path):
                code, out = run_on({path: item(body)})
                self.assertEqual(code, 1)
                self.assertIn(path[len("src/"):] + ":3: FirstLayoutThatHolds may choose nothing", out)

    def test_a_chooser_s_way_taken_as_given_passes(self):
        body = "\n".join([
            "const int taken = FirstLayoutThatHoldsElseLast(3, holds);",
            "const TableWay way =\n    ChooseTableWay(1, holds, fits);",
            "rows.widen = FirstStretchThatHoldsElse(fits, [](int) { return 0; }, widened);",
            "Use(FirstWayThatHolds(kWays, holds), ColumnsThatHoldNames(dc, league, across, holds));",
            "const Heading heading = FirstFormThatHolds(\n    [&] { return OneLine(); },\n    [&] { return Two(); });",
            # value_or in a form that may not hold, or in the item beside the choosers, is no catch.
            "auto beside = [&]() -> std::optional<Line> { return Place(a).value_or(b); };",
            "const Line line = FirstFormThatHolds(beside, [&] { return Below(); });",
            "const int slot = rooms.value_or(0);",
            "return FirstFormThatHolds(onItsLine, belowItsLabel);",
            # Named in a comment or a text, a chooser is not called.
            "// FirstStretchThatHolds(fits) gave an optional here once.",
            "const QString why = \"FirstLayoutThatHolds(3, holds);\";",
        ])
        self.assertEqual(run_on({"src/reports/stats/CRepItem_A.cpp": item(body)}), (0, ""))

    def test_the_unit_and_other_folders_are_not_checked(self):
        body = "const auto held = FirstLayoutThatHolds(2, holds);\nif (!held) return 1;\nFirstStretchThatHolds(f);"
        for path in ["src/reports/text/TableGivesWay.h", "src/reports/text/TableGivesWay.cpp",
                     "src/app/CQuorvelView.cpp"]:
            with self.subTest(path):
                self.assertEqual(run_on({path: item(body)}), (0, ""))


if __name__ == "__main__":
    unittest.main()
