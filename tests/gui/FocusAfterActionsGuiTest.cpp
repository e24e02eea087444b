#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "DialogRegistry.h"
#include "ModalScript.h"
#include "admin/ArrearsDialog.h"
#include "admin/CDlg_Accounts_Admin.h"
#include "admin/CDlg_Awards.h"
#include "admin/CDlg_Handicap_Setup_PP8.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "admin/CDlg_Misc_Setup.h"
#include "admin/CDlg_Player_Categories.h"
#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Get_Score5_Blinds.h"
#include "gui/QtDialogHost.h"
#include "gui/QtUiHost.h"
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

// Clicks the tab of that page of the window's sheet.
void ClickTab(QtDialogHost& qtHost, int tab) {
    QTabBar* bar = qtHost.SheetWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    qtHost.Flush();
}

// After a click on "Add New" in Manage Income Items the next item is typed at once: the focus is in the
// empty description, not in the amount, so "Trophies" is a description and the amount box stays empty.
TEST_F(FocusAfterActionsGui, TypingAfterAddNewInManageIncomeItemsStartsTheNextDescription) {
    CQuorvelDoc doc;
    CDlg_Accounts_Admin dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    ClickTab(qtHost, 2);
    Dialog& page = *dlg.m_Sheet.GetActivePage();
    ASSERT_EQ(&page, static_cast<Dialog*>(&dlg.m_IncomeItems));
    auto* description = qobject_cast<QLineEdit*>(qtHost.WidgetFor(page, AccountsItemTypesPage::kIdNewDescription));
    auto* amount = qobject_cast<QLineEdit*>(qtHost.WidgetFor(page, AccountsItemTypesPage::kIdNewAmount));
    auto* addNew = qobject_cast<QPushButton*>(qtHost.WidgetFor(page, AccountsItemTypesPage::kIdAddNew));
    ASSERT_TRUE(description && amount && addNew);
    QTest::mouseClick(description, Qt::LeftButton);
    QTest::keyClicks(description, QStringLiteral("Lane fees"));
    QTest::mouseClick(amount, Qt::LeftButton);
    QTest::keyClicks(amount, QStringLiteral("12.50"));
    QTest::mouseClick(addNew, Qt::LeftButton);
    qtHost.Flush();
    ASSERT_EQ(doc.m_IncomeItemTypes.GetCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), description);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Trophies"));
    qtHost.Flush();
    EXPECT_EQ(description->text(), QStringLiteral("Trophies"));
    EXPECT_EQ(amount->text(), QString());
    dlg.EndDialog(IDOK);
}

// After a click on "Add New" in Awards the "200" typed next is the new range's low value, replacing its 0.
TEST_F(FocusAfterActionsGui, TypingAfterAddNewInAwardsFillsTheNewCategory) {
    CQuorvelDoc doc;
    CDlg_Awards dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    auto* addNew = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg.m_Page1, CDlg_Awards_PP1::kIdAdd));
    auto* low = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_Page1, CDlg_Awards_PP1::kIdRangeLow));
    ASSERT_TRUE(addNew && low);
    QTest::mouseClick(addNew, Qt::LeftButton);
    qtHost.Flush();
    EXPECT_EQ(QApplication::focusWidget(), low);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
    qtHost.Flush();
    EXPECT_EQ(low->text(), QStringLiteral("200"));
    EXPECT_EQ(dlg.m_Page1.ItemText(CDlg_Awards_PP1::kIdName), QStringLiteral("Game 200-300"));
    dlg.EndDialog(IDOK);
}

// The registry's dialog of that class, made on the fixture's league.
std::unique_ptr<Dialog> MakeDialog(DialogFixture& fixture, const QString& name) {
    for (const DialogEntry& entry : DialogRegistry())
        if (entry.name == name) return entry.make(fixture);
    return nullptr;
}

// Whether the style draws the widget's focus frame: what it is told when it paints the widget.
bool DrawsFocusFrame(QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

// On a league without income items the first page has nothing to type into: the sheet opens on
// "Finished", with its frame shown, and Return presses it.
TEST_F(FocusAfterActionsGui, AccountsOnALeagueWithoutItemsOpenOnFinishedWhichReturnPresses) {
    CQuorvelDoc doc;
    CDlg_Accounts_Admin dlg;
    dlg.m_League = &doc;
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    auto* finished = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, IDOK));
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->text(), QStringLiteral("Finished"));
    ASSERT_EQ(QApplication::focusWidget(), finished);
    EXPECT_TRUE(DrawsFocusFrame(finished));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    qtHost.Flush();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
}

// ADD on "Bonus Points" puts the focus in the new rule's kind, and its frame shows at once.
TEST_F(FocusAfterActionsGui, TheBonusRuleKindShowsItsFocusAfterAdd) {
    DialogFixture fixture;
    std::unique_ptr<Dialog> made = MakeDialog(fixture, QStringLiteral("CDlg_Misc_Setup"));
    ASSERT_NE(made, nullptr);
    auto& dlg = static_cast<CDlg_Misc_Setup&>(*made);
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    qtHost.SheetWidget()->setCurrentIndex(6);
    qtHost.Flush();
    auto* add = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg.m_BonusPage, CDlg_Handicap_Setup_PP8::kIdAdd));
    auto* kind = qobject_cast<QComboBox*>(qtHost.WidgetFor(dlg.m_BonusPage, CDlg_Handicap_Setup_PP8::kIdKind));
    ASSERT_TRUE(add && kind);
    QTest::mouseClick(add, Qt::LeftButton);
    qtHost.Flush();
    ASSERT_EQ(QApplication::focusWidget(), kind);
    EXPECT_TRUE(DrawsFocusFrame(kind));
}

