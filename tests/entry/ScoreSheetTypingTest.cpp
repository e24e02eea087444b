#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <utility>

#include "document/CQuorvelDoc.h"
#include "entry/ScoreEntryLeague.h"

namespace {

class ScoreSheetTyping : public ScoreEntryLeague {};

const QString kRange300 = QStringLiteral("Enter an integer between 0 and 300.");
const QString kPositive = QStringLiteral("Enter a positive integer.");

struct CellCase {
    const char* typed;
    BOOL fivePin;
    const char* message;  // null: taken
    WORD stored;          // in the match after leaving the cell (it held 180): a refused score is not taken
    const char* shown;    // in the cell afterwards
};

TEST_F(ScoreSheetTyping, ACellTakesWholeNumbersWithinTheGameAndRefusesTheRest) {
    const CellCase cases[] = {
        {"300", FALSE, nullptr, 300, "300"},
        {"301", FALSE, "Enter an integer between 0 and 300.", 180, "301"},
        {"450", TRUE, nullptr, 450, "450"},
        {"451", TRUE, "Enter an integer between 0 and 450.", 180, "451"},
        {"", FALSE, "Enter a positive integer.", 180, "180"},
        {"x1", FALSE, "Enter a positive integer.", 180, "180"},
        {"12x", FALSE, nullptr, 12, "12"},
        {" 0", FALSE, nullptr, 0, "0"},
        {"-5", FALSE, "Enter an integer between 0 and 300.", 180, "180"},
        {"70000", FALSE, "Enter an integer between 0 and 300.", 180, "70000"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Build(2);
        doc->m_FivePinRules = c.fivePin;
        f->m_Score[0][kA][0] = 180;
        const int cell = Cell(kA, 0, 0);
        const Act act = [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.ItemText(cell), "180");
            user.Type(cell, QString::fromLatin1(c.typed));
            user.Focus(Cell(kA, 0, 1));
            EXPECT_EQ(f->m_Score[0][kA][0], c.stored);
            EXPECT_EQ(sheet.ItemText(cell), QString::fromLatin1(c.shown));
            EXPECT_EQ(sheet.FocusedId(), c.message ? cell : Cell(kA, 0, 1)) << "a refused cell keeps the focus";
            if (c.message) {
                // Selected whole, so the score typed next replaces it.
                const int length = static_cast<int>(sheet.ItemText(cell).size());
                EXPECT_EQ(sheet.Item(cell).GetEditSel(), std::make_pair(0, length));
            }
            EXPECT_EQ(sheet.ItemText(Ids(kA).series[0]), QString::number(c.stored));
            user.PressEscape();
        };
        if (c.message) {
            Run(act, {{QString::fromLatin1(c.message)}});
        } else {
            Run(act);
        }
        ExpectHostScriptDone(host);
        host.TakeUnexpected();
    }
}

// Auto Tab is the first value of the exchange, so a refused cell does not hold it back; the cells after
// the refused one keep what they held.
TEST_F(ScoreSheetTyping, ARefusedCellHoldsBackTheCellsAfterItButNotAutoTab) {
    Build(2);
    f->m_Score[1][kA][0] = 150;
    Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            user.Type(Cell(kA, 0, 0), "350");
            sheet.SetItemText(Cell(kA, 0, 1), "200");  // typed, but not yet taken
            // The box is ticked while the refused cell keeps the focus (a click would take the focus
            // from the cell first, and be held back by its refusal).
            sheet.SetCheck(ScoreSheet::kIdAutoTab, 1);
            sheet.OnAutoTab();
            EXPECT_EQ(sheet.m_AutoTab, TRUE);
            EXPECT_EQ(sheet.m_ScoreA[0][0], 350u);
            EXPECT_EQ(sheet.m_ScoreA[0][1], 150u);
            user.PressEscape();
        },
        {{kRange300}});
    EXPECT_EQ(doc->m_OptionFlagBit25, TRUE) << "Cancel puts back only the match";
    EXPECT_EQ(f->m_Score[1][kA][0], 150);
}

// While its message stands, a refused score counts in no total: not in the bowler's series, not in the
// team's, not in the match stored; the cell still shows it, to be put right.
TEST_F(ScoreSheetTyping, ARefusedScoreCountsInNoTotalWhileItsMessageStands) {
    BuildPlayed(2);
    f->m_Score[1][kA][0] = 140;
    Run(
        [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            const ScoreSheet::SideIds& a = Ids(kA);
            ASSERT_EQ(sheet.ItemText(a.series[0]), "140");
            user.Type(Cell(kA, 0, 0), "350");
            user.Focus(Cell(kA, 0, 1));
            ASSERT_EQ(sheet.FocusedId(), Cell(kA, 0, 0)) << "the refused cell keeps the focus";
            EXPECT_EQ(sheet.ItemText(Cell(kA, 0, 0)), "350");
            EXPECT_EQ(f->m_Score[0][kA][0], 0);
            EXPECT_EQ(sheet.ItemText(a.series[0]), "140");
            EXPECT_EQ(sheet.ItemText(a.totalsScr[0]), "0");
            EXPECT_EQ(sheet.ItemText(a.totalsScrSeries), "140");
            // Put right, it counts.
            user.Type(Cell(kA, 0, 0), "250");
            user.Focus(Cell(kA, 0, 1));
            EXPECT_EQ(f->m_Score[0][kA][0], 250);
            EXPECT_EQ(sheet.ItemText(a.series[0]), "390");
            EXPECT_EQ(sheet.ItemText(a.totalsScrSeries), "390");
            user.PressEscape();
        },
        {{kRange300}});
}

