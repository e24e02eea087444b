/*
 * Checks how the score sheet looks when it opens: column positions, which controls are shown and
 * enabled, and the line-up offered in each row. Most tests build a league, adjust its settings or
 * the match, and pass their checks to Look, which runs them on the open sheet and leaves with
 * Escape. Everything the sheet depends on has to be set before that call. The names are read row
 * by row from the combo boxes, which tells a fresh line-up from a repeated or stored one.
 */
#include <gtest/gtest.h>

#include "entry/ScoreEntryLeague.h"
#include "platform/Settings.h"

namespace {

class ScoreSheetLayout : public ScoreEntryLeague {
protected:
    // The callback must leave the sheet open, because the Escape that ends it is pressed here.
    void Look(const std::function<void(CDlg_Get_Score&)>& look) {
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            look(sheet);
            user.PressEscape();
        });
    }
    // The names the rows of a side show.
    static QStringList Rows(CDlg_Get_Score& sheet, int side) {
        QStringList names;
        for (int r = 0; r < sheet.Rows(); ++r) names << sheet.ItemText(Ids(side).combo[r]);
        return names;
    }
};

TEST_F(ScoreSheetLayout, ThreeGamesSpreadOverTheWidthOfFourOnceOnly) {
    Build(5, 3);
    Look([&](CDlg_Get_Score& sheet) {
        const auto x = [&](int id) { return sheet.Item(id).GetRect().x; };
        // Measures afresh on each call, so the same list can be compared before and after the
        // columns are laid out again. It mixes cells, headings and totals of both sides, as a
        // column has to move as a whole.
        const auto layout = [&] {
            return std::vector<int>{x(Cell(kA, 0, 0)),         x(Cell(kA, 4, 1)),       x(Cell(kB, 2, 2)),
                                    x(Ids(kA).headingGame[1]), x(Ids(kB).totalsHcp[2]), x(Ids(kA).series[0])};
        };
        // Game 1 stays, game 2 moves half the step of 25, game 3 takes game 4's place; the series stay.
        EXPECT_EQ(layout(), std::vector<int>({149, 186, 224, 186, 224, 250}));
        // With three games the fourth column is hidden and also disabled, so it cannot take the
        // focus or input.
        for (int id : {Cell(kA, 0, 3), Cell(kB, 4, 3), Ids(kA).headingGame[3], Ids(kB).defaulted[3]}) {
            EXPECT_FALSE(sheet.IsItemVisible(id)) << id;
            EXPECT_FALSE(sheet.IsItemEnabled(id)) << id;
        }
        // The columns were spread when the sheet opened, so another call must leave them alone.
        // Starting 25 apart, game 2 went from 174 to 186 by a half step of 12; moving it once more
        // would put it at 198.
        sheet.ShowGameColumns();
        EXPECT_EQ(layout()[2], 224) << "a second pass measures a step of 0";
        EXPECT_EQ(layout()[1], 186);
    });
    // With one game nothing is spread: the first column keeps its place at 149 and the others are
    // hidden.
    Build(2, 1);
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_TRUE(sheet.IsItemVisible(Cell(kA, 1, 0)));
        EXPECT_FALSE(sheet.IsItemVisible(Cell(kA, 1, 1)));
        EXPECT_FALSE(sheet.IsItemVisible(Ids(kB).headingGame[2]));
        EXPECT_EQ(sheet.Item(Cell(kA, 0, 0)).GetRect().x, 149);
    });
}

