/*
 * Checks how the player categories dialog sorts bowlers by two starting averages, and when it
 * refuses to. The fixture gives every bowler category 2 beforehand, so an unchanged bowler can be
 * told from a newly sorted one. RunWith hands the dialog the league and both starts, and the
 * test's callback acts while it is shown, ending with OK.
 */
#include <gtest/gtest.h>

#include "admin/CDlg_Player_Categories.h"
#include "admin/SetupSheetTestSupport.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {

using D = CDlg_Player_Categories;

// Five of the league's sixteen bowlers carry entering averages; the rest have none.
class PlayerCategoriesTest : public SetupSheetTest {
protected:
    PlayerCategoriesTest() {
        // Averages are stored in tenths: 1505 is 150.5 and 1249 is 124.9.
        const std::array<WORD, 5> tenths{1800, 1750, 1505, 1249, 0};
        for (std::size_t i = 0; i < tenths.size(); ++i)
            doc.m_Players[static_cast<int>(i)]->m_EnteringAverage = tenths[i];
        for (CPlayer* p : doc.m_Players) p->m_AverageCategory = 2;
    }
    std::vector<int> Categories(int count) const {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(doc.m_Players[i]->m_AverageCategory);
        return out;
    }
    int RunWith(int startA, int startB, const std::function<void(D&, DialogDriver&)>& act) {
        D dlg;
        dlg.m_League = &doc;
        dlg.m_StartCategoryA = startA;
        dlg.m_StartCategoryB = startB;
        dlg.m_UseEnteringAverage = TRUE;
        // The callback has to be registered before DoModal, which shows the dialog and returns
        // only after it closes.
        host.ExpectDialog<D>([&](D& shown) {
            DialogDriver user(shown);
            act(shown, user);
        });
        return dlg.DoModal();
    }
};

TEST_F(PlayerCategoriesTest, EnteringAveragesGiveAAndBAndCAndNoAverageNone) {
    RunWith(175, 125, [&](D& dlg, DialogDriver& user) {
        EXPECT_EQ(dlg.ItemText(D::kIdCount[1]), QStringLiteral("16"));
        EXPECT_EQ(dlg.GetCheck(D::kIdUseCurrent), 0);
        user.Click(D::kIdSet);
        // A start belongs to its own category: 180.0 and 175.0 reach 175 and get 1 (A), 150.5 gets
        // 2 (B), 124.9 falls short of 125 and gets 3 (C), and an average of 0 gets 0.
        EXPECT_EQ(Categories(5), (std::vector<int>{1, 1, 2, 3, 0}));
        EXPECT_EQ(dlg.ItemText(D::kIdCount[0]), QStringLiteral("2"));
        // The twelve are the bowler set to 0 and the eleven never given an average. The counts run
        // A, B, C, none, so none is last although its code is 0.
        EXPECT_EQ(dlg.ItemText(D::kIdCount[3]), QStringLiteral("12"));
        user.Click(IDOK);
    });
}

// A start of A below B changes nothing, and sends the person back to the start typed last (the start of B,
// which the message names, when neither was typed) with its text selected, so what is typed replaces it.
TEST_F(PlayerCategoriesTest, AStartOfABelowBChangesNothingAndSelectsTheStartTyped) {
    struct Case {
        int startA;
        int startB;
        int typedId;
        const char* typed;
    };
    const Case cases[] = {
        {175, 125, D::kIdStartA, "100"},
        {175, 125, D::kIdStartB, "200"},
        {100, 125, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RunWith(c.startA, c.startB, [&](D& dlg, DialogDriver& user) {
            if (c.typedId) user.Type(c.typedId, QString::fromLatin1(c.typed));
            host.ExpectMessage(QStringLiteral("Category 'B' is higher than Category 'A'"));
            user.Click(D::kIdSet);
            EXPECT_EQ(Categories(5), (std::vector<int>{2, 2, 2, 2, 2}));
            // With nothing typed, the field expected is the start of B.
            const int field = c.typedId ? c.typedId : D::kIdStartB;
            EXPECT_EQ(dlg.FocusedId(), field);
            EXPECT_EQ(dlg.Item(field).GetEditSel(), std::make_pair(0, static_cast<int>(dlg.ItemText(field).size())));
            user.Type(field, QStringLiteral("150"));
            user.Click(IDOK);
        });
    }
}

TEST_F(PlayerCategoriesTest, CurrentAveragesCategoriseEveryoneAndRemoveClearsThem) {
    RunWith(175, 125, [&](D& shown, DialogDriver& user) {
        user.Click(D::kIdUseCurrent);
        EXPECT_EQ(shown.GetCheck(D::kIdUseEntering), 0);
        // No games bowled: every computed average is 0, below the start of B.
        user.Click(D::kIdSet);
        // With current averages a 0 counts as a real average and lands in C, whereas an entering
        // average of 0 means no category.
        EXPECT_EQ(shown.ItemText(D::kIdCount[2]), QStringLiteral("16"));
        user.Click(D::kIdRemove);
        EXPECT_EQ(shown.ItemText(D::kIdCount[3]), QStringLiteral("16"));
        user.Click(IDOK);
    });
    EXPECT_EQ(Categories(16), std::vector<int>(16, 0));
}

}  // namespace