struct AutoTabCase {
    const char* what;
    QStringList keystrokes;  // the cell's text after each key
    BOOL fivePin;
    int movesAfter;        // the keystroke after which the focus moves on (1-based), 0: never
    bool refused = false;  // leaving the cell is refused, which brings the focus back
};

TEST_F(ScoreSheetTyping, AutoTabMovesOnOnceTheDigitsMakeAScore) {
    const AutoTabCase cases[] = {
        {"2, 5 stays, then 0 moves", {"2", "25", "250"}, FALSE, 3},
        {"3, 1 moves", {"3", "31"}, FALSE, 2},
        {"3, 0 stays", {"3", "30"}, FALSE, 0},
        {"3, 0, 0 moves", {"3", "30", "300"}, FALSE, 3},
        {"five-pin 4, 5 stays", {"4", "45"}, TRUE, 0},
        {"five-pin 4, 6 moves", {"4", "46"}, TRUE, 2},
        {"a letter counts by its distance from 0", {"a"}, FALSE, 1, true},
        {"zeros never move", {"0", "00", "000", "0000"}, FALSE, 0},
        {"a fifth character is not read", {"0000", "00005"}, FALSE, 0},
    };
    for (const AutoTabCase& c : cases) {
        SCOPED_TRACE(c.what);
        Build(2);
        doc->m_OptionFlagBit25 = TRUE;
        doc->m_FivePinRules = c.fivePin;
        const Act act = [&](CDlg_Get_Score& sheet, DialogDriver& user) {
            EXPECT_EQ(sheet.GetCheck(ScoreSheet::kIdAutoTab), 1);
            for (int k = 0; k < c.keystrokes.size(); ++k) {
                user.Type(Cell(kA, 0, 0), c.keystrokes[k]);
                const bool moved = c.movesAfter != 0 && k + 1 >= c.movesAfter && !c.refused;
                EXPECT_EQ(sheet.FocusedId(), moved ? Cell(kA, 0, 1) : Cell(kA, 0, 0)) << "after " << k + 1;
                if (moved) break;
            }
            if (c.movesAfter && !c.refused) {
                const QString last = c.keystrokes[c.movesAfter - 1];
                EXPECT_EQ(f->m_Score[0][kA][0], last.toUShort()) << "moving on commits the cell";
            }
            user.PressEscape();
        };
        if (c.refused) {
            Run(act, {{kPositive}});
        } else {
            Run(act);
        }
        ExpectHostScriptDone(host);
        host.TakeUnexpected();
    }
}

TEST_F(ScoreSheetTyping, WithoutAutoTabTypingNeverMoves) {
    Build(2);
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        user.Type(Cell(kA, 0, 0), "250");
        EXPECT_EQ(sheet.FocusedId(), Cell(kA, 0, 0));
        // Values the sheet writes never move the focus either.
        sheet.RefreshTotals();
        EXPECT_EQ(sheet.FocusedId(), Cell(kA, 0, 0));
        user.PressEscape();
    });
}

TEST_F(ScoreSheetTyping, OneGameGoesRowByRowSideASideBThenOk) {
    Build(2, 1);
    doc->m_OptionFlagBit25 = TRUE;
    QList<int> visited;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        int id = sheet.FocusedId();
        for (int k = 0; k < 4; ++k) {
            visited << id;
            user.Type(id, "150");
            id = sheet.FocusedId();
        }
        visited << id;
        user.PressEscape();
    });
    EXPECT_EQ(visited, QList<int>({Cell(kA, 0, 0), Cell(kA, 1, 0), Cell(kB, 0, 0), Cell(kB, 1, 0), IDOK}));
}

TEST_F(ScoreSheetTyping, AutoTabBelongsToTheLeague) {
    Build(2);
    Run([&](CDlg_Get_Score&, DialogDriver& user) {
        user.Click(ScoreSheet::kIdAutoTab);
        user.PressEscape();
    });
    EXPECT_EQ(doc->m_OptionFlagBit25, TRUE);
    EXPECT_FALSE(doc->IsModified());
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        EXPECT_EQ(sheet.GetCheck(ScoreSheet::kIdAutoTab), 1);
        user.PressEscape();
    });

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("league.tpb"));
    ASSERT_TRUE(doc->OnSaveDocument(path));
    CQuorvelDoc reloaded;
    ASSERT_TRUE(reloaded.OnOpenDocument(path));
    EXPECT_EQ(reloaded.m_OptionFlagBit25, TRUE);
}

// A cell reached by a click, Tab or Auto Tab has its whole score selected, so typing replaces it.
TEST_F(ScoreSheetTyping, ACellReachedSelectsItsWholeScore) {
    Build(2);
    doc->m_OptionFlagBit25 = TRUE;
    f->m_Score[0][kA][0] = 180;
    f->m_Score[1][kA][0] = 95;
    f->m_Score[2][kA][0] = 7;
    Run([&](CDlg_Get_Score& sheet, DialogDriver& user) {
        user.Focus(Cell(kA, 0, 1));
        EXPECT_EQ(sheet.Item(Cell(kA, 0, 1)).GetEditSel(), std::make_pair(0, 2));
        user.Focus(Cell(kA, 0, 0));
        EXPECT_EQ(sheet.Item(Cell(kA, 0, 0)).GetEditSel(), std::make_pair(0, 3));
        // Auto Tab moves on after a full score; the cell it lands on is selected too.
        user.Type(Cell(kA, 0, 0), QStringLiteral("199"));
        ASSERT_EQ(sheet.FocusedId(), Cell(kA, 0, 1));
        EXPECT_EQ(sheet.Item(Cell(kA, 0, 1)).GetEditSel(), std::make_pair(0, 2));
        user.PressEscape();
    });
}

}  // namespace
