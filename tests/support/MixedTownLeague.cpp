/*
 * Replaces the names in a league that already exists with those of a fixed table, one row a team.
 * Row and team are paired by their place in the lists, not by team number, and a row's four
 * bowlers go to the first four members of that team's roster. Members are held as numbers, so each
 * is looked up in the league before it is renamed. Teams, rosters and numbers stay as they were;
 * only texts are written.
 */
#include "support/MixedTownLeague.h"

#include <QString>
#include <iterator>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "shown/ShownLeague.h"

namespace {

// Holds plain pointers to UTF-16 literals, which last for the whole program, so the table owns no
// memory. Each row must give all four bowlers, since a pair left out would hold null pointers.
struct TownTeam {
    const char16_t* name;
    std::array<std::pair<const char16_t*, const char16_t*>, 4> bowlers;  // forename, surname
};

const TownTeam kTownTeams[] = {
    {u"Ku\u017Eelky Brno \u017D\u00E1dovice",
     {{{u"Ji\u0159\u00ED", u"Dvo\u0159\u00E1k"},
       {u"Zo\u00EB", u"\u00C5ngstr\u00F6m"},
       {u"Fran\u00E7ois", u"L\u00E9vesque"},
       {u"Bj\u00F8rn", u"\u00D8stergaard"}}}},
    {u"\u0391\u03B5\u03C4\u03BF\u03AF \u0398\u03B5\u03C3\u03C3\u03B1\u03BB\u03BF\u03BD\u03AF\u03BA\u03B7\u03C2",
     {{{u"\u0393\u03B9\u03CE\u03C1\u03B3\u03BF\u03C2", u"\u03A0\u03B1\u03C0\u03AC\u03C2"},
       {u"\u039C\u03B1\u03C1\u03AF\u03B1", u"\u039D\u03B9\u03BA\u03BF\u03BB\u03AC\u03BF\u03C5"},
       {u"\u0395\u03BB\u03AD\u03BD\u03B7", u"\u0394\u03B7\u03BC\u03B7\u03C4\u03C1\u03AF\u03BF\u03C5"},
       {u"\u039D\u03AF\u03BA\u03BF\u03C2", u"\u0393\u03B5\u03C9\u03C1\u03B3\u03AF\u03BF\u03C5"}}}},
    {u"\u0417\u0432\u0451\u0437\u0434\u044B \u041A\u0430\u0437\u0430\u043D\u0438",
     {{{u"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", u"\u041A\u0443\u0437\u043D\u0435\u0446\u043E\u0432"},
       {u"\u041E\u043B\u044C\u0433\u0430", u"\u0418\u0432\u0430\u043D\u043E\u0432\u0430"},
       {u"\u0421\u0435\u0440\u0433\u0435\u0439", u"\u041F\u0435\u0442\u0440\u043E\u0432"},
       {u"\u0410\u043D\u043D\u0430", u"\u0421\u043C\u0438\u0440\u043D\u043E\u0432\u0430"}}}},
    {u"\u05DE\u05D5\u05E2\u05D3\u05D5\u05DF \u05D4\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2",
     {{{u"\u05D9\u05D5\u05E1\u05E3", u"\u05DB\u05D4\u05DF"},
       {u"\u05E9\u05E8\u05D4", u"\u05DC\u05D5\u05D9"},
       {u"\u05D3\u05D5\u05D3", u"\u05DE\u05D6\u05E8\u05D7\u05D9"},
       {u"\u05E8\u05D7\u05DC", u"\u05E4\u05E8\u05E5"}}}},
    {u"\u0646\u062C\u0648\u0645 \u064A\u0627\u0641\u0627",
     {{{u"\u0645\u062D\u0645\u062F", u"\u0627\u0644\u062E\u0648\u0631\u064A"},
       {u"\u0641\u0627\u0637\u0645\u0629", u"\u0627\u0644\u0632\u0647\u0631\u0627\u0621"},
       {u"\u0639\u0645\u0631", u"\u0627\u0644\u0641\u0627\u0631\u0648\u0642"},
       {u"\u0644\u064A\u0644\u0649", u"\u062D\u062F\u0627\u062F"}}}},
    {u"\u6771\u4EAC\u30DC\u30A6\u30EA\u30F3\u30B0\u5036\u697D\u90E8 \u6728\u66DC\u30EA\u30FC\u30B0",
     {{{u"\u7F8E\u54B2", u"\u9AD8\u6A4B"},
       {u"\u82B1\u5B50", u"\u9234\u6728"},
       {u"\u592A\u90CE", u"\u5C71\u7530"},
       {u"\u4E00\u90CE", u"\u4F50\u85E4"}}}},
    {u"\u5317\u4EAC\u4FDD\u9F84\u7403\u4FF1\u4E50\u90E8",
     {{{u"\u4F1F", u"\u5F20"}, {u"\u79C0\u82F1", u"\u738B"}, {u"\u5A1C", u"\u674E"}, {u"\u5F3A", u"\u5218"}}}},
    {u"\uC11C\uC6B8 \uBCFC\uB9C1 \uD074\uB7FD",
     {{{u"\uC11C\uC5F0", u"\uC774"},
       {u"\uBBFC\uC900", u"\uAE40"},
       {u"\uBBFC\uC9C0", u"\uAE40"},
       {u"\uC9C0\uD6C8", u"\uBC15"}}}},
    {u"\u0E2A\u0E42\u0E21\u0E2A\u0E23\u0E42\u0E1A\u0E27\u0E4C\u0E25\u0E34\u0E48\u0E07",
     {{{u"\u0E2A\u0E21\u0E0A\u0E32\u0E22", u"\u0E43\u0E08\u0E14\u0E35"},
       {u"\u0E2A\u0E38\u0E14\u0E32", u"\u0E23\u0E31\u0E01\u0E29\u0E32"},
       {u"\u0E1B\u0E23\u0E30\u0E40\u0E2A\u0E23\u0E34\u0E10", u"\u0E17\u0E2D\u0E07\u0E14\u0E35"},
       {u"\u0E19\u0E34\u0E14\u0E32", u"\u0E28\u0E23\u0E35\u0E2A\u0E38\u0E02"}}}},
    {u"\u092E\u0941\u0902\u092C\u0908 \u092C\u0949\u0932\u093F\u0902\u0917 \u0915\u094D\u0932\u092C",
     {{{u"\u0930\u093E\u0939\u0941\u0932", u"\u0936\u0930\u094D\u092E\u093E"},
       {u"\u092A\u094D\u0930\u093F\u092F\u093E", u"\u092A\u091F\u0947\u0932"},
       {u"\u0905\u092E\u093F\u0924", u"\u0938\u093F\u0902\u0939"},
       {u"\u0938\u0940\u092E\u093E", u"\u0917\u0941\u092A\u094D\u0924\u093E"}}}},
    {u"C\u00E2u l\u1EA1c b\u1ED9 Bowling H\u00E0 N\u1ED9i",
     {{{u"Th\u1ECB \u00C1nh", u"Nguy\u1EC5n"},
       {u"V\u0103n H\u00F9ng", u"Tr\u1EA7n"},
       {u"Minh Th\u01B0", u"Ph\u1EA1m"},
       {u"\u0110\u1EE9c", u"L\u00EA"}}}},
    {u"The Red Lion Skittlers",
     {{{u"Gareth", u"Pugh"}, {u"Sharon", u"Whitmore"}, {u"Nobby", u"Clarke"}, {u"Dot", u"Cotton"}}}},
};

// Ties the table to the number the header promises: a thirteenth row without a change to
// kMixedTownTeams stops the build.
static_assert(std::size(kTownTeams) == kMixedTownTeams);

}  // namespace

