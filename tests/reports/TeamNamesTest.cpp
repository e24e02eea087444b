#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownLeague.h"
#include "support/RenderedPage.h"

// The team rule beside a venue. With the recording context's default font every character is 100 twips
// wide, 75 at the narrowest stretch.
namespace {

const QString kDots = QStringLiteral("\u2026");

void AddTeams(ShownLeague& shown, const std::vector<const char*>& names) {
    for (const char* name : names) {
        auto* team =
            shown.m_Teams.Emplace<CTeam>(QString::fromUtf8(name), static_cast<WORD>(shown.m_Teams.GetCount() + 1));
        team->m_League = &shown;
    }
}

// A team is told from the league's others by the fewest characters of its name, its first word whole at
// least and the last kept a letter or figure; a name that starts another's is told only whole, and two
// teams of one name are not told apart at all.
TEST(TeamNamesTest, ATeamIsToldApartByTheFewestLettersPastItsFirstWord) {
    ShownLeague shown;
    AddTeams(shown, {"Rolling Thunder", "Rolling Stones", "Midnight Gutters", "Crimson", "Crimson Spares",
                     "St. Anne's Strikers", "St. Albans", "Harbour Gutters", "Harbour Gutters", "\u00C6r\u00F8 Pins"});
    const std::vector<QString> expected = {"Rolling T", "Rolling S", "Midnight", "Crimson", "Crimson S",
                                           "St. An",    "St. Al",    "Harbour",  "Harbour", "\u00C6r\u00F8"};
    ASSERT_EQ(shown.m_Teams.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < shown.m_Teams.GetCount(); ++i)
        EXPECT_EQ(TeamToldApart(*shown.m_Teams[i]), expected[static_cast<std::size_t>(i)])
            << shown.m_Teams[i]->m_Name.toStdString();
}

// Beside its venue a team's name gives no letter while the venue can give way: the venue keeps its first
// letters in its brackets beside the whole name, then it is left out whole and the name fitted alone. A
// venue of one character, or of no more than a shortened venue keeps, is whole or left out, and the
// fitting ends.
TEST(TeamNamesTest, AVenueGivesWayBeforeTheTeamsName) {
    ShownLeague shown;
    AddTeams(shown, {"Rolling Thunder", "Rolling Stones"});
    const CTeam* thunder = shown.m_Teams[0];
    const QString venue = QStringLiteral("D'Arcy's Lanes");
    struct Case {
        const CTeam* team;
        QString venue;
        int slot;
        QString drawn;
    };
    // "Rolling Thunder (D'Arcy's Lanes)" is 32 characters. Without a venue the name is fitted as any text.
    const std::vector<Case> cases = {
        {thunder, venue, 3200, "Rolling Thunder (D'Arcy's Lanes)"},
        {thunder, venue, 2400, "Rolling Thunder (D'Arcy's Lanes)"},
        {thunder, venue, 2300, "Rolling Thunder (D'Arcy's L" + kDots + ")"},
        {thunder, venue, 2100, "Rolling Thunder (D'Arcy's" + kDots + ")"},
        {thunder, venue, 1600, "Rolling Thunder"},
        {thunder, venue, 1000, "Rolling Thu" + kDots},
        {thunder, QString(), 1000, "Rolling Thu" + kDots},
        {nullptr, venue, 2000, "Rolling Thunder (D'Arcy" + kDots + ")"},
        {thunder, "X", 1900, "Rolling Thunder (X)"},
        {thunder, "X", 1300, "Rolling Thunder"},
        {thunder, QString::fromUtf8("\U0001F3B3"), 1300, "Rolling Thunder"},
        {thunder, QString::fromUtf8("\u9928"), 900, "Rolling Th" + kDots},
        {thunder, "Abc", 1500, "Rolling Thunder"},
    };
    RecordingDc dc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const CRepItem::FittedText fitted = FitTeamNameBeside(dc, c.team, thunder->m_Name, c.venue, c.slot);
        EXPECT_EQ(fitted.text, c.drawn);
        EXPECT_LE(fitted.width, c.slot);
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
    }
}

