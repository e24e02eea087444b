/*
 * Shows the accounts dialog in a real window and follows one typed entry from the widgets into the
 * document and back to the screen. The host maps each page's control ids to Qt widgets, and its
 * Flush call comes after each page change or click, before the results are read.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "admin/CDlg_Accounts_Admin.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "league/CAccountItemType.h"
#include "support/HeadlessUiTest.h"
#include "support/RenderedPage.h"

namespace {

using Types = AccountsItemTypesPage;

class AccountsGuiTest : public HeadlessUiTest {
protected:
    // The fixture is built anew for each test, so the single item type counted later comes from
    // the one click on the add button.
    CQuorvelDoc doc;
};

// The accounts dialog renders every page, and a type added on "Manage Income Items" with the keyboard
// and the mouse reaches the league and the posting page.
TEST_F(AccountsGuiTest, EveryPageRendersAndATypedItemTypeReachesTheLeague) {
    CDlg_Accounts_Admin dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    QTabWidget* tabs = qtHost.SheetWidget();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 5);
    // Each page is made current and flushed before its widgets are looked up. IDC_STATIC is
    // skipped because labels share that id, so it picks out no single control.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        qtHost.Flush();
        PropertyPage& page = dlg.m_Sheet.GetPage(i);
        for (const ControlTemplate& control : page.Template().Controls()) {
            if (control.id == IDC_STATIC) continue;
            EXPECT_NE(qtHost.WidgetFor(page, control.id), nullptr) << i << " " << control.id;
        }
    }
    // The loop ends on the last page, so the income items page must be brought back before keys
    // and clicks are sent to it.
    tabs->setCurrentIndex(2);
    qtHost.Flush();
    auto* description = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_IncomeItems, Types::kIdNewDescription));
    auto* amount = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_IncomeItems, Types::kIdNewAmount));
    auto* add = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg.m_IncomeItems, Types::kIdAddNew));
    ASSERT_TRUE(description && amount && add);
    QTest::keyClicks(description, QStringLiteral("Subs"));
    QTest::keyClicks(amount, QStringLiteral("12.5"));
    QTest::mouseClick(add, Qt::LeftButton);
    qtHost.Flush();
    ASSERT_EQ(doc.m_IncomeItemTypes.GetCount(), 1);
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_Description, "Subs");
    // Amounts are kept in hundredths: the typed 12.5 becomes 1250.
    EXPECT_EQ(doc.m_IncomeItemTypes[0]->m_DefaultAmount, 1250);
    EXPECT_TRUE(doc.IsModified());
    auto* defaultAmount = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_IncomeItems, Types::kIdDefaultAmount));
    ASSERT_NE(defaultAmount, nullptr);
    // The same 1250 is shown with two decimals, padded on the left to seven characters.
    EXPECT_EQ(defaultAmount->text(), "  12.50");
    KeepPage(qtHost.Window()->grab().toImage(), QStringLiteral("accounts-admin.png"));
}

}  // namespace
