/*
 * Checks the dialog in which the points of a match are adjusted by hand, separately for each side
 * and competition. Open passes in four values, runs the dialog and hands the values back. Both
 * sides pick from the same list, which runs from the largest gain down to the largest loss with
 * zero in the middle, so a value v in a list with maximum m sits at row m - v. The two lists serve
 * whichever competition is selected at the moment.
 */
#include <gtest/gtest.h>

#include "entry/CDlg_Fiddle_Points.h"
#include "entry/ScoreEntryLeague.h"
#include "evaluation/MatchPoints.h"
#include "league/League.h"

namespace {

using Fiddle = CDlg_Fiddle_Points;
const QString kHalf = QString(QChar(0xBD));

// A match of round 5 in a league whose sides can win at most 6 half points (three team games of half a
// point and a series of one and a half).
class FiddlePoints : public ScoreEntryLeague {
protected:
    void SetUp() override {
        BuildPlayed(2, 3);
        f->m_Round = 5;
        Team(1).m_Name = QStringLiteral("Hawks");
        Team(2).m_Name = QStringLiteral("Owls");
        // Cleared first, because points left over from the league setup would raise the maximum
        // and lengthen the lists.
        doc->m_GamePoints = {};
        // Two blocks of the array, one from index 0 and one from index 8, get one half point for
        // each of the three games. With 3 for the series, either competition comes to 3 x 1 + 3 =
        // 6.
        for (int g = 0; g < 3; ++g) doc->m_GamePoints[g] = doc->m_GamePoints[8 + g] = 1;
        doc->m_ScrTeamSeriesPoints = doc->m_HcpTeamSeriesPoints = 3;
        // The row numbers expected in the tests rest on a maximum of 6, which makes 2 x 6 + 1 = 13
        // rows. A fatal failure in SetUp also keeps the test body from running on a wrong setup.
        ASSERT_EQ(MaxMatchPoints(*doc, Competition::Scratch), 6);
        ASSERT_EQ(MaxMatchPoints(*doc, Competition::Handicap), 6);
    }
    // Runs the dialog on the match with the four values; `look` sees it open and ends it. Returns the
    // result; the values come back in `values`.
    int Open(std::array<int, 4>& values, const std::function<void(Fiddle&, DialogDriver&)>& look) {
        host.ExpectDialog<Fiddle>([&](Fiddle& dlg) {
            DialogDriver person(dlg);
            look(dlg, person);
        });
        Fiddle dlg;
        dlg.m_Shown = doc;
        dlg.m_pFixture = f;
        // The order in values is handicap A, handicap B, scratch A, scratch B, both here and on
        // the way back.
        dlg.m_AdjustHcapA = values[0];
        dlg.m_AdjustHcapB = values[1];
        dlg.m_AdjustScratchA = values[2];
        dlg.m_AdjustScratchB = values[3];
        const int result = dlg.DoModal();
        // Copied back whatever the result, so a test that cancels can see that the fields were
        // left alone.
        values = {dlg.m_AdjustHcapA, dlg.m_AdjustHcapB, dlg.m_AdjustScratchA, dlg.m_AdjustScratchB};
        return result;
    }
};

TEST_F(FiddlePoints, OffersEveryHalfPointBothWaysAndOpensOnScratch) {
    std::array<int, 4> values{0, 0, 2, -1};
    Open(values, [&](Fiddle& dlg, DialogDriver& person) {
        EXPECT_EQ(dlg.Caption(), "Adjust Points");
        EXPECT_EQ(dlg.ItemText(Fiddle::kIdHeading), "Round 5 Due Tue Mar 07 2023 07:30 PM");
        EXPECT_EQ(dlg.ItemText(Fiddle::kIdTeamA), "Hawks");
        EXPECT_EQ(dlg.ItemText(Fiddle::kIdTeamB), "Owls");
        EXPECT_EQ(ListRows(dlg, Fiddle::kIdCompetition), QStringList({"Handicap", "Scratch"}));
        EXPECT_EQ(dlg.Item(Fiddle::kIdCompetition).GetCurSel(), Fiddle::kScratch);
        EXPECT_TRUE(dlg.IsItemEnabled(Fiddle::kIdCompetition));
        const QStringList rows = ListRows(dlg, Fiddle::kIdSideA);
        EXPECT_EQ(rows, QStringList({"3 ", "2" + kHalf, "2 ", "1" + kHalf, "1 ", kHalf, "0 ", "-" + kHalf, "-1 ",
                                     "-1" + kHalf, "-2 ", "-2" + kHalf, "-3 "}));
        EXPECT_EQ(ListRows(dlg, Fiddle::kIdSideB), rows);
        // Row 6 - 2 = 4, and for side B below 6 - (-1) = 7.
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideA).GetCurSel(), 4) << "2 half points";
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideB).GetCurSel(), 7) << "minus one half point";
        // The item data carries the adjustment itself in half points, so the last row, "-3 ",
        // holds -6.
        EXPECT_EQ(int(dlg.Item(Fiddle::kIdSideA).GetItemData(12)), -6);
        person.Click(IDCANCEL);
    });
    EXPECT_EQ(values, (std::array<int, 4>{0, 0, 2, -1}));
}

