/*
 * Opens report item edit dialogs as real Qt windows and checks that their controls exist and that
 * entered values end up in the item behind the dialog. Each dialog is built on a report item, then
 * handed to a helper that hosts it for the length of one call and optionally runs a callback on
 * its widgets. Most dialogs are only rendered; two are also worked with simulated input, one read
 * back while still open and one after OK has ended it. Items are declared before the dialogs that
 * edit them, so they outlive them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "designer/CDlg_RepItem_Edit_Analysis.h"
#include "designer/CDlg_RepItem_Edit_AverageBuster.h"
#include "designer/CDlg_RepItem_Edit_Award_Item.h"
#include "designer/CDlg_RepItem_Edit_Best.h"
#include "designer/CDlg_RepItem_Edit_Date.h"
#include "designer/CDlg_RepItem_Edit_FixWeek.h"
#include "designer/CDlg_RepItem_Edit_Floating_Subs.h"
#include "designer/CDlg_RepItem_Edit_Line.h"
#include "designer/CDlg_RepItem_Edit_Note.h"
#include "designer/CDlg_RepItem_Edit_Outstanding_Games.h"
#include "designer/CDlg_RepItem_Edit_Result_Summary.h"
#include "designer/CDlg_RepItem_Edit_SubHeading.h"
#include "designer/HighScoreEditDialog.h"
#include "gui/QtDialogHost.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_Floaters.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/resultsummary/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "shown/ShownLeague.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

// Show returns void because a fatal gtest assertion needs that. Such a failure leaves only Show,
// so the calling test carries on with its next dialog.
class ItemEditDialogsGuiTest : public HeadlessUiTest {
protected:
    // Shows the dialog through the Qt host and checks that every control of its template has a widget;
    // `act` then works the widgets.
    static void Show(Dialog& dlg, const std::function<void(QtDialogHost&)>& act = {}) {
        QtDialogHost qtHost(dlg, nullptr);
        qtHost.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
        for (const ControlTemplate& control : dlg.Template().Controls()) {
            // Controls that share IDC_STATIC can't be told apart by id, so a lookup would prove
            // nothing about them.
            if (control.id == IDC_STATIC) continue;
            // Not fatal, so one run reports each missing control with its template id.
            EXPECT_NE(qtHost.WidgetFor(dlg, control.id), nullptr) << dlg.TemplateId() << " " << control.id;
        }
        // The default callback is empty, and calling an empty std::function throws.
        if (act) act(qtHost);
    }
};

TEST_F(ItemEditDialogsGuiTest, EveryItemDialogRendersAndTypedValuesReachTheItem) {
    ShownLeague shown;
    CRepItem_HiTeam team;
    CRepItem_HiWeek week;
    CRepItem_Analysis1 analysis;
    // Set before the dialog on this item is built below. The league is declared first, so it is
    // destroyed after the items.
    analysis.m_Shown = &shown;
    CRepItem_best best;
    CRepItem_Date date;
    CRepItem_Notes note;
    CRepItem_SubHeading heading;
    CRepItem_ResultSummary summary;
    CRepItem_LateGames late;
    CRepItem_FixWeek fixtures;
    CRepItem_Floaters floaters;
    CRepItem_Awards awards;
    {
        CDlg_RepItem_Edit_HiTeam d1(team);
        Show(d1);
        CDlg_RepItem_Edit_HiWeek d2(week);
        Show(d2);
        CDlg_RepItem_Edit_Analysis d3(analysis);
        Show(d3);
        CDlg_RepItem_Edit_Best d4(best);
        Show(d4);
        CDlg_RepItem_Edit_Date d5(date);
        Show(d5);
        CDlg_RepItem_Edit_Line d6;
        Show(d6);
        CDlg_RepItem_Edit_Note d7(note);
        Show(d7);
        CDlg_RepItem_Edit_SubHeading d8(heading);
        Show(d8);
        CDlg_RepItem_Edit_Result_Summary d9(summary);
        Show(d9);
        CDlg_RepItem_Edit_Outstanding_Games d10(late);
        Show(d10);
        CDlg_RepItem_Edit_FixWeek d11(fixtures);
        Show(d11);
        CDlg_RepItem_Edit_Floating_Subs d12(floaters);
        Show(d12);
        CDlg_RepItem_Edit_Award_Item d13(&shown, awards);
        Show(d13, [&](QtDialogHost& qtHost) { EXPECT_NE(qtHost.SheetWidget(), nullptr); });
    }

    // The average busters' number goes into the item as it is typed.
    CRepItem_AvgBusters busters;
    CDlg_RepItem_Edit_AverageBuster buster(busters);
    Show(buster, [&](QtDialogHost& qtHost) {
        auto* edit = qobject_cast<QLineEdit*>(qtHost.WidgetFor(buster, CDlg_RepItem_Edit_AverageBuster::kIdNumber));
        ASSERT_NE(edit, nullptr);
        // Without the selection the typed digits would join the number already shown instead of
        // replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12"));
        // Read with neither OK nor a flush, so the edit itself must have stored the 12.
        EXPECT_EQ(busters.m_NumberToList, 12);
    });

    // The individual table: a chosen statistic and typed rows reach the item through OK.
    CRepItem_HiPlayers players;
    CDlg_RepItem_Edit_HiPlayer dlg(players);
    Show(dlg, [&](QtDialogHost& qtHost) {
        EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Individual Hi Stats"));
        // The cast gives null for a missing widget as well as for one of another type, so the
        // check below covers both.
        auto* stat = qobject_cast<QComboBox*>(
            qtHost.WidgetFor(dlg, HighScoreEditDialog::ColumnId(HighScoreEditDialog::kIdStat, 1)));
        ASSERT_NE(stat, nullptr);
        ASSERT_EQ(stat->count(), 11);
        // Setting the index in code does not emit activated, hence the explicit signal after it.
        stat->setCurrentIndex(3);
        stat->activated(3);  // as the drop-down list does when a row is chosen
        auto* rows = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg, HighScoreEditDialog::kIdRows));
        ASSERT_NE(rows, nullptr);
        rows->selectAll();
        QTest::keyClicks(rows, QStringLiteral("8"));
        qtHost.Flush();
        // Grabbed before OK is clicked, while the dialog still shows the entered values.
        KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("individual-hi-stats.png"));
        QTest::mouseClick(qtHost.WidgetFor(dlg, IDOK), Qt::LeftButton);
        qtHost.Flush();
    });
    // A fatal failure inside the callback leaves only the callback, before OK is clicked; this
    // check then stops the test. The host is gone by now, so the result is read from the dialog
    // itself.
    ASSERT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    // Index 1 matches the column given to ColumnId, and 3 is the combo row chosen there.
    EXPECT_EQ(players.m_ColStat[1], 3);
    EXPECT_EQ(players.m_NumberToList, 8);
}

}  // namespace
