// How a table gives way: the layout it takes and its figures' stretch, from what the item says holds.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownLeague.h"

namespace {

// A table whose way k holds its names from stretch least[k] down (what holds at a stretch holds at any
// narrower one); no entry: never. Each way is laid out at the widest stretch at which it holds
// (AtWidestStretch); the table takes the first way that holds so, else its last, the most giving (way -1
// here, at the narrowest), which is not asked.
struct WayAtStretch {
    int way = -1;
    int stretch = 0;
    bool holds = true;
};

struct Case {
    const char* what;
    std::vector<std::optional<int>> least;
    WayAtStretch taken;
};

TEST(TableGivesWayTest, FiguresCondenseBeforeTheTableTakesAMoreGivingWay) {
    constexpr int kFull = 100;
    constexpr int kNarrowest = 75;
    const std::vector<Case> cases = {
        {"the first way at full width", {100, 100}, {0, 100}},
        {"the first way condensed as far as it needs", {90, 100}, {0, 90}},
        {"the first way at the narrowest", {75, 100}, {0, 75}},
        {"the next way where the first never holds", {std::nullopt, 100}, {1, 100}},
        {"the next way, condensed too", {std::nullopt, 80}, {1, 80}},
        {"not past the narrowest", {70, std::nullopt, 100}, {2, 100}},
        {"the most giving way where no way holds", {70, std::nullopt}, {-1, kNarrowest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> ways;
        for (std::size_t k = 0; k < c.least.size(); ++k) ways.push_back(static_cast<int>(k));
        ways.push_back(-1);
        std::vector<int> asked;
        auto holdsAt = [&](int way, int stretch) {
            asked.push_back(stretch);
            if (way < 0) return stretch <= kNarrowest;
            const std::optional<int>& least = c.least[static_cast<std::size_t>(way)];
            return least && stretch <= *least;
        };
        auto laidOut = [&](int way) {
            const int stretch = AtWidestStretch(kFull, kNarrowest, [&](int tried) { return holdsAt(way, tried); });
            return WayAtStretch{way, stretch, holdsAt(way, stretch)};
        };
        const WayAtStretch taken =
            FirstWayThatHolds(ways, laidOut, [](int, const WayAtStretch& laid) { return laid.holds; });
        EXPECT_EQ(taken.way, c.taken.way);
        EXPECT_EQ(taken.stretch, c.taken.stretch);
        // No stretch below the narrowest or above full width is ever asked about.
        for (const int stretch : asked) {
            EXPECT_GE(stretch, kNarrowest);
            EXPECT_LE(stretch, kFull);
        }
    }
}

// The widest stretch is an answer, not what the last test left behind: halving ends on whichever stretch it
// tried last, held or not, and the table is laid out at the stretch handed back. A way that laid itself out
// as it was tested would be left at the last stretch tried.
TEST(TableGivesWayTest, TheWidestStretchIsHandedBackNotLeftBehind) {
    struct StretchCase {
        int least;  // the widest stretch that holds, and every narrower one
        int widest;
    };
    const StretchCase cases[] = {{100, 100}, {99, 99}, {90, 90}, {88, 88}, {76, 76}, {75, 75}, {70, 75}};
    bool endedOnAnother = false;
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.least);
        int lastTried = 0;
        const int widest = AtWidestStretch(100, 75, [&](int stretch) {
            lastTried = stretch;
            return stretch <= c.least;
        });
        EXPECT_EQ(widest, c.widest);
        endedOnAnother = endedOnAnother || lastTried != widest;
    }
    EXPECT_TRUE(endedOnAnother);
}

// Figures condensed one step at a time are ways of their own: each stretch from full width down to the
// narrowest in turn, the first that holds taken, else the table's most giving way after them.
TEST(TableGivesWayTest, FiguresTakeTheFirstStretchThatHoldsElseTheMostGivingWay) {
    const std::vector<int> stretches = AtEachStretch([](int stretch) { return stretch; });
    EXPECT_EQ(stretches, (std::vector<int>{100, 95, 90, 85, 80, 75}));
    struct StretchCase {
        int least;  // the widest stretch that holds, and every narrower one
        int laid;   // -1: the most giving way
    };
    const StretchCase cases[] = {{100, 100}, {92, 90}, {80, 80}, {75, 75}, {70, -1}};
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.least);
        std::vector<int> ways = stretches;
        ways.push_back(-1);
        std::vector<int> asked;
        const int laid = FirstWayThatHolds(ways, [&](int stretch) {
            asked.push_back(stretch);
            return stretch <= c.least;
        });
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

// A table takes the first of its ways that holds, else its last, which prints whether it holds or not and is
// not asked. What it hands back is the way taken, or the table laid out in it: a way offered after it, or the
// tests asked of the others, leave it as it is.
TEST(TableGivesWayTest, ATableTakesItsFirstWayThatHoldsElseItsLast) {
    struct TableCase {
        int holdingFrom;  // the first way that holds, and every one after it
        int taken;
    };
    const TableCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.holdingFrom);
        std::vector<int> asked;
        auto holds = [&](int way) {
            asked.push_back(way);
            return way >= c.holdingFrom;
        };
        const std::array<int, 3> ways = {0, 1, 2};
        EXPECT_EQ(FirstWayThatHolds(ways, holds), c.taken);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), 2), 0);
        // Laid out as it is tried, the table is handed back laid out in the way taken, each way laid out once.
        std::vector<int> laidOut;
        auto layOut = [&](int way) {
            laidOut.push_back(way);
            return QString::number(way);
        };
        auto holdsLaid = [&](int way, const QString&) { return holds(way); };
        EXPECT_EQ(FirstWayThatHolds(ways, layOut, holdsLaid), QString::number(c.taken));
        EXPECT_EQ(std::count(laidOut.begin(), laidOut.end(), c.taken), 1);
        // A way after the one taken changes nothing where one before it holds.
        if (c.holdingFrom < 2) {
            const std::array<int, 4> more = {0, 1, 2, 3};
            EXPECT_EQ(FirstWayThatHolds(more, holds), c.taken);
            EXPECT_EQ(FirstWayThatHolds(more, layOut, holdsLaid), QString::number(c.taken));
        }
    }
    // A table built at run time that offers no way takes the way its type makes, reading nothing before it.
    const std::vector<int> none;
    EXPECT_EQ(FirstWayThatHolds(none, [](int) { return true; }), 0);
    EXPECT_EQ(FirstWayThatHolds(
                  none, [](int way) { return way + 1; }, [](int, int) { return true; }),
              1);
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