// Each list writes its side of the competition shown; switching keeps the other competition's values,
// and a stored value the list does not offer stays as it was unless a value is picked.
TEST_F(FiddlePoints, SwitchingTheCompetitionKeepsTheOtherValues) {
    std::array<int, 4> values{40, 1, 0, 0};
    const int result = Open(values, [&](Fiddle& dlg, DialogDriver& person) {
        // Row 3 stands for 6 - 3 = 3 half points. It is picked before the switch to handicap and
        // must be found again after the switch back.
        person.Select(Fiddle::kIdSideA, 3);  // 1½ scratch
        person.Select(Fiddle::kIdCompetition, Fiddle::kHandicap);
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideA).GetCurSel(), -1) << "40 half points is beyond the list";
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideB).GetCurSel(), 5);
        // Row 8 is 6 - 8 = -2 half points, replacing the 1 that was selected at row 5.
        person.Select(Fiddle::kIdSideB, 8);  // -1 handicap
        person.Select(Fiddle::kIdCompetition, Fiddle::kScratch);
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideA).GetCurSel(), 3);
        EXPECT_EQ(dlg.Item(Fiddle::kIdSideB).GetCurSel(), 6);
        person.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // 40 had no row to select, and since nothing was picked for that side it comes out as it went
    // in. The other three are -2 and 3 from the picks and the untouched 0.
    EXPECT_EQ(values, (std::array<int, 4>{40, -2, 3, 0}));
}

TEST_F(FiddlePoints, TheListsFollowTheLeaguesUnitAndShape) {
    struct Case {
        const char* what;
        BOOL scratchLeague;
        BOOL petersen;
        BOOL pyramid;
        int entries;
        QString first, zero, last;
        int competition;
    };
    // Petersen points change the texts but not the number of rows. Pyramid scoring takes its limit
    // from m_PyramidMaxAdjust instead of the points to be won: 20 points are 40 half points,
    // giving 2 x 40 + 1 = 81 rows with zero at row 40.
    const Case cases[] = {
        {"Petersen points: hundredths, a half point apart", TRUE, TRUE, FALSE, 13, "3.00", "0.00", "-3.00",
         Fiddle::kScratch},
        {"pyramid scoring: twice the maximum adjustment", TRUE, FALSE, TRUE, 81, "20 ", "0 ", "-20 ", Fiddle::kScratch},
        {"handicap only", FALSE, FALSE, FALSE, 13, "3 ", "0 ", "-3 ", Fiddle::kHandicap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The league is shared by all the cases, so each pass sets all three switches and nothing
        // carries over from the one before.
        doc->m_ScratchLeague = c.scratchLeague;
        doc->m_PetersenPoints.m_ScratchOn = c.petersen;
        doc->m_PyramidScoring = c.pyramid;
        doc->m_PyramidMaxAdjust = 20;
        std::array<int, 4> values{};
        Open(values, [&](Fiddle& dlg, DialogDriver& person) {
            const QStringList rows = ListRows(dlg, Fiddle::kIdSideA);
            ASSERT_EQ(rows.size(), c.entries);
            EXPECT_EQ(rows.front(), c.first);
            EXPECT_EQ(rows[c.entries / 2], c.zero);
            EXPECT_EQ(rows.back(), c.last);
            EXPECT_EQ(dlg.Item(Fiddle::kIdSideA).GetCurSel(), c.entries / 2);
            EXPECT_EQ(dlg.Item(Fiddle::kIdCompetition).GetCurSel(), c.competition);
            EXPECT_EQ(dlg.IsItemEnabled(Fiddle::kIdCompetition), c.scratchLeague != FALSE);
            if (c.petersen) {
                person.Select(Fiddle::kIdSideA, 5);
                // Row 5 is one step above the zero at row 6. The field is read while the dialog is
                // still open, so a pick is written at once and does not wait for OK.
                EXPECT_EQ(dlg.m_AdjustScratchA, 50) << "half a point in hundredths";
            }
            person.Click(IDCANCEL);
        });
    }
}

}  // namespace
