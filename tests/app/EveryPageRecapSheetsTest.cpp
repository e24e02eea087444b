#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"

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

// A league of teams of five as a secretary names them, two teammates told apart only by their forenames
// (Jon and John Smith), a league's name of some forty letters, and no officers' teams set, so that both
// officers' lines are their longest ("Secretary's lane unknown", "Treasurer's lane unknown").
void NameTeamsOfFive(ShownLeague& shown) {
    const QStringList teams = {QStringLiteral("Lane Legends"),
                               QStringLiteral("Ten Pin Wizards"),
                               QStringLiteral("Red Rollers"),
                               QStringLiteral("Strike Force"),
                               QStringLiteral("Eastbridge Police Red Watch"),
                               QStringLiteral("Eastbridge Police Blue Watch"),
                               QStringLiteral("Harbourside Bowling Club Seniors"),
                               QStringLiteral("Pin Pals")};
    for (int t = 0; t < shown.m_Teams.GetCount() && t < teams.size(); ++t) shown.m_Teams[t]->m_Name = teams[t];
    const CTeam& wizards = *shown.m_Teams[1];
    for (int k = 0; k < 2; ++k) {
        CPlayer* player = shown.FindPlayer(wizards.m_Members[k]);
        player->m_Forename = k == 0 ? QStringLiteral("Jon") : QStringLiteral("John");
        player->m_Surname = QStringLiteral("Smith");
        player->MakeFullName();
    }
    shown.m_LeagueName = QStringLiteral("Eastbridge Thursday Evening Mixed League");
    shown.m_OfficerTeams = {0, 0};
}

// The texts in the recap fonts at `tenths` that hold a team's heading cut short ("Lane 1  Ten Pin Wiza…")
// where the whole heading would stand on a row of the sheet's width: a heading takes a row of its own before
// it is cut. The player table below a sheet prints in its own, smaller fonts; its texts' ink is lower.
QStringList HeadingsCutShort(const ShownLeague& shown, const std::vector<PaintedText>& placed, int tenths) {
    constexpr int kTwipsPerTenth = 2;
    QStringList faults;
    for (const PaintedText& painted : placed) {
        if (!painted.text.contains(u'\u2026') || painted.ink.height() < tenths * kTwipsPerTenth * 3 / 4) continue;
        const QString start = painted.text.section(u'\u2026', 0, 0).section(QStringLiteral("  "), -1).trimmed();
        for (const CTeam* team : shown.m_Teams)
            if (!start.isEmpty() && team->m_Name.startsWith(start) && team->m_Name != start)
                faults << QStringLiteral("\"%1\": %2 cut short").arg(painted.text, team->m_Name);
    }
    return faults;
}

class RecapSheetsOfGamesTest : public EveryPageFitsTest, public ::testing::WithParamInterface<int> {
protected:
    // The teams of five at the games the case is given, the next opponents and the officers' lanes filled in,
    // every page's teams told apart and none cut inside its first word.
    void OpenTeamsOfFive() {
        OpenBenchLeague(BenchLeagueShape{8, 5, GetParam(), 14});
        NameTeamsOfFive(doc);
        Evaluate(doc);
        doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
        doc.m_pScoreSheetStyle->m_PrintLanes = 1;
        checkTeamsAlike = true;
        checkTeamNames = true;
    }
};

// Teams of five at every size the style's font chooser offers above the sizes the tests above take, and in
// the typewriter face at 20 pt, a round's sheets printed together in every form, the bowlers' names, the next opponents
// and the officers' lanes filled in: every team named whole in its heading (none of these names is too long for a row
// of the sheet's width), every bowler told apart from his teammate, the league's name never a bare "…", nothing over
// anything and every row of every sheet on the paper, a sheet too tall for its page running on to the next.
TEST_P(RecapSheetsOfGamesTest, TeamsOfFiveKeepEverySheetWholeAtEverySizeTheChooserOffers) {
    OpenTeamsOfFive();
    checkNames = true;
    checkOneForm = true;
    checkToldApart = true;
    QStringList faults;
    for (const int tenths : {140, 160, 180, 200, 240}) {
        pageCheck = [&](const std::vector<PaintedText>& placed) { return HeadingsCutShort(doc, placed, tenths); };
        faults << CheckRecapSheets(QStringLiteral("fives"), kRecapRule, tenths, QStringLiteral("fives"));
    }
    // Each font set alone at the largest size, the other at the style's 10 pt.
    pageCheck = [&](const std::vector<PaintedText>& placed) { return HeadingsCutShort(doc, placed, 240); };
    faults << CheckRecapSheets(QStringLiteral("fives header alone"), kRecapRule, 240, QStringLiteral("fives"), false,
                               true, 100);
    pageCheck = {};
    faults << CheckRecapSheets(QStringLiteral("fives names alone"), kRecapRule, 100, QStringLiteral("fives"), false,
                               true, 240);
    // Both fonts in the typewriter face, whose every letter is as wide as its widest, at 20 pt.
    recapFace = QStringLiteral("Liberation Mono");
    pageCheck = [&](const std::vector<PaintedText>& placed) { return HeadingsCutShort(doc, placed, 200); };
    faults << CheckRecapSheets(QStringLiteral("fives typewriter"), kRecapRule, 200, QStringLiteral("fives"));
    EXPECT_TRUE(NoFaults(faults));
}

