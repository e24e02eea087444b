#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "admin/CDlg_Junior_Categories.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "gui/QtDialogHost.h"
#include "league/CJuniorCategory.h"
#include "league/League.h"
#include "support/HeadlessUiTest.h"

namespace {

using L = CDlg_Junior_Categories;
using E = CDlg_Junior_Category_Edit;

// The junior category list in a real window shows its lines and the qualifying date; the editor takes
// typed ages to its OK, which refuses a range of one age and closes on a good one.
TEST(JuniorDialogsGui, TheListShowsItsLinesAndDateAndTheEditorTakesTypedAges) {
    HeadlessHost host;
    ScopedUiHost install(host);
    League league;
    league.m_JuniorAgeDate = CTime(2024, 9, 3, 12, 0, 0);
    auto* cadets = league.m_JuniorCategories.Emplace<CJuniorCategory>();
    cadets->m_Name = QStringLiteral("Cadets");
    cadets->m_MinAge = 5;
    cadets->m_MaxAge = 11;

    L list;
    list.m_League = &league;
    QtDialogHost listHost(list, nullptr);
    listHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listHost.Window()));
    EXPECT_EQ(listHost.Window()->windowTitle(), QStringLiteral("Junior Categories"));
    auto* rows = qobject_cast<QListWidget*>(listHost.WidgetFor(list, L::kIdList));
    auto* picker = qobject_cast<QDateTimeEdit*>(listHost.WidgetFor(list, L::kIdDate));
    ASSERT_TRUE(rows && picker);
    ASSERT_EQ(rows->count(), 1);
    EXPECT_TRUE(rows->item(0)->text().contains(QStringLiteral("Cadets")));
    EXPECT_EQ(picker->text(), QStringLiteral("03-Sep-2024"));
    list.EndDialog(IDCANCEL);

    E editor;
    QtDialogHost editorHost(editor, nullptr);
    editorHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editorHost.Window()));
    auto* name = qobject_cast<QLineEdit*>(editorHost.WidgetFor(editor, E::kIdName));
    auto* lower = qobject_cast<QLineEdit*>(editorHost.WidgetFor(editor, E::kIdLower));
    auto* upper = qobject_cast<QLineEdit*>(editorHost.WidgetFor(editor, E::kIdUpper));
    auto* ok = qobject_cast<QPushButton*>(editorHost.WidgetFor(editor, IDOK));
    ASSERT_TRUE(name && lower && upper && ok);
    // The ages show 0 until typed over.
    EXPECT_EQ(lower->text(), QStringLiteral("0"));
    QTest::keyClicks(name, QStringLiteral("Teens"));
    lower->clear();
    QTest::keyClicks(lower, QStringLiteral("13"));
    upper->clear();
    QTest::keyClicks(upper, QStringLiteral("13"));
    host.ExpectMessage(QStringLiteral("Age range error!"));
    QTest::mouseClick(ok, Qt::LeftButton);
    editorHost.Flush();
    EXPECT_FALSE(editor.IsEnded());
    upper->clear();
    QTest::keyClicks(upper, QStringLiteral("17"));
    QTest::mouseClick(ok, Qt::LeftButton);
    editorHost.Flush();
    EXPECT_TRUE(editor.IsEnded());
    EXPECT_EQ(editor.Result(), IDOK);
    EXPECT_EQ(editor.m_Name, QStringLiteral("Teens"));
    EXPECT_EQ(editor.m_Lower, 13);
    EXPECT_EQ(editor.m_Upper, 17);
    ExpectHostScriptDone(host);
}

// Tab into a line edit selects its text, so the digits typed replace the age shown.
TEST(JuniorDialogsGui, TabIntoAnAgeSelectsItSoTypingReplacesIt) {
    HeadlessHost host;
    ScopedUiHost install(host);
    E editor;
    editor.m_Name = QStringLiteral("Juniors");
    editor.m_Lower = 12;
    editor.m_Upper = 21;
    QtDialogHost editorHost(editor, nullptr);
    editorHost.Window()->show();
    // The focus moves, and a line edit selects its text, only in the active window.
    editorHost.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorHost.Window()));
    auto* name = qobject_cast<QLineEdit*>(editorHost.WidgetFor(editor, E::kIdName));
    auto* upper = qobject_cast<QLineEdit*>(editorHost.WidgetFor(editor, E::kIdUpper));
    ASSERT_TRUE(name && upper);
    ASSERT_EQ(editorHost.Window()->focusWidget(), name);

    QTest::keyClick(name, Qt::Key_Tab);
    editorHost.Flush();
    ASSERT_EQ(editorHost.Window()->focusWidget(), upper);
    QTest::keyClicks(upper, QStringLiteral("11"));
    EXPECT_EQ(upper->text(), QStringLiteral("11"));
    EXPECT_EQ(editor.ItemText(E::kIdUpper), QStringLiteral("11"));

    // Back with Shift+Tab, the name is selected whole too.
    QTest::keyClick(upper, Qt::Key_Backtab, Qt::ShiftModifier);
    editorHost.Flush();
    ASSERT_EQ(editorHost.Window()->focusWidget(), name);
    EXPECT_EQ(name->selectedText(), QStringLiteral("Juniors"));
    editor.EndDialog(IDCANCEL);
    ExpectHostScriptDone(host);
}

}  // namespace