TEST_F(ScoreSheetLayout, HandicapControlsShowOnlyForAHandicapMatch) {
    struct Case {
        const char* what;
        BOOL handicapLeague, positionRound, fromScratch, gamesBoth;
        bool shown;
    };
    // In these rows the controls show when the league has handicaps, unless the match is a
    // position round drawn from the scratch standings and not scored in both competitions.
    const Case cases[] = {
        {"handicap league", TRUE, FALSE, FALSE, FALSE, true},
        {"scratch-only league", FALSE, FALSE, FALSE, FALSE, false},
        {"position round from the scratch standings", TRUE, TRUE, TRUE, FALSE, false},
        {"... scored in both competitions", TRUE, TRUE, TRUE, TRUE, true},
        {"position round from the handicap standings", TRUE, TRUE, FALSE, FALSE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(3);
        doc->m_HandicapLeague = c.handicapLeague;
        doc->m_PositionGamesBoth = c.gamesBoth;
        f->m_PositionRound = c.positionRound;
        f->m_PositionRoundScratch = c.fromScratch;
        Look([&](CDlg_Get_Score& sheet) {
            for (int side : {kA, kB}) {
                const ScoreSheet::SideIds& s = Ids(side);
                // One control of each handicap kind stands for its group: headings, bowler rows,
                // series, totals and points.
                for (int id : {s.headingHcp, s.handicap[0], s.handicapSeries[2], s.handicapLabel, s.totalsHcp[1],
                               s.totalsHcpSeries, s.hcpPoints, s.hcpLabel}) {
                    EXPECT_EQ(sheet.IsItemVisible(id), c.shown) << id;
                }
                // The scratch points and series stay visible in every case, so hiding the handicap
                // side must not take them along.
                EXPECT_TRUE(sheet.IsItemVisible(s.scrPoints));
                EXPECT_TRUE(sheet.IsItemVisible(s.series[0]));
            }
            EXPECT_EQ(sheet.m_HandicapMatch, c.shown ? TRUE : FALSE);
        });
    }
}

TEST_F(ScoreSheetLayout, ANewResultTakesTheTeamOrTheLastRoundsOrder) {
    Build(3);
    // A match not yet bowled has no line-up to keep: the rows fill in member order, each combo
    // offers the whole team and the scores start at 0.
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(Rows(sheet, kA), QStringList({"Forename1 Surname1", "Forename2 Surname2", "Forename3 Surname3"}));
        EXPECT_EQ(sheet.Item(Ids(kA).combo[1]).GetCount(), 3);
        EXPECT_EQ(sheet.Item(Ids(kA).combo[1]).GetRowText(2), "Forename3 Surname3");
        EXPECT_EQ(sheet.ItemText(Cell(kA, 2, 2)), "0");
    });

    // Round 2; in round 1 team 1 bowled 3, 1, 2 on side B.
    struct Case {
        const char* what;
        BOOL repeat;
        BYTE round;
        QStringList rows;
    };
    const QStringList members = {"Forename1 Surname1", "Forename2 Surname2", "Forename3 Surname3"};
    const Case cases[] = {
        {"repeated", TRUE, 2, {"Forename3 Surname3", "Forename1 Surname1", "Forename2 Surname2"}},
        {"setting clear", FALSE, 2, members},
        {"round 1", TRUE, 1, members},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(3);
        // Team 1 is moved to side B for round 1 but bowls on side A in round 2, so its last order
        // has to be found by team and not by side.
        f->m_TeamA = 2;
        f->m_TeamB = 1;
        LeagueBuilder(*doc).Lineup(1, 1, kB, {3, 1, 2}).Fixture(2, 1, 2);
        doc->m_RepeatLastRoundOrder = c.repeat;
        // For the round 1 case f stays on the first match. It holds the order 3, 1, 2 but has not
        // been bowled, so the members' order is shown instead.
        if (c.round == 2) f = doc->FindFixture(2, 1);
        // Build dates the round 1 match only; the match added for round 2 gets its dates played
        // here.
        f->m_DatePlayedA = f->m_DatePlayedB = Due();
        Look([&](CDlg_Get_Score& sheet) {
            EXPECT_EQ(Rows(sheet, c.round == 2 ? kA : kB), c.rows);
            EXPECT_EQ(sheet.Item(Ids(c.round == 2 ? kA : kB).combo[0]).GetRowText(0), members[0])
                << "the combos list the team in member order";
        });
    }

    // The one-bowler sheet always takes the team's member.
    Build(1);
    Team(1).m_Members.append(2);  // player 2 bowls for both teams, as far as this test is concerned
    LeagueBuilder(*doc).Lineup(1, 1, kA, {2}).Fixture(2, 1, 2);
    doc->m_RepeatLastRoundOrder = TRUE;
    f = doc->FindFixture(2, 1);
    Look([&](CDlg_Get_Score& sheet) { EXPECT_EQ(Rows(sheet, kA), QStringList({"Forename1 Surname1"})); });
}

// An amendment keeps the stored line-up; a bowler no longer in the team is offered in his row only.
TEST_F(ScoreSheetLayout, AnAmendmentShowsTheStoredLineUp) {
    Build(2);
    // Player 4 belongs to team 2 but is stored in side A's second row. That combo lists the two
    // members and then him, so it has three entries with index 2 selected, while the first row's
    // combo keeps two.
    LeagueBuilder(*doc).Played(1, 1).Lineup(1, 1, kA, {2, 4}).Lineup(1, 1, kB, {3, 4});
    Look([&](CDlg_Get_Score& sheet) {
        EXPECT_EQ(Rows(sheet, kA), QStringList({"Forename2 Surname2", "Forename4 Surname4"}));
        EXPECT_EQ(sheet.Item(Ids(kA).combo[1]).GetCount(), 3);
        EXPECT_EQ(sheet.Item(Ids(kA).combo[0]).GetCount(), 2);
        EXPECT_EQ(sheet.Item(Ids(kA).combo[1]).GetCurSel(), 2);
    });
}

