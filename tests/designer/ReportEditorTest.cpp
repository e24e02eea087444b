/*
 * Checks the report editor and its picker for new items by scripting both dialogs over the
 * league's current report. The editor shows working copies of the layout's items, and the document
 * points to those copies while the dialog is open. The tests therefore compare three things: the
 * rows on screen, the copies behind them, and the layout itself. OK carries the edited rows into
 * the layout. Cancel leaves the stored items as they were, but still drops generated rows and
 * keeps a newly chosen heading font.
 */
#include <gtest/gtest.h>

#include "designer/CDlg_Report_AddNewItem.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/DesignerTestSupport.h"
#include "document/CQuorvelDoc.h"
#include "league/CAwards.h"
#include "platform/DialogDriver.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/RepItemKind.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"
#include "reports/stats/CRepItem_CustomStandings.h"
#include "reports/stats/CRepItem_Standings.h"
#include "support/HeadlessUiTest.h"

namespace {

using Edit = CDlg_Report_Edit;

// Prepares a league whose current report shows three rows: League Officers, Custom Standings and
// Custom Player Stats. The tests count on these rows and their order.
class ReportEditorTest : public HeadlessUiTest {
protected:
    void SetUp() override { PrepareDesignerLeague(doc, true, false); }

    // Opens the editor on the current report and plays the part of its caller. The name travels in
    // a member of the dialog, so it is handed in here and copied back only after OK.
    int Run() {
        Edit dlg;
        dlg.m_Shown = &doc;
        dlg.m_pReport = doc.m_pCurrentReport;
        dlg.m_Name = doc.m_pCurrentReport->m_Name;
        const int result = dlg.DoModal();
        if (result == IDOK) doc.m_pCurrentReport->m_Name = dlg.m_Name;
        return result;
    }
    static QStringList Rows(Edit& dlg) {
        QStringList rows;
        DlgItem list = dlg.Item(Edit::kIdItemList);
        for (int r = 0; r < list.GetCount(); ++r) rows << list.GetRowText(r);
        return rows;
    }
    // Reads the names from the layout and not from the dialog's list, so it shows what was really
    // stored.
    QStringList LayoutNames() const {
        QStringList names;
        for (const CRepItem* item : doc.m_pCurrentReport->m_Items) names << item->GetName();
        return names;
    }
    // Queues the picker and takes the row named `choice`. If no row matches, it presses Escape, so
    // an empty choice only collects the list. `offered` is filled while the dialog runs and must
    // live until then.
    void ExpectPicker(const QString& choice, QStringList* offered = nullptr) {
        host.ExpectDialog<CDlg_Report_AddNewItem>([choice, offered](CDlg_Report_AddNewItem& picker) {
            DialogDriver user(picker);
            DlgItem list = picker.Item(CDlg_Report_AddNewItem::kIdKindList);
            int row = -1;
            // Goes through the whole list even after a match, because `offered` needs every row.
            for (int r = 0; r < list.GetCount(); ++r) {
                if (offered) *offered << list.GetRowText(r);
                if (list.GetRowText(r) == choice) row = r;
            }
            if (row < 0) {
                user.PressEscape();
                return;
            }
            user.DoubleClick(CDlg_Report_AddNewItem::kIdKindList, row);
        });
    }

