/*
 * Covers giving a bowler an award by hand from the awards button of the score sheet. The dialog
 * offers the manual categories and the bowlers of the match, checks the game number typed, asks
 * for confirmation and then adds an award to the league. Awards belong to the league and not to
 * the match, so they outlive a cancelled sheet. Dialogs and messages are expected before the click
 * that brings them up, as they run inside that click.
 */
#include <gtest/gtest.h>

#include "document/CQuorvelDoc.h"
#include "entry/CDlg_Apply_Manual_Awards.h"
#include "entry/ScoreEntryLeague.h"
#include "evaluation/Awards.h"
#include "league/CAwardData.h"
#include "league/CAwards.h"
#include "league/CPlayer.h"

namespace {

using namespace FixtureSlotFlags;
using Awards = CDlg_Apply_Manual_Awards;

const QString kNoManualAwards = QStringLiteral("No manual awards defined!");

class ManualAwards : public ScoreEntryLeague {
protected:
    // Adds a category directly to the league. The rule decides whether the dialog may offer it:
    // Manual ones are listed, AbsoluteRange ones are not.
    CAwards* Category(WORD id, const QString& description, BYTE rule) {
        auto* category = doc->m_AwardDefinitions.Emplace<CAwards>();
        category->m_Id = id;
        category->m_Description = description;
        category->m_RuleType = rule;
        return category;
    }
    // Puts an award with a chosen id into the league without going through the dialog, so that a
    // test can decide which ids are already taken. The award is moved away, so only the returned
    // pointer may be used afterwards.
    CAwardData* Issued(WORD id, WORD round) {
        auto award = std::make_unique<CAwardData>();
        award->m_Id = id;
        award->m_Round = round;
        award->m_RuleType = AwardRule::AbsoluteRange;
        return InsertAwardData(*doc, std::move(award));
    }
    // The award of the category and bowler chosen by text, for the game typed; Yes to the question.
    void ExpectAward(const QString& category, const QString& bowler, const QString& game) {
        // Captured by copy, because the script runs later, when the button is clicked. By then
        // ExpectAward has returned, and references to its arguments could be dangling.
        host.ExpectDialog<Awards>([=](Awards& dlg) {
            DialogDriver person(dlg);
            // Looked up by text because the list is sorted, so a row number does not follow the
            // order in which categories were created.
            person.Select(Awards::kIdCategory, dlg.Item(Awards::kIdCategory).FindStringExact(category));
            person.Select(Awards::kIdBowler, dlg.Item(Awards::kIdBowler).FindStringExact(bowler));
            person.Type(Awards::kIdGame, game);
            person.Click(IDOK);
        });
        host.ExpectMessage(QStringLiteral("Award '%1'\nTo\n%2").arg(category, bowler), IDYES);
    }
};

TEST_F(ManualAwards, WithoutAManualCategoryTheButtonOnlySaysSo) {
    // First a league with no categories at all, then one with an automatic category only. Both
    // count as having nothing to give by hand.
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        BuildPlayed(2);
        if (automatic) Category(1, QStringLiteral("300 Game"), AwardRule::AbsoluteRange);
        Run([&](CDlg_Get_Score&, DialogDriver& user) {
            host.ExpectMessage(kNoManualAwards);
            user.Click(ScoreSheet::kIdAwards);
            user.PressEscape();
        });
        EXPECT_TRUE(doc->m_AwardResults.IsEmpty());
    }
}

