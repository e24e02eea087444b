#!/usr/bin/env python3
"""The dialog registry check finds every dialog and page class, however deep, and no other class."""
import os
import unittest

from check_self_test import run_check


# A small program: a page through a templated base, a sheet dialog, a dialog through an intermediate base
# that is itself never shown, and a class that is no dialog at all.
SOURCES = {
    "platform/Dialog.h": "class Dialog {\npublic:\n    virtual ~Dialog();\n};\n",
    "platform/PropertyPage.h": "class PropertyPage : public Dialog {};\n",
    "admin/LiveEditing.h": "template <typename Base>\nclass LiveEditing : public Base {};\n",
    "admin/CDlg_Setup_PP1.h": "class CDlg_Setup_PP1 : public LiveEditing<PropertyPage> {\n};\n",
    "admin/CDlg_Setup.h": "class CDlg_Setup final : public Dialog {\n    CDlg_Setup_PP1 m_Page1;\n};\n",
    "entry/CDlg_Get_Score.h": (
        "class CDlg_Get_Score : public Dialog {};\n"
        "class CDlg_Get_Score1 : public CDlg_Get_Score {};\n"
    ),
    "reports/CRepItem_Date.h": "class CRepItem_Date : public CRepItem {};\n",
}


def run_with(registry):
    files = {os.path.join("src", path): text for path, text in SOURCES.items()}
    files["DialogRegistry.cpp"] = registry
    return run_check("check_dialog_registry.py", files, "src", "DialogRegistry.cpp")


WHOLE = '{"CDlg_Setup", {"CDlg_Setup_PP1"}, Plain<CDlg_Setup>},\n{"CDlg_Get_Score1", {}, Plain<CDlg_Get_Score1>},\n'


class DialogRegistryCheck(unittest.TestCase):
    def test_a_registry_naming_every_shown_class_passes(self):
        code, out = run_with(WHOLE)
        self.assertEqual(code, 0, out)
        self.assertIn("3 dialog and page classes, all registered", out)

    def test_each_missing_class_is_named(self):
        for missing in ["CDlg_Setup", "CDlg_Setup_PP1", "CDlg_Get_Score1"]:
            with self.subTest(missing=missing):
                code, out = run_with(WHOLE.replace(f'"{missing}"', '"Other"'))
                self.assertEqual(code, 1)
                self.assertIn(f"{missing}: a dialog class of src/", out)

    def test_a_registered_class_src_no_longer_has_fails(self):
        code, out = run_with(WHOLE + '{"CDlg_Gone", {}, Plain<CDlg_Gone>},\n')
        self.assertEqual(code, 1)
        self.assertIn("CDlg_Gone: registered, but src/ has no such dialog class", out)


if __name__ == "__main__":
    unittest.main()
