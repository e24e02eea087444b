/*
 * Runs the report commands through the command router, as the menu would. Where a command asks the
 * user something, the test first queues the answers for its dialogs, file and font choosers and
 * messages, because they are used up while the dispatch call runs. They must be queued in the
 * order the command asks for them. What the command did is then read back from the shared
 * document: the order of its layouts, the current one, the font slots, the display mode and the
 * modified flag. Tests with several steps clear that flag in between, so that a mark belongs to
 * one command.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/CQuorvelView.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/ViewWindow.h"
#include "designer/CDlg_ReportNewName.h"
#include "designer/CDlg_ReportSelect.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/CDlg_Reports_Fonts_Edit.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/DialogDriver.h"
#include "reports/CRepForm.h"
#include "reports/ReportLayoutFile.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "shown/DisplayMode.h"
#include "support/CountingWindow.h"
#include "support/FakeDisplayServices.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/StoredBytes.h"
#include "support/ViewCommandTest.h"

namespace {

// Starts each test with three layouts stored as B, A, C, the last of them current, in a league
// that is not marked modified. The stored order differs from the alphabetical one, so a test can
// tell which of the two a command used.
class ReportsCommandsTest : public ViewCommandTest {
protected:
    ReportsCommandsTest() {
        doc.m_Loading = FALSE;
        // The font tests read and write through these pointers, so each slot needs an object
        // before a command runs.
        for (auto& slot : doc.m_pFontSlots) slot = std::make_unique<CFontData>();
        doc.m_HandicapLeague = TRUE;
        for (const char* name : {"B", "A", "C"}) {
            CRepForm* form = doc.m_ReportForms.AddTail(CreateDefaultReport(doc));
            form->m_Name = QString::fromLatin1(name);
        }
        // Index 2 is C, the tail. It is neither first in the stored order nor first by name, so a
        // command that makes another layout current shows up.
        doc.m_pCurrentReport = doc.m_ReportForms.GetAt(2);
        // Comes last, so that nothing done while building the league counts as a change made by a
        // command.
        doc.SetModifiedFlag(FALSE);
    }
    // Gives the names in stored order, which selecting, deleting and saving a copy change. The
    // selection dialog lists the same layouts by name instead.
    QStringList Order() const {
        QStringList names;
        for (const CRepForm* form : doc.m_ReportForms) names << form->m_Name;
        return names;
    }
    // Queues the answer to the next selection dialog, so it must be called before the command is
    // dispatched. The row is looked up by name because a row number is no index into the stored
    // layouts: row 0 is A, while the layout stored first is B.
    void ChooseLayout(const QString& name) {
        host.ExpectDialog<CDlg_ReportSelect>([name](CDlg_ReportSelect& dlg) {
            EXPECT_EQ(dlg.Caption(), QStringLiteral("Select Report"));
            DlgItem list = dlg.Item(CDlg_ReportSelect::kIdLayoutList);
            EXPECT_EQ(list.GetRowText(0), QStringLiteral("A"));  // alphabetical
            DialogDriver(dlg).DoubleClick(CDlg_ReportSelect::kIdLayoutList, list.FindStringExact(name));
        });
    }
};

TEST_F(ReportsCommandsTest, MenuStatesFollowTheNumberOfLayouts) {
    EXPECT_TRUE(router.Update(ID_REPORTS_SELECT).enabled);
    EXPECT_EQ(router.Update(ID_REPORTS_SELECT).text, QStringLiteral("Choose a report"));
    EXPECT_EQ(router.Update(ID_REPORTS_ADD).text, QStringLiteral("Create a new report"));
    EXPECT_EQ(router.Update(ID_REPORTS_EDIT).text, QStringLiteral("Edit Current report"));
    EXPECT_TRUE(router.Update(ID_REPORTS_DELETE).enabled);
    // Removing index 0 twice takes out B and then A. Only C is left, and with a single layout
    // there is nothing else to select and nothing that may be deleted.
    doc.m_ReportForms.RemoveAt(0);
    doc.m_ReportForms.RemoveAt(0);
    doc.m_pCurrentReport = doc.m_ReportForms.GetHead();
    EXPECT_FALSE(router.Update(ID_REPORTS_SELECT).enabled);
    EXPECT_FALSE(router.Update(ID_REPORTS_DELETE).enabled);
    for (int id : {ID_HTML_BACKGROUND, ID_HTML_REPORT, ID_REPORTS_ADD, ID_REPORTS_EDIT, ID_REPORTS_SAVE_AS,
                   ID_REPORTS_EXPORT, ID_REPORTS_IMPORT, ID_REPORTS_SET_FONTS})
        EXPECT_TRUE(router.Update(id).enabled) << id;
}

// The three commands build on each other: the copy at the end is made of the layout that became
// current when A was deleted.
TEST_F(ReportsCommandsTest, SelectDeleteAndSaveAsReorderTheLayoutsAndMarkTheLeague) {
    ChooseLayout(QStringLiteral("A"));
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_SELECT));
    // Selecting moves the chosen layout to the head and keeps the rest in order, so B, A, C
    // becomes A, B, C. The changed order is stored, which is why the league is marked.
    EXPECT_EQ(Order(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(doc.m_pCurrentReport->m_Name, QStringLiteral("A"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    doc.SetModifiedFlag(FALSE);
    ChooseLayout(QStringLiteral("A"));
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_DELETE));
    // With the head A deleted, the new head B becomes current, so the current pointer does not
    // stay on the removed layout.
    EXPECT_EQ(Order(), (QStringList{"B", "C"}));
    EXPECT_EQ(doc.m_pCurrentReport->m_Name, QStringLiteral("B"));
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(FALSE);
    host.ExpectDialog<CDlg_ReportNewName>([](CDlg_ReportNewName& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Name for copy of this report"));
        // Enter is pressed with no name typed. The empty name is accepted, and the copy appears in
        // the order below as an empty string.
        DialogDriver(dlg).PressEnter();
    });
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_SAVE_AS));
    EXPECT_EQ(Order(), (QStringList{"B", "C", ""}));
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetTail());
    // The copy was taken of B, which is the head here, so head and tail must hold the same number
    // of items.
    EXPECT_EQ(doc.m_pCurrentReport->m_Items.GetCount(), doc.m_ReportForms.GetHead()->m_Items.GetCount());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ReportsCommandsTest, TheLastLayoutIsNeverDeleted) {
    doc.m_ReportForms.RemoveAt(0);
    doc.m_ReportForms.RemoveAt(0);
    doc.m_pCurrentReport = doc.m_ReportForms.GetHead();
    host.ExpectDialog<CDlg_ReportSelect>([](CDlg_ReportSelect& dlg) { DialogDriver(dlg).PressEnter(); });
    // The dialog is run directly because the delete command is disabled when one layout is left.
    // This checks that the dialog itself refuses as well: accepting it in delete mode removes
    // nothing and reports no change.
    CDlg_ReportSelect dlg;
    dlg.m_Shown = &doc;
    dlg.m_DeleteMode = TRUE;
    dlg.DoModal();
    EXPECT_EQ(Order(), (QStringList{"C"}));
    EXPECT_FALSE(dlg.m_Changed);
}

TEST_F(ReportsCommandsTest, AddThenCancelKeepsTheNewLayoutCurrentAndMarked) {
    host.ExpectDialog<CDlg_Report_Edit>([this](CDlg_Report_Edit& dlg) {
        // The edit list exists only while the editor is open. The check after the command expects
        // the pointer to be null again, even though the editor was cancelled.
        EXPECT_NE(doc.m_pReportEditList, nullptr);
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_ADD));
    // Cancelling the editor does not take back the add: the fourth layout stays, is current and
    // marks the league.
    EXPECT_EQ(doc.m_ReportForms.GetCount(), 4);
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetTail());
    EXPECT_EQ(doc.m_pCurrentReport->m_Name, QStringLiteral("Untitled"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_pReportEditList, nullptr);
    EXPECT_EQ(doc.m_DisplayMode, DisplayMode::CurrentReport);

    doc.SetModifiedFlag(FALSE);
    host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& dlg) {
        DialogDriver(dlg).Type(CDlg_Report_Edit::kIdName, QStringLiteral("Spring"));
        DialogDriver(dlg).PressEnter();
    });
    // Edits the layout added above, which is still current. The new name is stored only because
    // the editor is closed with Enter.
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_EDIT));
    EXPECT_EQ(doc.m_pCurrentReport->m_Name, QStringLiteral("Spring"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ReportsCommandsTest, ExportThenImportGivesTheSameLayoutAndADamagedFileChangesNothing) {
    QTemporaryDir dir;
    // The name is chosen with its extension doubled. The export is then looked for under
    // Winter.rep, so the doubled ending must have been reduced to one.
    const QString chosen = dir.filePath(QStringLiteral("Winter.rep.rep"));
    doc.m_pCurrentReport->m_Name = QStringLiteral("Winter");
    host.ExpectSaveFile(chosen);
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_EXPORT));
    EXPECT_EQ(host.FileRequests().back().defaultName, QStringLiteral("Winter.rep"));
    // Exporting only reads the league. The name set directly above does not mark it either, so the
    // flag is still clear.
    EXPECT_FALSE(doc.IsModified());
    const QString path = dir.filePath(QStringLiteral("Winter.rep"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_EQ(bytes, StoreReportLayout(*doc.m_pCurrentReport));

    // A damaged copy: its message, nothing added, nothing marked.
    const QString damaged = dir.filePath(QStringLiteral("damaged.rep"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    host.ExpectOpenFile(damaged);
    QString reason;
    // Loading the same half of the bytes directly yields the reason the import has to show.
    // Without an exception the reason stays empty, and the assertion after it stops the test
    // before a wrong message is expected.
    try {
        LoadReportLayout(bytes.left(bytes.size() / 2));
    } catch (const ArchiveError& error) {
        reason = QString::fromStdString(error.what());
    }
    ASSERT_FALSE(reason.isEmpty());
    host.ExpectMessage(QStringLiteral("Unable to read %1: %2").arg(damaged, reason));
    const int before = doc.m_ReportForms.GetCount();
    // Taken before both imports, since neither the refused nor the successful one may switch the
    // display. Selecting and adding a layout do switch it, to the current report.
    const DisplayMode mode = doc.m_DisplayMode;
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_IMPORT));
    EXPECT_EQ(doc.m_ReportForms.GetCount(), before);
    EXPECT_FALSE(doc.IsModified());

    host.ExpectOpenFile(path);
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_IMPORT));
    EXPECT_EQ(doc.m_ReportForms.GetCount(), before + 1);
    EXPECT_EQ(doc.m_pCurrentReport, doc.m_ReportForms.GetTail());
    // Storing the imported layout again must give the very bytes of the file, so a field lost or
    // altered in either direction shows here.
    EXPECT_EQ(StoreReportLayout(*doc.m_pCurrentReport), bytes);
    EXPECT_EQ(doc.m_DisplayMode, mode);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ReportsCommandsTest, AFailedExportLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    // The folders in this path do not exist, so opening the file for writing fails. The user gets
    // the system's reason with the path, and the command still counts as handled.
    const QString path = dir.filePath(QStringLiteral("missing/folder/out.rep"));
    host.ExpectSaveFile(path);
    host.ExpectMessage(QStringLiteral("Unable to open Report Export file!\n\n%1: No such file or directory").arg(path));
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_EXPORT));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportsCommandsTest, SetReportFontsFillsTheGroupsAndApplyReachesTheLayout) {
    using Fonts = CDlg_Reports_Fonts_Edit;
    CRepForm& layout = *doc.m_pCurrentReport;
    // The cast relies on the default report holding its custom player table at index 2. If the
    // order of the default items changes, this line has to change with it.
    auto* players = static_cast<CRepItem_CustomPlayerStats*>(layout.m_Items.GetAt(2));
    players->m_ColumnsAcross = 1;
    auto* busters = layout.m_Items.Emplace<CRepItem_AvgBusters>();
    // A marker value: Apply must leave this item's header font alone, so 33 has to be there
    // afterwards. The 21 put in the slot below must instead arrive in the player table, whose
    // m_ColumnsAcross of 1 leads to the two-column slot.
    busters->m_HeaderFont.m_PointSize = 33;
    doc.m_pFontSlots[FontSlot::CustomPlayerStats2ColHddr]->m_PointSize = 21;
    // Copied by value, because the slot object itself could be altered by the dialog. Slot 4 must
    // keep its height through both group settings.
    const CFontData slot4 = *doc.m_pFontSlots[4];

    FontChoice bold12;
    bold12.pointSizeTenths = 120;
    bold12.weight = 700;
    FontChoice detail9;
    detail9.pointSizeTenths = 90;
    host.ExpectDialog<Fonts>([](Fonts& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Edit Default Fonts"));
        DialogDriver user(dlg);
        user.Click(Fonts::kIdSetAllHeader);
        user.Click(Fonts::kIdSetAllDetail);
        user.Click(Fonts::kIdApply);
        user.Click(IDOK);
    });
    // The font choosers are answered in the order of the clicks: the header group gets 12 point
    // bold, then the detail group gets 9 point.
    host.ExpectFont(bold12);
    host.ExpectFont(detail9);
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_SET_FONTS));
    for (int slot : kHeaderFontSlots) {
        // The date header is listed among the header slots but follows the detail fonts. It ends
        // at the height of slot 0, as checked after the loop.
        if (slot == FontSlot::DateHddr) continue;
        // Heights are negative and in twentieths of a point: 120 tenths are 12 points, and 12
        // times 20 gives -240. The 9 point detail font gives -180 in the same way.
        EXPECT_EQ(doc.m_pFontSlots[slot]->m_Height, -240) << slot;
        EXPECT_EQ(doc.m_pFontSlots[slot]->m_Bold, 1) << slot;
    }
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::DateHddr]->m_Height, doc.m_pFontSlots[0]->m_Height);
    EXPECT_EQ(doc.m_pFontSlots[FontSlot::DateHddr]->m_Height, -180);
    EXPECT_EQ(doc.m_pFontSlots[4]->m_Height, slot4.m_Height);
    EXPECT_EQ(players->m_HeaderFont.m_PointSize, 21);
    EXPECT_EQ(busters->m_HeaderFont.m_PointSize, 33);
    EXPECT_EQ(layout.m_HeadingFont.m_Height, -240);
    EXPECT_TRUE(doc.IsModified());

    // Apply on an empty layout still sets its heading font.
    layout.m_Items.RemoveAll();
    // Puts the heading back to a default font, so that the height checked below has to come from
    // this second Apply. The slots still hold the fonts chosen in the first dialog.
    layout.m_HeadingFont = CFontData();
    host.ExpectDialog<Fonts>([](Fonts& dlg) {
        DialogDriver(dlg).Click(Fonts::kIdApply);
        DialogDriver(dlg).Click(IDOK);
    });
    ASSERT_TRUE(router.Dispatch(ID_REPORTS_SET_FONTS));
    EXPECT_EQ(layout.m_HeadingFont.m_Height, -240);
}

// Each step of the fonts dialog marks the league modified where it changes a font the league stores; the
// same step again, which leaves every stored byte as it was (the chooser confirmed on the font it shows,
// a group set to the font it has, Apply on a layout that has the fonts), does not, nor does OK alone.
TEST_F(ReportsCommandsTest, SetReportFontsMarksTheLeagueOnlyWhenAStoredFontChanged) {
    using Fonts = CDlg_Reports_Fonts_Edit;
    FontChoice bold12;
    bold12.pointSizeTenths = 120;
    bold12.weight = 700;
    FontChoice italic9;
    italic9.pointSizeTenths = 90;
    italic9.italic = true;
    struct Step {
        const char* name;
        int button;  // 0: the dialog closed at once
        // Used only where chooser is true. No value then means that the font chooser is cancelled.
        std::optional<FontChoice> chosen;
        bool chooser;
        // Expected both of the modified flag and of the stored bytes, so the flag can neither miss
        // a change nor report one that did not happen.
        bool changes;
    };
    // The order of the rows matters, because the league is not rebuilt between them. A row marked
    // "again" changes nothing only because the row before it has already set that font, and the
    // first Apply finds a layout that does not have the new fonts yet.
    const Step steps[] = {
        {"Edit Specific Font", Fonts::kIdEditSpecific, bold12, true, true},
        {"Edit Specific Font again", Fonts::kIdEditSpecific, bold12, true, false},
        {"Edit Specific Font cancelled", Fonts::kIdEditSpecific, std::nullopt, true, false},
        {"Set All Hddr Fonts", Fonts::kIdSetAllHeader, bold12, true, true},
        {"Set All Hddr Fonts again", Fonts::kIdSetAllHeader, bold12, true, false},
        {"Set All Dets Fonts", Fonts::kIdSetAllDetail, italic9, true, true},
        {"Set All Dets Fonts cancelled", Fonts::kIdSetAllDetail, std::nullopt, true, false},
        {"Apply", Fonts::kIdApply, std::nullopt, false, true},
        {"Apply again", Fonts::kIdApply, std::nullopt, false, false},
        {"OK alone", 0, std::nullopt, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        doc.SetModifiedFlag(FALSE);
        const QByteArray before = StoredBytes(doc);
        host.ExpectDialog<Fonts>([&step](Fonts& dlg) {
            DialogDriver user(dlg);
            if (step.button != 0) user.Click(step.button);
            user.Click(IDOK);
        });
        // A step without a chooser must not queue a font answer, since nothing would use it up.
        if (step.chooser) host.ExpectFont(step.chosen);
        ASSERT_TRUE(router.Dispatch(ID_REPORTS_SET_FONTS));
        EXPECT_EQ(doc.IsModified(), step.changes);
        EXPECT_EQ(StoredBytes(doc) != before, step.changes);
    }
}

TEST_F(ReportsCommandsTest, HtmlBackgroundIsAPlaceholderMessage) {
    host.ExpectMessage(QStringLiteral("To Do!  HTML background"));
    ASSERT_TRUE(router.Dispatch(ID_HTML_BACKGROUND));
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
