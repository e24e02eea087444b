#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Blind_Score.h"
#include "admin/CDlg_Handicap_Setup.h"
#include "admin/CDlg_Misc_Setup.h"
#include "admin/CDlg_Scratch_Setup.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "league/CAccountItemType.h"
#include "league/CRobot.h"
#include "league/HcpCategory.h"
#include "platform/DialogDriver.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

class SetupSheetsGuiTest : public HeadlessUiTest {
protected:
    SetupSheetsGuiTest() {
        LeagueBuilder(doc).Teams(4, 4).Round(1, {{1, 2}, {3, 4}});
        doc.m_NumRounds = 30;
        doc.m_ScratchLeague = TRUE;
        doc.m_HandicapLeague = TRUE;
        // Robot rules that let the robot tab be left.
        for (auto& robot : doc.m_pRobot) robot->m_FlatGross = 150;
    }

    // Shows the dialog through the Qt host, shows every tab in turn and checks that each page shows a
    // widget for every control of its template; `atTab` runs with each page shown.
    void ShowEveryPage(Dialog& dlg, const std::function<void(QtDialogHost&, int)>& atTab = {}) {
        QtDialogHost qtHost(dlg, nullptr);
        qtHost.Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
        QTabWidget* tabs = qtHost.SheetWidget();
        ASSERT_NE(tabs, nullptr);
        PropertySheet& sheet = *dlg.Sheet();
        ASSERT_EQ(tabs->count(), sheet.GetPageCount());
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            // As the keyboard moves along the tabs; with many tabs the bar scrolls under a mouse.
            tabs->setCurrentIndex(i);
            qtHost.Flush();
            ASSERT_EQ(sheet.GetActiveIndex(), i) << dlg.Caption().toStdString();
            EXPECT_EQ(tabs->tabText(i), sheet.TabText(i));
            PropertyPage& page = sheet.GetPage(i);
            for (const ControlTemplate& control : page.Template().Controls()) {
                if (control.id == IDC_STATIC) continue;
                EXPECT_NE(qtHost.WidgetFor(page, control.id), nullptr)
                    << sheet.TabText(i).toStdString() << " " << control.id;
            }
            if (atTab) atTab(qtHost, i);
        }
    }

    CQuorvelDoc doc;
};

TEST_F(SetupSheetsGuiTest, TheHandicapSheetShowsEveryPageAndATypedValueReachesTheLeague) {
    doc.m_HcpCombined = FALSE;
    CDlg_Handicap_Setup dlg(doc);
    dlg.m_Shown = &doc;
    ShowEveryPage(dlg, [&](QtDialogHost& qtHost, int tab) {
        if (tab != 0) return;
        const int id = CDlg_Handicap_Setup_PP1::Id(HcpCategory::Male, CDlg_Handicap_Setup_PP1::kPercent);
        auto* edit = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_Page1, id));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("81"));
        EXPECT_EQ(doc.m_HcpPercent[3], 81);
        EXPECT_TRUE(doc.IsModified());
        qtHost.Flush();
        KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("handicap-setup.png"));
    });
}

// The keyboard's Enter goes through the dialog's own logic: on Post Income it presses nothing, on the
// other pages it presses "Finished". The sheet opens with the focus on its first page, so Enter and
// Ctrl+Tab act there at once; Ctrl+Tab turns the page from the buttons below the sheet too.
TEST_F(SetupSheetsGuiTest, EnterOnPostIncomeKeepsLeagueAccountsOpen) {
    auto* subs = doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
    subs->m_Income = TRUE;
    subs->m_Description = QStringLiteral("Subs");
    CDlg_Accounts_Admin dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    QWidget* opened = qtHost.Window()->focusWidget();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, qtHost.WidgetFor(dlg.m_PostIncome, AccountsPostingPage::kIdTypes));
    QTest::keyClick(opened, Qt::Key_Return);
    qtHost.Flush();
    EXPECT_FALSE(dlg.IsEnded());
    QTest::keyClick(opened, Qt::Key_Tab, Qt::ControlModifier);
    qtHost.Flush();
    EXPECT_EQ(qtHost.SheetWidget()->currentIndex(), 1);
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
    QWidget* finished = qtHost.WidgetFor(dlg, IDOK);
    ASSERT_TRUE(DialogDriver(dlg).Focus(IDOK));
    qtHost.Flush();
    QTest::keyClick(finished, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    qtHost.Flush();
    EXPECT_EQ(qtHost.SheetWidget()->currentIndex(), 0);
    EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 0);

    auto* amount = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_PostIncome, AccountsPostingPage::kIdAmount));
    ASSERT_NE(amount, nullptr);
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("12.5"));
    QTest::keyClick(amount, Qt::Key_Return);
    qtHost.Flush();
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_TRUE(qtHost.Window()->isVisible());
    EXPECT_TRUE(doc.m_AccountPostings.IsEmpty());

    QTest::keyClick(amount, Qt::Key_Tab, Qt::ControlModifier);
    qtHost.Flush();
    ASSERT_EQ(dlg.m_Sheet.GetActiveIndex(), 1);
    auto* comment = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_PostExpenses, AccountsPostingPage::kIdComment));
    ASSERT_NE(comment, nullptr);
    QTest::keyClick(comment, Qt::Key_Return);
    qtHost.Flush();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
}

TEST_F(SetupSheetsGuiTest, TheOtherSheetsShowEveryPage) {
    CDlg_Scratch_Setup scratch;
    scratch.m_League = &doc;
    ShowEveryPage(scratch);

    CDlg_Blind_Score blind;
    blind.m_League = &doc;
    blind.CopyFrom(doc);
    ShowEveryPage(blind);

    CDlg_Misc_Setup misc;
    misc.m_League = &doc;
    ShowEveryPage(misc, [&](QtDialogHost& qtHost, int tab) {
        if (tab == CDlg_Misc_Setup::kSplitSeasonTab) {
            KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("misc-setup-splits.png"));
        }
    });
}

}  // namespace