    CQuorvelDoc doc;
};

TEST_F(ReportEditorTest, AddInsertsBeforeTheSelectedRowAndTheRowButtonsActOnTheSelection) {
    QStringList offered;
    host.ExpectDialog<Edit>([this](Edit& dlg) {
        DialogDriver user(dlg);
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Standings Report Edit"));
        EXPECT_EQ(dlg.ItemText(Edit::kIdTitleLabel), QStringLiteral("Report Title"));
        EXPECT_EQ(Rows(dlg), (QStringList{"League Officers", "Custom Standings", "Custom Player Stats"}));
        // The document points to the editor's copies while it is open. After the editor closes,
        // this pointer must be null again.
        EXPECT_EQ(doc.m_pReportEditList, &dlg.WorkingCopies());
        user.Type(Edit::kIdName, QStringLiteral("Winter League"));
        user.Select(Edit::kIdItemList, 1);
        // Row 1 is selected, so the new SubHeading goes in at row 1 and Custom Standings moves
        // down to row 2. The new row becomes the selected one.
        user.Click(Edit::kIdAdd);
        EXPECT_EQ(Rows(dlg), (QStringList{"League Officers", "SubHeading", "Custom Standings", "Custom Player Stats"}));
        EXPECT_EQ(dlg.Item(Edit::kIdItemList).GetCurSel(), 1);
        // Refilling the list must not reset the title that was typed before.
        EXPECT_EQ(dlg.ItemText(Edit::kIdName), QStringLiteral("Winter League"));
        // The rows carry their copies, in the same order.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(dlg.Item(Edit::kIdItemList).GetItemDataPtr<CRepItem>(r), dlg.WorkingCopies().GetAt(r));

        user.Click(Edit::kIdMoveUp);  // SubHeading to the top
        user.Select(Edit::kIdItemList, 3);
        user.Click(Edit::kIdMoveDown);  // the last row stays
        user.Select(Edit::kIdItemList, 2);
        // Custom Standings moves from row 2 to row 3, and the selection moves with it, so the
        // Remove click below takes out that same item.
        user.Click(Edit::kIdMoveDown);
        EXPECT_EQ(Rows(dlg), (QStringList{"SubHeading", "League Officers", "Custom Player Stats", "Custom Standings"}));
        EXPECT_EQ(dlg.Item(Edit::kIdItemList).GetCurSel(), 3);
        user.Click(Edit::kIdRemove);
        EXPECT_EQ(Rows(dlg), (QStringList{"SubHeading", "League Officers", "Custom Player Stats"}));
        // The last row was removed, so the selection falls back to the new last row.
        EXPECT_EQ(dlg.Item(Edit::kIdItemList).GetCurSel(), 2);
        user.DoubleClick(Edit::kIdItemList, 1);  // the officers have nothing to edit
        EXPECT_EQ(Rows(dlg).size(), 3);
        user.PressEnter();
    });
    ExpectPicker(QStringLiteral("SubHeading"), &offered);
    host.ExpectMessage(QStringLiteral("Nothing worth editing."));

    EXPECT_EQ(Run(), IDOK);
    // Alphabetical, and no awards without award definitions nor busters without their setting.
    QStringList sorted = offered;
    // Ignores case, so capitals inside the names do not affect the expected order.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(offered, sorted);
    EXPECT_FALSE(offered.contains(QStringLiteral("Awards")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Average Busters")));
    // 17 kinds without awards and busters; the next test switches on both and expects 19.
    EXPECT_EQ(offered.size(), 17);
    EXPECT_EQ(LayoutNames(), (QStringList{"SubHeading", "League Officers", "Custom Player Stats"}));
    EXPECT_EQ(doc.m_pCurrentReport->m_Name, QStringLiteral("Winter League"));
    EXPECT_EQ(doc.m_pReportEditList, nullptr);
}

TEST_F(ReportEditorTest, ThePickerOffersAwardsAndBustersOnlyWhenTheLeagueHasThem) {
    // A single definition is enough to offer Awards, and a single entry of points is enough to
    // offer Average Busters.
    doc.m_AwardDefinitions.Emplace<CAwards>();
    doc.m_AvgBusterPoints[0] = 2;
    QStringList offered;
    // The empty choice matches no row, so the picker is left with Escape and DoModal returns
    // IDCANCEL.
    ExpectPicker(QString(), &offered);
    CDlg_Report_AddNewItem picker;
    picker.m_Shown = &doc;
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
    EXPECT_EQ(offered.front(), QStringLiteral("Average Busters"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Awards")));
    EXPECT_EQ(offered.size(), 19);
}

TEST_F(ReportEditorTest, CancelAndEscapeLeaveTheItemsButDropGeneratedRowsAndKeepTheHeadingFont) {
    CRepForm& layout = *doc.m_pCurrentReport;
    // Adds three rows that the editor does not show: a generated sub-heading, a page heading and a
    // title. The layout goes from three items to six, and must be back to three once the editor
    // closes.
    auto* generated = layout.m_Items.Emplace<CRepItem_SubHeading>();
    generated->m_Generated = TRUE;
    layout.m_Items.Emplace<CRepItem>(RepItemKind::PageHeading);
    layout.m_Items.Emplace<CRepItem>(RepItemKind::Title);  // no layout kind: dropped too
    // The cast relies on Custom Standings being at index 1. The pointer is kept to prove later
    // that the layout still holds the same object and not a copy.
    auto* standings = static_cast<CRepItem_CustomStandings*>(layout.m_Items.GetAt(1));
    // The layout's own items as stored, the heading font aside.
    const auto storedItems = [&layout] {
        // Works on a copy, so that resetting the heading font for the comparison does not touch
        // the layout.
        CRepForm probe;
        probe.CopyFrom(layout);
        probe.m_HeadingFont = CFontData();
        return StoreReportLayout(probe);
    };
    // Taken while the three extra rows are still in the layout. It must equal the result after
    // they are dropped, so they take no part in the stored form.
    const QByteArray before = storedItems();

    // The second pass starts from what the first one left: the extra rows are gone and the heading
    // font is already changed.
    for (const bool escape : {false, true}) {
        host.ExpectDialog<Edit>([&](Edit& dlg) {
            DialogDriver user(dlg);
            EXPECT_EQ(Rows(dlg), (QStringList{"League Officers", "Custom Standings", "Custom Player Stats"}));
            user.Click(Edit::kIdFont);
            EXPECT_TRUE(dlg.ItemText(Edit::kIdFontText).contains(QStringLiteral("14")));
            user.Select(Edit::kIdItemList, 0);
            user.Click(Edit::kIdRemove);
            user.Type(Edit::kIdName, QStringLiteral("Changed"));
            escape ? user.PressEscape() : user.Click(IDCANCEL);
        });
        host.ExpectFont(BoldChoice(14));
        EXPECT_EQ(Run(), IDCANCEL);
        EXPECT_EQ(doc.m_pReportEditList, nullptr);
        EXPECT_EQ(LayoutNames(), (QStringList{"League Officers", "Custom Standings", "Custom Player Stats"}));
        EXPECT_EQ(layout.m_Items.GetAt(1), standings);
        EXPECT_EQ(layout.m_Name, QStringLiteral("Untitled"));
        // The font choice survives Cancel: size 14 times -20 gives -280. The removed row and the
        // typed name do not.
        EXPECT_EQ(layout.m_HeadingFont.m_Height, -280);
        EXPECT_EQ(storedItems(), before);
        EXPECT_EQ(layout.m_Items.GetCount(), 3);
    }
}

}  // namespace