// Both fonts in the typewriter face at 24 pt, where even the narrowest columns leave "Match Played" no room
// beside "Total Scr", nor "Pts SCR" beside "Points Scr", nor "Bowler 12" and John Smith room beside their
// averages: the total rows' texts give way rather than print "Match…" and a bare "…" ("Match" stands above
// "Played", beside "Total Hcp"; a points row's text takes the halves' "Pts", or is left out where the row's
// label beside its box is all that fits), and every bowler's name takes a row of its own above his figures
// rather than print "Bowler…" or "Joh. S…" for all to read alike. A sheet so tall runs on over as many pages
// as it needs. Every team and bowler is named whole, nothing stands over anything or off the paper.
TEST_P(RecapSheetsOfGamesTest, TheTypewriterFaceAt24ptGivesWayRowByRow) {
    OpenTeamsOfFive();
    checkNames = true;
    checkOneForm = true;
    checkToldApart = true;
    recapFace = QStringLiteral("Liberation Mono");
    pageCheck = [&](const std::vector<PaintedText>& placed) { return HeadingsCutShort(doc, placed, 240); };
    EXPECT_TRUE(
        NoFaults(CheckRecapSheets(QStringLiteral("fives typewriter"), kRecapRule, 240, QStringLiteral("fives"))));
}

// Both fonts at the larger sizes the style's font chooser lists, in a serif and the typewriter face: a stacked
// heading's game numbers each in its own cell, clear of " Hcp" and of each other, and nothing off the paper.
// Before, from 28 points the game numbers ran into each other and " Hcp" ran into or over "1".
TEST_P(RecapSheetsOfGamesTest, TheGameNumbersKeepToTheirCellsAtLargeSizes) {
    OpenTeamsOfFive();
    checkTeamsAlike = false;
    QStringList faults;
    const std::pair<const char*, int> sizes[] = {{"Liberation Mono", 280}, {"C059", 360}};
    for (const auto& [face, tenths] : sizes) {
        recapFace = QLatin1String(face);
        faults << CheckRecapSheets(QStringLiteral("fives %1").arg(recapFace), TextRule{}, tenths,
                                   QStringLiteral("fives-large"), false, false);
    }
    EXPECT_TRUE(NoFaults(faults));
}

// The most bowler lines the style's "Lines for players" box takes, at the style's 10 pt and at 24 pt: a grid
// longer than a page splits over as many as it needs, stacked, each page under the title again, a block's
// heading again on every page it goes on to and its total rows with its last lines, what follows the grid
// after it; every row on the paper and nothing over anything, in every form.
TEST_F(EveryPageRecapSheetsTest, AGridLongerThanAPageSplitsOverPages) {
    OpenBenchLeague(BenchLeagueShape{4, 5, 3, 14});
    NameTeamsOfFive(doc);
    Evaluate(doc);
    doc.m_pScoreSheetStyle->m_PrintNextOpponents = 1;
    doc.m_pScoreSheetStyle->m_PrintLanes = 1;
    doc.m_pScoreSheetStyle->m_PlayerLines = 255;
    checkTeamsAlike = true;
    checkTeamNames = true;
    QStringList faults;
    for (const int tenths : {100, 240})
        faults << CheckRecapSheets(QStringLiteral("lines"), kRecapRule, tenths, QStringLiteral("lines"));
    EXPECT_TRUE(NoFaults(faults));
}

// A team whose roster is the whole league's, a line for each bowler (the style's "allow space for all
// players"), at 24 pt: its block splits over pages, and every bowler of the roster stands on exactly one line
// of it, none left out and none printed twice, as each bowler of the other teams stands once in his own.
TEST_F(EveryPageRecapSheetsTest, ASplitGridPrintsEveryLineOnce) {
    OpenBenchLeague(BenchLeagueShape{4, 5, 3, 14});
    NameTeamsOfFive(doc);
    CTeam& first = *doc.m_Teams[0];
    for (const CPlayer* player : doc.m_Players)
        if (!first.m_Members.contains(player->m_Number)) first.m_Members.append(player->m_Number);
    Evaluate(doc);
    doc.m_pScoreSheetStyle->m_AllowSpaceAllPlayers = 1;
    std::map<QString, int> printed;
    pageCheck = [&](const std::vector<PaintedText>& placed) {
        for (const PaintedText& painted : placed) ++printed[painted.text];
        return QStringList();
    };
    EXPECT_TRUE(
        NoFaults(CheckRecapSheets(QStringLiteral("roster"), kRecapRule, 240, QStringLiteral("roster"), false, false)));
    // Two forms without the player table, each printing every team's block once.
    constexpr int kForms = 2;
    for (const CPlayer* player : doc.m_Players) {
        const bool onlyInTheFirst = doc.FindTeam(player->m_TeamNumber) == &first;
        EXPECT_EQ(printed[player->m_FullName], kForms * (onlyInTheFirst ? 1 : 2)) << player->m_FullName.toStdString();
    }
}

// Teams of five bowling four games, both recap fonts at 48 pt: a page of its own holds a block's last line under the
// title and the block's heading, but not all of its total rows below it, and the grid's rules ran 1440 twips below the
// bottom limit. The total rows a page cannot hold now go on to the next, under the title and the block's heading
// again: no rule below the limit, in every form. (The filled-in averages' left of the margin at this size are
// another fault, not checked here.)
TEST_F(EveryPageRecapSheetsTest, TotalRowsRunOnWhereAPageCannotHoldThemBelowTheLastLine) {
    OpenBenchLeague(BenchLeagueShape{4, 5, 4, 14});
    NameTeamsOfFive(doc);
    Evaluate(doc);
    QStringList faults;
    for (const QString& fault :
         CheckRecapSheets(QStringLiteral("totals"), TextRule{}, 480, QStringLiteral("totals"), false, false))
        if (fault.contains(QStringLiteral("below the bottom limit"))) faults << fault;
    EXPECT_TRUE(NoFaults(faults));
}

// Three games, and four, whose stacked grid has the narrowest columns.
INSTANTIATE_TEST_SUITE_P(Games, RecapSheetsOfGamesTest, ::testing::Values(3, 4));

}  // namespace
