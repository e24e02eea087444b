#!/usr/bin/env python3
"""The kept-layout check finds an item that keeps a layout or a prepared choice without a case of its kind."""
import os
import unittest

from check_self_test import run_check


KEEPER = "#pragma once\nclass CRepItem_A : public CRepItem {\n    struct Inner {\n        int x;\n    };\n" \
         "    KeptLayout<Inner> m_Layout;\n};\n"
CHOOSER = "#pragma once\nclass TableBase : public CRepItem {\nprotected:\n    Prepared<int> m_Across;\n};\n" \
          "class CRepItem_B final : public TableBase {\n};\n"
# The ways an item once passed the check unseen: a member declared mutable, an item declared a struct.
MUTABLE = "#pragma once\nclass CRepItem_M : public CRepItem {\n    mutable Prepared<int> m_Stretch;\n};\n"
STRUCT = "#pragma once\nstruct CRepItem_S : CRepItem {\n    KeptLayout<int> m_Lines;\n};\n"
# A member of either kind wrapped in another type, or named by an alias, an alias of an alias or a typedef
# (declared in the item's header or in another).
WRAPPED_OPTIONAL = "#pragma once\nclass CRepItem_W : public CRepItem {\n    std::optional<Prepared<int>> m_Across;\n};\n"
WRAPPED_ARRAY = "#pragma once\nclass CRepItem_W : public CRepItem {\n" \
                "    mutable std::array<KeptLayout<int>, 2> m_Halves{};\n};\n"
ALIASED = "#pragma once\nusing Across = Prepared<int>;\nclass CRepItem_W : public CRepItem {\n    Across m_Across = 1;\n};\n"
ALIAS_OF_ALIAS = "#pragma once\n#include \"reports/Kinds.h\"\nusing Lines = Kept;\n" \
                 "class CRepItem_W : public CRepItem {\n    Lines m_Lines;\n};\n"
KINDS = "#pragma once\nusing Kept = KeptLayout<std::vector<int>>;\n"
TYPEDEF = "#pragma once\nclass CRepItem_W : public CRepItem {\n    typedef Prepared<bool> Stacked;\n" \
          "    Stacked m_Stacked;\n};\n"
# An item keeping both: it needs a case in each table.
BOTH = "#pragma once\nclass CRepItem_C : public CRepItem {\n    Prepared<int> m_Way;\n" \
       "    KeptLayout<int> m_Title;\n};\n"


def tables(drawn_again, prepared):
    """A test source whose two tables name case functions, each making the classes given."""
    def functions(prefix, names):
        return "".join(f"std::unique_ptr<CRepItem> {prefix}{name}(ShownLeague& shown) {{\n"
                       f"    return std::make_unique<{name}>();\n}}\n" for name in names)

    def table(kind, variable, prefix, names):
        return f"const {kind} {variable}[] = {{\n" + "".join(
            f"    {{\"{name}\", {prefix}{name}}},\n" for name in names) + "};\n"

    return (functions("Again", drawn_again) + table("KeptLayoutCase", "kCases", "Again", drawn_again) +
            functions("Fresh", prepared) + table("PreparedChoiceCase", "kPreparedCases", "Fresh", prepared))


def run_on(headers, test):
    files = {os.path.join("src", path): text for path, text in headers.items()}
    files["KeptLayoutTest.cpp"] = test
    return run_check("check_kept_layouts.py", files, "src", "KeptLayoutTest.cpp")


