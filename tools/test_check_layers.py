#!/usr/bin/env python3
"""The layer check finds what runs against the layers, and passes the named exceptions."""
import unittest

from check_self_test import run_check


def run_on(files):
    return run_check("check_layers.py", files, ".")


class LayerCheck(unittest.TestCase):
    def test_refused_includes_name_file_and_line(self):
        cases = [
            ("reports/CRepItem_X.cpp", "gui/ViewWidget.h"),
            ("platform/Archive.cpp", "league/CPlayer.h"),
            ("evaluation/Evaluate.cpp", "reports/CRepForm.h"),
            ("league/CPlayer.cpp", "displays/Displays.h"),
            ("league/CPlayer.cpp", "admin/CDlg_Duration.h"),
            ("document/DialogRunners.cpp", "app/CQuorvelView.h"),
            ("league/DialogRunners.cpp", "document/CDlg_SelectRound.h"),
            ("league/NewLeague.cpp", "admin/CDlg_Duration.h"),
            ("admin/CDlg_Player_Edit.cpp", "document/CQuorvelDoc.h"),
            ("entry/CDlg_Get_Score.cpp", "document/LeagueChangeEnd.h"),
            ("document/DialogRunners.cpp", "app/CDlg_Select_Team.h"),
            ("entry/CDlg_Get_Score.cpp", "admin/CDlg_Duration.h"),
            ("admin/CDlg_X.cpp", "document/CDlg_SelectRound.h"),
            # The evaluation and the records read no display state; what is shown draws nothing itself.
            ("evaluation/Evaluate.cpp", "shown/ShownLeague.h"),
            ("league/CPlayer.cpp", "shown/DisplayState.h"),
            ("shown/ScreenScale.cpp", "displays/Displays.h"),
            ("shown/DisplayState.cpp", "reports/ReportGeometry.h"),
            ("shown/ShownLeague.cpp", "displays/Pagination.h"),
            # The items and their helpers sit below the displays that lay them out.
            ("reports/lists/CRepItem_Treas2.cpp", "displays/Displays.h"),
            ("reports/text/TextFitting.cpp", "displays/ReportHtmlExport.h"),
            # A large sheet's room holds its engine, which the stored layout may not include.
            ("league/StoredLayouts.cpp", "reports/lists/recapsheet/RecapSheetParts.h"),
            ("league/StoredLayouts.cpp", "reports/lists/recapsheet/CRepItem_Other.h"),
            ("shown/ShownLeague.cpp", "reports/stats/playersheet/PlayerRoundTable.h"),
        ]
        for source, include in cases:
            with self.subTest(source=source, include=include):
                code, out = run_on({source: f'#include <vector>\n#include "{include}"\n'})
                self.assertEqual(code, 1)
                self.assertIn(f"src/{source}:2: includes {include}", out)

    def test_named_exceptions_and_downward_includes_pass(self):
        code, out = run_on({
            "league/LeagueFile.cpp": '#include "reports/CRepForm.h"\n#include "reports/stats/CRepItem_HiTeam.h"\n',
            "document/DialogRunners.cpp": '#include "entry/CDlg_Get_Score.h"\n#include "document/CDlg_SelectRound.h"\n',
            "document/NewLeague.cpp": '#include "admin/CDlg_Duration.h"\n#include "designer/CDlg_X.h"\n',
            "app/CQuorvelView.cpp": '#include "document/CQuorvelDoc.h"\n',
            "gui/CMainFrame.cpp": '#include "app/CQuorvelView.h"\n#include "platform/UiHost.h"\n',
            "entry/CDlg_Get_Score.cpp": '#include "reports/CRepItem.h"\n#include "entry/Other.h"\n',
            "shown/DisplayState.cpp": '#include "reports/CRepItem.h"\n#include "reports/lists/CRepItem_Result.h"\n',
            "displays/DisplayLayouts.cpp": '#include "reports/ReportGeometry.h"\n#include "shown/ShownLeague.h"\n',
            "app/ReportsCommands.cpp": '#include "displays/ReportHtmlExport.h"\n',
        })
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