// Only manual categories; every bowler of the match, pacers too, but not one seen only in a game his
// side defaulted; the round and the date played on top.
TEST_F(ManualAwards, OffersTheManualCategoriesAndTheBowlersOfTheMatch) {
    BuildPlayed(2);
    f->m_Round = 5;
    Category(1, QStringLiteral("300 Game"), AwardRule::AbsoluteRange);
    Category(2, QStringLiteral("Sportsman"), AwardRule::Manual);
    Category(3, QStringLiteral("High Game"), AwardRule::Manual);
    auto* pacer = doc->m_Players.Emplace<CPlayer>(QStringLiteral("Pace Maker"), WORD(20));
    pacer->m_League = doc;
    // The flag marks the third game of side A's second bowler as bowled by a substitute, and the
    // id names who it was. Or-ing keeps the other flags of the slot.
    f->SlotFlags(kA, 1) |= ForGame(Substitute, 2);
    f->SubstituteId(2, kA, 1) = 20;
    // Side B's second bowler is replaced in game 1 by a bowler whose side then defaulted that game.
    auto* defaulter = doc->m_Players.Emplace<CPlayer>(QStringLiteral("Absent Friend"), WORD(21));
    defaulter->m_League = doc;
    f->PlayerId(0, kB, 1) = 21;
    f->m_DefaultedB = DefaultedGames::Game1;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Awards>([&](Awards& dlg) {
            EXPECT_EQ(dlg.Caption(), "Apply Manual Awards");
            EXPECT_EQ(dlg.ItemText(IDOK), "Apply");
            EXPECT_EQ(dlg.ItemText(Awards::kIdGameLabel), "Game");
            EXPECT_EQ(dlg.ItemText(Awards::kIdHeading), "Round 5   Tue Mar 07 2023");
            // "Sportsman" was created before "High Game", so this order shows the sorting, and the
            // automatic "300 Game" is missing.
            EXPECT_EQ(ListRows(dlg, Awards::kIdCategory), QStringList({"High Game", "Sportsman"}));
            const QStringList bowlers = ListRows(dlg, Awards::kIdBowler);
            EXPECT_TRUE(bowlers.contains("Pace Maker"));
            EXPECT_FALSE(bowlers.contains("Absent Friend"));
            // Two bowlers a side make four and the pacer makes five. The bowler displaced from
            // game 1 on side B still counts through his other games.
            EXPECT_EQ(bowlers.size(), 5) << bowlers.join(", ").toStdString();
            EXPECT_EQ(dlg.Item(Awards::kIdCategory).GetCurSel(), 0);
            EXPECT_EQ(dlg.Item(Awards::kIdBowler).GetCurSel(), 0);
            EXPECT_EQ(dlg.ItemText(Awards::kIdGame), "0");
            DialogDriver(dlg).Click(IDCANCEL);
        });
        user.Click(ScoreSheet::kIdAwards);
        user.PressEscape();
    });
    EXPECT_TRUE(doc->m_AwardResults.IsEmpty());
}

TEST_F(ManualAwards, NoKeepsTheDialogOpenAndABadGameIsRefused) {
    BuildPlayed(1);
    Category(7, QStringLiteral("High Game"), AwardRule::Manual);
    const QString name = Player(1).m_FullName;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Awards>([&](Awards& dlg) {
            DialogDriver person(dlg);
            person.Select(Awards::kIdBowler, dlg.Item(Awards::kIdBowler).FindStringExact(name));
            // One text that is no number, then the values just above and just below the range of 0
            // to 65535. The first gets a different message from the other two, and none of them
            // may close the dialog.
            for (const char* game : {"x", "65536", "-1"}) {
                host.ExpectMessage(game[0] == 'x' ? QStringLiteral("Enter a positive integer.")
                                                  : QStringLiteral("Enter an integer between 0 and 65535."));
                person.Type(Awards::kIdGame, QString::fromLatin1(game));
                person.Click(IDOK);
                EXPECT_FALSE(dlg.IsEnded()) << game;
            }
            person.Type(Awards::kIdGame, "3");
            host.ExpectMessage(QStringLiteral("Award 'High Game'\nTo\n") + name, IDNO);
            person.Click(IDOK);
            EXPECT_FALSE(dlg.IsEnded());
            EXPECT_EQ(dlg.ItemText(Awards::kIdGame), "3") << "the choices stay";
            // OK is pressed again without choosing or typing anything, so the award checked at the
            // end is made from the choices that survived the No.
            host.ExpectMessage(QStringLiteral("Award 'High Game'\nTo\n") + name, IDYES);
            person.Click(IDOK);
            EXPECT_TRUE(dlg.IsEnded());
        });
        user.Click(ScoreSheet::kIdAwards);
        user.PressEscape();
    });
    // OK was pressed five times: three games were refused, one question was answered No, and only
    // the Yes adds an award.
    ASSERT_EQ(doc->m_AwardResults.GetCount(), 1);
    const CAwardData& award = *doc->m_AwardResults[0];
    // m_AwardId refers to the category, here 7. The award's own number is m_Id, which the next
    // test looks at.
    EXPECT_EQ(award.m_AwardId, 7);
    EXPECT_EQ(award.m_PlayerNumber, 1);
    EXPECT_EQ(award.m_Game, 3);
    EXPECT_EQ(award.m_RuleType, AwardRule::Manual);
}

