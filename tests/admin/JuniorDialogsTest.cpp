/*
 * Plays the junior category list, its editor and the junior fonts dialog as a user would, and
 * checks what reaches the document or the report. Expected dialogs, messages and font picks are
 * queued on the host before the action that brings them up, because a modal dialog runs its queued
 * script to the end before DoModal or the click returns. Scripts nest in this way: the list's
 * script queues the editor's and then clicks the button that opens it. The category tests share
 * one document and one list dialog, so what one run leaves in either is still there for the next.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <vector>

#include "SetupSheetTestSupport.h"
#include "admin/CDlg_Junior_Categories.h"
#include "admin/CDlg_Junior_Category_Edit.h"
#include "admin/CDlg_Junior_Fonts.h"
#include "document/CQuorvelDoc.h"
#include "league/CJuniorCategory.h"
#include "platform/Clock.h"
#include "platform/DialogDriver.h"

namespace {

using L = CDlg_Junior_Categories;
using E = CDlg_Junior_Category_Edit;

// Both ends belong to the range: {5, 10} and {10, 15} share age 10.
struct Range {
    int lower;
    int upper;
};

// The editor as the user fills it in; ends with OK.
std::function<void(E&)> Typed(const QString& name, int lower, int upper) {
    // Captured by value: the script runs after Typed has returned, when references to its
    // parameters would dangle.
    return [=](E& editor) {
        DialogDriver user(editor);
        user.Type(E::kIdName, name);
        user.Type(E::kIdLower, QString::number(lower));
        user.Type(E::kIdUpper, QString::number(upper));
        user.PressEnter();
    };
}

// The list dialog is a member so that m_Changed can be read after the dialog has closed, and so
// that one test can open it several times.
class JuniorCategoriesDialog : public SetupSheetTest {
protected:
    // Already set and at noon, so opening the dialog has no date to fill in. Without it, the tests
    // that expect an unmodified league would find it modified by the opening alone.
    JuniorCategoriesDialog() { doc.m_JuniorAgeDate = CTime(2024, 9, 1, 12, 0, 0); }

    // Puts a category straight into the document, past the dialogs: no overlap warning appears and
    // the modified flag stays as it was. The order of calls is the stored order, which the list
    // need not follow.
    CJuniorCategory& Category(WORD id, const char* name, BYTE lower, BYTE upper) {
        auto* c = doc.m_JuniorCategories.Emplace<CJuniorCategory>();
        c->m_Id = id;
        c->m_Name = QString::fromLatin1(name);
        c->m_MinAge = lower;
        c->m_MaxAge = upper;
        return *c;
    }
    // Runs the list dialog, kept to read afterwards; `act` works it as the user and must close it.
    int Run(const std::function<void(L&, DialogDriver&)>& act) {
        dlg.m_League = &doc;
        // Queued before DoModal, which returns only once the script has closed the dialog; that is
        // also why `act` can be captured by reference.
        host.ExpectDialog<L>([&](L& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        return dlg.DoModal();
    }
    // Adds a category through "Add" and the editor; the overlap warnings expected follow.
    void AddThroughEditor(DialogDriver& user, Range range, const std::vector<int>& warnedAges = {}) {
        // The editor's script must be waiting before "Add" is clicked, since the click opens the
        // editor.
        host.ExpectDialog<E>(Typed(QStringLiteral("Cat"), range.lower, range.upper));
        // One message for each shared age, in the order given; the ages are listed from low to
        // high.
        for (int age : warnedAges) host.ExpectMessage(QStringLiteral("Multiple categories for age %1.").arg(age));
        user.Click(L::kIdAdd);
    }

    L dlg;
};

// A date never set shows today, and the league holds it at noon from the moment it shows: the juniors'
// ages are taken at it even while the dialog is open.
TEST_F(JuniorCategoriesDialog, ADateNeverSetShowsTodayAndTheLeagueHoldsItAtNoonOnOpening) {
    doc.m_JuniorAgeDate = CTime();
    // Today is pinned to a quarter past eight, so the noon expected below cannot simply be the
    // clock's time passed through.
    ScopedFixedClock clock(CTime(2024, 9, 3, 8, 15, 0).GetTime());
    Run([&](L& shown, DialogDriver& user) {
        DlgItem picker = shown.Item(L::kIdDate);
        // The picker's time is put through the picker's own format, which checks the text the user
        // sees as well as the day.
        const QDateTime shownDate = QDateTime::fromSecsSinceEpoch(picker.GetTime().GetTime());
        EXPECT_EQ(shownDate.toString(picker.GetFormat()), QStringLiteral("03-Sep-2024"));
        EXPECT_EQ(shown.Caption(), QStringLiteral("Junior Categories"));
        // Checked with the dialog still open: the date is stored on opening and does not wait for
        // a button.
        EXPECT_EQ(doc.m_JuniorAgeDate, CTime(2024, 9, 3, 12, 0, 0));
        EXPECT_TRUE(doc.IsModified());
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(doc.m_JuniorAgeDate, CTime(2024, 9, 3, 12, 0, 0));
    EXPECT_TRUE(dlg.m_Changed);

    // A date already held at noon is left alone, and so is the league.
    doc.SetModifiedFlag(FALSE);
    // The same dialog object runs again and m_Changed is still TRUE from the first run, so it has
    // to be cleared for the check below to mean anything.
    dlg.m_Changed = FALSE;
    Run([](L&, DialogDriver& user) { user.PressEscape(); });
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(dlg.m_Changed);
}

// A picked date is kept however the dialog is left: "Close" undoes nothing, and Escape and the close box
// are that button.
TEST_F(JuniorCategoriesDialog, APickedDateIsKeptByEveryWayOut) {
    for (const WayOut& way : kWaysOutOfACloseDialog) {
        SCOPED_TRACE(way.name);
        // Each pass starts a day later than the date it picks; otherwise the date left by the pass
        // before would already match.
        doc.m_JuniorAgeDate = CTime(2024, 12, 16, 12, 0, 0);
        doc.SetModifiedFlag(FALSE);
        dlg.m_Changed = FALSE;
        Run([&](L& shown, DialogDriver& user) {
            // Picked at midnight, stored at noon: 15 December 00:00 becomes 15 December 12:00.
            user.PickDate(L::kIdDate, CTime(2024, 12, 15, 0, 0, 0));
            way.leave(user);
            EXPECT_TRUE(shown.IsEnded());
        });
        EXPECT_EQ(doc.m_JuniorAgeDate, CTime(2024, 12, 15, 12, 0, 0));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(dlg.m_Changed);
    }
}

// The list's buttons store at once, so the button that leaves says "Close": it undoes nothing.
TEST_F(JuniorCategoriesDialog, AddThenCancelInTheEditorStillAddsNoNameFiveToTwentyOne) {
    QString label;
    Run([&](L& shown, DialogDriver& user) {
        label = shown.Item(IDCANCEL).Text();
        // The new category does not depend on the editor's OK. Escape drops the typed name, and
        // what stays is the default: "No Name", ages 5 to 21.
        host.ExpectDialog<E>([](E& editor) {
            EXPECT_EQ(editor.Item(E::kIdName).Text(), QStringLiteral("No Name"));
            DialogDriver(editor).Type(E::kIdName, QStringLiteral("Typed but cancelled"));
            DialogDriver(editor).PressEscape();
        });
        user.Click(L::kIdAdd);
        // Columns are lower age, upper age and name, parted by tabs, with a one-digit lower age
        // padded to two places.
        EXPECT_EQ(Rows(shown, L::kIdList), QStringList{QStringLiteral(" 5\t21\tNo Name")});
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(label, QStringLiteral("Close"));
    ASSERT_EQ(doc.m_JuniorCategories.GetCount(), 1);
    const CJuniorCategory& added = *doc.m_JuniorCategories[0];
    EXPECT_EQ(added.m_Name, QStringLiteral("No Name"));
    EXPECT_EQ(added.m_MinAge, 5);
    EXPECT_EQ(added.m_MaxAge, 21);
    // Ids start at 1 when the league has no category yet.
    EXPECT_EQ(added.m_Id, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(dlg.m_Changed);
}

// Each age in both ranges brings one message, and the category is stored all the same. For {5, 12}
// and {8, 9} these are 8 and 9. The higher cases guard the limits of a byte: 130 would be negative
// in a signed char, and an upper age of 255 leaves a BYTE counter no larger value to stop at.
TEST_F(JuniorCategoriesDialog, OverlapsWarnOncePerAgeAndRefuseNothing) {
    struct Case {
        Range first;
        Range second;
        std::vector<int> warned;
    };
    const std::vector<Case> cases = {
        {{5, 10}, {10, 15}, {10}},
        {{5, 12}, {8, 9}, {8, 9}},
        {{120, 130}, {130, 140}, {130}},
        {{5, 9}, {10, 15}, {}},
        {{200, 254}, {250, 255}, {250, 251, 252, 253, 254}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.lower * 1000 + c.second.lower);
        // The document outlives the pass, and categories left from an earlier case would add
        // overlaps of their own.
        doc.m_JuniorCategories.RemoveAll();
        Category(1, "First", static_cast<BYTE>(c.first.lower), static_cast<BYTE>(c.first.upper));
        Run([&](L&, DialogDriver& user) {
            AddThroughEditor(user, c.second, c.warned);
            user.Click(IDOK);
        });
        EXPECT_EQ(doc.m_JuniorCategories.GetCount(), 2);
        EXPECT_EQ(doc.m_JuniorCategories[1]->m_MaxAge, c.second.upper);
    }
}

// The editor runs here without the list. A refusal leaves it open with its entries, so one script
// can go on from 10 to 10 (not below), through 256 (one more than a byte holds), to 10 to 11, the
// narrowest range accepted from 10.
TEST_F(JuniorCategoriesDialog, TheEditorRefusesALowerAgeNotBelowTheUpperAndAgesAboveAByte) {
    E editor;
    editor.m_Name = QStringLiteral("Cadets");
    host.ExpectDialog<E>([&](E& shown) {
        DialogDriver user(shown);
        user.Type(E::kIdLower, QStringLiteral("10"));
        user.Type(E::kIdUpper, QStringLiteral("10"));
        // Queued after the typing but before Enter, because it is Enter that checks the ages and
        // brings up the message.
        host.ExpectMessage(QStringLiteral("Age range error!"));
        user.PressEnter();
        user.Type(E::kIdUpper, QStringLiteral("256"));
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 255."));
        user.PressEnter();
        user.Type(E::kIdUpper, QStringLiteral("11"));
        user.PressEnter();
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.m_Lower, 10);
    EXPECT_EQ(editor.m_Upper, 11);
}

// Stored order and shown order are opposite here: "Older" is stored first but shown second. An
// edit that took the row number for the stored index would open "Younger".
TEST_F(JuniorCategoriesDialog, LinesAreSortedByLowerAgeAndEditTakesTheSelectedLinesCategory) {
    Category(1, "Older", 12, 15);
    Category(2, "Younger", 5, 11);
    Run([&](L& shown, DialogDriver& user) {
        EXPECT_EQ(Rows(shown, L::kIdList),
                  (QStringList{QStringLiteral(" 5\t11\tYounger"), QStringLiteral("12\t15\tOlder")}));
        user.Select(L::kIdList, 1);
        host.ExpectDialog<E>([](E& editor) {
            EXPECT_EQ(editor.Item(E::kIdName).Text(), QStringLiteral("Older"));
            // Typed only builds the script; the second pair of brackets runs it at once on the
            // editor already open. Ages 13 to 17 stay clear of 5 to 11, so no warning has to be
            // queued.
            Typed(QStringLiteral("Teens"), 13, 17)(editor);
        });
        user.Click(L::kIdEdit);
        EXPECT_EQ(Rows(shown, L::kIdList),
                  (QStringList{QStringLiteral(" 5\t11\tYounger"), QStringLiteral("13\t17\tTeens")}));
        user.Click(IDCANCEL);
    });
    // Still at index 0: sorting orders the list's lines, not the stored categories.
    EXPECT_EQ(doc.m_JuniorCategories[0]->m_Name, QStringLiteral("Teens"));
    EXPECT_EQ(doc.m_JuniorCategories[0]->m_MinAge, 13);
    EXPECT_TRUE(doc.IsModified());
}

// With ids 1, 2 and 7 the next is 8; the gap at 3 is not filled. Once 8 is deleted the highest is
// 7 again, so the next category gets 8 a second time.
TEST_F(JuniorCategoriesDialog, NewIdsGoOneAboveTheHighestAndADeletedOneIsHandedOutAgain) {
    Category(1, "A", 5, 6);
    Category(2, "B", 7, 8);
    Category(7, "C", 9, 10);
    Run([&](L& shown, DialogDriver& user) {
        AddThroughEditor(user, {30, 31});
        EXPECT_EQ(doc.m_JuniorCategories.GetTail()->m_Id, 8);
        // The row is looked up by its text because a line's place in the sorted list says nothing
        // about where its category is stored.
        user.Select(L::kIdList, static_cast<int>(Rows(shown, L::kIdList).indexOf(QStringLiteral("30\t31\tCat"))));
        user.Click(L::kIdDelete);
        EXPECT_EQ(doc.m_JuniorCategories.GetCount(), 3);
        AddThroughEditor(user, {40, 41});
        EXPECT_EQ(doc.m_JuniorCategories.GetTail()->m_Id, 8);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(doc.m_JuniorCategories.GetCount(), 4);
}

// The list opens with no line selected. Each click brings its own message, so the same text is
// queued twice, and leaving with OK marks nothing as changed.
TEST_F(JuniorCategoriesDialog, EditAndDeleteWithoutASelectionSayNothingSelected) {
    Category(1, "A", 5, 6);
    Run([&](L&, DialogDriver& user) {
        host.ExpectMessage(QStringLiteral("Nothing selected."));
        user.Click(L::kIdEdit);
        host.ExpectMessage(QStringLiteral("Nothing selected."));
        user.Click(L::kIdDelete);
        user.Click(IDOK);
    });
    EXPECT_EQ(doc.m_JuniorCategories.GetCount(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(dlg.m_Changed);
}

// Needs only the scripted host; the one test makes its own report and no league.
class JuniorFontsDialog : public HeadlessUiTest {};

// The dialog works on the report's own fonts through the pointer, so the picked font is read from
// the report afterwards. The list detail label is compared before and after to show that one
// button leaves another font's label alone.
TEST_F(JuniorFontsDialog, AButtonChangesItsFontInPlaceAndItsLabel) {
    CJuniorReport report;
    CDlg_Junior_Fonts dlg;
    dlg.m_pJuniorReport = &report;
    FontChoice bold;
    bold.face = QStringLiteral("Arial");
    // Counted in tenths of a point: 120 is the 12 Pt. on the label and the 12 in m_PointSize.
    bold.pointSizeTenths = 120;
    bold.weight = 700;
    host.ExpectDialog<CDlg_Junior_Fonts>([](CDlg_Junior_Fonts& shown) {
        DialogDriver user(shown);
        // A font's label has its button's id plus a fixed offset, and the button's id is the first
        // button's plus the font's index.
        const int label =
            CDlg_Junior_Fonts::kIdFirstButton + CJuniorReport::kListDetailFont + CDlg_Junior_Fonts::kLabelOffset;
        const QString before = shown.Item(label).Text();
        EXPECT_FALSE(before.isEmpty());
        user.Click(CDlg_Junior_Fonts::kIdFirstButton + CJuniorReport::kTitleFont);
        EXPECT_EQ(shown.Item(CDlg_Junior_Fonts::kIdFirstButton + CDlg_Junior_Fonts::kLabelOffset).Text(),
                  QStringLiteral("Black  Arial Bold  12 Pt.. "));
        EXPECT_EQ(shown.Item(label).Text(), before);
        user.Click(IDOK);
    });
    // Queued after the dialog's script but still in time: the script does not run until DoModal,
    // and its click on the title button uses the font.
    host.ExpectFont(bold);
    dlg.DoModal();
    EXPECT_EQ(report.m_Fonts[CJuniorReport::kTitleFont]->m_Bold, 1);
    EXPECT_EQ(report.m_Fonts[CJuniorReport::kTitleFont]->m_PointSize, 12);
}

}  // namespace