// Teams that differ only towards the end of their names are told apart by a cut in the middle that keeps
// the end telling them ("Thursday…A"), where that is shorter than the start that tells them; a name that
// starts another's is told only whole.
TEST(TeamNamesTest, TeamsThatDifferAtTheEndAreToldApartByTheirEnd) {
    ShownLeague shown;
    AddTeams(shown, {"Thursday Night Strike Force A", "Thursday Night Strike Force B", "Thursday Night Strike Force C",
                     "Thursday Night Strike Force Reserves", "Royal Mail Eastbridge A", "Royal Mail Eastbridge B",
                     "Rolling Thunder", "Rolling Stones", "Crimson", "Crimson Spares",
                     "Harbourside Tenpin Club Monday North", "Harbourside Tenpin Club Tuesday North"});
    const std::vector<QString> expected = {"Thursday" + kDots + "A",
                                           "Thursday" + kDots + "B",
                                           "Thursday" + kDots + "C",
                                           "Thursday" + kDots + "Reserves",
                                           "Royal" + kDots + "A",
                                           "Royal" + kDots + "B",
                                           "Rolling T" + kDots,
                                           "Rolling S" + kDots,
                                           "Crimson",
                                           "Crimson S" + kDots,
                                           "Harbourside" + kDots + "Monday North",
                                           "Harbourside" + kDots + "Tuesday North"};
    ASSERT_EQ(shown.m_Teams.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < shown.m_Teams.GetCount(); ++i)
        EXPECT_EQ(TeamToldApartForm(*shown.m_Teams[i]).Printed(), expected[static_cast<std::size_t>(i)])
            << shown.m_Teams[i]->m_Name.toStdString();
}

// A team's name gives way by one rule in any slot: whole, condensed, cut at its end no shorter than the
// start that tells it, or cut in its middle keeping the end that tells it, in whole words where they fit
// ("Thursday Night…Force A", "Royal Mail…A"); what the item puts before it stays whole. Below its
// told-apart form it is shortened as any text, and says so. A cut text leaves a blank's room after it.
TEST(TeamNamesTest, ATeamNameKeepsWhatTellsItApartInAnySlot) {
    ShownLeague shown;
    AddTeams(shown, {"Thursday Night Strike Force A", "Thursday Night Strike Force Reserves", "Royal Mail Eastbridge A",
                     "Royal Mail Eastbridge B", "Rolling Thunder", "Rolling Stones"});
    const CTeam& force = *shown.m_Teams[0];
    const CTeam& reserves = *shown.m_Teams[1];
    const CTeam& royal = *shown.m_Teams[2];
    const CTeam& thunder = *shown.m_Teams[4];
    struct Case {
        const CTeam* team;
        QString text;
        int slot;
        QString drawn;
        bool toldApart;
    };
    const QString lane = QStringLiteral("Lane 1 ");
    const std::vector<Case> cases = {
        {&force, force.m_Name, 2900, force.m_Name, true},
        {&force, force.m_Name, 2175, force.m_Name, true},
        {&force, force.m_Name, 2100, "Thursday Night Strike" + kDots + "A", true},
        {&force, force.m_Name, 1775, "Thursday Night" + kDots + "Force A", true},
        {&force, force.m_Name, 1700, "Thursday Night" + kDots + "A", true},
        {&force, force.m_Name, 900, "Thursday" + kDots + "A", true},
        {&force, force.m_Name, 700, "Thursda" + kDots, false},
        {&force, lane + force.m_Name, 2300, lane + "Thursday Night" + kDots + "Force A", true},
        {&reserves, reserves.m_Name, 1775, "Thursday" + kDots + "Reserves", true},
        {&royal, royal.m_Name, 1300, "Royal Mail" + kDots + "A", true},
        {&thunder, thunder.m_Name, 1000, "Rolling Thu" + kDots, true},
        {&thunder, thunder.m_Name, 800, "Rolling" + kDots + "r", true},
        {nullptr, force.m_Name, 1700, "Thursday Night Strik" + kDots, true},
    };
    RecordingDc dc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.slot));
        std::optional<TeamNameForm> form;
        const CRepItem::FittedText fitted = FitTeamName(dc, c.team, c.text, c.slot, &form);
        EXPECT_EQ(fitted.text, c.drawn);
        EXPECT_LE(fitted.width, c.slot);
        EXPECT_EQ(dc.Font().stretch, kFontStretchNormal);
        EXPECT_EQ(!form || form->toldApart, c.toldApart);
    }
}

