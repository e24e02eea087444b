#!/usr/bin/env python3
"""The Makefile-settings check finds a setting CONTRIBUTING does not name."""
import unittest

from check_self_test import run_check


MAKEFILE = "BUILD_DIR ?= build\nexport CCACHE_DEPEND ?= 1\nJOBS ?= $(shell nproc)\nSOURCES = find src\n"


def run_on(makefile, contributing):
    return run_check("check_makefile_settings.py", {"Makefile": makefile, "CONTRIBUTING.md": contributing},
                     "Makefile", "CONTRIBUTING.md")


class MakefileSettingsCheck(unittest.TestCase):
    def test_a_setting_not_named_in_backticks_is_reported(self):
        code, out = run_on(MAKEFILE, "Run `make test JOBS=4`; the folder is `BUILD_DIR`.\n")
        self.assertEqual(code, 1)
        self.assertIn("JOBS:", out)
        self.assertNotIn("BUILD_DIR", out)
        self.assertNotIn("CCACHE", out)  # ccache's own settings, exported for it
        self.assertNotIn("SOURCES", out)  # not a setting: no default to override

    def test_every_setting_named_passes(self):
        self.assertEqual(run_on(MAKEFILE, "| `BUILD_DIR` | build |\n| `JOBS` | all cores |\n"), (0, ""))


if __name__ == "__main__":
    unittest.main()
