#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/EveryPageFixture.h"

// The recap sheets in every form, at the style's fonts, with long names and teams told apart only near
// the end of their names.
namespace {

using namespace every_page;

using EveryPageRecapSheetsTest = EveryPageFitsTest;

// Every bowler's name his own, still as long: the first letter of each surname marks the bowler's team,
// so that teammates keep their shared surname and no two bowlers of the league print alike, however short.
void GiveEveryBowlerHisOwnName(ShownLeague& shown) {
    constexpr int kLetters = 26;
    for (CPlayer* player : shown.m_Players) {
        player->m_Surname.front() = QChar(u'A' + player->m_TeamNumber % kLetters);
        player->MakeFullName();
    }
}

// Teams told apart only by their last words, on the recap sheets that print the team's average beside its
// name in the heading (stacked, "Lane 1" before it) and with the next opponents, at every size the style's
// font buttons are tried at: the heading and the next opponents' line name every team in a form no other
// team could have, the team's average giving way first. At 16 pt the average once stayed whole and cut the
// names to "Lane 2  Harbourside Te…" for two teams. Two watches of one police station, told apart only past
// the width "Lane 4" leaves at 16 pt, and 20 pt: where the told-apart form cannot follow the lane, the lane
// and the name take a row of their own rather than print "Lane 4  Eastbridge Poli…" for both. At 20 pt a
// sheet with its player table has no room for such a row on its page: its player table runs on to the
// next page rather than the sheet print two teams alike.
TEST_F(EveryPageRecapSheetsTest, RecapSheetsPrintingTheTeamAverageTellTeamsApartInTheirHeadings) {
    OpenEveryItemLeague(false);
    GiveTeamsLongBeginnings(doc);
    doc.m_Teams[2]->m_Name = QStringLiteral("Eastbridge Police Red Watch");
    doc.m_Teams[3]->m_Name = QStringLiteral("Eastbridge Police Blue Watch");
    doc.m_TeamHandicap = TRUE;
    Evaluate(doc);
    checkTeamsAlike = true;
    doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
    QStringList faults;
    for (const int tenths : {100, 120, 160, 200})
        faults << CheckRecapSheets(QStringLiteral("teams alike"), kRecapRule, tenths, QStringLiteral("teams-alike"),
                                   true);
    EXPECT_TRUE(NoFaults(faults));
}

// The long names in both name orders: the rows and the table give way by the same rule and print each
// bowler alike, above the bottom margin. The larger fonts are the same whichever way the names stand.
TEST_F(EveryPageRecapSheetsTest, RecapSheetsFillInLongNamesByTheBowlerRule) {
    for (const bool surnameFirst : {false, true}) {
        OpenEveryItemLeague(true, surnameFirst);
        GiveEveryBowlerHisOwnName(doc);
        checkNames = true;
        checkOneForm = true;
        checkToldApart = true;
        for (const int tenths : kRecapFontSizes) {
            if (surnameFirst && tenths != kRecapFontSizes[0]) continue;
            const QString prefix =
                surnameFirst ? QStringLiteral("recap names surname first") : QStringLiteral("recap names");
            EXPECT_TRUE(NoFaults(CheckRecapSheets(prefix, kRecapRule, tenths, QStringLiteral("long"))));
        }
    }
}

// A four-game league's sheets have the narrowest cells: the captions of every game and total column and
// the total rows' labels beside "Signed", "Pts" and "Match Played" still keep within their cells at 16 pt,
// a word space from each other, with every figure whole; with the bowlers' own handicaps and with team
// handicaps, whose sheets put "Avg" in the handicap column, and those printing the team average with each
// game's team handicap ("-587") filled in. Every bowler keeps at least the form that tells him from every
// other bowler of the league: the bench's names ("Bowler 12"), whole names only, and the long ones, among
// them namesakes whose surnames differ only near their end. A half too narrow for that prints the sheet
// stacked.
TEST_F(EveryPageRecapSheetsTest, FourGameRecapSheetsKeepTheirCaptionsInTheirCellsAtEveryFont) {
    OpenBenchLeague(BenchLeagueShape{8, 4, 4, 14});
    checkNames = true;
    checkOneForm = true;
    checkToldApart = true;
    TextRule rule = kRecapRule;
    rule.figuresWhole = true;
    for (const bool longNames : {false, true}) {
        // Every team's bowlers their own surnames: no two of one whole name on different sheets of a page.
        if (longNames) {
            GiveLongNames(doc);
            GiveEveryBowlerHisOwnName(doc);
        }
        for (const BOOL teamHandicap : {FALSE, TRUE}) {
            doc.m_TeamHandicap = teamHandicap;
            Evaluate(doc);
            for (const bool teamAverage : {false, true}) {
                if (teamAverage && !teamHandicap) continue;
                const QString prefix = QStringLiteral("%1%2%3").arg(
                    teamHandicap ? QStringLiteral("team handicap recap") : QStringLiteral("recap"),
                    teamAverage ? QStringLiteral(" team average") : QString(),
                    longNames ? QStringLiteral(" long names") : QString());
                for (const int tenths : kRecapFontSizes)
                    EXPECT_TRUE(
                        NoFaults(CheckRecapSheets(prefix, rule, tenths, QStringLiteral("four-games"), teamAverage)));
            }
        }
    }
}

}  // namespace
