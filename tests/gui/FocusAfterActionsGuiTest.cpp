#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "league/CAccountItemType.h"
#include "league/CPlayer.h"
#include "support/HeadlessUiTest.h"

namespace {

// Where the focus goes after a click that adds and after a refused value, with real clicks and keys:
// what the window does must be what the headless driver does.
class FocusAfterActionsGui : public HeadlessUiTest {
protected:
    // Shows the dialog in an active window, as the focus moves only there.
    void Show(QtDialogHost& qtHost) {
        qtHost.Window()->show();
        qtHost.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(qtHost.Window()));
    }
};

// A mouse click on "Add Selected Item" adds once; the focus goes back to the item list, so Return then
// presses OK instead of the button.
TEST_F(FocusAfterActionsGui, ReturnAfterAClickOnAnAddButtonPressesOk) {
    CQuorvelDoc doc;
    auto* subs = doc.m_IncomeItemTypes.Emplace<CAccountItemType>();
    subs->m_Description = QStringLiteral("Subs");
    subs->m_DefaultAmount = 500;
    subs->m_Income = TRUE;
    CPlayer player(QStringLiteral("Ann Jones"), 7);
    player.m_Arrears = 4050;
    CDlg_Player_Arrears dlg;
    dlg.m_League = &doc;
    dlg.m_pPlayer = &player;
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    auto* types = qobject_cast<QComboBox*>(qtHost.WidgetFor(dlg, ArrearsDialog::kIdTypes));
    auto* add = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, ArrearsDialog::kIdAddItem));
    ASSERT_TRUE(types && add);
    ASSERT_EQ(QApplication::focusWidget(), types);

    QTest::mouseClick(add, Qt::LeftButton);
    qtHost.Flush();
    EXPECT_EQ(player.m_Arrears, 4550);
    EXPECT_EQ(QApplication::focusWidget(), types);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    qtHost.Flush();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(player.m_Arrears, 4550);
}

// After "Age range error!" the caret is in the lower age with its text selected, so the digits typed
// replace it.
TEST_F(FocusAfterActionsGui, ARefusedAgeTakesTheFocusWithItsTextSelected) {
    CDlg_Junior_Category_Edit editor;
    editor.m_Name = QStringLiteral("Cadets");
    editor.m_Lower = 12;
    editor.m_Upper = 12;
    QtDialogHost qtHost(editor, nullptr);
    Show(qtHost);
    auto* lower = qobject_cast<QLineEdit*>(qtHost.WidgetFor(editor, CDlg_Junior_Category_Edit::kIdLower));
    auto* ok = qobject_cast<QPushButton*>(qtHost.WidgetFor(editor, IDOK));
    ASSERT_TRUE(lower && ok);
    host.ExpectMessage(QStringLiteral("Age range error!"));
    QTest::mouseClick(ok, Qt::LeftButton);
    qtHost.Flush();
    EXPECT_FALSE(editor.IsEnded());
    EXPECT_EQ(QApplication::focusWidget(), lower);
    EXPECT_EQ(lower->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(lower, QStringLiteral("5"));
    EXPECT_EQ(lower->text(), QStringLiteral("5"));
    QTest::keyClick(lower, Qt::Key_Return);
    qtHost.Flush();
    EXPECT_TRUE(editor.IsEnded());
    EXPECT_EQ(editor.m_Lower, 5);
}

}  // namespace