// Two awards in one match take the next two ids, above the highest issued even after a gap, and stay
// in the league when the sheet is cancelled.
TEST_F(ManualAwards, AwardsTakeTheNextIdsAndSurviveACancelledSheet) {
    BuildPlayed(2);
    f->m_MatchNumber = 3;
    Category(4, QStringLiteral("Sportsman"), AwardRule::Manual);
    Issued(1, 1);
    Issued(5, 1);  // ids 2 to 4 were taken out: the count would give 3, which is free, but 6 is next
    // Cleared after the setup, so that the flag found set after the first award shows a change
    // made since then.
    doc->SetModifiedFlag(FALSE);
    const QString first = Player(1).m_FullName;
    const QString second = Player(4).m_FullName;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        ExpectAward("Sportsman", first, "2");
        user.Click(ScoreSheet::kIdAwards);
        EXPECT_TRUE(doc->IsModified());
        ExpectAward("Sportsman", second, "0");
        user.Click(ScoreSheet::kIdAwards);
        user.PressEscape();
    });
    // The two put in by the setup and the two given here. Escape cancelled the sheet but took
    // neither of them back.
    ASSERT_EQ(doc->m_AwardResults.GetCount(), 4);
    std::map<WORD, const CAwardData*> byId;
    // Keyed by id, so the checks do not depend on where in the list a new award is inserted.
    for (const CAwardData* award : doc->m_AwardResults) byId[award->m_Id] = award;
    // Has to stop the test if an id is absent: operator[] on the map would then create a null
    // pointer, which the lines below would follow.
    ASSERT_TRUE(byId.count(6) && byId.count(7));
    EXPECT_EQ(byId[6]->m_PlayerNumber, 1);
    EXPECT_EQ(byId[6]->m_Game, 2);
    EXPECT_EQ(byId[7]->m_PlayerNumber, 4);
    for (const CAwardData* award : {byId[6], byId[7]}) {
        EXPECT_EQ(award->m_Round, 1);
        EXPECT_EQ(award->m_MatchNumber, 3);
        EXPECT_EQ(award->m_AwardId, 4);
    }
}

TEST_F(ManualAwards, ApplyWaitsForABowler) {
    BuildPlayed(2);
    Category(1, QStringLiteral("Sportsman"), AwardRule::Manual);
    // With all games defaulted on both sides nobody counts as having bowled, so the bowler list is
    // empty. A manual category exists, so the dialog still opens, but "Apply" stays disabled and
    // Escape is the way out.
    f->m_DefaultedA = f->m_DefaultedB = DefaultedGames::All;
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Awards>([&](Awards& dlg) {
            EXPECT_EQ(dlg.Item(Awards::kIdBowler).GetCount(), 0);
            EXPECT_FALSE(dlg.IsItemEnabled(IDOK));
            DialogDriver(dlg).PressEscape();
        });
        user.Click(ScoreSheet::kIdAwards);
        user.PressEscape();
    });
    EXPECT_TRUE(doc->m_AwardResults.IsEmpty());
}

}  // namespace
