#!/usr/bin/env python3
"""The chooser check finds each way an item catches what a chooser did not choose, and passes a chooser's way
taken as it is given."""
import re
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
            ("Layout layout = Fallback();\nFirstWayThatHolds(kWays, [&](const Way& way) { layout = LaidOut(way); "
             "return Holds(layout); });", "FirstWayThatHolds called for what its test leaves behind"),
            ("int stretch = 100;\nAtWidestStretch(100, 75, [&](int s) { stretch = s; return Fits(s); });",
             "AtWidestStretch called for what its test leaves behind"),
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

    def test_each_form_chosen_by_an_if_of_the_item_s_own_is_named(self):
        cases = [
            # The Expenses heading: a flag set by a fit test, then beside or below by `if` and `?:`.
            ("const bool sideBySide = NarrowestWidth(dc, expenses) <= room;\nif (sideBySide)\n"
             "    DrawAt(dc, right, y, expenses);\nelse\n    DrawAt(dc, right, y + step, expenses);\n"
             "return sideBySide ? 1 : 2;", ["a form chosen by an `if`", "a form chosen by `?:`"]),
            # A title on one line, else in word lines.
            ("if (NarrowestWidth(dc, title) <= width) return {title};\nreturn WordLines(dc, title, width);",
             ["a form chosen by an `if`"]),
            # The stored columns tried before the chooser.
            ("if (line.ends.back() <= kTeamBEnd - heading &&\n    NamesHold(dc, content, keeps, heading, room))\n"
             "    return line;\nreturn GivingWay(measures, NameNeedsOf(dc, content, heading));",
             ["a form chosen by an `if`"]),
            # A chain of `if`s: whole, narrowed alike, the caption at its narrowest.
            ("const int textWidth = dc.GetTextExtent(text).width();\n"
             "if (textWidth + labelWidth <= room) return {Whole(text), Whole(label)};\n"
             "if (NarrowestWidth(dc, text) + labelNarrowest <= room) return FitSideBySide(dc, text, label, room);\n"
             "return {FitText(dc, text, room - slot), FitText(dc, label, slot)};", ["a form chosen by an `if`"]),
            # What the chooser handed back tested after the call.
            ("Layout layout = FirstWayThatHolds(offered, holds);\n"
             "if (const std::optional<Ends> ends = Place(dc, layout.way)) layout.ends = *ends;\nreturn layout;",
             ["what FirstWayThatHolds handed back tested after the call"]),
            ("const TableWay way = ChooseTableWay(1, holds, fits);\nif (!NamesHold(dc, way)) return Split(way);\n"
             "return Lay(way);", ["what ChooseTableWay handed back tested after the call"]),
            # One form or the other by a hold test, assigned or by `?:`.
            ("if (TeamNameHolds(dc, team, name, slot))\n    line = OnOneLine();\nelse\n    line = TwoLines();",
             ["a form chosen by an `if`"]),
            ("m_Layout = NamesHold(dc, Beside()) ? Beside() : Below();", ["a form chosen by `?:`"]),
        ]
        for body, faults in cases:
            for path in ["src/reports/lists/AccountsRowItem.cpp", "src/displays/JuniorReports.cpp"]:
                with self.subTest(body=body, path=path):
                    code, out = run_on({path: item(body)})
                    self.assertEqual(code, 1)
                    for fault in faults:
                        self.assertRegex(out, r"(?m)^" + re.escape(path[len("src/"):]) + r":[3-9]: " + re.escape(fault))

    def test_tests_inside_forms_loops_and_hold_tests_and_the_way_s_own_data_pass(self):
        body = "\n".join([
            # The tests a form makes of itself, in a lambda or a function that gives nothing where it fails.
            "auto beside = [&]() -> std::optional<Line> {\n    if (NarrowestWidth(dc, text) > room) return "
            "std::nullopt;\n    if (TextWidth(dc, text) <= room) return Line{text};\n    return Line{Cut(text)};\n};",
            "const Line line = FirstFormThatHolds(beside, [&] { return Below(); });",
            # Whether there is a text or a room at all.
            "if (width > 0) return Draw(dc, text, width);",
            "if (m_SlotEnd > m_X) x = m_SlotEnd;",
            # A line wrapped a word at a time.
            "for (const QString& word : words) {\n    if (NarrowestWidth(dc, line + word) > width)\n"
            "        lines << line;\n    else\n        line += word;\n}",
            # The way handed back laid out from its own data.
            "const Way way = FirstWayThatHolds(ways, holds);\nif (way.across == 1) return OneColumn(way);",
            "return Lay(way);",
        ])
        self.assertEqual(run_on({"src/reports/stats/CRepItem_A.cpp": item(body)}), (0, ""))
        test = "bool CRepItem_A::Holds(ReportDc& dc) const {\n    if (TextWidth(dc, m_Text) <= kRoom) return Place(dc);\n" \
               "    return NameHolds(dc) ? true : false;\n}\n"
        self.assertEqual(run_on({"src/reports/stats/CRepItem_A.cpp": test}), (0, ""))

    def test_the_record_sheet_s_walk_is_the_named_exception_and_no_other(self):
        walk = ("struct Sheet {\n    void MakeRoomBesideGraph(int width) {\n        if (labelX + width > kValueEnd)\n"
                "            y = boxBottom;\n        else\n            y += step;\n    }\n};\n")
        self.assertEqual(run_on({"src/reports/stats/CRepItem_Player.cpp": walk}), (0, ""))
        code, out = run_on({"src/reports/stats/CRepItem_Other.cpp": walk})
        self.assertEqual(code, 1)
        self.assertIn("reports/stats/CRepItem_Other.cpp:3: a form chosen by an `if`", out)

    def test_the_rules_that_fit_one_text_are_not_looked_at_for_ifs(self):
        body = "if (NarrowestWidth(dc, title) <= width) return {title};\nreturn WordLines(dc, title, width);"
        for path in ["src/reports/text/TextFitting.cpp", "src/reports/RepItemText.cpp"]:
            with self.subTest(path):
                self.assertEqual(run_on({path: item(body)}), (0, ""))

    def test_displays_headers_and_the_recap_sheet_are_checked_too(self):
        body = "const auto held = FirstLayoutThatHolds(2, holds);\nreturn held ? *held : 1;"
        for path in ["src/displays/JuniorReports.cpp", "src/reports/lists/Layout.h",
                     "src/reports/lists/scoresheet/ScoreSheetLayout.cpp"]:
            with self.subTest(path):
                code, out = run_on({path: item(body)})
                self.assertEqual(code, 1)
                self.assertIn(path[len("src/"):] + ":3: FirstLayoutThatHolds may choose nothing", out)

    def test_a_chooser_s_way_taken_as_given_passes(self):
        body = "\n".join([
            "const int taken = FirstWayThatHolds(std::span(kWays).subspan(1), holds);",
            "const TableWay way =\n    ChooseTableWay(1, holds, fits);",
            "const Measured taken = FirstWayThatHolds(AtEachStretch(each), measuredAt, widenedNone);",
            "Use(FirstWayThatHolds(kWays, holds), AtWidestStretch(100, 75, holdsAt));",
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
