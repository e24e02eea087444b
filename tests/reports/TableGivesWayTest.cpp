// How a table gives way: the layout it takes and its figures' stretch, from what the item says holds.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownLeague.h"

namespace {

// A table whose layout k holds its names from stretch least[k] down (what holds at a stretch holds at any
// narrower one); no entry: never. The table is laid out in the way taken at the stretch taken; the most giving
// way (layout -1 here) where none holds.
struct Case {
    const char* what;
    std::vector<std::optional<int>> least;
    LayoutAtStretch taken;
};

TEST(TableGivesWayTest, FiguresCondenseBeforeTheTableTakesAMoreGivingLayout) {
    constexpr int kFull = 100;
    constexpr int kNarrowest = 75;
    const std::vector<Case> cases = {
        {"the first layout at full width", {100, 100}, {0, 100}},
        {"the first layout condensed as far as it needs", {90, 100}, {0, 90}},
        {"the first layout at the narrowest", {75, 100}, {0, 75}},
        {"the next layout where the first never holds", {std::nullopt, 100}, {1, 100}},
        {"the next layout, condensed too", {std::nullopt, 80}, {1, 80}},
        {"not past the narrowest", {70, std::nullopt, 100}, {2, 100}},
        {"the most giving way where no layout holds", {70, std::nullopt}, {-1, kNarrowest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> asked;
        const LayoutAtStretch taken = FirstLaidOutAtWidestStretch(
            static_cast<int>(c.least.size()), kFull, kNarrowest,
            [&](int layout, int stretch) -> std::optional<LayoutAtStretch> {
                asked.emplace_back(layout, stretch);
                const std::optional<int>& least = c.least[static_cast<std::size_t>(layout)];
                if (!least || stretch > *least) return std::nullopt;
                return LayoutAtStretch{layout, stretch};
            },
            [&] {
                return LayoutAtStretch{-1, kNarrowest};
            });
        EXPECT_EQ(taken.layout, c.taken.layout);
        EXPECT_EQ(taken.stretch, c.taken.stretch);
        // No stretch below the narrowest or above full width is ever asked about.
        for (const auto& [layout, stretch] : asked) {
            EXPECT_GE(stretch, kNarrowest);
            EXPECT_LE(stretch, kFull);
        }
    }
}

// Figures condensed one step at a time take the first stretch that holds, down to the narrowest; where none
// does, the line takes its most giving form.
TEST(TableGivesWayTest, FiguresTakeTheFirstStretchThatHoldsElseTheMostGivingForm) {
    struct StretchCase {
        int least;  // the widest stretch that holds, and every narrower one
        int laid;   // -1: the most giving form
    };
    const StretchCase cases[] = {{100, 100}, {92, 90}, {80, 80}, {75, 75}, {70, -1}};
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.least);
        std::vector<int> asked;
        const int laid = FirstStretchThatHoldsElse(
            [&](int stretch) {
                asked.push_back(stretch);
                return stretch <= c.least;
            },
            [](int stretch) { return stretch; }, [] { return -1; });
        EXPECT_EQ(laid, c.laid);
        // Asked no further than the stretch taken, nor below the narrowest.
        EXPECT_EQ(asked.back(), std::max(c.laid, CRepItem::kNarrowestStretch));
    }
}

// A table that shares its names' room out by their told-apart forms asks whether a slot holds that form: two
// teams of one club, told apart by "Harbourside…Blues", where any cut that reads as no other team would do
// for TeamNameHolds, down to one inside the last word. With the recording context's default font every
// character is 100 twips wide, 75 at the narrowest stretch, and a cut keeps a blank's room (75) after it.
// A line's forms are tried in order, no further than the first that holds; the last, which always prints,
// only where none before it holds.
TEST(TableGivesWayTest, ALineTakesItsFirstFormThatHoldsElseItsLast) {
    struct LineCase {
        const char* what;
        bool firstHolds;
        bool secondHolds;
        QString taken;
        QString tried;
    };
    const LineCase cases[] = {
        {"the first where it holds", true, true, QStringLiteral("first"), QStringLiteral("1")},
        {"the second where only it holds", false, true, QStringLiteral("second"), QStringLiteral("12")},
        {"the last where neither holds", false, false, QStringLiteral("last"), QStringLiteral("12L")},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString tried;
        auto form = [&](bool holds, const char* mark, const char* line) -> std::optional<QString> {
            tried += QLatin1String(mark);
            if (!holds) return std::nullopt;
            return QLatin1String(line);
        };
        const QString taken = FirstFormThatHolds([&] { return form(c.firstHolds, "1", "first"); },
                                                 [&] { return form(c.secondHolds, "2", "second"); },
                                                 [&] {
                                                     tried += u'L';
                                                     return QStringLiteral("last");
                                                 });
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(tried, c.tried);
    }
}

// A table takes the first of its layouts that holds, else its last, which prints whether it holds or not and
// is not asked.
TEST(TableGivesWayTest, ATableTakesItsFirstLayoutThatHoldsElseItsLast) {
    struct TableCase {
        int holdingFrom;  // the first layout that holds, and every one after it
        int taken;
    };
    const TableCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.holdingFrom);
        std::vector<int> asked;
        const int taken = FirstLayoutThatHoldsElseLast(3, [&](int layout) {
            asked.push_back(layout);
            return layout >= c.holdingFrom;
        });
        EXPECT_EQ(taken, c.taken);
        // The same ways offered as a table of data.
        const std::array<int, 3> ways = {0, 1, 2};
        EXPECT_EQ(FirstWayThatHolds(ways,
                                    [&](int way) {
                                        asked.push_back(way);
                                        return way >= c.holdingFrom;
                                    }),
                  c.taken);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), 2), 0);
    }
}