// Where not even its told-apart form fits, a name that shares its start with other teams' keeps the letters that
// tell it from them between two cuts: its first word, "…", as much as fits of the word where it parts from them,
// "…"; its first word cut to the fewest letters that still tell it where the room is shorter yet. Such a name
// tells its team but is no form a table should choose: the rule says it is not told apart.
TEST(TeamNamesTest, ANameCutTwiceKeepsTheLettersThatTellItApart) {
    ShownLeague shown;
    AddTeams(shown, {"Crown & Anchor Strikers Tenpin Club", "Crown & Anchor Stars Tenpin Club",
                     "Crown & Anchor Kingpins Tenpin Club", "Crown & Anchor Kings Tenpin Club",
                     "Coach & Horses Kingpins Tenpin Club"});
    const CTeam& strikers = *shown.m_Teams[0];
    const CTeam& kingpins = *shown.m_Teams[2];
    struct Case {
        const CTeam* team;
        int slot;
        QString drawn;
    };
    const std::vector<Case> cases = {
        {&strikers, 1200, "Crown" + kDots + "Strikers" + kDots},
        {&strikers, 900, "Crown" + kDots + "Stri" + kDots},
        {&strikers, 800, "Crow" + kDots + "Str" + kDots},
        {&kingpins, 900, "Crow" + kDots + "Kingp" + kDots},
    };
    RecordingDc dc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team->m_Name.toStdString() + " in " + std::to_string(c.slot));
        std::optional<TeamNameForm> form;
        const CRepItem::FittedText fitted = FitTeamName(dc, c.team, c.team->m_Name, c.slot, &form);
        EXPECT_EQ(fitted.text, c.drawn);
        EXPECT_LE(fitted.width, c.slot);
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(form->Printed(), c.drawn);
        EXPECT_FALSE(form->toldApart);
        EXPECT_FALSE(TeamNameHolds(dc, *c.team, c.team->m_Name, c.slot));
    }
}

// A name made of nothing a reader sees (isolates, other direction controls, an accent alone), as a paste or
// a damaged file gives it, is fitted in a bounded number of steps by every form of the rule, alone and
// beside a mark, a lane or another team, in any slot: the isolate the rule puts round a name is never taken
// for the name itself. What it prints leaves no control open.
TEST(TeamNamesTest, ANameOfNothingButControlsIsFittedInAnySlot) {
    const std::vector<QString> names = {QStringLiteral("\u2068"), QStringLiteral("\u2068\u2068"),
                                        QStringLiteral("\u2069"), QStringLiteral("\u2066\u2069\u2069"),
                                        QStringLiteral("\u202E"), QStringLiteral("\u202C"),
                                        QStringLiteral("\u0301")};
    RecordingDc dc;
    for (const QString& name : names) {
        ShownLeague shown;
        AddTeams(shown, {"Rolling Thunder"});
        auto* team = shown.m_Teams.Emplace<CTeam>(name, static_cast<WORD>(2));
        team->m_League = &shown;
        const CTeam* other = shown.m_Teams[0];
        for (const QString& text : {name, "* " + name, "Lane 1 " + name + " (c)"}) {
            for (const int slot : {100000, 300, 100, 1, 0}) {
                SCOPED_TRACE(QStringLiteral("U+%1 in %2 at %3")
                                 .arg(name[0].unicode(), 4, 16, QLatin1Char('0'))
                                 .arg(text)
                                 .arg(slot)
                                 .toStdString());
                std::optional<TeamNameForm> form;
                const CRepItem::FittedText fitted = FitTeamName(dc, team, text, slot, &form);
                EXPECT_EQ(WithIsolatesClosed(fitted.text), fitted.text);
                EXPECT_LE(fitted.width, std::max(slot, 0) == 0 ? fitted.width : slot);
                EXPECT_EQ(WithIsolatesClosed(FitTeamNameBeside(dc, team, text, QStringLiteral("Oak"), slot).text),
                          FitTeamNameBeside(dc, team, text, QStringLiteral("Oak"), slot).text);
                const auto [first, second] = FitTeamNamesSideBySide(dc, team, text, other, other->m_Name, slot);
                EXPECT_EQ(WithIsolatesClosed(first.text), first.text);
                TeamNameHolds(dc, *team, text, slot);
                TeamToldApartFormHolds(dc, team, text, slot);
            }
            EXPECT_GT(TeamToldApartRoom(dc, *team, text), 0);
        }
    }
}

// Where each character of the line as read stands: the line laid out as the report context lays it out,
// its isolates left out.
struct ReadLine {
    explicit ReadLine(const QString& drawn) : read(drawn), x(GlyphPositions(drawn, QFont())) {
        read.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    }
    // The leftmost and rightmost glyph of characters [from, to).
    std::pair<double, double> Span(qsizetype from, qsizetype to) const {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (qsizetype i = from; i < to; ++i) {
            const double at = x[static_cast<std::size_t>(i)];
            if (std::isnan(at) || read[i].isSpace()) continue;
            low = std::min(low, at);
            high = std::max(high, at);
        }
        return {low, high};
    }
    QString read;
    std::vector<double> x;
};

