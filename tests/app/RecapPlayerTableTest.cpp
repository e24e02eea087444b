#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/EveryPageFixture.h"
#include "league/CFontData.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "reports/stats/CRepItem_CustomPlayerStats.h"

// The player table below a recap sheet, at the fonts a secretary sets: the headings of its two halves and its
// bowlers named by the team and bowler rules, each told apart from the league's others, and whole where it fits.
namespace {

using namespace every_page;

// Teams of one pub, one legion and one crossroads, whose names share their first word or letters, and
// teammates who share their surnames (a captain among each pair), on a league of eight teams of five late in
// its season, its bowlers' pinfalls of five figures.
class RecapPlayerTableTest : public EveryPageFitsTest {
protected:
    void OpenLeague(int games = 3) {
        constexpr int kRounds = 24;
        OpenBenchLeague(BenchLeagueShape{8, 5, games, kRounds});
        const QStringList teams = {QStringLiteral("Red Lion Rollers"),
                                   QStringLiteral("Red Lion Kingpins"),
                                   QStringLiteral("Crown and Anchor"),
                                   QStringLiteral("Crows Nest"),
                                   QStringLiteral("Eastbridge Royal British Legion 'A'"),
                                   QStringLiteral("Eastbridge Royal British Legion 'B'"),
                                   QStringLiteral("Lane Legends"),
                                   QStringLiteral("Pin Pals")};
        // By team: the first two members, the first of them its captain where marked.
        struct Pair {
            const char* first;
            const char* second;
            const char* surname;
            bool captain;
        };
        const Pair pairs[] = {{"Patricia", "Pat", "Llewellyn", true},
                              {"John", "Jon", "Smith", true},
                              {"Fergus", "Lorna", "Fairlie", false},
                              {"Jasper", "Petra", "Jessop", false},
                              {"Edie", "Kit", "Ellery", true}};
        for (int t = 0; t < doc.m_Teams.GetCount(); ++t) {
            CTeam& team = *doc.m_Teams[t];
            team.m_Name = teams[t];
            if (t >= static_cast<int>(std::size(pairs))) continue;
            const Pair& pair = pairs[t];
            for (int k = 0; k < 2; ++k) {
                CPlayer* player = doc.FindPlayer(team.m_Members[k]);
                player->m_Forename = QString::fromLatin1(k == 0 ? pair.first : pair.second);
                player->m_Surname = QString::fromLatin1(pair.surname);
                player->MakeFullName();
            }
            if (pair.captain) team.m_Captain = team.m_Members[0];
        }
        Evaluate(doc);
        // The recap command offers the round after the current one.
        doc.m_CurrentRound = kRounds - 2;
        checkTeamsAlike = true;
        checkToldApart = true;
        checkTeamNames = true;
        checkOneForm = true;
    }

    // The style's player table at `points`, both its fonts, in `face` where one is given.
    void SetTableFonts(int points, const QString& face = QString()) {
        CRepItem_CustomPlayerStats& table = *doc.m_pScoreSheetStyle->m_pPlayerStats;
        for (CFontData* font : {&table.m_HeaderFont, &table.m_DetailFont}) {
            SetPoints(*font, points);
            if (!face.isEmpty()) font->m_FaceName = face;
        }
    }
};

// A shortened forename keeps its letters up to its full stop: a text that cuts straight after it ("Patr.…")
// has cut the forename again.
QStringList ForenamesCutAgain(const std::vector<PaintedText>& placed) {
    QStringList faults;
    for (const PaintedText& painted : placed)
        if (painted.text.contains(QStringLiteral(".\u2026")))
            faults << QStringLiteral("\"%1\": a shortened forename cut again").arg(painted.text);
    return faults;
}

// At 16 pt, in the recap fonts and in the table's, each half's heading tells its team apart, before the
// captions where its told-apart form has the room ("Red Lion R…", "Crown…"), else on a line of its own above
// them, never "Red…" of both Red Lions, "Crow…" or "Eastb…"; a bowler told by the first letters of his
// forename keeps them and his surname ("Patr. Ll… (c)", never "Patr.… (c)"), and a name of one part keeps
// it whole ("Bowler 12", never "Bowle…"). The sheet's fonts, the table's among them, in the typewriter face
// at 12 pt: "Eastbridge…" of both legions' teams no more.
TEST_F(RecapPlayerTableTest, TheTableTellsItsTeamsAndBowlersApart) {
    OpenLeague();
    pageCheck = ForenamesCutAgain;
    QStringList faults;
    SetTableFonts(16);
    faults << CheckRecapSheets(QStringLiteral("table 16pt"), kRecapRule, 160, QStringLiteral("recap-table"));
    recapFace = QStringLiteral("Liberation Mono");
    SetTableFonts(12, recapFace);
    faults << CheckRecapSheets(QStringLiteral("table typewriter"), kRecapRule, 120, QStringLiteral("recap-table"));
    EXPECT_TRUE(NoFaults(faults));
}

// The texts of a page that name the bowler, in any form.
std::vector<const PaintedText*> TextsNaming(const CPlayer& bowler, const std::vector<PaintedText>& placed) {
    std::vector<const PaintedText*> texts;
    for (const PaintedText& painted : placed)
        if (printed_names::PrintedAs(painted.text, bowler)) texts.push_back(&painted);
    return texts;
}

// A four-game sheet with the recap name font at 14 pt: the grid's line side by side has room for "F. Fairlie"
// alone, but the table below, in its own smaller font, has room for the whole name, as for the longer
// "Edie Ellery (c)" beside it: the table prints "Fergus Fairlie" and "Jasper Jessop" whole, the grid's
// shorter form on the grid's line only.
TEST_F(RecapPlayerTableTest, ANameThatFitsTheTableWholePrintsWhole) {
    OpenLeague(4);
    std::vector<const CPlayer*> bowlers;
    for (const CPlayer* player : doc.m_Players)
        if (player->m_Forename == QStringLiteral("Fergus") || player->m_Forename == QStringLiteral("Jasper"))
            bowlers.push_back(player);
    ASSERT_EQ(bowlers.size(), 2U);
    int tables = 0;
    pageCheck = [&](const std::vector<PaintedText>& placed) {
        QStringList faults;
        for (const CPlayer* bowler : bowlers) {
            const std::vector<const PaintedText*> texts = TextsNaming(*bowler, placed);
            // Named on his line and in the table: the table's font is the smaller.
            if (texts.size() < 2) continue;
            ++tables;
            const PaintedText& table = **std::min_element(
                texts.begin(), texts.end(), [](auto* a, auto* b) { return a->ink.height() < b->ink.height(); });
            if (table.text.trimmed() != bowler->m_FullName)
                faults << QStringLiteral("the table prints %1 as \"%2\"").arg(bowler->m_FullName, table.text);
        }
        return faults;
    };
    EXPECT_TRUE(NoFaults(CheckRecapSheets(QStringLiteral("table names 14pt"), kRecapRule, 100,
                                          QStringLiteral("recap-table"), false, true, 140)));
    // Four forms print the table, each naming both bowlers on some page.
    EXPECT_GE(tables, 8);
}

}  // namespace
