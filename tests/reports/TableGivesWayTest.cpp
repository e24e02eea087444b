// How a table gives way: the layout it takes and its figures' stretch, from what the item says holds.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "reports/TableGivesWay.h"

namespace {

// A table whose layout k holds its names from stretch least[k] down (what holds at a stretch holds at any
// narrower one); no entry: never.
struct Case {
    const char* what;
    std::vector<std::optional<int>> least;
    std::optional<LayoutAtStretch> taken;
};

TEST(TableGivesWayTest, FiguresCondenseBeforeTheTableTakesAMoreGivingLayout) {
    constexpr int kFull = 100;
    constexpr int kNarrowest = 75;
    const std::vector<Case> cases = {
        {"the first layout at full width", {100, 100}, LayoutAtStretch{0, 100}},
        {"the first layout condensed as far as it needs", {90, 100}, LayoutAtStretch{0, 90}},
        {"the first layout at the narrowest", {75, 100}, LayoutAtStretch{0, 75}},
        {"the next layout where the first never holds", {std::nullopt, 100}, LayoutAtStretch{1, 100}},
        {"the next layout, condensed too", {std::nullopt, 80}, LayoutAtStretch{1, 80}},
        {"not past the narrowest", {70, std::nullopt, 100}, LayoutAtStretch{2, 100}},
        {"nothing where no layout holds", {70, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> asked;
        const std::optional<LayoutAtStretch> taken = FirstLayoutAtWidestStretch(
            static_cast<int>(c.least.size()), kFull, kNarrowest, [&](int layout, int stretch) {
                asked.emplace_back(layout, stretch);
                const std::optional<int>& least = c.least[static_cast<std::size_t>(layout)];
                return least && stretch <= *least;
            });
        ASSERT_EQ(taken.has_value(), c.taken.has_value());
        if (taken) {
            EXPECT_EQ(taken->layout, c.taken->layout);
            EXPECT_EQ(taken->stretch, c.taken->stretch);
        }
        // No stretch below the narrowest or above full width is ever asked about.
        for (const auto& [layout, stretch] : asked) {
            EXPECT_GE(stretch, kNarrowest);
            EXPECT_LE(stretch, kFull);
        }
    }
}

}  // namespace