// A name that could move its neighbours prints as a field of its own wherever it stands: alone in its line
// it reads in its own direction as it does beside a lane ("דוד Jr." reads ".Jr דוד" both ways, never once
// each), and whole or cut, whatever controls it typed and left open or whatever a cut took of them, the
// mark after it stays right of all of it and the lane before it left.
TEST(TeamNamesTest, ANameReadsInItsOwnDirectionAloneAndBesideOthers) {
    ShownLeague shown;
    AddTeams(shown, {"\u05D3\u05D5\u05D3 Jr.", "Ab \u2067xy\u2069 Cd Ef Gh", "Ab \u2067xy\u2069 Cd Ef Gi",
                     "\u202BRoyal Mail East", "Royal Mail West\u202E", "\u202DNorth \u202Eby\u202C West"});
    RecordingDc dc;
    const CTeam& david = *shown.m_Teams[0];
    const ReadLine alone(FitTeamName(dc, &david, david.m_Name, 100000).text);
    const ReadLine laned(FitTeamName(dc, &david, "12 " + david.m_Name, 100000).text);
    ASSERT_EQ(alone.read, david.m_Name);
    // The order of the name's glyphs, alone and after the lane.
    auto order = [](const ReadLine& line, qsizetype from) {
        std::vector<qsizetype> byX;
        for (qsizetype i = from; i < line.read.size(); ++i)
            if (!line.read[i].isSpace()) byX.push_back(i - from);
        std::stable_sort(byX.begin(), byX.end(), [&](qsizetype a, qsizetype b) {
            return line.x[static_cast<std::size_t>(a + from)] < line.x[static_cast<std::size_t>(b + from)];
        });
        return byX;
    };
    EXPECT_EQ(order(alone, 0), order(laned, 3));
    for (const CTeam* team : shown.m_Teams) {
        const QString lane = QStringLiteral("12 ");
        const QString mark = QStringLiteral(" (Folded)");
        for (int slot = 3000; slot >= 600; slot -= 25) {
            const QString printed = FitTeamName(dc, team, lane + team->m_Name + mark, slot).text;
            SCOPED_TRACE(printed.toStdString());
            const ReadLine line(printed);
            const qsizetype at = line.read.lastIndexOf(mark);
            if (at < 0) continue;
            EXPECT_LT(line.Span(0, at).second, line.Span(at, line.read.size()).first);
            if (line.read.startsWith(lane)) {
                EXPECT_LT(line.Span(0, 2).second, line.Span(2, line.read.size()).first);
            }
        }
    }
}

// What the rule calls told apart never prints as another team, whatever stands before the name (a lane, a
// figure), whatever script it starts with, and in whatever slot the other team is fitted; and a slot a table
// takes as holding a team's told-apart form is one where the rule prints it so.
TEST(TeamNamesTest, AFormCalledToldApartNeverPrintsAsAnotherTeam) {
    const std::vector<std::vector<const char*>> leagues = {
        {"The", "Th e"},
        {"Team 4", "Team 1", "Tea"},
        {"\u0915\u094D\u0937\u092E\u093E Strikers A", "\u0915\u094D\u0937\u092E\u093E Strikers B",
         "\u0915\u094D\u0937 Pins"},
        {"\u0915\u094D\u0937\u0924\u094D\u0930 Night A", "\u0915\u094D\u0937\u0924\u094D\u0930 Night B"},
        {"\u05D3\u05D5\u05D3 Jr.", "\u05D3\u05D5\u05D3 Sr.", "\u05D3\u05D5"},
        {"Thursday Night Strike Force A", "Thursday Night Strike Force B", "Thursday"},
    };
    RecordingDc dc;
    for (const auto& names : leagues) {
        ShownLeague shown;
        AddTeams(shown, names);
        for (const QString& before : {QString(), QStringLiteral("12 "), QStringLiteral("Lane 1  ")})
            for (const QString& after : {QString(), QStringLiteral(" (Folded)")}) {
                // Every text each team prints in, at any slot, and those the rule calls told apart.
                std::vector<std::vector<std::pair<QString, bool>>> printed(names.size());
                for (std::size_t t = 0; t < names.size(); ++t) {
                    const CTeam& team = *shown.m_Teams[static_cast<int>(t)];
                    const QString text = before + team.m_Name + after;
                    for (int slot = 4000; slot >= 0; slot -= 25) {
                        std::optional<TeamNameForm> form;
                        const QString drawn = FitTeamName(dc, &team, text, slot, &form).text;
                        const bool told = !form || form->toldApart;
                        printed[t].emplace_back(drawn, told);
                        if (TeamToldApartFormHolds(dc, &team, text, slot)) {
                            EXPECT_TRUE(told) << drawn.toStdString() << " at " << slot;
                        }
                    }
                }
                for (std::size_t t = 0; t < names.size(); ++t)
                    for (const auto& [drawn, told] : printed[t]) {
                        if (!told) continue;
                        for (std::size_t u = 0; u < names.size(); ++u) {
                            if (u == t) continue;
                            for (const auto& other : printed[u]) {
                                EXPECT_NE(drawn, other.first) << names[t] << " and " << names[u];
                            }
                        }
                    }
            }
    }
}

}  // namespace