// A table that offers no way has no last way to print: a table the item makes as it runs, found empty, stops
// with a logic error where the chooser once took the way before its beginning (an array offering none does
// not compile). Neither chooser asks or lays out anything first.
TEST(TableGivesWayTest, ATableOfferingNoWayIsRefused) {
    const std::vector<int> none;
    int asked = 0;
    EXPECT_THROW(FirstWayThatHolds(none, [&](int) { return ++asked > 0; }), std::logic_error);
    EXPECT_THROW(FirstWayThatHolds(
                     none, [&](int way) { return ++asked + way; }, [&](int, int) { return ++asked > 0; }),
                 std::logic_error);
    EXPECT_EQ(asked, 0);
}

TEST(TableGivesWayTest, ASlotHoldsATeamsToldApartFormOnlyWithItsRoom) {
    ShownLeague shown;
    for (const char* name :
         {"Harbourside Tenpin Social Club Reds", "Harbourside Tenpin Social Club Blues", "Team 1", "Team 4"}) {
        auto* team =
            shown.m_Teams.Emplace<CTeam>(QString::fromUtf8(name), static_cast<WORD>(shown.m_Teams.GetCount() + 1));
        team->m_League = &shown;
    }
    const CTeam* blues = shown.m_Teams[1];
    const CTeam* four = shown.m_Teams[3];
    struct Case {
        const char* what;
        const CTeam* team;
        QString text;
        int slot;
        bool toldApartForm;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"whole", blues, blues->m_Name, 3600, true, true},
        {"whole, condensed", blues, blues->m_Name, 2700, true, true},
        {"room for more than the told-apart form", blues, blues->m_Name, 2699, true, false},
        {"just the told-apart form's room", blues, blues->m_Name, 1350, true, false},
        {"a cut inside the last word would still tell it", blues, blues->m_Name, 1349, false, false},
        {"a name no cut tells apart, in its whole room condensed", four, four->m_Name, 450, true, true},
        {"a name no cut tells apart needs its whole room", four, four->m_Name, 449, false, false},
        {"no team: whole, condensed", nullptr, QStringLiteral("Unknown"), 525, true, true},
        {"no team: not whole", nullptr, QStringLiteral("Unknown"), 524, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDc dc;
        EXPECT_EQ(TeamToldApartFormHolds(dc, c.team, c.text, c.slot), c.toldApartForm);
        EXPECT_EQ(NameHoldsWhole(dc, c.text, c.slot), c.whole);
    }
    // Where the told-apart form just misses its room, the rule still finds a cut that tells the team, inside
    // its last word: enough for TeamNameHolds, not for a table that shares its room by the told-apart forms.
    RecordingDc dc;
    EXPECT_EQ(TeamToldApartForm(*blues).Printed(), QStringLiteral("Harbourside\u2026Blues"));
    EXPECT_TRUE(FitTeamName(dc, blues, blues->m_Name, 1349).text.endsWith(QStringLiteral("\u2026es")));
    EXPECT_TRUE(TeamNameHolds(dc, *blues, blues->m_Name, 1349));
}

// A name no cut tells apart, in a slot too narrow for it whole, is shortened as any text: it holds only where
// no other team's name starts as the shortened form does. "Tea…" could be "Team 1"; a one-word name, which
// no cut may shorten, alone in its league is told by any form.
TEST(TableGivesWayTest, AShortenedNameHoldsOnlyWhereNoOtherTeamCouldBeIt) {
    struct Case {
        const char* what;
        std::vector<const char*> names;  // the first is the team asked about
        int slot;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"beside a team whose name starts alike", {"Team 4", "Team 1"}, 400, false},
        {"a word alone in its league", {"Jets"}, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownLeague shown;
        for (const char* name : c.names) {
            auto* team =
                shown.m_Teams.Emplace<CTeam>(QString::fromUtf8(name), static_cast<WORD>(shown.m_Teams.GetCount() + 1));
            team->m_League = &shown;
        }
        const CTeam& team = *shown.m_Teams[0];
        RecordingDc dc;
        ASSERT_NE(FitTeamName(dc, &team, team.m_Name, c.slot).text, team.m_Name);
        EXPECT_EQ(TeamNameHolds(dc, team, team.m_Name, c.slot), c.holds);
    }
}

}  // namespace
