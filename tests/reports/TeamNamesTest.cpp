#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "league/CTeam.h"
#include "platform/RecordingDc.h"
#include "reports/TeamNames.h"
#include "shown/ShownLeague.h"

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

}  // namespace