class KeptLayoutCheck(unittest.TestCase):
    def test_a_keeper_without_a_case_is_named_with_its_member(self):
        code, out = run_on({"reports/CRepItem_A.h": KEEPER, "reports/TableBase.h": CHOOSER},
                           tables([], ["CRepItem_B"]))
        self.assertEqual(code, 1)
        self.assertIn("CRepItem_A keeps m_Layout", out)
        self.assertNotIn("TableBase", out)  # its derived CRepItem_B has a case

    def test_a_case_of_the_class_or_of_a_class_derived_from_it_covers_it(self):
        code, out = run_on({"reports/CRepItem_A.h": KEEPER, "reports/TableBase.h": CHOOSER},
                           tables(["CRepItem_A"], ["CRepItem_B"]))
        self.assertEqual((code, out), (0, ""))

    def test_a_mutable_member_or_a_struct_item_needs_its_case(self):
        for header, name, member in [(MUTABLE, "CRepItem_M", "m_Stretch"), (STRUCT, "CRepItem_S", "m_Lines")]:
            with self.subTest(name):
                code, out = run_on({f"reports/{name}.h": header}, tables([], []))
                self.assertEqual(code, 1)
                self.assertIn(f"{name} keeps {member}", out)
        code, out = run_on({"reports/CRepItem_M.h": MUTABLE, "reports/CRepItem_S.h": STRUCT},
                           tables(["CRepItem_S"], ["CRepItem_M"]))
        self.assertEqual((code, out), (0, ""))

    def test_a_member_wrapped_or_aliased_needs_its_case(self):
        for header, member, table in [(WRAPPED_OPTIONAL, "m_Across", "kPreparedCases"),
                                      (WRAPPED_ARRAY, "m_Halves", "kCases"),
                                      (ALIASED, "m_Across", "kPreparedCases"),
                                      (ALIAS_OF_ALIAS, "m_Lines", "kCases"),
                                      (TYPEDEF, "m_Stacked", "kPreparedCases")]:
            headers = {"reports/CRepItem_W.h": header, "reports/Kinds.h": KINDS}
            with self.subTest(member=member, header=header):
                code, out = run_on(headers, tables([], []))
                self.assertEqual(code, 1)
                self.assertIn(f"CRepItem_W keeps {member}: give it a", out)
                self.assertIn(f"in {table} of", out)
                drawn_again, prepared = (["CRepItem_W"], []) if table == "kCases" else ([], ["CRepItem_W"])
                self.assertEqual(run_on(headers, tables(drawn_again, prepared)), (0, ""))

    def test_other_members_and_aliases_are_no_keepers(self):
        header = ("#pragma once\nusing Widths = std::vector<int>;\nclass CRepItem_P : public CRepItem {\n"
                  "    std::optional<int> m_Across;\n    Widths m_Widths;\n    int m_Prepared = 0;\n"
                  "    std::array<int, 2> m_KeptLayout{};\n    void Keep() { m_Across = 1; }\n};\n")
        self.assertEqual(run_on({"reports/CRepItem_P.h": header}, tables([], [])), (0, ""))

    def test_each_kind_of_member_needs_a_case_in_its_own_table(self):
        # A case in the other table covers nothing: the two tests catch different faults.
        for drawn_again, prepared, missing, table in [(["CRepItem_C"], [], "m_Way", "kPreparedCases"),
                                                      ([], ["CRepItem_C"], "m_Title", "kCases")]:
            with self.subTest(missing):
                code, out = run_on({"reports/CRepItem_C.h": BOTH}, tables(drawn_again, prepared))
                self.assertEqual(code, 1)
                self.assertIn(f"CRepItem_C keeps {missing}: give it a", out)
                self.assertIn(f"in {table} of", out)
                self.assertEqual(len(out.splitlines()), 1)
        code, out = run_on({"reports/CRepItem_C.h": BOTH}, tables(["CRepItem_C"], ["CRepItem_C"]))
        self.assertEqual((code, out), (0, ""))

    def test_a_case_may_make_its_item_through_a_helper(self):
        test = ("std::unique_ptr<CRepItem> Plain(ShownLeague& shown) {\n    return std::make_unique<CRepItem_C>();\n}\n"
                "std::unique_ptr<CRepItem> Large(ShownLeague& shown) {\n    auto item = Plain(shown);\n"
                "    return item;\n}\n"
                "const KeptLayoutCase kCases[] = {\n    {\"plain\", Plain},\n};\n"
                "const PreparedChoiceCase kPreparedCases[] = {\n    {\"large\", Large},\n};\n")
        self.assertEqual(run_on({"reports/CRepItem_C.h": BOTH}, test), (0, ""))

    def test_a_class_made_outside_the_tables_is_no_case(self):
        # A helper that makes an item but that no table names gives it no case.
        test = tables([], []) + "std::unique_ptr<CRepItem> Unused(ShownLeague&) {\n" \
                                "    return std::make_unique<CRepItem_A>();\n}\n"
        code, out = run_on({"reports/CRepItem_A.h": KEEPER}, test)
        self.assertEqual(code, 1)
        self.assertIn("CRepItem_A keeps m_Layout", out)


if __name__ == "__main__":
    unittest.main()
