/*
 * Edits four report items through their scripted dialogs, draws them as a printed page and checks
 * that the page has ink on it. A dialog handler is queued with host.ExpectDialog, then the item's
 * Edit() runs, and the handler fills in the fields and presses OK. The edited items are laid out,
 * drawn into an image, and the image is searched for dark pixels. Lay-out has to come before
 * drawing, because drawing takes the page count from it.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "designer/CDlg_RepItem_Edit_Date.h"
#include "designer/CDlg_RepItem_Edit_Line.h"
#include "designer/CDlg_RepItem_Edit_Note.h"
#include "designer/CDlg_RepItem_Edit_SubHeading.h"
#include "designer/DesignerTestSupport.h"
#include "displays/Displays.h"
#include "document/CQuorvelDoc.h"
#include "platform/DialogDriver.h"
#include "platform/QtReportDc.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/PrintInfo.h"
#include "reports/lists/CRepItem_Date.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"
#include "support/RenderedPage.h"

namespace {

class SimpleItemsEditRenderTest : public HeadlessUiTest {};

// Scans rows from top up to but not including bottom, clamped to the image, so a band wholly
// outside it gives false. A pixel counts as ink when its grey value is under 128, and the first
// one found ends the search.
bool HasInkBetween(const QImage& image, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// A page of a sub-heading, a line, a note and a date, each set through its own dialog, drawn as the
// printer draws it; the PNG is kept in the build folder.
TEST_F(SimpleItemsEditRenderTest, APageOfItemsSetThroughTheirDialogsRenders) {
    CQuorvelDoc doc;
    LeagueBuilder(doc).Teams(4, 3).Round(1, {{1, 2}, {3, 4}});
    PrepareDesignerLeague(doc, true, false);
    doc.m_LastSaved = CTime(2026, 9, 14, 19, 30, 0);
    doc.m_Printing = TRUE;
    CRepForm& layout = *doc.m_pCurrentReport;
    layout.m_Items.RemoveAll();
    auto* heading = layout.m_Items.Emplace<CRepItem_SubHeading>();
    auto* line = layout.m_Items.Emplace<CRepItem_line>();
    auto* note = layout.m_Items.Emplace<CRepItem_Notes>();
    auto* date = layout.m_Items.Emplace<CRepItem_Date>();
    for (CRepItem* item : layout.m_Items) {
        // The default fonts go in before the dialogs run, so that they cannot overwrite the font
        // picked for the sub-heading.
        item->m_Shown = &doc;
        item->ApplyDefaultFonts();
    }

    host.ExpectDialog<CDlg_RepItem_Edit_SubHeading>([](CDlg_RepItem_Edit_SubHeading& d) {
        DialogDriver user(d);
        user.Type(CDlg_RepItem_Edit_SubHeading::kIdText, QStringLiteral("Winter Division Notices"));
        user.Select(CDlg_RepItem_Edit_SubHeading::kIdAlign, 1);
        user.Click(CDlg_RepItem_Edit_SubHeading::kIdFont);
        user.Click(IDOK);
    });
    // The font button is pressed inside Edit(), so its answer must be waiting before that call.
    host.ExpectFont(BoldChoice(16));
    heading->Edit();
    host.ExpectDialog<CDlg_RepItem_Edit_Line>([](CDlg_RepItem_Edit_Line& d) {
        DialogDriver user(d);
        user.Type(CDlg_RepItem_Edit_Line::kIdWidth, QStringLiteral("90"));
        user.Type(CDlg_RepItem_Edit_Line::kIdThickness, QStringLiteral("4"));
        user.Type(CDlg_RepItem_Edit_Line::kIdSpaceAfter, QStringLiteral("20"));
        user.Click(IDOK);
    });
    line->Edit();
    host.ExpectDialog<CDlg_RepItem_Edit_Note>([](CDlg_RepItem_Edit_Note& d) {
        DialogDriver user(d);
        user.Type(CDlg_RepItem_Edit_Note::kIdTitle, QStringLiteral("From the Secretary"));
        user.Type(CDlg_RepItem_Edit_Note::kIdText,
                  QStringLiteral("Fees for the second half are due on the first night back.\nLanes 7 and 8 "
                                 "are closed for resurfacing."));
        user.Click(CDlg_RepItem_Edit_Note::kIdCentreText);
        user.Click(IDOK);
    });
    note->Edit();
    host.ExpectDialog<CDlg_RepItem_Edit_Date>([](CDlg_RepItem_Edit_Date& d) {
        DialogDriver user(d);
        user.Select(CDlg_RepItem_Edit_Date::kIdFormat, 4);
        user.Select(CDlg_RepItem_Edit_Date::kIdAlign, 2);
        user.Type(CDlg_RepItem_Edit_Date::kIdSpaceBefore, QStringLiteral("25"));
        user.Click(IDOK);
    });
    date->Edit();
    // These stop the test if the dialogs' values did not reach the items, as the ink check below
    // cannot tell an edited item from an unedited one.
    ASSERT_EQ(date->m_Format, 4);
    ASSERT_EQ(line->m_Thickness, 4);

    QImage image = BlankReportPage();
    int pages = 0;
    {
        // The block ends the context's life before the image is kept and read.
        QtReportDc dc(image, true);
        ASSERT_TRUE(dc.IsActive());
        pages = LayoutReport(doc, dc);
        DrawReportPage(doc, dc, PrintInfo{1, pages});
    }
    EXPECT_EQ(pages, 1);
    const KeptPage kept(image, QStringLiteral("simple-items-edited.png"));
    // The four items stand from the top margin down.
    EXPECT_TRUE(HasInkBetween(image, RenderPixels(720), RenderPixels(4000)));
}

}  // namespace