TEST_F(ScoreSheetLayout, RandomShowsOnlyWhenTheSettingAsksForIt) {
    for (DWORD setting : {0u, 1u}) {
        SCOPED_TRACE(setting);
        // Written before the sheet opens, since the check looks at the button as it stands on
        // opening.
        RegWriteDword(kRegistryKey, kRegRandomScoreGenerator, setting);
        Build(2);
        Look([&](CDlg_Get_Score& sheet) { EXPECT_EQ(sheet.IsItemVisible(ScoreSheet::kIdRandom), setting != 0); });
    }
}

// Every button, box and list of the sheet takes input, the match buttons included.
TEST_F(ScoreSheetLayout, EveryControlTakesInput) {
    // Without this setting the random button is hidden and could not be checked with the others.
    RegWriteDword(kRegistryKey, kRegRandomScoreGenerator, 1);
    // Five bowlers a side bring in the last rows, such as combo 4 and side B's cell in row 4.
    Build(5);
    Look([&](CDlg_Get_Score& sheet) {
        std::vector<int> live{
            Cell(kA, 0, 0),       Cell(kB, 4, 2),           ScoreSheet::kIdAutoTab, int(IDOK),
            int(IDCANCEL),        ScoreSheet::kIdNewPlayer, ScoreSheet::kIdRandom,  ScoreSheet::kIdAwards,
            ScoreSheet::kIdPoints};
        for (int side : {kA, kB}) {
            const ScoreSheet::SideIds& s = Ids(side);
            live.insert(live.end(), {s.combo[0], s.combo[4], s.subs, s.blinds, s.changeDate, s.played, s.defaulted[0],
                                     s.defaulted[2], s.exclude});
        }
        for (int id : live) EXPECT_TRUE(sheet.IsItemEnabled(id)) << id;
        // Typing can begin at once: the focus opens on side A's first bowler, game 1.
        EXPECT_EQ(sheet.FocusedId(), Cell(kA, 0, 0));
    });
}

// A singles team is known by its bowler's name, which heads its side of the sheet: where the title's room
// before the "Hcp" heading is too narrow, it gives way as the name does on the page, the forename going to
// the letters that tell the bowler from the league's others of his surname. A team of another name has no
// shorter form.
TEST_F(ScoreSheetLayout, ASinglesTeamsBowlerNameOffersItsShorterFormForTheBoxTitle) {
    const struct {
        const char* rival;  // another bowler of the same surname, or none
        const char* teamName;
        QStringList forms;
    } cases[] = {
        {nullptr, "Bartholomew Fitzwilliam-Hargreaves", {QStringLiteral("B. Fitzwilliam-Hargreaves")}},
        {"Bernard", "Bartholomew Fitzwilliam-Hargreaves", {QStringLiteral("Ba. Fitzwilliam-Hargreaves")}},
        {nullptr, "The Fitzwilliam-Hargreaves Memorial", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teamName);
        BuildPlayed(1);
        CPlayer& bowler = Player(Team(1).m_Members[0]);
        bowler.m_Forename = QStringLiteral("Bartholomew");
        bowler.m_Surname = QStringLiteral("Fitzwilliam-Hargreaves");
        // Rebuilds the full name from the parts just changed; the team's name is matched against
        // it.
        bowler.MakeFullName();
        Team(1).m_Name = QString::fromLatin1(c.teamName);
        if (c.rival) {
            CPlayer& rival = Player(Team(2).m_Members[0]);
            rival.m_Forename = QString::fromLatin1(c.rival);
            rival.m_Surname = bowler.m_Surname;
            rival.MakeFullName();
        }
        Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.ItemText(Ids(kA).box), QString::fromLatin1(c.teamName));
            // The box keeps the full team name as its text, and the shorter form is only offered
            // beside it. The memorial team does not carry its bowler's name, so its list is empty.
            EXPECT_EQ(sheet.Item(Ids(kA).box).ShorterForms(), c.forms);
            user.PressEscape();
        });
    }
}

}  // namespace
