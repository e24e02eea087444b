/*
 * Plays a scripted user through the report item edit dialogs and checks what each dialog leaves in
 * its item. A test queues the dialog script together with the message boxes and font choices it
 * will meet, then calls the item's Edit, which runs the script while the dialog is open.
 * Expectations inside a script therefore see the open dialog, and those after Edit see the result
 * of OK or Cancel. Between them the tests pin down number ranges, greyed controls, fields written
 * at once against fields written on OK, what Cancel puts back, and stored values that match no
 * list row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "designer/CDlg_RepItem_Edit_Analysis.h"
#include "designer/CDlg_RepItem_Edit_AverageBuster.h"
#include "designer/CDlg_RepItem_Edit_Award_Item.h"
#include "designer/CDlg_RepItem_Edit_Best.h"
#include "designer/CDlg_RepItem_Edit_Date.h"
#include "designer/CDlg_RepItem_Edit_FixWeek.h"
#include "designer/CDlg_RepItem_Edit_Line.h"
#include "designer/CDlg_RepItem_Edit_Note.h"
#include "designer/CDlg_RepItem_Edit_Outstanding_Games.h"
#include "designer/CDlg_RepItem_Edit_Result_Summary.h"
#include "designer/CDlg_RepItem_Edit_SubHeading.h"
#include "designer/CDlg_Report_Edit.h"
#include "designer/DesignerTestSupport.h"
#include "designer/HighScoreEditDialog.h"
#include "document/CQuorvelDoc.h"
#include "league/CAwards.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"
#include "reports/CRepItem_Notes.h"
#include "reports/CRepItem_SubHeading.h"
#include "reports/CRepItem_line.h"
#include "reports/lists/CRepItem_Date.h"
#include "reports/lists/CRepItem_FixWeek.h"
#include "reports/lists/CRepItem_LateGames.h"
#include "reports/lists/CRepItem_ResultSummary.h"
#include "reports/stats/CRepItem_Analysis1.h"
#include "reports/stats/CRepItem_AvgBusters.h"
#include "reports/stats/CRepItem_Awards.h"
#include "reports/stats/CRepItem_HiPlayers.h"
#include "reports/stats/CRepItem_HiTeam.h"
#include "reports/stats/CRepItem_HiWeek.h"
#include "reports/stats/CRepItem_best.h"
#include "support/HeadlessUiTest.h"

namespace {

using Hi = HighScoreEditDialog;
using Analysis = CDlg_RepItem_Edit_Analysis;
using Awards = CDlg_RepItem_Edit_Award_Item;
using Page1 = CDlg_RepItem_Edit_Award_Item_Pp1;
using Page2 = CDlg_RepItem_Edit_Award_Item_Pp2;

// Fixture with one prepared league document. Google Test builds a new fixture for each test, so a
// test may change the round, the awards or the layout without affecting the next one.
class ItemEditDialogsTest : public HeadlessUiTest {
protected:
    // Runs before each test body. The bodies rely on it: the items are shown against this
    // document, and the font test dereferences m_pCurrentReport without checking it.
    void SetUp() override { PrepareDesignerLeague(doc, true, true); }

    // Scripts the item's next Edit: `act` is the user in the dialog of type D.
    template <typename D, typename Item>
    void Script(Item& item, std::function<void(D&, DialogDriver&)> act) {
        // Edit takes no arguments, so the item finds its document through this pointer. The
        // document belongs to the fixture and outlives the items, which are locals of the test
        // body.
        item.m_Shown = &doc;
        // The script is only queued here and runs later, inside Edit, so `act` is captured by
        // value. What `act` itself captures by reference must still be alive when Edit is called.
        host.ExpectDialog<D>([act](D& dlg) {
            DialogDriver user(dlg);
            act(dlg, user);
        });
    }

    CQuorvelDoc doc;
};

// ---- Line ----

TEST_F(ItemEditDialogsTest, LineFromAFileIsMendedOnOpeningAndStaysMendedAfterCancel) {
    CRepItem_line line;
    // Width and thickness are above their limits of 100 and 4, while the space of 9 is valid. The
    // width is cut to its limit, but the thickness goes back to 1, not to 4.
    line.m_WidthPercent = 150;
    line.m_Thickness = 7;
    line.m_SpaceAbove = 9;
    Script<CDlg_RepItem_Edit_Line>(line, [](CDlg_RepItem_Edit_Line& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Edit Line Details"));
        // The edits already show the mended values before the user has done anything.
        EXPECT_EQ(d.ItemText(CDlg_RepItem_Edit_Line::kIdWidth), QStringLiteral("100"));
        EXPECT_EQ(d.ItemText(CDlg_RepItem_Edit_Line::kIdThickness), QStringLiteral("1"));
        // 150 is over the limit of 100, so OK puts up the message and leaves the dialog open.
        // Cancel is then needed to end the script.
        user.Type(CDlg_RepItem_Edit_Line::kIdSpaceBefore, QStringLiteral("150"));
        user.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        user.Click(IDCANCEL);
    });
    // Has to be queued before Edit, because the message box comes up while Edit is still running.
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 100."));
    line.Edit();
    // Cancel does not bring back 150 and 7: the mending belongs to opening the item, not to the
    // changes that Cancel undoes.
    EXPECT_EQ(line.m_WidthPercent, 100);
    EXPECT_EQ(line.m_Thickness, 1);
    EXPECT_EQ(line.m_SpaceAbove, 9);  // the refused 150 never reaches the rule
}

// Runs one dialog per bad value and checks three things: the message names the right range, the
// dialog stays open, and the focus is on the edit that was refused.
TEST_F(ItemEditDialogsTest, LineRefusesEachOutOfRangeValueWithItsRange) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    using L = CDlg_RepItem_Edit_Line;
    // The numbers lie just outside their limits: 101 over 100, 65536 over 65535, -1 under 0, and 0
    // and 5 on either side of 1 to 4. Text that is no number at all gets a message without a
    // range.
    const Case cases[] = {
        {L::kIdWidth, "101", "Enter an integer between 0 and 100."},
        {L::kIdSpaceAfter, "65536", "Enter an integer between 0 and 65535."},
        {L::kIdSpaceAfter, "-1", "Enter an integer between 0 and 65535."},
        {L::kIdThickness, "0", "Enter an integer between 1 and 4."},
        {L::kIdThickness, "5", "Enter an integer between 1 and 4."},
        {L::kIdSpaceBefore, "wide", "Enter an integer."},
    };
    for (const Case& c : cases) {
        // A new item for each case, so the defaults checked below cannot be left over from, or
        // spoiled by, an earlier case.
        CRepItem_line line;
        Script<L>(line, [&c](L& d, DialogDriver& user) {
            user.Type(c.id, QString::fromLatin1(c.typed));
            // Enter has to go through the same checks as the OK button.
            user.PressEnter();
            EXPECT_FALSE(d.IsEnded()) << c.typed;
            EXPECT_EQ(d.FocusedId(), c.id) << c.typed;
            // The refusal leaves the dialog open, so Escape closes it and the item must still hold
            // its defaults.
            user.PressEscape();
        });
        host.ExpectMessage(QString::fromLatin1(c.message));
        line.Edit();
        EXPECT_EQ(line.m_WidthPercent, CRepItem_line::kDefaultWidthPercent);
        EXPECT_EQ(line.m_SpaceBelow, CRepItem_line::kDefaultSpace);
        EXPECT_EQ(line.m_Thickness, 1);
    }
}

// ---- Sub-heading and note ----

TEST_F(ItemEditDialogsTest, SubHeadingRefusesANegativeSpaceAndCancelRestoresTextAndFont) {
    CRepItem_SubHeading heading;
    heading.m_Text = QStringLiteral("Winter");
    // A copy taken before Edit, to compare with after the dialog has changed the font and been
    // cancelled.
    const CFontData font = heading.m_Font;
    Script<CDlg_RepItem_Edit_SubHeading>(heading, [](CDlg_RepItem_Edit_SubHeading& d, DialogDriver& user) {
        using S = CDlg_RepItem_Edit_SubHeading;
        // The comparison is exact, so the odd capital in the label is part of what is expected.
        EXPECT_EQ(d.ItemText(S::kIdSpaceAfterLabel), QStringLiteral("Space AFter (1 = .01\")"));
        user.Type(S::kIdText, QStringLiteral("Summer"));
        // Takes the font queued below, which gives Cancel a real font change to undo.
        user.Click(S::kIdFont);
        EXPECT_EQ(d.ItemText(S::kIdFont), QStringLiteral("Hddr Font"));
        // -5 is below the lower limit of 0, so Enter is refused. The new text and font are still
        // pending when Cancel is clicked.
        user.Type(S::kIdSpaceBefore, QStringLiteral("-5"));
        user.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        user.Click(IDCANCEL);
    });
    host.ExpectFont(BoldChoice(20));
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 65535."));
    heading.Edit();
    EXPECT_EQ(heading.m_Text, QStringLiteral("Winter"));
    EXPECT_EQ(heading.m_Font.m_Height, font.m_Height);
    EXPECT_EQ(heading.m_SpaceAbove, CRepItem_SubHeading::kDefaultSpace);
}

// Edits the same note three times: cancelled, accepted unchanged, and accepted with changes. The
// order matters, since the modified flag must still be clear after the first run for the second to
// prove anything.
TEST_F(ItemEditDialogsTest, NoteAlignmentIsUndoneByCancelAndOkWritesTitleTextAndCentring) {
    using N = CDlg_RepItem_Edit_Note;
    CRepItem_Notes note;
    note.m_Align = 0;
    // The note is captured by reference so that the script can look at the item while the dialog
    // is still open.
    Script<N>(note, [&note](N& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Secretary's Note"));
        EXPECT_EQ(d.ItemText(N::kIdTextGroup), QStringLiteral("Note"));
        user.Select(N::kIdAlign, 1);
        EXPECT_EQ(note.m_Align, 1);  // at once
        user.Click(N::kIdCentreText);
        // Like the alignment, the centring reaches the item at the click, without waiting for OK.
        // Cancel therefore has to restore both from values kept since opening.
        EXPECT_TRUE(note.m_CentreText);
        user.Type(N::kIdTitle, QStringLiteral("Changed"));
        user.Click(IDCANCEL);
    });
    note.Edit();
    EXPECT_EQ(note.m_Align, 0);
    EXPECT_FALSE(note.m_CentreText);
    EXPECT_EQ(note.m_Title, QStringLiteral("Title"));
    // A cancelled edit must not mark the document, even though the note was changed for a while.
    EXPECT_FALSE(doc.IsModified());

    // OK with nothing changed still marks the league modified.
    Script<N>(note, [](N&, DialogDriver& user) { user.Click(IDOK); });
    note.Edit();
    EXPECT_TRUE(doc.IsModified());

    // Ten characters over the limit. The note ends up with exactly kMaxTextChars of them, and no
    // message is expected for the cut.
    const QString tooLong(N::kMaxTextChars + 10, QLatin1Char('x'));
    Script<N>(note, [&tooLong](N&, DialogDriver& user) {
        user.Type(N::kIdTitle, QStringLiteral("Fees"));
        user.Type(N::kIdText, tooLong);  // the edit takes no more than its limit
        // The cancelled run left the centring off, so a single click turns it on.
        user.Click(N::kIdCentreText);
        user.Click(IDOK);
    });
    note.Edit();
    EXPECT_EQ(note.m_Title, QStringLiteral("Fees"));
    EXPECT_EQ(note.m_Text.size(), N::kMaxTextChars);
    EXPECT_TRUE(note.m_CentreText);
}

// ---- High score tables ----

TEST_F(ItemEditDialogsTest, UnusedColumnGreysItsListsAndOkKeepsTheirValues) {
    CRepItem_HiPlayers item;
    // Column 1 gets a value in each of its four lists, so a list that is reset when it is greyed
    // shows up after OK.
    item.m_ColStat[1] = 4;
    item.m_ColSex[1] = 1;
    item.m_ColCategory[1] = 2;
    item.m_ColBasis[1] = 1;
    Script<CDlg_RepItem_Edit_HiPlayer>(item, [](CDlg_RepItem_Edit_HiPlayer& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Individual Hi Stats"));
        // Columns are indexed from 0 but labelled from 1, so index 1 reads "Unused 2".
        EXPECT_EQ(d.ItemText(Hi::ColumnId(Hi::kIdUnused, 1)), QStringLiteral("Unused 2"));
        user.Click(Hi::ColumnId(Hi::kIdUnused, 1));
        for (int id : {Hi::kIdSex, Hi::kIdStat, Hi::kIdBasis, Hi::kIdCategory}) {
            EXPECT_FALSE(d.IsItemEnabled(Hi::ColumnId(id, 1))) << id;
            // Column 0 is the control: ticking Unused for one column must not grey the lists of
            // another.
            EXPECT_TRUE(d.IsItemEnabled(Hi::ColumnId(id, 0))) << id;
        }
        // 201 is one above the limit. The refusal keeps the dialog open with the Unused tick in
        // place, and 200, the largest number allowed, is then accepted.
        user.Type(Hi::kIdRows, QStringLiteral("201"));
        user.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        user.Type(Hi::kIdRows, QStringLiteral("200"));
        user.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 200."));
    item.Edit();
    // Only "not zero" is required of the flag. The greyed lists below must still give back their
    // stored values.
    EXPECT_NE(item.m_ColUnused[1], 0);
    EXPECT_EQ(item.m_ColStat[1], 4);
    EXPECT_EQ(item.m_ColSex[1], 1);
    EXPECT_EQ(item.m_ColCategory[1], 2);
    EXPECT_EQ(item.m_ColBasis[1], 1);
    EXPECT_EQ(item.m_NumberToList, 200);
}

TEST_F(ItemEditDialogsTest, PrevRoundTeamColumnsKeepTheirFiltersGreyedAndRowsAreLimitedToTwelve) {
    CRepItem_HiWeek item;
    // This is the count that the edit falls back to when 15 is refused further down.
    item.m_NumberToList = 5;
    // The column starts both as a team column and as unused, so the script can lift the two
    // reasons for greying one at a time.
    item.m_ColTeam[2] = TRUE;
    item.m_ColUnused[2] = 1;
    Script<CDlg_RepItem_Edit_HiWeek>(item, [](CDlg_RepItem_Edit_HiWeek& d, DialogDriver& user) {
        // The Team boxes have consecutive ids, one per column, so the column index is simply
        // added.
        EXPECT_FALSE(d.IsItemEnabled(Hi::kIdTeam + 2));
        user.Click(Hi::ColumnId(Hi::kIdUnused, 2));
        EXPECT_TRUE(d.IsItemEnabled(Hi::kIdTeam + 2));
        EXPECT_TRUE(d.IsItemEnabled(Hi::ColumnId(Hi::kIdStat, 2)));
        // The column is in use again, but sex and category stay grey because it still lists teams.
        // Clearing Team below enables them.
        EXPECT_FALSE(d.IsItemEnabled(Hi::ColumnId(Hi::kIdSex, 2)));
        EXPECT_FALSE(d.IsItemEnabled(Hi::ColumnId(Hi::kIdCategory, 2)));
        user.Click(Hi::kIdTeam + 2);
        EXPECT_TRUE(d.IsItemEnabled(Hi::ColumnId(Hi::kIdSex, 2)));
        user.Type(Hi::kIdRows, QStringLiteral("15"));
        // This count is checked on leaving the edit, not on OK. Focus returns false because the
        // message sends the user back, and the text returns from 15 to the stored 5.
        EXPECT_FALSE(user.Focus(Hi::kIdApplyFonts));
        EXPECT_EQ(d.ItemText(Hi::kIdRows), QStringLiteral("5"));
        // Back in the count, its text selected: what is typed next replaces it.
        EXPECT_EQ(d.FocusedId(), Hi::kIdRows);
        // The pair is the start and end of the selection, which covers the single character of
        // "5".
        EXPECT_EQ(d.Item(Hi::kIdRows).GetEditSel(), std::make_pair(0, 1));
        user.Type(Hi::kIdRows, QStringLiteral("12"));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Maximum 12"));
    item.Edit();
    EXPECT_EQ(item.m_NumberToList, 12);
    EXPECT_FALSE(item.m_ColTeam[2]);
    EXPECT_EQ(item.m_ColUnused[2], 0);

    // A stored count above 12, which the table can list, stays when the edit is not touched.
    item.m_NumberToList = 14;
    Script<CDlg_RepItem_Edit_HiWeek>(item, [](CDlg_RepItem_Edit_HiWeek&, DialogDriver& user) {
        // The count is visited but not typed into, so the limit of 12 must not be applied. No
        // message is queued for this run.
        user.Focus(Hi::kIdRows);
        user.PressEnter();
    });
    item.Edit();
    EXPECT_EQ(item.m_NumberToList, 14);
}

TEST_F(ItemEditDialogsTest, TeamTableKeepsSexAndCategoryAndTakesAnyByteOfRows) {
    CRepItem_HiTeam item;
    // Each column has its own value, so a reset or a mix-up between columns would show after OK.
    item.m_ColSex = {1, 2, 0, 3};
    item.m_ColCategory = {3, 2, 1, 0};
    Script<CDlg_RepItem_Edit_HiTeam>(item, [](CDlg_RepItem_Edit_HiTeam& d, DialogDriver& user) {
        // The team dialog has no sex lists at all, so OK has to leave these values alone without a
        // control to read them from.
        EXPECT_FALSE(d.HasItem(Hi::kIdSex));
        EXPECT_EQ(d.ItemText(Hi::ColumnId(Hi::kIdUnused, 3)), QStringLiteral("Unused"));
        // 300 does not fit in a byte and is refused. 255, the largest byte, is accepted, well
        // above the limit of 200 in the individual table.
        user.Type(Hi::kIdRows, QStringLiteral("300"));
        user.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        user.Type(Hi::kIdRows, QStringLiteral("255"));
        user.Click(Hi::ColumnId(Hi::kIdUnused, 0));
        EXPECT_FALSE(d.IsItemEnabled(Hi::ColumnId(Hi::kIdStat, 0)));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
    item.Edit();
    EXPECT_EQ(item.m_NumberToList, 255);
    EXPECT_EQ(item.m_ColSex, (HighScoreTableItem::ColumnBytes{1, 2, 0, 3}));
    EXPECT_EQ(item.m_ColCategory, (HighScoreTableItem::ColumnBytes{3, 2, 1, 0}));
}

// "Apply fonts to all these report items" for every kind that has it: all items of the kind in the
// editor get both fonts, and an item of another kind keeps its own.
TEST_F(ItemEditDialogsTest, ApplyFontsReachesEveryItemOfTheKindInTheEditorAndNoOther) {
    // One row per kind of item: how to make it, and the clicks to make in its dialog. The clicks
    // take the base Dialog because the dialog types differ.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CRepItem>()> make;
        std::function<void(Dialog&)> tickAndChoose;
    };
    // Shared by the three high score dialogs. The header font is clicked before the detail font,
    // and since the font choices are queued, this order decides which button gets which one.
    auto hi = [](Dialog& d) {
        DialogDriver(d).Click(Hi::kIdApplyFonts);
        DialogDriver(d).Click(Hi::kIdHeaderFont);
        DialogDriver(d).Click(Hi::kIdDetailFont);
    };
    const Case cases[] = {
        {"individual", [] { return std::make_unique<CRepItem_HiPlayers>(); }, hi},
        {"team", [] { return std::make_unique<CRepItem_HiTeam>(); }, hi},
        {"previous round", [] { return std::make_unique<CRepItem_HiWeek>(); }, hi},
        {"fixtures", [] { return std::make_unique<CRepItem_FixWeek>(); },
         [](Dialog& d) {
             DialogDriver(d).Click(CDlg_RepItem_Edit_FixWeek::kIdApplyFonts);
             DialogDriver(d).Click(CDlg_RepItem_Edit_FixWeek::kIdHeaderFont);
             DialogDriver(d).Click(CDlg_RepItem_Edit_FixWeek::kIdDetailFont);
         }},
        {"awards", [] { return std::make_unique<CRepItem_Awards>(); },
         [](Dialog& d) {
             DialogDriver(d).Click(Awards::kIdApplyFonts);
             DialogDriver(d).Click(Awards::kIdHeaderFont);
             DialogDriver(d).Click(Awards::kIdDetailFont);
             EXPECT_EQ(d.GetCheck(Awards::kIdApplyFonts), 1);
         }},
    };
    // Returns the header and detail font heights of an item. The three high score kinds are
    // reached through their common base and the other two by their own type. The item must be of
    // one of these kinds, otherwise both pointers stay null.
    auto fonts = [](CRepItem* item) {
        const CFontData* header = nullptr;
        const CFontData* detail = nullptr;
        if (auto* t = dynamic_cast<HighScoreTableItem*>(item)) header = &t->m_HeaderFont, detail = &t->m_DetailFont;
        if (auto* f = dynamic_cast<CRepItem_FixWeek*>(item)) header = &f->m_HeaderFont, detail = &f->m_DetailFont;
        if (auto* a = dynamic_cast<CRepItem_Awards*>(item)) header = &a->m_HeaderFont, detail = &a->m_DetailFont;
        return std::make_pair(int(header->m_Height), int(detail->m_Height));
    };
    for (const Case& c : cases) {
        CRepForm& layout = *doc.m_pCurrentReport;
        // Clears the rows left by the set-up or the previous case, so that rows 0 to 2 are of the
        // kind under test and row 3 is the odd one out.
        layout.m_Items.RemoveAll();
        for (int i = 0; i < 3; ++i) layout.m_Items.AddTail(c.make());
        // Another kind with the same two font members.
        layout.m_Items.AddTail(dynamic_cast<CRepItem_HiTeam*>(layout.m_Items.GetAt(0))
                                   ? std::unique_ptr<CRepItem>(std::make_unique<CRepItem_HiPlayers>())
                                   : std::unique_ptr<CRepItem>(std::make_unique<CRepItem_HiTeam>()));
        // Row 3 is a team table, or an individual table when the team table is itself under test.
        // Its fonts are noted beforehand, to be compared after the editor closes.
        const auto otherFonts = fonts(layout.m_Items.GetAt(3));
        host.ExpectDialog<CDlg_Report_Edit>([](CDlg_Report_Edit& editor) {
            DialogDriver user(editor);
            // Opens the middle row, so the fonts have to reach a row before it and a row after it.
            // The item's dialog, queued next, runs inside this double click, and Enter then
            // accepts the whole editor.
            user.DoubleClick(CDlg_Report_Edit::kIdItemList, 1);
            user.PressEnter();
        });
        // Queued without a dialog type, as the dialog that opens depends on the kind of item.
        host.ExpectDialog([&c](Dialog& d) {
            c.tickAndChoose(d);
            DialogDriver(d).Click(IDOK);
        });
        // The first choice goes to the header and the second to the detail. Heights come out as
        // -20 times the size: 20 gives -400 and 8 gives -160.
        host.ExpectFont(BoldChoice(20));
        host.ExpectFont(BoldChoice(8));
        CDlg_Report_Edit editor;
        editor.m_Shown = &doc;
        editor.m_pReport = &layout;
        // The editor works on copies of the items, so the layout checked below has the new fonts
        // only if the editor itself ended with OK.
        ASSERT_EQ(editor.DoModal(), IDOK) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fonts(layout.m_Items.GetAt(i)), std::make_pair(-400, -160)) << c.name << " row " << i;
        EXPECT_EQ(fonts(layout.m_Items.GetAt(3)), otherFonts) << c.name;
    }
}

// ---- Round analysis ----

TEST_F(ItemEditDialogsTest, AnalysisRangeBoxesAndOkCorrections) {
    doc.m_CurrentRound = 9;
    CRepItem_Analysis1 item;
    // With "current round only" off, the From and To boxes can be typed in.
    item.m_CurrentRoundOnly = 0;
    item.m_RowEnabled[3] = 1;
    Script<Analysis>(item, [](Analysis& d, DialogDriver& user) {
        // Rows() gives the control ids that belong to each analysis row, so the test follows the
        // dialog's own table.
        const auto& row = Analysis::Rows()[3];
        EXPECT_TRUE(d.IsItemEnabled(Analysis::kIdFrom));
        // Zero passes the range check and brings no message. OK raises it to round 1 instead.
        user.Type(Analysis::kIdFrom, QStringLiteral("0"));
        user.Type(Analysis::kIdTo, QStringLiteral("0"));
        user.Type(row.low, QStringLiteral("250"));
        user.Type(row.high, QStringLiteral("200"));
        user.Click(IDOK);
    });
    item.Edit();
    // Low was typed as 250 and high as 200. OK lowers the low end to 200; exchanging the two would
    // have left 250 in the high end.
    EXPECT_EQ(item.m_RowLow[3], 200);
    EXPECT_EQ(item.m_RowHigh[3], 200);
    EXPECT_EQ(item.m_FromRound, 1);
    EXPECT_EQ(item.m_ToRound, 1);

    Script<Analysis>(item, [](Analysis& d, DialogDriver& user) {
        // All rounds means 1 up to the current round, 9 here. The boxes show that range but are
        // greyed.
        user.Click(Analysis::kIdAllRounds);
        EXPECT_EQ(d.ItemText(Analysis::kIdFrom), QStringLiteral("1"));
        EXPECT_EQ(d.ItemText(Analysis::kIdTo), QStringLiteral("9"));
        EXPECT_FALSE(d.IsItemEnabled(Analysis::kIdFrom));
        EXPECT_FALSE(d.IsItemEnabled(Analysis::kIdTo));
        user.Click(Analysis::kIdCurrentRoundOnly);
        // The two round choices exclude each other: choosing the current round clears "all rounds"
        // and puts 9 in both boxes.
        EXPECT_EQ(d.GetCheck(Analysis::kIdAllRounds), 0);
        EXPECT_EQ(d.ItemText(Analysis::kIdFrom), QStringLiteral("9"));
        EXPECT_EQ(d.ItemText(Analysis::kIdTo), QStringLiteral("9"));
        // 65536 is one over the limit, so OK is refused and the run ends with Cancel. The item
        // must then still have round 1, not the 9 shown in the box.
        user.Type(Analysis::Rows()[3].high, QStringLiteral("65536"));
        user.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        user.Click(IDCANCEL);
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 65535."));
    item.Edit();
    EXPECT_EQ(item.m_CurrentRoundOnly, 0);
    EXPECT_EQ(item.m_FromRound, 1);
}

TEST_F(ItemEditDialogsTest, AnalysisGreysWhatTheLeagueAndTheRowDoNotUse) {
    doc.m_HandicapLeague = FALSE;  // scratch only
    CRepItem_Analysis1 item;
    // A basis of 1 has no use in this league. Opening the dialog sets it to 0 in the item itself,
    // before any click.
    item.m_LeagueBasis = 1;
    item.m_RowEnabled[0] = 1;
    item.m_RowEnabled[1] = 1;
    item.m_RowMeasure[1] = 0;
    Script<Analysis>(item, [&item](Analysis& d, DialogDriver& user) {
        EXPECT_EQ(item.m_LeagueBasis, 0);  // set at once
        EXPECT_EQ(d.Item(Analysis::kIdLeagueBasis).GetCurSel(), 0);
        EXPECT_FALSE(d.IsItemEnabled(Analysis::kIdLeagueBasis));
        // The basis list is greyed on every row, including the two rows that are switched on.
        for (const auto& row : Analysis::Rows()) EXPECT_FALSE(d.IsItemEnabled(row.basis));
        const auto& second = Analysis::Rows()[1];
        EXPECT_TRUE(d.IsItemEnabled(second.low));
        // Measure 2 takes no low and high limits, so both boxes go grey. Going back to measure 0
        // enables them again.
        user.Select(second.measure, 2);
        EXPECT_FALSE(d.IsItemEnabled(second.low));
        EXPECT_FALSE(d.IsItemEnabled(second.high));
        user.Select(second.measure, 0);
        EXPECT_TRUE(d.IsItemEnabled(second.high));
        // Switching the row off greys its controls, whatever the measure says.
        user.Click(second.check);
        EXPECT_FALSE(d.IsItemEnabled(second.game));
        EXPECT_FALSE(d.IsItemEnabled(second.high));
        user.Click(IDOK);
    });
    item.Edit();
    EXPECT_EQ(item.m_RowEnabled[1], 0);
    EXPECT_EQ(item.m_RowMeasure[1], 0);
}

// ---- Awards ----

TEST_F(ItemEditDialogsTest, AwardsPairStyleAndCategoryLists) {
    doc.m_CurrentRound = 12;
    // Names and ids sort differently, so a row number cannot pass for an id: "Alpha" is row 0 but
    // has id 2. The third category is marked deleted through m_Extra1.
    for (int id : {1, 2, 3}) {
        auto* category = doc.m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = static_cast<WORD>(id);
        category->m_Description = QString::fromLatin1(id == 1 ? "Zeta" : id == 2 ? "Alpha" : "Gone");
        category->m_Extra1 = id == 3 ? 1 : 0;
    }
    CRepItem_Awards item;
    item.m_AwardId = 1;
    item.m_FromRound = 3;
    item.m_ToRound = 7;
    item.m_AllRounds = FALSE;
    // One column for each situation: a live category (2), the deleted one (3), an id that does not
    // exist (9) and another live one (1).
    item.m_ColumnAwardId = {2, 3, 9, 1};
    item.m_IndividualStyle = FALSE;
    Script<Awards>(item, [](Awards& d, DialogDriver& sheet) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Edit Awards Report Details"));
        Page1& p1 = d.m_Page1;
        // The pages are dialogs of their own, so each gets its own driver. The tabs and OK are
        // worked through the sheet's driver.
        DialogDriver user(p1);
        EXPECT_EQ(p1.GetCheck(Page1::kIdIndividual), 0);
        EXPECT_EQ(p1.ItemText(Page1::kIdFrom), QStringLiteral("3"));
        EXPECT_EQ(p1.ItemText(Page1::kIdTo), QStringLiteral("7"));
        DlgItem categories = p1.Item(Page1::kIdCategory);
        ASSERT_EQ(categories.GetCount(), 2);  // "Gone" is deleted
        EXPECT_EQ(categories.GetRowText(0), QStringLiteral("Alpha"));
        EXPECT_EQ(categories.GetRowText(categories.GetCurSel()), QStringLiteral("Zeta"));
        // Each click flips the pair, and the item follows at once. After three flips "first only"
        // is on and "highest only" is off, which is what the item holds at the end.
        for (int id : {Page1::kIdFirstOnly, Page1::kIdFirstOnly, Page1::kIdHighestOnly}) {
            user.Click(id);
            EXPECT_NE(p1.GetCheck(Page1::kIdFirstOnly), p1.GetCheck(Page1::kIdHighestOnly));
            EXPECT_NE(d.m_pItem->m_FirstAwardOnly, d.m_pItem->m_HighestAwardOnly);
        }
        user.Click(Page1::kIdCurrentRoundOnly);
        EXPECT_EQ(p1.ItemText(Page1::kIdFrom), QStringLiteral("12"));
        EXPECT_FALSE(p1.IsItemEnabled(Page1::kIdTo));
        EXPECT_FALSE(p1.IsItemEnabled(Page1::kIdCategory));
        // The category list was grey while all awards were asked for. This click clears that
        // choice, so a category can be picked.
        user.Click(Page1::kIdAllAwards);
        user.Select(Page1::kIdCategory, 0);  // Alpha
        sheet.SelectTab(1);
        Page2& p2 = d.m_Page2;
        DialogDriver user2(p2);
        EXPECT_EQ(p2.Item(Page2::kIdColumnCategory).GetRowText(p2.Item(Page2::kIdColumnCategory).GetCurSel()),
                  QStringLiteral("Alpha"));
        EXPECT_EQ(p2.Item(Page2::kIdColumnCategory + 1).GetCurSel(), -1);  // a deleted category: no row
        EXPECT_EQ(p2.Item(Page2::kIdColumnCategory + 2).GetCurSel(), -1);  // no such category
        EXPECT_TRUE(p2.IsItemEnabled(Page2::kIdColumnSex));
        // The same choice appears on both pages. Clearing it here greys the column lists, and page
        // 1 must show the individual style ticked when the user returns to it.
        user2.Click(Page2::kIdHiAwardsStyle);  // unticked: the individual list
        EXPECT_FALSE(p2.IsItemEnabled(Page2::kIdColumnSex));
        // 300 is outside 1 to 201, so the message comes up, but the sheet can still be closed with
        // OK. The item keeps its default number while the other changes are stored.
        user2.Type(Page2::kIdNumber, QStringLiteral("300"));
        sheet.SelectTab(0);
        EXPECT_EQ(p1.GetCheck(Page1::kIdIndividual), 1);
        sheet.Click(IDOK);
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 1 and 201."));
    item.Edit();
    EXPECT_EQ(item.m_NumberToList, CRepItem_Awards::kDefaultNumberToList);
    EXPECT_FALSE(item.m_HighestAwardOnly);
    EXPECT_TRUE(item.m_FirstAwardOnly);
    EXPECT_TRUE(item.m_CurrentRoundOnly);
    EXPECT_FALSE(item.m_AllRounds);
    // Row 0, "Alpha", is stored as its id 2, not as its row number.
    EXPECT_EQ(item.m_AwardId, 2);
    EXPECT_FALSE(item.m_AllAwards);
    EXPECT_TRUE(item.m_IndividualStyle);
    // Ids 3 and 9 had no row to show, yet OK leaves them as they were.
    EXPECT_EQ(item.m_ColumnAwardId, (std::array<WORD, 4>{2, 3, 9, 1}));
}

// ---- Best games and average busters ----

TEST_F(ItemEditDialogsTest, BestGamesRangeAndTheFourteenBitNumber) {
    doc.m_CurrentRound = 6;
    CRepItem_best item;
    // A range of 0 to 0 is shown as round 1 up to the current round, 6, and OK then stores those
    // shown values.
    item.m_FromRound = 0;
    item.m_ToRound = 0;
    item.m_Game = 1;
    Script<CDlg_RepItem_Edit_Best>(item, [](CDlg_RepItem_Edit_Best& d, DialogDriver& user) {
        using B = CDlg_RepItem_Edit_Best;
        EXPECT_EQ(d.ItemText(B::kIdFrom), QStringLiteral("1"));
        EXPECT_EQ(d.ItemText(B::kIdTo), QStringLiteral("6"));
        EXPECT_EQ(d.Item(B::kIdColumns).GetRowText(1), QStringLiteral("2 Column"));
        // 16384 is 2 to the power 14, one more than fourteen bits can hold. 16383 is the largest
        // number accepted.
        user.Type(B::kIdNumber, QStringLiteral("16384"));
        user.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        user.Type(B::kIdNumber, QStringLiteral("16383"));
        user.PressEnter();
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 16383."));
    item.Edit();
    EXPECT_EQ(item.m_NumberToList, 16383);
    EXPECT_EQ(item.m_FromRound, 1);
    EXPECT_EQ(item.m_ToRound, 6);
    // Stores the item in a layout and reads it back. With all fourteen bits of the number set,
    // both the number and the game must come back unchanged.
    CRepForm form;
    form.m_Items.AddTail(std::make_unique<CRepItem_best>())->m_Kind = item.m_Kind;
    static_cast<CRepItem_best*>(form.m_Items.GetAt(0))->CopyFrom(item);
    const std::unique_ptr<CRepForm> read = LoadReportLayout(StoreReportLayout(form));
    ASSERT_TRUE(read);
    const auto* back = dynamic_cast<const CRepItem_best*>(read->m_Items.GetAt(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_NumberToList, 16383);
    EXPECT_EQ(back->m_Game, 1);

    // "Current Round Only" shows the current round; Cancel keeps the item listing individuals.
    item.m_CurrentRoundOnly = TRUE;
    Script<CDlg_RepItem_Edit_Best>(item, [](CDlg_RepItem_Edit_Best& d, DialogDriver& user) {
        // The item itself holds rounds 1 to 6 from the first run, so the 6 in From comes from the
        // current round and not from the stored range.
        EXPECT_EQ(d.ItemText(CDlg_RepItem_Edit_Best::kIdFrom), QStringLiteral("6"));
        user.Select(CDlg_RepItem_Edit_Best::kIdTeams, 1);
        user.Click(IDCANCEL);
    });
    item.Edit();
    EXPECT_FALSE(item.m_Teams);
}

TEST_F(ItemEditDialogsTest, AverageBustersNumberIsStoredAtOnceWithinSevenBits) {
    CRepItem_AvgBusters item;
    item.m_NumberToList = 3;
    Script<CDlg_RepItem_Edit_AverageBuster>(item, [&item](CDlg_RepItem_Edit_AverageBuster& d, DialogDriver& user) {
        using A = CDlg_RepItem_Edit_AverageBuster;
        user.Type(A::kIdNumber, QStringLiteral("12"));
        // This dialog writes the number as it is typed, so the script finds it in the item with no
        // OK.
        EXPECT_EQ(item.m_NumberToList, 12);
        // 128 is one more than seven bits can hold. The message comes up at once and the item
        // keeps the last good number, 12.
        user.Type(A::kIdNumber, QStringLiteral("128"));
        EXPECT_EQ(item.m_NumberToList, 12);
        user.Click(A::kIdDetailFont);
        EXPECT_EQ(d.ItemText(A::kIdDetailFont), QStringLiteral("Detail Font"));
        EXPECT_EQ(d.ItemText(A::kIdHeaderFont), QStringLiteral("Hddr Font"));
        user.Click(IDCANCEL);
    });
    host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 127."));
    host.ExpectFont(BoldChoice(14));
    const CFontData detail = item.m_DetailFont;
    item.Edit();
    // Cancel goes back to the 3 from before the dialog opened, not to the 12 already written into
    // the item.
    EXPECT_EQ(item.m_NumberToList, 3);
    EXPECT_EQ(item.m_DetailFont.m_Height, detail.m_Height);
}

// ---- Results summary, outstanding matches, date ----

TEST_F(ItemEditDialogsTest, ResultsSummaryCancelRestoresTheWinFont) {
    using R = CDlg_RepItem_Edit_Result_Summary;
    CRepItem_ResultSummary item;
    const CFontData win = item.m_WinFont;
    Script<R>(item, [](R& d, DialogDriver& user) {
        // The blank at the end is part of the expected caption.
        EXPECT_EQ(d.Caption(), QStringLiteral("Result Summary "));
        EXPECT_EQ(d.ItemText(R::kIdWinFont), QStringLiteral("Win Font"));
        EXPECT_EQ(d.ItemText(R::kIdPyramidHandicapLabel), QStringLiteral("Pyramid Handicap Points"));
        EXPECT_EQ(d.Item(R::kIdLayout).GetRowText(1), QStringLiteral("Points + High Series"));
        user.Click(R::kIdWinFont);
        user.Click(IDCANCEL);
    });
    host.ExpectFont(BoldChoice(20));
    item.Edit();
    EXPECT_EQ(item.m_WinFont.m_Height, win.m_Height);
    // The queued font is bold as well as larger, so weight and height are both checked for having
    // been restored.
    EXPECT_EQ(item.m_WinFont.m_Bold, win.m_Bold);
}

TEST_F(ItemEditDialogsTest, OutstandingMatchesDetailFontChangesOnlyItsOwnDescription) {
    using O = CDlg_RepItem_Edit_Outstanding_Games;
    CRepItem_LateGames item;
    Script<O>(item, [](O& d, DialogDriver& user) {
        EXPECT_EQ(d.ItemText(O::kIdHeadingLabel), QStringLiteral("Always print the heading."));
        // Both descriptions are read before the click, so the test does not depend on how a font
        // is worded.
        const QString header = d.ItemText(O::kIdHeaderFontText);
        const QString detail = d.ItemText(O::kIdDetailFontText);
        user.Click(O::kIdDetailFont);
        EXPECT_EQ(d.ItemText(O::kIdHeaderFontText), header);
        EXPECT_NE(d.ItemText(O::kIdDetailFontText), detail);
        user.Click(IDOK);
    });
    host.ExpectFont(BoldChoice(20));
    item.Edit();
    EXPECT_EQ(item.m_DetailFont.m_Height, -400);
}

TEST_F(ItemEditDialogsTest, DatePreviewsTodayAndCancelKeepsOnlyTheNewFont) {
    using D = CDlg_RepItem_Edit_Date;
    // Stops the clock so that the preview always falls in September. It has to stay in scope until
    // Edit has returned.
    const ScopedFixedClock clock(CTime(2026, 9, 14, 12, 0, 0).GetTime());
    CRepItem_Date item;
    item.m_Format = 1;
    Script<D>(item, [](D& d, DialogDriver& user) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Edit date report item"));
        user.Type(D::kIdSpaceAfter, QStringLiteral("33"));
        // Choosing a format refreshes the preview. That refresh must not reload the other edits,
        // where 33 has been typed but not yet stored.
        user.Select(D::kIdFormat, 4);
        EXPECT_TRUE(d.ItemText(D::kIdPreview).contains(QStringLiteral("September")))
            << d.ItemText(D::kIdPreview).toStdString();
        EXPECT_EQ(d.ItemText(D::kIdSpaceAfter), QStringLiteral("33"));  // typed values stay
        user.Click(D::kIdFont);
        EXPECT_EQ(d.ItemText(D::kIdSpaceAfter), QStringLiteral("33"));
        user.Click(IDCANCEL);
    });
    host.ExpectFont(BoldChoice(20));
    item.Edit();
    // The format goes back from 4 to 1 and the typed 33 is dropped. The font is the exception:
    // unlike in the sub-heading dialog, the choice survives Cancel.
    EXPECT_EQ(item.m_Format, 1);
    EXPECT_EQ(item.m_SpaceAfter, 0);
    EXPECT_EQ(item.m_Font.m_Height, -400);
}

// ---- Stored values no list offers ----

// A byte from a damaged or newer file opens with no row chosen and stays through OK, unless the user
// picks a row.
TEST_F(ItemEditDialogsTest, AStoredValueNoListOffersShowsNoRowAndIsKept) {
    {
        CRepItem_HiPlayers item;
        // One value without a list row in each of the four lists, each in a different column.
        item.m_ColStat[0] = 11;
        item.m_ColSex[1] = 9;
        item.m_ColCategory[2] = 4;
        item.m_ColBasis[3] = 2;
        Script<CDlg_RepItem_Edit_HiPlayer>(item, [](CDlg_RepItem_Edit_HiPlayer& d, DialogDriver& user) {
            // -1 means that no row is chosen. OK must not turn this into a stored row number.
            EXPECT_EQ(d.Item(Hi::ColumnId(Hi::kIdStat, 0)).GetCurSel(), -1);
            EXPECT_EQ(d.Item(Hi::ColumnId(Hi::kIdSex, 1)).GetCurSel(), -1);
            EXPECT_EQ(d.Item(Hi::ColumnId(Hi::kIdCategory, 2)).GetCurSel(), -1);
            EXPECT_EQ(d.Item(Hi::ColumnId(Hi::kIdBasis, 3)).GetCurSel(), -1);
            // Only this list is given a row, so only its value changes, from 2 to 1. The other
            // three keep their odd values.
            user.Select(Hi::ColumnId(Hi::kIdBasis, 3), 1);
            user.Click(IDOK);
        });
        item.Edit();
        EXPECT_EQ(item.m_ColStat[0], 11);
        EXPECT_EQ(item.m_ColSex[1], 9);
        EXPECT_EQ(item.m_ColCategory[2], 4);
        EXPECT_EQ(item.m_ColBasis[3], 1);
    }
    {
        CRepItem_Analysis1 item;
        // Neither 5 as a measure nor 8 as a game may be replaced when OK is clicked with nothing
        // touched.
        item.m_RowMeasure[0] = 5;
        item.m_RowGame[0] = 8;
        Script<Analysis>(item, [](Analysis& d, DialogDriver& user) {
            EXPECT_EQ(d.Item(Analysis::Rows()[0].measure).GetCurSel(), -1);
            user.Click(IDOK);
        });
        item.Edit();
        EXPECT_EQ(item.m_RowMeasure[0], 5);
        EXPECT_EQ(item.m_RowGame[0], 8);
    }
    {
        CRepItem_best item;
        // Both values must come through an untouched OK, although the game list has no row for 3.
        item.m_Game = 3;
        item.m_ScoreKind = 5;
        Script<CDlg_RepItem_Edit_Best>(item, [](CDlg_RepItem_Edit_Best& d, DialogDriver& user) {
            EXPECT_EQ(d.Item(CDlg_RepItem_Edit_Best::kIdGame).GetCurSel(), -1);
            user.Click(IDOK);
        });
        item.Edit();
        EXPECT_EQ(item.m_Game, 3);
        EXPECT_EQ(item.m_ScoreKind, 5);
    }
    {
        CRepItem_SubHeading item;
        item.m_Align = 9;
        Script<CDlg_RepItem_Edit_SubHeading>(item, [](CDlg_RepItem_Edit_SubHeading& d, DialogDriver& user) {
            EXPECT_EQ(d.Item(CDlg_RepItem_Edit_SubHeading::kIdAlign).GetCurSel(), -1);
            user.Click(IDOK);
        });
        item.Edit();
        EXPECT_EQ(item.m_Align, 9);
    }
    {
        const ScopedFixedClock clock(CTime(2026, 9, 14, 12, 0, 0).GetTime());
        CRepItem_Date item;
        item.m_Format = 7;
        Script<CDlg_RepItem_Edit_Date>(item, [](CDlg_RepItem_Edit_Date& d, DialogDriver& user) {
            EXPECT_EQ(d.Item(CDlg_RepItem_Edit_Date::kIdFormat).GetCurSel(), -1);
            // With no format chosen, the preview falls back to format 4, while the item keeps its
            // 7. The fixed clock gives both sides of the comparison the same time.
            EXPECT_EQ(d.ItemText(CDlg_RepItem_Edit_Date::kIdPreview), FormatReportDate(4, CTime::GetCurrentTime()));
            user.Click(IDOK);
        });
        item.Edit();
        EXPECT_EQ(item.m_Format, 7);
    }
}

}  // namespace
