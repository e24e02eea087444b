/*
 * Covers the dialog that takes single games of a bowler out of the high game and high series,
 * opened from the exclude button of one side of the score sheet. Its boxes stand for one bit per
 * game in the slot flags of the match, where other bits such as Blind live too. OK rewrites the
 * exclusion bits of that side from the boxes, and Cancel writes nothing. Cancelling the sheet puts
 * the whole match back, so the flags are checked after the dialog closes but before the sheet
 * does.
 */
#include <gtest/gtest.h>

#include "entry/CDlg_Exclusions.h"
#include "entry/ScoreEntryLeague.h"

namespace {

using namespace FixtureSlotFlags;
using Ex = CDlg_Exclusions;

class Exclusions : public ScoreEntryLeague {};

// Three bowlers a side in a two-game league: the "E Avg" column, the rows and games out of use, and
// what OK writes.
TEST_F(Exclusions, ShowsWholePinAveragesAndRewritesEveryBitFromTheBoxes) {
    BuildPlayed(3, 2);
    // Averages are held in tenths of a pin and cut, not rounded, for display: 1876 shows as 187
    // and 1809 as 180.
    const WORD averages[] = {1876, 1809, 1500};
    for (int p = 0; p < 3; ++p) Player(f->PlayerId(0, kB, p)).m_EnteringAverage = averages[p];
    Team(2).m_Name = QStringLiteral("Owls");
    // A stale exclusion in row 4 (out of use), one in game 4 (not played), and a blind game that must stay.
    f->SlotFlags(kB, 3) = ForGame(ExcludeFromHighs, 0);
    // Three bits with three fates: the exclusion of the first game is unticked below, that of the
    // fourth stays because its disabled box keeps its tick, and Blind is not the dialog's to
    // change.
    f->SlotFlags(kB, 0) = ForGame(ExcludeFromHighs, 3) | ForGame(ExcludeFromHighs, 0) | ForGame(Blind, 1);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        user.Focus(Ids(kB).combo[0]);  // off the score cells, whose focus loss refreshes the totals
        const QString totalBefore = sheet.ItemText(Ids(kB).totalsScr[0]);
        // Scores changed under the sheet stay unshown: the exclusions recalculate nothing.
        f->m_Score[0][kB][0] = static_cast<WORD>(f->m_Score[0][kB][0] + 50);
        host.ExpectDialog<Ex>([&](Ex& dlg) {
            DialogDriver person(dlg);
            EXPECT_EQ(dlg.Caption(), "Exclude from Hi Game/Series");
            EXPECT_EQ(dlg.ItemText(Ex::kIdTeam), "Owls");
            EXPECT_EQ(dlg.ItemText(Ex::kIdAverageHeading), "E Avg");
            EXPECT_EQ(dlg.ItemText(Ex::kIdGameHeading[3]), "G4");
            EXPECT_EQ(dlg.ItemText(Ex::kIdName[0]), Player(f->PlayerId(0, kB, 0)).m_FullName);
            const QStringList shown{dlg.ItemText(Ex::kIdAverage[0]), dlg.ItemText(Ex::kIdAverage[1]),
                                    dlg.ItemText(Ex::kIdAverage[2]), dlg.ItemText(Ex::kIdAverage[3]),
                                    dlg.ItemText(Ex::kIdAverage[4])};
            EXPECT_EQ(shown, QStringList({"187", "180", "150", " ", " "}));
            EXPECT_EQ(dlg.ItemText(Ex::kIdName[3]), " ");
            EXPECT_EQ(dlg.ItemText(Ex::kIdTotalLabel), "Total");
            // The sum of the averages as shown, 187 + 180 + 150. Adding the tenths first would
            // give 518.5, and so 518.
            EXPECT_EQ(dlg.ItemText(Ex::kIdTotal), "517");
            for (int r = 0; r < Ex::kRows; ++r) {
                for (int g = 0; g < Ex::kGames; ++g) {
                    EXPECT_EQ(dlg.IsItemEnabled(Ex::kIdBox[r][g]), r < 3 && g < 2) << r << g;
                }
            }
            EXPECT_EQ(dlg.GetCheck(Ex::kIdBox[0][0]), 1);
            EXPECT_EQ(dlg.GetCheck(Ex::kIdBox[0][3]), 1) << "a disabled game still shows its bit";
            person.Click(Ex::kIdBox[0][0]);
            person.Click(Ex::kIdBox[2][1]);
            person.Click(IDOK);
        });
        user.Click(Ids(kB).exclude);
        // The 50 pins added to the first game would alter this text if closing the dialog had
        // recalculated the totals.
        EXPECT_EQ(sheet.ItemText(Ids(kB).totalsScr[0]), totalBefore);
        EXPECT_EQ(f->SlotFlags(kB, 0), ForGame(ExcludeFromHighs, 3) | ForGame(Blind, 1));
        EXPECT_EQ(f->SlotFlags(kB, 2), ForGame(ExcludeFromHighs, 1));
        EXPECT_EQ(f->SlotFlags(kB, 3), 0u) << "a row out of use is cleared";
        // Masked to the exclusion bits, so other flags on side A cannot disturb the check.
        EXPECT_EQ(f->SlotFlags(kA, 0) & AllGames(ExcludeFromHighs), 0u) << "the other side is untouched";
        user.PressEscape();
    });
    EXPECT_EQ(f->SlotFlags(kB, 2), 0u) << "cancelling the sheet puts the match back";
}

TEST_F(Exclusions, CancelLeavesTheBitsAndSideAShowsItsOwnTeam) {
    BuildPlayed(2, 4);
    Team(1).m_Name = QStringLiteral("Hawks");
    f->SlotFlags(kA, 1) = ForGame(ExcludeFromHighs, 2);
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        host.ExpectDialog<Ex>([&](Ex& dlg) {
            EXPECT_EQ(dlg.ItemText(Ex::kIdTeam), "Hawks");
            EXPECT_TRUE(dlg.IsItemEnabled(Ex::kIdBox[1][3]));
            EXPECT_EQ(dlg.GetCheck(Ex::kIdBox[1][2]), 1);
            DialogDriver person(dlg);
            // One box is unticked and another ticked, so Cancel has to drop a change in either
            // direction.
            person.Click(Ex::kIdBox[1][2]);
            person.Click(Ex::kIdBox[0][0]);
            person.Click(IDCANCEL);
        });
        user.Click(Ids(kA).exclude);
        // Checked while the sheet is still open. After Escape the match is restored anyway, which
        // would hide a wrong write by the dialog.
        EXPECT_EQ(f->SlotFlags(kA, 1), ForGame(ExcludeFromHighs, 2));
        EXPECT_EQ(f->SlotFlags(kA, 0), 0u);
        user.PressEscape();
    });
}

}  // namespace
