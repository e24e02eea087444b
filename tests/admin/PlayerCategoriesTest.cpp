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
        EXPECT_EQ(Categories(5), (std::vector<int>{1, 1, 2, 3, 0}));
        EXPECT_EQ(dlg.ItemText(D::kIdCount[0]), QStringLiteral("2"));
        EXPECT_EQ(dlg.ItemText(D::kIdCount[3]), QStringLiteral("12"));
        user.Click(IDOK);
    });
}

TEST_F(PlayerCategoriesTest, AStartOfABelowBChangesNothing) {
    RunWith(175, 125, [&](D&, DialogDriver& user) {
        user.Type(D::kIdStartA, QStringLiteral("100"));
        host.ExpectMessage(QStringLiteral("Category 'B' is higher than Category 'A'"));
        user.Click(D::kIdSet);
        EXPECT_EQ(Categories(5), (std::vector<int>{2, 2, 2, 2, 2}));
        user.Click(IDOK);
    });
}

TEST_F(PlayerCategoriesTest, CurrentAveragesCategoriseEveryoneAndRemoveClearsThem) {
    RunWith(175, 125, [&](D& shown, DialogDriver& user) {
        user.Click(D::kIdUseCurrent);
        EXPECT_EQ(shown.GetCheck(D::kIdUseEntering), 0);
        // No games bowled: every computed average is 0, below the start of B.
        user.Click(D::kIdSet);
        EXPECT_EQ(shown.ItemText(D::kIdCount[2]), QStringLiteral("16"));
        user.Click(D::kIdRemove);
        EXPECT_EQ(shown.ItemText(D::kIdCount[3]), QStringLiteral("16"));
        user.Click(IDOK);
    });
    EXPECT_EQ(Categories(16), std::vector<int>(16, 0));
}

}  // namespace
