/*
 * Runs the database picker in a real window over three records and follows one choice from the
 * keyboard and mouse to the player object. Text typed in the mask narrows the list, and a
 * double-click on the remaining row ends the dialog with IDOK and copies the record's id and
 * surname into the player.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "document/CDlg_Select_From_Database.h"
#include "document/CQuorvelDoc.h"
#include "gui/QtDialogHost.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

using D = CDlg_Select_From_Database;

QStringList WidgetRows(QListWidget* list) {
    QStringList rows;
    for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
    return rows;
}

// The database picker in a real window: typing the mask refills the list, and a double-click on a
// bowler takes that record, as the headless tests drive it.
TEST(PickerDialogTest, TheMaskTypedRefillsTheListAndADoubleClickTakesTheBowler) {
    // Locals are destroyed in reverse order, so the installed host outlasts the document, the
    // dialog and its window.
    HeadlessHost host;
    ScopedUiHost install(host);
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(1, 1);
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    // The records go in unsorted, so the expected Brown, Smith, Smythe order shows that the picker
    // sorts its rows.
    for (auto [id, surname, forename] : {std::tuple{0x21u, "Smith", "John"}, std::tuple{0x22u, "Brown", "Mary"},
                                         std::tuple{0x23u, "Smythe", "Anne"}}) {
        CPlayerDatabaseRecord* record = doc.m_pPlayerDatabase->m_Records.Emplace<CPlayerDatabaseRecord>();
        record->m_Id = id;
        record->m_Surname = QString::fromLatin1(surname);
        record->m_Forename = QString::fromLatin1(forename);
    }
    CPlayer player(QStringLiteral(" "), 2);

    D dlg;
    dlg.m_Doc = &doc;
    dlg.m_pPlayer = &player;
    QtDialogHost qtHost(dlg, nullptr);
    qtHost.Window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtHost.Window()));
    EXPECT_EQ(qtHost.Window()->windowTitle(), QStringLiteral("Add players with database"));
    auto* list = qobject_cast<QListWidget*>(qtHost.WidgetFor(dlg, D::kIdList));
    auto* mask = qobject_cast<QLineEdit*>(qtHost.WidgetFor(dlg, D::kIdMask));
    auto* display = qobject_cast<QPushButton*>(qtHost.WidgetFor(dlg, D::kIdDisplay));
    ASSERT_TRUE(list && mask && display);
    EXPECT_EQ(WidgetRows(list), QStringList({"Brown Mary", "Smith John", "Smythe Anne"}));
    EXPECT_EQ(display->text(), QStringLiteral("Display Player"));
    EXPECT_TRUE(display->isEnabled());

    // The mask ignores case: "smy" keeps Smythe, while Smith differs at the third letter.
    QTest::keyClicks(mask, QStringLiteral("smy"));
    // Flush runs before the rows are read, so that the widget shows the list as the dialog has
    // refilled it.
    qtHost.Flush();
    EXPECT_EQ(WidgetRows(list), QStringList({"Smythe Anne"}));

    QListWidgetItem* anne = list->item(0);
    const QPoint centre = list->visualItemRect(anne).center();
    // Item rectangles are in viewport coordinates and item views take their mouse events there, so
    // the clicks go to the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.Result(), IDOK);
    // Smythe is now row 0 but was the third record added, so 0x23 proves that the row is traced to
    // its record and not used as an index.
    EXPECT_EQ(player.m_UniqueId, 0x23u);
    EXPECT_EQ(player.m_Surname, QStringLiteral("Smythe"));
    ExpectHostScriptDone(host);
}

}  // namespace