// Closing Miscellaneous Setup from another page with a bonus range it refuses, the messages shown and
// answered as windows of their own, comes back to the high end focused with its text selected, so "300"
// typed then is the high end, not "3000".
TEST(FocusAfterActionsWithMessages, ABonusRangeRefusedOnClosingComesBackSelected) {
    using Bonus = CDlg_Handicap_Setup_PP8;
    QtUiHost messages;
    ScopedUiHost installed(messages);
    DialogFixture fixture;
    std::unique_ptr<Dialog> made = MakeDialog(fixture, QStringLiteral("CDlg_Misc_Setup"));
    ASSERT_NE(made, nullptr);
    auto& dlg = static_cast<CDlg_Misc_Setup&>(*made);
    fixture.Doc().m_BonusRules.RemoveAll();
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    qtHost.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtHost.Window()));
    ClickTab(qtHost, CDlg_Misc_Setup::kBonusPointsTab);
    auto* add = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg.m_BonusPage, Bonus::kIdAdd));
    auto* from = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_BonusPage, Bonus::kIdFrom));
    auto* to = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg.m_BonusPage, Bonus::kIdTo));
    ASSERT_TRUE(add && from && to);
    QTest::mouseClick(add, Qt::LeftButton);
    qtHost.Flush();
    QTest::mouseClick(from, Qt::LeftButton);
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("250"));
    qtHost.Flush();
    ClickTab(qtHost, CDlg_Misc_Setup::kSplitSeasonTab);

    // Return on each message, as a person answers it: Yes to "Save Changes?", OK to the refusal.
    QStringList shown;
    auto answer = [&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        shown << message->text();
        QTest::keyClick(message, Qt::Key_Return);
    };
    {
        ModalScript script({answer, answer});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(script.Done());
    }
    // The window the messages covered is active again, as the window manager makes it.
    qtHost.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qtHost.Window()));
    qtHost.Flush();
    EXPECT_EQ(shown, QStringList({"Save Changes?", "Enter an integer between 250 and 65535."}));
    ASSERT_FALSE(dlg.IsEnded());
    EXPECT_EQ(QApplication::focusWidget(), to);
    EXPECT_FALSE(to->text().isEmpty());
    EXPECT_EQ(to->selectedText(), to->text());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    EXPECT_EQ(to->text(), QStringLiteral("300"));

    {
        ModalScript script({answer});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(script.Done());
    }
    qtHost.Flush();
    EXPECT_TRUE(dlg.IsEnded());
    ASSERT_EQ(fixture.Doc().m_BonusRules.GetCount(), 1);
    EXPECT_EQ(fixture.Doc().m_BonusRules[0]->m_From, 250);
    EXPECT_EQ(fixture.Doc().m_BonusRules[0]->m_To, 300);
}

// "Category 'B' is higher than Category 'A'" sends the person back to the start typed, its text selected,
// not to the "Set Categories" button pressed.
TEST_F(FocusAfterActionsGui, StartsOfCategoriesRefusedComeBackSelected) {
    using D = CDlg_Player_Categories;
    DialogFixture fixture;
    D dlg;
    dlg.m_League = &fixture.Doc();
    dlg.m_StartCategoryA = 175;
    dlg.m_StartCategoryB = 125;
    QtDialogHost qtHost(dlg, nullptr);
    Show(qtHost);
    auto* startA = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg, D::kIdStartA));
    auto* set = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, D::kIdSet));
    ASSERT_TRUE(startA && set);
    QTest::mouseClick(startA, Qt::LeftButton);
    startA->selectAll();
    QTest::keyClicks(startA, QStringLiteral("100"));
    qtHost.Flush();
    ASSERT_EQ(dlg.ItemText(D::kIdStartA), QStringLiteral("100"));

    host.ExpectMessage(QStringLiteral("Category 'B' is higher than Category 'A'"));
    QTest::mouseClick(set, Qt::LeftButton);
    qtHost.Flush();
    EXPECT_EQ(QApplication::focusWidget(), startA);
    EXPECT_EQ(startA->selectedText(), QStringLiteral("100"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("180"));
    EXPECT_EQ(startA->text(), QStringLiteral("180"));
}

// "Blind Games" opens on its first box with the frame shown, so Space ticks the box the person sees.
TEST_F(FocusAfterActionsGui, BlindGamesOpensOnItsFirstBoxWhichSpaceTicks) {
    DialogFixture fixture;
    std::unique_ptr<Dialog> dlg = MakeDialog(fixture, QStringLiteral("CDlg_Get_Score5_Blinds"));
    ASSERT_NE(dlg, nullptr);
    QtDialogHost qtHost(*dlg, nullptr);
    Show(qtHost);
    const int firstBox = CDlg_Get_Score5_Blinds::kIdBox[0][0];
    auto* box = qobject_cast<QCheckBox*>(qtHost.WidgetFor(*dlg, firstBox));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(DrawsFocusFrame(box));
    const int before = dlg->GetCheck(firstBox);
    QTest::keyClick(box, Qt::Key_Space);
    qtHost.Flush();
    EXPECT_EQ(dlg->GetCheck(firstBox), before == 1 ? 0 : 1);
}

}  // namespace
