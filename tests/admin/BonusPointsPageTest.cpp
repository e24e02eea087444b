/*
 * Tests the bonus points page of the setup sheet, where rules of the league are added, edited and
 * deleted. Add or Edit opens a working copy of one rule; the fields change that copy, and the
 * league's list changes when Update commits it. While a rule is open, another action on the page
 * or closing the sheet first asks whether to save it, and the answer decides what becomes of the
 * copy. The high team game fields have no such copy and write to the document directly. Points are
 * stored in half points throughout.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Misc_Setup.h"
#include "admin/SetupSheetTestSupport.h"
#include "league/CBonusPts.h"

namespace {

using M = CDlg_Misc_Setup;
using Bonus = CDlg_Handicap_Setup_PP8;

constexpr int kBonusTab = M::kBonusPointsTab;

class BonusPointsPageTest : public SetupSheetTest {
protected:
    BonusPointsPageTest() { doc.m_ScratchLeague = TRUE; }

    // Points are given in half points, so 2 reads as "1 Pt." and 4 as "2 Pts.". The returned
    // pointer stays in use after the sheet has closed: tests read the result of Update through it,
    // which requires Update to write into the existing rule and not replace it.
    CBonusPts* AddRule(BYTE rules, WORD from, WORD to, BYTE points) {
        auto* rule = doc.m_BonusRules.Emplace<CBonusPts>();
        rule->m_Rules = rules;
        rule->m_From = from;
        rule->m_To = to;
        rule->m_Points = points;
        return rule;
    }
    // Runs the sheet on its bonus page.
    void RunBonus(const std::function<void(Bonus&, DialogDriver&, DialogDriver&)>& act) {
        Run<M>([&](M& dlg, DialogDriver& user) {
            user.SelectTab(kBonusTab);
            DialogDriver page(dlg.m_BonusPage);
            act(dlg.m_BonusPage, page, user);
            // A test may have closed the sheet itself. Escape loses no committed rule, because
            // Update puts it in the league's list while the sheet is still open.
            if (!dlg.IsEnded()) user.PressEscape();
        });
    }
};

TEST_F(BonusPointsPageTest, ANewRuleIsCommittedWithUpdateAndListedByItsDescription) {
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        EXPECT_EQ(Rows(page, Bonus::kIdKind),
                  QStringList({"Within a range.", "Pins over average", "Equal average", "Gain all points"}));
        // The row number is not the stored value: row 0 stores 1 half point, and a later row
        // stores twice its number, so row 2 stores 4.
        EXPECT_EQ(Rows(page, Bonus::kIdPoints),
                  QStringList({"Half point", "1 Points", "2 Points", "3 Points", "4 Points", "5 Points"}));
        // With no rule open the fields are greyed; Add is what unlocks them.
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdFrom));
        bonus.Click(Bonus::kIdAdd);
        EXPECT_EQ(page.FocusedId(), Bonus::kIdKind) << "the new rule's first field";
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdUpdate)) << "a new rule can be committed at once";
        EXPECT_EQ(page.ItemText(Bonus::kIdLowHeading), QStringLiteral("Low"));
        bonus.Type(Bonus::kIdFrom, QStringLiteral("200"));
        bonus.Type(Bonus::kIdTo, QStringLiteral("250"));
        // The description follows the typing, built from the working copy, while the league's list
        // is still empty.
        EXPECT_EQ(page.ItemText(Bonus::kIdDescription), QStringLiteral("Range 200 to 250 = 1 Pt.   (Solo Game Scr)"));
        EXPECT_TRUE(doc.m_BonusRules.IsEmpty()) << "not before UPDATE";
        bonus.Click(Bonus::kIdUpdate);
        EXPECT_EQ(Rows(page, Bonus::kIdRules), QStringList({"Range 200 to 250 = 1 Pt.   (Solo Game Scr)"}));
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdUpdate));
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdFrom));
    });
    ASSERT_EQ(doc.m_BonusRules.GetCount(), 1);
    EXPECT_EQ(doc.m_BonusRules[0]->m_From, 200);
    EXPECT_EQ(doc.m_BonusRules[0]->m_To, 250);
    // The points list was never touched, so this is what a new rule starts with: 2 half points,
    // shown as "1 Pt.".
    EXPECT_EQ(doc.m_BonusRules[0]->m_Points, 2);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(BonusPointsPageTest, TheRuleKindSetsItsBitsAndShowsItsControls) {
    CBonusPts* rule = AddRule(BonusRule::Series | BonusRule::Handicap | BonusRule::Team, 0, 0, 4);
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        EXPECT_EQ(page.Item(Bonus::kIdPoints).GetCurSel(), 2) << "4 half points";
        // Opening an existing rule leaves Update greyed until something changes, unlike a new
        // rule, which can be committed as it stands.
        bonus.Click(Bonus::kIdEdit);
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdUpdate)) << "no change yet";
        // Choosing a kind does more than show and hide controls: it also sets bits of the rule.
        // The team rule becomes solo here, and going back to a range does not restore team.
        bonus.Select(Bonus::kIdKind, Bonus::kEqualAverage);
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdUpdate));
        EXPECT_FALSE(page.IsItemVisible(Bonus::kIdSolo));
        EXPECT_FALSE(page.IsItemVisible(Bonus::kIdTo));
        EXPECT_EQ(page.GetCheck(Bonus::kIdSolo), 1) << "equalling average is solo";
        bonus.Select(Bonus::kIdKind, Bonus::kWithinRange);
        EXPECT_TRUE(page.IsItemVisible(Bonus::kIdSolo));
        EXPECT_EQ(page.GetCheck(Bonus::kIdSolo), 1) << "stays solo";
        bonus.Select(Bonus::kIdKind, Bonus::kOverAverage);
        EXPECT_EQ(page.ItemText(Bonus::kIdHighHeading), QStringLiteral("Pins"));
        // Pins over average needs one number, so the low field is hidden and the high field holds
        // the pins.
        EXPECT_FALSE(page.IsItemVisible(Bonus::kIdFrom));
        EXPECT_TRUE(page.IsItemVisible(Bonus::kIdTo));
        EXPECT_EQ(rule->m_Rules, BonusRule::Series | BonusRule::Handicap | BonusRule::Team) << "working copy only";
        // The rule went solo on the way but is a team rule at the end, so the team bit was set
        // again by a later kind and is not left over from the start. The series and handicap bits
        // it began with are gone.
        bonus.Select(Bonus::kIdKind, Bonus::kAllPoints);
        EXPECT_FALSE(page.IsItemVisible(Bonus::kIdGame));
        bonus.Click(Bonus::kIdUpdate);
    });
    EXPECT_EQ(rule->m_Rules, 0x12) << "team, game, scratch, winning all points";
}

TEST_F(BonusPointsPageTest, GameSeriesSoloTeamAndPointsChangeTheWorkingCopy) {
    CBonusPts* rule = AddRule(0, 180, 220, 2);
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        // A double click on the row opens the rule for editing, as the Edit button does.
        bonus.DoubleClick(Bonus::kIdRules, 0);
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdSeries));
        // Game and series exclude each other, as do solo and team; ticking one clears its partner.
        bonus.Click(Bonus::kIdSeries);
        EXPECT_EQ(page.GetCheck(Bonus::kIdGame), 0);
        bonus.Click(Bonus::kIdTeam);
        EXPECT_EQ(page.GetCheck(Bonus::kIdSolo), 0);
        // Row 0 is the half point, the one row whose stored value is 1 and not twice its number.
        bonus.Select(Bonus::kIdPoints, 0);
        EXPECT_EQ(page.ItemText(Bonus::kIdDescription), QStringLiteral("Range 180 to 220 = ½ Pt.   (Team Series Scr)"));
        bonus.Click(Bonus::kIdUpdate);
    });
    EXPECT_EQ(rule->m_Rules, BonusRule::Series | BonusRule::Team);
    EXPECT_EQ(rule->m_Points, 1);
}

TEST_F(BonusPointsPageTest, APendingEditIsSettledBeforeAnotherAction) {
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        bonus.Click(Bonus::kIdAdd);
        bonus.Type(Bonus::kIdTo, QStringLiteral("30"));
        // Yes commits the open rule, 0 to 30, and uses up the click: the Add that raised the
        // question starts no second rule. It has to be clicked again below.
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
        bonus.Click(Bonus::kIdAdd);
        EXPECT_EQ(doc.m_BonusRules.GetCount(), 1) << "saved";
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdUpdate)) << "and no new rule started";
        bonus.Click(Bonus::kIdAdd);
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdUpdate));
        bonus.Type(Bonus::kIdFrom, QStringLiteral("5"));
        // No throws the new rule away. Nothing had been put in the league's list for it, so the
        // count stays at 1.
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
        bonus.Select(Bonus::kIdRules, 0);
        EXPECT_EQ(doc.m_BonusRules.GetCount(), 1) << "dropped";
        EXPECT_FALSE(page.IsItemEnabled(Bonus::kIdFrom));
    });
}

TEST_F(BonusPointsPageTest, TheListIsSortedAndUpdateKeepsTheHighlightedPosition) {
    AddRule(0, 300, 310, 2);
    AddRule(BonusRule::OverAverageBy, 0, 40, 4);
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        // The rows stand in the order of their texts, "Over" before "Range", although the league's
        // list holds the two rules the other way round.
        EXPECT_EQ(Rows(page, Bonus::kIdRules), QStringList({"Over Av by 40 = 2 Pts.   (Solo Game Scr)",
                                                            "Range 300 to 310 = 1 Pt.   (Solo Game Scr)"}));
        bonus.Select(Bonus::kIdRules, 1);
        bonus.Click(Bonus::kIdAdd);
        bonus.Type(Bonus::kIdFrom, QStringLiteral("100"));
        bonus.Type(Bonus::kIdTo, QStringLiteral("150"));
        bonus.Click(Bonus::kIdUpdate);
        // The new rule sorts between the two others and so lands on row 1, the row highlighted
        // before. The highlight keeps the position, not the rule: 300 to 310 has moved down to row
        // 2.
        EXPECT_EQ(page.Item(Bonus::kIdRules).GetCurSel(), 1);
        EXPECT_EQ(page.Item(Bonus::kIdRules).GetRowText(1),
                  QStringLiteral("Range 100 to 150 = 1 Pt.   (Solo Game Scr)"));
    });
    ASSERT_EQ(doc.m_BonusRules.GetCount(), 3);
    // Sorting concerns the display alone. A row number in the list box is therefore not an index
    // into the league's rules.
    EXPECT_EQ(doc.m_BonusRules[2]->m_From, 100) << "appended to the league's list";
}

TEST_F(BonusPointsPageTest, DeletingTheFirstOfThreeShowsTheLast) {
    AddRule(0, 100, 110, 2);
    AddRule(0, 200, 210, 2);
    AddRule(0, 300, 310, 2);
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        // Nothing was selected by the test, so Edit works on the first row, the rule from 100 to
        // 110.
        bonus.Click(Bonus::kIdEdit);
        bonus.Type(Bonus::kIdFrom, QStringLiteral("105"));
        bonus.Click(Bonus::kIdDelete);  // no question: the edit goes with the rule
        // Two rows remain, 200 to 210 and 300 to 310, and the highlight goes to row 1, the last of
        // them.
        EXPECT_EQ(page.Item(Bonus::kIdRules).GetCurSel(), 1);
        EXPECT_EQ(page.ItemText(Bonus::kIdDescription), QStringLiteral("Range 300 to 310 = 1 Pt.   (Solo Game Scr)"));
    });
    ASSERT_EQ(doc.m_BonusRules.GetCount(), 2);
    EXPECT_EQ(doc.m_BonusRules[0]->m_From, 200);
}

// A range whose low end is above its high end is refused at UPDATE, as "Save Changes?" answered Yes
// commits it, with the range the high end may take; the rule stays open to be put right.
TEST_F(BonusPointsPageTest, ARangeFromAboveItsEndIsRefusedWithTheRange) {
    const QString refused = QStringLiteral("Enter an integer between 250 and 65535.");
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        bonus.Click(Bonus::kIdAdd);
        bonus.Type(Bonus::kIdFrom, QStringLiteral("250"));
        // The high end is still 0, so 250 to 0 is a reversed range. The refusal names 250 as the
        // lowest value the high end may take.
        EXPECT_EQ(page.ItemText(Bonus::kIdTo), QStringLiteral("0"));
        host.ExpectMessage(refused);
        bonus.Click(Bonus::kIdUpdate);
        EXPECT_TRUE(doc.m_BonusRules.IsEmpty());
        EXPECT_EQ(page.FocusedId(), Bonus::kIdTo);
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdTo));

        // Two boxes follow one click, in this order: the question, then the refusal that the Yes
        // runs into.
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
        host.ExpectMessage(refused);
        bonus.Click(Bonus::kIdAdd);
        EXPECT_TRUE(doc.m_BonusRules.IsEmpty());
        EXPECT_EQ(page.FocusedId(), Bonus::kIdTo);
        EXPECT_TRUE(page.IsItemEnabled(Bonus::kIdTo)) << "the rule is still being edited";

        bonus.Type(Bonus::kIdTo, QStringLiteral("250"));  // a range of one score is a range
        bonus.Click(Bonus::kIdUpdate);
        EXPECT_EQ(Rows(page, Bonus::kIdRules), QStringList({"Range 250 to 250 = 1 Pt.   (Solo Game Scr)"}));
    });
    // Add was clicked twice, but the second click did not start another rule, so one rule is
    // stored.
    ASSERT_EQ(doc.m_BonusRules.GetCount(), 1);
    EXPECT_EQ(doc.m_BonusRules[0]->m_From, 250);
}

// A rule refused as the sheet closes, whichever way and from whichever page, keeps the sheet open on the
// bonus page with the refused field focused and its text selected: the rule the secretary said Yes to is
// put right, not lost.
TEST_F(BonusPointsPageTest, ARuleRefusedAsTheSheetClosesKeepsItOpenOnTheRule) {
    const QString refused = QStringLiteral("Enter an integer between 250 and 65535.");
    // Four passes: OK and Cancel, each from the bonus page and from the first tab. Cancel must
    // hold the sheet open just as OK does.
    for (const bool ok : {true, false})
        for (const int closedFrom : {kBonusTab, 0}) {
            SCOPED_TRACE(testing::Message() << (ok ? "OK" : "Cancel") << " from tab " << closedFrom);
            // The document outlives a pass, so the rule saved by the one before has to go first.
            doc.m_BonusRules.RemoveAll();
            Run<M>([&](M& dlg, DialogDriver& user) {
                user.SelectTab(kBonusTab);
                DialogDriver bonus(dlg.m_BonusPage);
                bonus.Click(Bonus::kIdAdd);
                bonus.Type(Bonus::kIdFrom, QStringLiteral("250"));
                // Changing tabs with a rule open asks nothing, and the rule stays open behind the
                // other page. The question comes when the sheet closes.
                user.SelectTab(closedFrom);
                auto close = [&] { ok ? user.PressEnter() : user.PressEscape(); };
                host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
                host.ExpectMessage(refused);
                close();
                // A failed ASSERT leaves just this lambda, not the whole test.
                ASSERT_FALSE(dlg.IsEnded());
                EXPECT_EQ(dlg.m_Sheet.GetActiveIndex(), kBonusTab);
                EXPECT_EQ(dlg.m_BonusPage.FocusedId(), Bonus::kIdTo);
                const int length = static_cast<int>(dlg.m_BonusPage.ItemText(Bonus::kIdTo).size());
                // The length must be above zero, or an empty selection in an empty field would
                // pass the next check.
                EXPECT_GT(length, 0);
                EXPECT_EQ(dlg.m_BonusPage.Item(Bonus::kIdTo).GetEditSel(), std::make_pair(0, length))
                    << "what is typed next replaces the refused value";
                EXPECT_TRUE(doc.m_BonusRules.IsEmpty());

                bonus.Type(Bonus::kIdTo, QStringLiteral("300"));
                // The rule was still open after the refusal, so closing asks again. With 250 to
                // 300 the save succeeds and the sheet ends.
                host.ExpectMessage(QStringLiteral("Save Changes?"), IDYES);
                close();
                EXPECT_TRUE(dlg.IsEnded());
            });
            // The rule is saved in the Cancel passes too: the Yes decides, not the button that
            // closed the sheet.
            ASSERT_EQ(doc.m_BonusRules.GetCount(), 1);
            EXPECT_EQ(doc.m_BonusRules[0]->m_From, 250);
            EXPECT_EQ(doc.m_BonusRules[0]->m_To, 300);
        }
}

// With its last rule deleted the page shows no rule: the greyed fields keep none of the rule gone.
TEST_F(BonusPointsPageTest, DeletingTheLastRuleLeavesNoneOfItsValuesShown) {
    AddRule(BonusRule::Series | BonusRule::Team, 180, 220, 4);
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        // Checked first, so that the empty fields below are known to result from the delete and
        // not from a page that never showed the rule.
        ASSERT_EQ(page.ItemText(Bonus::kIdFrom), QStringLiteral("180"));
        bonus.Click(Bonus::kIdDelete);
        EXPECT_TRUE(doc.m_BonusRules.IsEmpty());
        for (int id : {Bonus::kIdFrom, Bonus::kIdTo}) {
            EXPECT_EQ(page.ItemText(id), QString()) << id;
            EXPECT_FALSE(page.IsItemEnabled(id)) << id;
        }
        for (int id : {Bonus::kIdKind, Bonus::kIdPoints}) EXPECT_EQ(page.Item(id).GetCurSel(), -1) << id;
        for (int id : {Bonus::kIdGame, Bonus::kIdSeries, Bonus::kIdSolo, Bonus::kIdTeam})
            EXPECT_EQ(page.GetCheck(id), 0) << id;
        // Trimmed because the description may keep blanks when there is no rule to describe.
        EXPECT_EQ(page.ItemText(Bonus::kIdDescription).trimmed(), QString());
    });
}

TEST_F(BonusPointsPageTest, HighTeamGamePointsAreKeptInHalfPointsAndSettleFirst) {
    RunBonus([&](Bonus& page, DialogDriver& bonus, DialogDriver&) {
        bonus.Type(Bonus::kIdHiHcpPoints, QStringLiteral("3"));
        // The user types whole points and the document keeps half points, so 3 becomes 6 at once,
        // without Update. Index 0 is the handicap game and index 1 the scratch game.
        EXPECT_EQ(doc.m_HiTeamGamePoints[0], 6);
        bonus.Click(Bonus::kIdHiScrOn);
        EXPECT_EQ(doc.m_HiTeamGamePointsOn[1], TRUE);
        // The limit applies to whole points: 127 doubles to 254, while 128 would double to 256 and
        // no longer fit in one byte.
        host.ExpectMessage(QStringLiteral("Enter an integer between 0 and 127."));
        bonus.Type(Bonus::kIdHiScrPoints, QStringLiteral("200"));
        EXPECT_EQ(doc.m_HiTeamGamePoints[1], 0);
        bonus.Type(Bonus::kIdHiScrPoints, QStringLiteral("2"));
        // Opens a rule on purpose, so that the next click on a high game box has something to
        // settle first.
        bonus.Click(Bonus::kIdAdd);
        host.ExpectMessage(QStringLiteral("Save Changes?"), IDNO);
        bonus.Click(Bonus::kIdHiHcpOn);
        EXPECT_EQ(doc.m_HiTeamGamePointsOn[0], FALSE) << "the click that settled changes nothing";
        EXPECT_EQ(page.GetCheck(Bonus::kIdHiHcpOn), 0);
        // With no rule pending any more, this click takes effect straight away.
        bonus.Click(Bonus::kIdEqualGains);
    });
    EXPECT_EQ(doc.m_HiTeamGamePoints[1], 4);
    EXPECT_EQ(doc.m_EqualAverageGainsOverPoints, TRUE);
    EXPECT_TRUE(doc.m_BonusRules.IsEmpty());
}

TEST_F(BonusPointsPageTest, ClosingTheSheetWithARuleBeingTypedAsksToSaveIt) {
    for (int answer : {IDYES, IDNO}) {
        doc.m_BonusRules.RemoveAll();
        Run<M>([&](M& dlg, DialogDriver& user) {
            user.SelectTab(kBonusTab);
            DialogDriver bonus(dlg.m_BonusPage);
            bonus.Click(Bonus::kIdAdd);
            // The low end stays at 0, so 0 to 260 is a valid range and a Yes is not refused.
            bonus.Type(Bonus::kIdTo, QStringLiteral("260"));
            host.ExpectMessage(QStringLiteral("Save Changes?"), answer);
            user.PressEscape();
        });
        // The sheet is left with Escape in both passes, so the count depends on the answer alone:
        // Yes stores the rule, No leaves the list empty.
        EXPECT_EQ(doc.m_BonusRules.GetCount(), answer == IDYES ? 1 : 0);
    }
}

}  // namespace