bool GiveMixedTownNames(ShownLeague& writer) {
    // The count must match exactly; with 11 or 13 teams nothing has been changed when this
    // returns.
    if (writer.m_Teams.GetCount() != static_cast<qsizetype>(std::size(kTownTeams))) return false;
    for (std::size_t t = 0; t < std::size(kTownTeams); ++t) {
        CTeam& team = *writer.m_Teams[static_cast<qsizetype>(t)];
        // No length is passed, so the text is read up to its closing zero and copied into the
        // QString.
        team.m_Name = QString::fromUtf16(kTownTeams[t].name);
        // Checked team by team, so when a later team is too short the ones before it already have
        // their new names. Members after the fourth keep the names they had.
        if (team.m_Members.size() < 4) return false;
        for (qsizetype m = 0; m < 4; ++m) {
            CPlayer* player = writer.FindPlayer(team.m_Members[m]);
            if (!player) return false;
            player->m_Forename = QString::fromUtf16(kTownTeams[t].bowlers[static_cast<std::size_t>(m)].first);
            player->m_Surname = QString::fromUtf16(kTownTeams[t].bowlers[static_cast<std::size_t>(m)].second);
            // Follows both assignments; called any earlier, it would run with an old forename or
            // surname still in the player.
            player->MakeFullName();
        }
    }
    // Reached only once all 48 bowlers are named, so a league that is turned down keeps its own
    // name, sanction number and secretary.
    writer.m_LeagueName = QStringLiteral("East District Town League");
    writer.m_SanctionNumber = QString::fromUtf16(u"EDTBA-2025-\u0394\u0399-\u56FD\u969B");
    // A single text and not a pair, so the order is fixed here: surname, space, forename.
    writer.m_SecretaryName = QString::fromUtf16(u"\u9234\u6728 \u4E00\u90CE");
    return true;
}
