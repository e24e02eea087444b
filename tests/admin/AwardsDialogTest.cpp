/*
 * Drives the awards sheet through its three pages (automatic categories, manual categories, issued
 * awards) and checks the category and award records it leaves in the document. A category is typed
 * after Add or Edit and written by Update; moving on before that raises "Save Changes?", whose
 * answer decides whether it is stored. Categories and awards reach the document while the sheet is
 * still open, whereas the minimum games on the first page is settled on the way out. Tests script
 * their messages before the step that raises them and check the document after the sheet has
 * closed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "SetupSheetTestSupport.h"
#include "admin/CDlg_Awards.h"
#include "document/CQuorvelDoc.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CFixture.h"
#include "platform/DialogDriver.h"

namespace {

using A = CDlg_Awards;
using P1 = CDlg_Awards_PP1;
using P2 = CDlg_Awards_PP2;
using P3 = CDlg_Awards_PP3;

// Tab indexes for SelectTab. The page of automatic categories is tab 0 and is written as a plain
// 0.
constexpr int kManualTab = 1;
constexpr int kIssuedTab = 2;

// Round 1 bowled on 10 September 2024 with players 1 to 3 for side A of match 1.
class AwardsDialog : public SetupSheetTest {
protected:
    // The two sides bowled on different days, so the date shown for an award tells which side its
    // player was on. The flag is cleared last, because the setup itself changes the document and
    // tests must see only what the dialog does.
    AwardsDialog() {
        LeagueBuilder(doc).Played(1, 1).Lineup(1, 1, 0, {1, 2, 3});
        CFixture* match = doc.FindFixture(1, 1);
        match->m_DatePlayedA = CTime(2024, 9, 10, 19, 0, 0);
        match->m_DatePlayedB = CTime(2024, 9, 11, 19, 0, 0);
        doc.m_Players[0]->m_FullName = QStringLiteral("Ann Able");
        doc.m_Players[5]->m_FullName = QStringLiteral("Fay Fox");
        doc.SetModifiedFlag(FALSE);
    }
    // Adds a category directly, with an id of the test's choosing. It returns the record so that a
    // caller can set further values on the same line.
    CAwards& Category(WORD id, const char* name, BYTE rule) {
        auto* c = doc.m_AwardDefinitions.Emplace<CAwards>();
        c->m_Id = id;
        c->m_Description = QString::fromLatin1(name);
        c->m_RuleType = rule;
        return *c;
    }
    // Each award belongs to round 1, match 1, the fixture dated in the constructor; only the
    // category, the bowler and the game vary.
    CAwardData& Issued(WORD category, WORD player, WORD game) {
        auto* a = doc.m_AwardResults.Emplace<CAwardData>();
        a->m_AwardId = category;
        a->m_PlayerNumber = player;
        a->m_Round = 1;
        a->m_MatchNumber = 1;
        a->m_Game = game;
        a->m_RuleType = AwardRule::Manual;
        return *a;
    }
    // Runs the dialog; `act` works it and must close it.
    int Run(const std::function<void(A&)>& act) {
        // The base class's Run must be named in full, because this one hides it.
        return SetupSheetTest::Run<A>([&](A& dlg, DialogDriver&) { act(dlg); });
    }
    // Types a new automatic category on the first page: the rule's box, game or series, the values.
    static void TypeCategory(DialogDriver& page, int ruleBox, bool series, int leftId, int left, int rightId = 0,
                             int right = 0) {
        // Add comes first, since it starts the new category whose rule and values are then filled
        // in. Update is not clicked, so the category is still being typed when this returns, which
        // is what the "Save Changes?" tests need. A rule with a single value leaves rightId at 0,
        // and nothing is typed for it.
        page.Click(P1::kIdAdd);
        page.Click(ruleBox);
        page.Click(series ? P1::kIdSeries : P1::kIdGame);
        page.Type(leftId, QString::number(left));
        if (rightId) page.Type(rightId, QString::number(right));
    }
};

// Deleting the category empties the list but keeps its record in the document. Adding "Junior
// Turkey" on the manual page then takes that record over: one record remains, with id 0, the
// manual rule, and m_Extra1 back at 0. The first page doesn't list it, since that page shows
// automatic categories only.
TEST_F(AwardsDialog, AnAutomaticCategoryIsCommittedDeletedAndItsRecordTakenOverByAManualOne) {
    Run([&](A& dlg) {
        DialogDriver page(dlg.m_Page1);
        TypeCategory(page, P1::kIdRange, true, P1::kIdRangeLow, 275, P1::kIdRangeHigh, 300);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdName).Text(), QStringLiteral("Series 275-300"));
        page.Click(P1::kIdUpdate);
        EXPECT_EQ(Rows(dlg.m_Page1, P1::kIdList), QStringList{QStringLiteral("Series 275-300")});
        page.Select(P1::kIdList, 0);
        page.Click(P1::kIdDelete);
        EXPECT_TRUE(Rows(dlg.m_Page1, P1::kIdList).isEmpty());

        DialogDriver(dlg).SelectTab(kManualTab);
        DialogDriver manual(dlg.m_Page2);
        manual.Click(P2::kIdAdd);
        manual.Type(P2::kIdName, QStringLiteral("Junior Turkey"));
        manual.Click(P2::kIdUpdate);
        EXPECT_EQ(Rows(dlg.m_Page2, P2::kIdList), QStringList{QStringLiteral("Junior Turkey")});
        DialogDriver(dlg).SelectTab(0);
        EXPECT_TRUE(Rows(dlg.m_Page1, P1::kIdList).isEmpty());
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
    const CAwards& record = *doc.m_AwardDefinitions[0];
    EXPECT_EQ(record.m_Id, 0);
    EXPECT_EQ(record.m_Description, QStringLiteral("Junior Turkey"));
    EXPECT_EQ(record.m_RuleType, AwardRule::Manual);
    EXPECT_EQ(record.m_Extra1, 0);
    EXPECT_TRUE(doc.IsModified());
}

// Deletion keeps the record and marks it: m_Extra1 becomes 1 and the description is replaced.
TEST_F(AwardsDialog, ADeletedCategoryStaysAsDeletedCategory) {
    Category(0, "x", AwardRule::AbsoluteRange);
    Run([&](A& dlg) {
        DialogDriver page(dlg.m_Page1);
        page.Select(P1::kIdList, 0);
        page.Click(P1::kIdDelete);
        DialogDriver(dlg).PressEscape();
    });
    ASSERT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Description, QStringLiteral("Deleted Category"));
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Extra1, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(AwardsDialog, CategoryNamesFollowTheTypedRule) {
    struct Case {
        int box;
        bool series;
        int leftId;
        int left;
        int rightId;
        int right;
        const char* name;
        // The upper value expected in the record, which is not always the one typed: the
        // percentage and below-average rules store 300, and so does a range whose upper bound was
        // entered as 0.
        WORD storedHigh;
    };
    const Case cases[] = {
        {P1::kIdRange, true, P1::kIdRangeLow, 300, P1::kIdRangeHigh, 275, "Series ?\?\?-???", 275},
        {P1::kIdOver, false, P1::kIdOverLow, 20, P1::kIdOverHigh, 40, "Game  20-40 > Avg.", 40},
        {P1::kIdPercent, false, P1::kIdPercentLow, 20, 0, 0, "Game 20% > Avg", 300},
        {P1::kIdBelow, false, P1::kIdBelowLow, 50, P1::kIdBelowLimit, 160, "50 Game Avg < 160 ", 300},
        // An upper bound of 0 is a perfect game.
        {P1::kIdRange, false, P1::kIdRangeLow, 250, P1::kIdRangeHigh, 0, "Game 250-300", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that index 0 below is the category just typed.
        doc.m_AwardDefinitions.RemoveAll();
        Run([&](A& dlg) {
            DialogDriver page(dlg.m_Page1);
            TypeCategory(page, c.box, c.series, c.leftId, c.left, c.rightId, c.right);
            EXPECT_EQ(dlg.m_Page1.Item(P1::kIdName).Text(), QString::fromLatin1(c.name));
            page.Click(P1::kIdUpdate);
            DialogDriver(dlg).Click(IDOK);
        });
        ASSERT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
        EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Description, QString::fromLatin1(c.name));
        EXPECT_EQ(doc.m_AwardDefinitions[0]->m_High, c.storedHigh);
    }
    // Checks the record of the last case, a range, as the list is not emptied after the loop.
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_RuleType, AwardRule::AbsoluteRange);
}

// Answering Yes stores the pending category but drops the action that raised the question.
// Selecting row 1 leaves row 0 selected, with its low value now 210 and its name rebuilt from the
// rule. A second Add only stores the category begun by the first, so the list has three rows and
// not four.
TEST_F(AwardsDialog, SaveChangesYesCommitsAndTheActionThatAskedIsNotCarriedOut) {
    Category(0, "a", AwardRule::AbsoluteRange).m_Low = 200;
    Category(1, "b", AwardRule::AbsoluteRange).m_Low = 250;
    Run([&](A& dlg) {
        DialogDriver page(dlg.m_Page1);
        page.Select(P1::kIdList, 0);
        page.Click(P1::kIdEdit);
        page.Type(P1::kIdRangeLow, QStringLiteral("210"));
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
        page.Select(P1::kIdList, 1);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdList).GetCurSel(), 0);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdName).Text(), QStringLiteral("Game 210-300"));

        page.Click(P1::kIdAdd);
        page.Click(P1::kIdSeries);
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
        page.Click(P1::kIdAdd);
        // Yes committed the new category; no second new one started.
        EXPECT_FALSE(dlg.m_Page1.Item(P1::kIdRange).IsEnabled());
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdList).GetCount(), 3);
        DialogDriver(dlg).PressEscape();
    });
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Low, 210);
    ASSERT_EQ(doc.m_AwardDefinitions.GetCount(), 3);
    EXPECT_EQ(doc.m_AwardDefinitions[2]->m_Id, 2);
    EXPECT_EQ(doc.m_AwardDefinitions[2]->m_Series, 1);
}

// A category is stored the moment it is updated, so the button that leaves the sheet says "Close", not
// "Cancel": it undoes nothing, and the category stays.
TEST_F(AwardsDialog, TheSheetIsLeftByCloseAndKeepsWhatWasStored) {
    QString label;
    Run([&](A& dlg) {
        label = dlg.Item(IDCANCEL).Text();
        DialogDriver page(dlg.m_Page1);
        TypeCategory(page, P1::kIdRange, false, P1::kIdRangeLow, 200, P1::kIdRangeHigh, 220);
        page.Click(P1::kIdUpdate);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(label, QStringLiteral("Close"));
    EXPECT_EQ(doc.m_AwardDefinitions.GetCount(), 1);
    EXPECT_TRUE(doc.IsModified());
}

// "Close" undoes nothing, so it keeps the minimum games typed as OK does, and so do Escape and the close
// box.
TEST_F(AwardsDialog, TheMinimumGamesAreKeptByEveryWayOut) {
    // The number is typed on the first page and the sheet is left from the second, so it has to be
    // picked up from a page that is no longer active. 0 is a valid minimum and must replace the 5.
    for (const WayOut& way : kWaysOutOfACloseDialog) {
        SCOPED_TRACE(way.name);
        doc.m_TailInts[6] = 5;
        doc.SetModifiedFlag(FALSE);
        Run([&](A& dlg) {
            DialogDriver user(dlg);
            DialogDriver(dlg.m_Page1).Type(P1::kIdMinGames, QStringLiteral("0"));
            user.SelectTab(kManualTab);
            way.leave(user);
            EXPECT_TRUE(dlg.IsEnded());
        });
        EXPECT_EQ(doc.m_TailInts[6], 0u);
        EXPECT_TRUE(doc.IsModified());
    }
}

// A minimum refused keeps OK and "Close" from leaving: its message (the range's for any number out of
// range, however large), then the first page, wherever it was left from, with the caret in the field and
// its text selected. Escape and the close box leave all the same without a word: the minimum keeps the
// value last accepted, and the category being typed is settled as "Close" settles it.
TEST_F(AwardsDialog, ARefusedMinimumHoldsOkAndCloseOnItsFieldWhileEscapeLeaves) {
    const std::pair<const char*, const char*> refusals[] = {
        {"100", "Enter an integer between 0 and 99."},
        {"99999", "Enter an integer between 0 and 99."},
        {"99999999999", "Enter an integer between 0 and 99."},
        {"-7", "Enter an integer between 0 and 99."},
        {"many", "Enter an integer."},
    };
    for (const WayOut& way : kWaysOutOfACloseDialog) {
        // Compared as string_view so that the text decides; comparing the plain character pointers
        // would only compare addresses.
        const bool leaves = way.name == std::string_view("Escape") || way.name == std::string_view("the close box");
        for (const auto& [typed, message] : refusals) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << typed);
            doc.m_TailInts[6] = 5;
            doc.m_AwardDefinitions.RemoveAll();
            Run([&, typed = typed, message = message](A& dlg) {
                DialogDriver user(dlg);
                DialogDriver page(dlg.m_Page1);
                // The category is left unsaved on purpose. The question about it is the only
                // message scripted: the refused minimum passes silently, the 5 stays, and Yes
                // stores the category.
                if (leaves) {
                    TypeCategory(page, P1::kIdRange, false, P1::kIdRangeLow, 200, P1::kIdRangeHigh, 220);
                    page.Type(P1::kIdMinGames, QString::fromLatin1(typed));
                    host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
                    way.leave(user);
                    EXPECT_TRUE(dlg.IsEnded());
                    return;
                }
                page.Type(P1::kIdMinGames, QString::fromLatin1(typed));
                // Changing the tab with a refused number in the field raises no message; the
                // number is checked on leaving, which then brings the first page back.
                user.SelectTab(kManualTab);
                host.ExpectMessage(QString::fromLatin1(message));
                way.leave(user);
                EXPECT_FALSE(dlg.IsEnded());
                EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), 0);
                EXPECT_EQ(dlg.m_Page1.FocusedId(), P1::kIdMinGames);
                // The whole refused text is selected, three characters for "100", so the next
                // typing replaces it.
                EXPECT_EQ(dlg.m_Page1.Item(P1::kIdMinGames).GetEditSel(),
                          std::make_pair(0, static_cast<int>(std::strlen(typed))));
                // The refusal must have used up its message before the second attempt, in which 6
                // is accepted and no message is expected.
                ASSERT_TRUE(host.RemainingScript().isEmpty());
                page.Type(P1::kIdMinGames, QStringLiteral("6"));
                way.leave(user);
                EXPECT_TRUE(dlg.IsEnded());
            });
            EXPECT_EQ(doc.m_TailInts[6], leaves ? 5u : 6u);
            EXPECT_EQ(doc.m_AwardDefinitions.GetCount(), leaves ? 1 : 0);
        }
    }
}

// A category being typed is settled as the sheet closes, whichever way: "Save Changes?".
TEST_F(AwardsDialog, ClosingAsksForTheCategoryBeingTyped) {
    // Yes and No both let the sheet close; the answer decides only whether the typed category is
    // stored.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        doc.m_AwardDefinitions.RemoveAll();
        Run([&](A& dlg) {
            DialogDriver page(dlg.m_Page1);
            TypeCategory(page, P1::kIdRange, false, P1::kIdRangeLow, 200, P1::kIdRangeHigh, 220);
            host.ExpectMessage(QStringLiteral("Save Changes?"), answer);
            DialogDriver(dlg).PressEscape();
            EXPECT_TRUE(dlg.IsEnded());
        });
        EXPECT_EQ(doc.m_AwardDefinitions.GetCount(), answer == IDYES ? 1 : 0);
    }
}

// After "Add New" the typing goes into the new category: on the automatic page into the range's first
// value, its 0 selected so that "200" replaces it; on the manual page into the name.
TEST_F(AwardsDialog, AddNewPutsTheFocusInTheNewCategorysFirstField) {
    Run([&](A& dlg) {
        DialogDriver page(dlg.m_Page1);
        page.Click(P1::kIdAdd);
        EXPECT_EQ(dlg.m_Page1.FocusedId(), P1::kIdRangeLow);
        EXPECT_EQ(dlg.m_Page1.Item(P1::kIdRangeLow).GetEditSel(), std::make_pair(0, 1));
        // Changing the page is also a way of leaving an unfinished category, so it raises the
        // question too. No discards the category and the tab change goes ahead.
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
        DialogDriver(dlg).SelectTab(kManualTab);
        DialogDriver manual(dlg.m_Page2);
        manual.Click(P2::kIdAdd);
        EXPECT_EQ(dlg.m_Page2.FocusedId(), P2::kIdName);
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
        DialogDriver(dlg).PressEscape();
    });
}

// Category 4 has three awards and category 5 has one. The question counts only those of the
// category being deleted. No leaves all four and an unmodified document; Yes removes three and
// marks the category as deleted, which leaves the single "Spare" award.
TEST_F(AwardsDialog, DeletingAManualCategoryAsksForItsIssuedAwards) {
    Category(4, "Turkey", AwardRule::Manual);
    Category(5, "Spare", AwardRule::Manual);
    for (WORD game : {1, 2, 3}) Issued(4, 1, game);
    Issued(5, 1, 1);
    const auto deleteTurkey = [&](int answer) {
        Run([&](A& dlg) {
            DialogDriver(dlg).SelectTab(kManualTab);
            DialogDriver page(dlg.m_Page2);
            // The row is looked up by name, so the test doesn't depend on how the list orders its
            // categories.
            page.Select(P2::kIdList,
                        static_cast<int>(Rows(dlg.m_Page2, P2::kIdList).indexOf(QStringLiteral("Turkey"))));
            host.ExpectMessage(QStringLiteral("3 manually entered Awards will be deleted.  Continue?"), answer);
            page.Click(P2::kIdDelete);
            DialogDriver(dlg).PressEscape();
        });
    };
    deleteTurkey(IDNO);
    EXPECT_EQ(doc.m_AwardResults.GetCount(), 4);
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Extra1, 0);
    EXPECT_FALSE(doc.IsModified());
    deleteTurkey(IDYES);
    EXPECT_EQ(doc.m_AwardResults.GetCount(), 1);
    EXPECT_EQ(doc.m_AwardDefinitions[0]->m_Description, QStringLiteral("Deleted Category"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(AwardsDialog, IssuedAwardsAreListedAmendedAndDeleted) {
    Category(4, "Turkey", AwardRule::Manual);
    Category(5, "Spare", AwardRule::Manual);
    Issued(4, 1, 2);
    Issued(5, 6, 1);   // Fay bowled for side B
    Issued(4, 99, 3);  // a bowler no longer in the league
    Run([&](A& dlg) {
        DialogDriver(dlg).SelectTab(kIssuedTab);
        Dialog& page3 = dlg.m_Page3;
        EXPECT_EQ(Rows(page3, P3::kIdList), (QStringList{QStringLiteral("10/09/2024 - Turkey : Ann Able"),
                                                         QStringLiteral("11/09/2024 - Spare : Fay Fox"),
                                                         QStringLiteral("\?\?/\?\?/\?\?\?\? - Turkey : ???")}));
        // The line added last is shown: the unknown bowler, with no date.
        EXPECT_EQ(page3.Item(P3::kIdName).Text(), QStringLiteral("???"));
        EXPECT_EQ(page3.Item(P3::kIdDate).Text(), QString());
        DialogDriver page(page3);
        page.Select(P3::kIdList, 0);
        EXPECT_EQ(page3.Item(P3::kIdDate).Text(), QStringLiteral("Tuesday, September 10, 2024"));
        // The fields only display the selected award until Edit is pressed.
        EXPECT_FALSE(page3.Item(P3::kIdGame).IsEnabled());
        page.Click(P3::kIdEdit);
        page.Type(P3::kIdGame, QStringLiteral("3"));
        page.Select(P3::kIdCategory, page3.Item(P3::kIdCategory).FindStringExact(QStringLiteral("Spare")));
        page.Click(P3::kIdUpdate);
        page.Select(P3::kIdList, 2);
        host.ExpectMessage(QStringLiteral("Confirm Delete"), IDYES);
        page.Click(P3::kIdDelete);
        EXPECT_EQ(page3.Item(P3::kIdList).GetCount(), 2);
        DialogDriver(dlg).PressEscape();
    });
    // The first award was amended in place, from game 2 to 3 and from category 4 to 5. The unknown
    // bowler's award is gone, and Fay's is untouched at index 1.
    ASSERT_EQ(doc.m_AwardResults.GetCount(), 2);
    EXPECT_EQ(doc.m_AwardResults[0]->m_Game, 3);
    EXPECT_EQ(doc.m_AwardResults[0]->m_AwardId, 5);
    EXPECT_EQ(doc.m_AwardResults[1]->m_PlayerNumber, 6);
    EXPECT_TRUE(doc.IsModified());
}

// An automatic category doesn't count: with no manual one the page has nothing to offer and its
// controls are disabled. The award of the missing category 9 is not listed, but opening the page
// must not modify the document.
TEST_F(AwardsDialog, WithoutManualCategoriesTheIssuedPageIsDisabled) {
    Category(0, "Series", AwardRule::AbsoluteRange);
    Issued(9, 1, 1);  // of a category that is gone
    Run([&](A& dlg) {
        DialogDriver(dlg).SelectTab(kIssuedTab);
        Dialog& page3 = dlg.m_Page3;
        EXPECT_EQ(page3.Item(P3::kIdList).GetCount(), 0);
        for (int id : {P3::kIdDelete, P3::kIdEdit, P3::kIdUpdate, P3::kIdGame, P3::kIdCategory})
            EXPECT_FALSE(page3.Item(id).IsEnabled()) << id;
        DialogDriver(dlg).PressEscape();
    });
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(AwardsDialog, CategoriesAndIssuedAwardsSurviveASaveAndReload) {
    Category(4, "Turkey", AwardRule::Manual);
    Issued(4, 1, 2);
    Run([&](A& dlg) {
        DialogDriver page(dlg.m_Page1);
        TypeCategory(page, P1::kIdPercent, true, P1::kIdPercentLow, 25);
        page.Click(P1::kIdUpdate);
        page.Type(P1::kIdMinGames, QStringLiteral("9"));
        DialogDriver(dlg).Click(IDOK);
    });
    // The checks read a second document loaded from what was saved, so they cover storage as well
    // as the dialog. The new category got id 5, one above the existing 4, and the minimum games
    // typed after Update came through as 9.
    CQuorvelDoc back;
    SaveAndReload(back);
    ASSERT_EQ(back.m_AwardDefinitions.GetCount(), 2);
    const CAwards& added = *back.m_AwardDefinitions[1];
    EXPECT_EQ(added.m_Id, 5);
    EXPECT_EQ(added.m_RuleType, AwardRule::PercentOverAverage);
    EXPECT_EQ(added.m_Series, 1);
    EXPECT_EQ(added.m_Low, 25);
    EXPECT_EQ(added.m_Description, QStringLiteral("Series 25% > Avg"));
    ASSERT_EQ(back.m_AwardResults.GetCount(), 1);
    EXPECT_EQ(back.m_AwardResults[0]->m_AwardId, 4);
    EXPECT_EQ(back.m_AwardResults[0]->m_Game, 2);
    EXPECT_EQ(back.m_TailInts[6], 9u);
}

}  // namespace
