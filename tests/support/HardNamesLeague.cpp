/*
 * Fills a league that already exists with awkward names, telephone numbers and venue texts,
 * writing over its players, teams, venues and officers in place. The three fillers build on one
 * another: the Latin names go in first, the Hebrew and Arabic ones replace some of them, and the
 * names with direction marks replace others again. Two further functions return the right-to-left
 * and direction-changing texts as lists for a test to look for. Fillers and lists draw on the same
 * constants, so a changed constant mostly changes both sides together. The fillers check with
 * gtest's ASSERT macros, which return from the filler alone: the calling test runs on with a
 * league partly renamed.
 */
#include "support/HardNamesLeague.h"

#include <gtest/gtest.h>

#include <iterator>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "shown/ShownLeague.h"

namespace {

// Both parts are UTF-8, since Rename reads them with fromUtf8.
struct Name {
    const char* forename;
    const char* surname;
};

// Team by team, in roster order; a team not named keeps the sample's names.
const Name kTeams[][4] = {
    {{"Kathleen", "O'Sullivan"}, {"Kathryn", "O'Sullivan"}, {"Katherine", "O'Sullivan"}, {"Katrina", "O'Sullivan"}},
    {{"Ronald", "D'Arcy Sr."},
     {"Ronald", "D'Arcy Jr."},
     {"Patrick", "D'Arcy-Fitzgerald Sr."},
     {"Patrick", "D'Arcy-Fitzgerald Jr."}},
    {{"Pieter-Jan", "van der Westhuizen"},
     {"Pieter", "van der Westhuizen"},
     {"Jo Ann Mae", "Rodr\u00EDguez"},
     {"Josephine", "Rodr\u00EDguez"}},
    {{"A. J.", "MacDonald"}, {"Al", "MacDonald"}, {"ALEXANDER", "MACKENZIE-STUART"}, {"ALEXANDRA", "MACKENZIE-STUART"}},
    {{"Zo\u00EB", "\u00C6r\u00F8sk\u00F8bing-Lindqvist"},
     {"S\u00F8ren", "\u00C6r\u00F8sk\u00F8bing-Lindqvist"},
     {"Bj\u00F6rn", "\u00DE\u00F3rsd\u00F3ttir"},
     {"\u00C9lodie", "Nu\u00F1ez-Ib\u00E1\u00F1ez"}},
};
// The bowlers on no team: the floating substitutes.
const Name kSubstitutes[] = {
    {"Siobh\u00E1n", "O'Sullivan"}, {"Kathleen", "O'Brien"}, {"WILLIAM WALLACE", "McALLISTER-O'NEILL"}};

const char* const kLongPhone = "+44 (0)20 7946 0958 ext. 2210";
const char* const kMobile = "+353 (0)87 123 4567";
const char* const kOverseas = "+1 (555) 010-4477";

// MakeFullName comes last because it takes no arguments: it can only work from the parts the
// player holds by then.
void Rename(CPlayer& player, const Name& name) {
    player.m_Forename = QString::fromUtf8(name.forename);
    player.m_Surname = QString::fromUtf8(name.surname);
    player.MakeFullName();
}

// Replaces all three numbers, so nothing of the player's earlier ones is left.
void GivePhones(CPlayer& player) {
    player.m_PhoneHome = QString::fromUtf8(kLongPhone);
    player.m_PhoneWork = QString::fromUtf8(kOverseas);
    player.m_PhoneMobile = QString::fromUtf8(kMobile);
}

}  // namespace

void GiveHardNames(ShownLeague& writer) {
    for (std::size_t t = 0; t < std::size(kTeams); ++t) {
        const CTeam* team = writer.m_Teams[static_cast<int>(t)];
        // A team may have more members than the table has names; those past the fourth keep
        // theirs.
        ASSERT_GE(team->m_Members.size(), std::size(kTeams[t]));
        // The bound is the declared width of a row, four, and not the names filled in: a row with
        // three would give the fourth bowler null pointers, which fromUtf8 turns into an empty
        // name. Keep every row full.
        for (std::size_t m = 0; m < std::size(kTeams[t]); ++m) {
            // The roster holds the keys that FindPlayer takes, not positions in m_Players.
            CPlayer* player = writer.FindPlayer(team->m_Members[static_cast<qsizetype>(m)]);
            ASSERT_NE(player, nullptr);
            Rename(*player, kTeams[t][m]);
        }
    }
    // Both the next name to hand out and the count of those handed out.
    std::size_t s = 0;
    for (CPlayer* player : writer.m_Players) {
        // Team number 0 marks a bowler on no team. Once the three names are used up, further such
        // bowlers are passed over and keep their own.
        if (player->m_TeamNumber != 0 || s >= std::size(kSubstitutes)) continue;
        Rename(*player, kSubstitutes[s++]);
        GivePhones(*player);
    }
    // The loop stops s at the table's size, so a difference here means too few bowlers without a
    // team.
    ASSERT_EQ(s, std::size(kSubstitutes));
    // A bowler of the first team with every number international: the first the player sheets show.
    GivePhones(*writer.FindPlayer(writer.m_Teams[0]->m_Members[0]));

    writer.m_SecretaryName = QStringLiteral("Mair\u00E9ad N\u00ED Bhriain-O'Connell");
    writer.m_SecretaryPhone = QString::fromUtf8(kLongPhone);
    writer.m_TreasurerName = QStringLiteral("Angus J. MacDonald-Reid");
    writer.m_TreasurerPhone = QString::fromUtf8(kMobile);
    writer.m_PresidentName = QStringLiteral("Hendrik van der Merwe");
    writer.m_PresidentPhone = QString::fromUtf8(kOverseas);
    writer.m_VicePresidentName = QStringLiteral("RONALD D'ARCY SR.");
    writer.m_VicePresidentPhone = QString::fromUtf8(kLongPhone);

    // Name, address 1 to 4, postcode, telephone, directions.
    const char* const kVenueTexts[][CVenue::kTextCount] = {
        {"D'Arcy's Lanes", "Unit 14, Kingsbury Road Trading Estate", "Kingsbury Road", "Little Snoring-on-the-Marsh",
         "Norfolk", "NR21 0AB", "+44 (0)1328 960 123", "From the A148 take the second exit at the roundabout"},
        {"\u00C6r\u00F8sk\u00F8bing Bowl", "Vestergade 27", "\u00C6r\u00F8sk\u00F8bing", "", "", "DK-5970",
         "+45 62 52 10 00", "By the harbour"},
    };
    ASSERT_GE(writer.m_Venues.GetCount(), static_cast<int>(std::size(kVenueTexts)));
    // Each text of the first two venues is written, so none of their earlier address lines shows
    // through; later venues stay as they were.
    for (std::size_t v = 0; v < std::size(kVenueTexts); ++v)
        for (int t = 0; t < CVenue::kTextCount; ++t)
            writer.m_Venues[static_cast<int>(v)]->m_Texts[static_cast<std::size_t>(t)] =
                QString::fromUtf8(kVenueTexts[v][t]);
    writer.m_ShowVenueInReports = TRUE;
}

namespace {

// Each with an officer's, a bowler's and a team's name and a telephone number; the Hebrew also a venue's.
const char* const kHebrewName[] = {"\u05D9\u05D5\u05E1\u05E3", "\u05DB\u05D4\u05DF"};
// Forename first, then surname, as in the Hebrew pair: the bowlers, the officers and the expected
// texts all index them so.
const char* const kArabicName[] = {"\u0641\u0627\u0637\u0645\u0629", "\u0627\u0644\u0632\u0647\u0631\u0627\u0621"};
const char* const kHebrewTeam = "\u05DB\u05D3\u05D5\u05E8\u05EA \u05D7\u05D9\u05E4\u05D4";
const char* const kArabicTeam =
    "\u0646\u0627\u062F\u064A \u062F\u0628\u064A \u0644\u0644\u0628\u0648\u0644\u064A\u0646\u062C";
const char* const kHebrewVenue = "\u05D1\u05D0\u05D5\u05DC\u05D9\u05E0\u05D2 \u05D7\u05D9\u05E4\u05D4";
const char* const kIsraeliPhone = "+972 (0)4 861 2345";
const char* const kEmiratiPhone = "+971 4 123 4567";
const char* const kVenuePhone = "+972 4 861 0000";

}  // namespace

// Must run after GiveHardNames, which would otherwise write over the bowlers, officers and venue
// named here. It also relies on the two venues asserted there.
void GiveRightToLeftNames(ShownLeague& writer) {
    ASSERT_GE(writer.m_Teams.GetCount(), 5);
    // Team is an index from 0, so 3 and 4 are the fourth and fifth teams; name points at the first
    // of a forename and surname pair.
    const struct {
        int team;
        const char* const* name;
        const char* teamName;
        const char* phone;
    } given[] = {{3, kHebrewName, kHebrewTeam, kIsraeliPhone}, {4, kArabicName, kArabicTeam, kEmiratiPhone}};
    for (const auto& g : given) {
        CTeam* team = writer.m_Teams[g.team];
        team->m_Name = QString::fromUtf8(g.teamName);
        CPlayer* player = writer.FindPlayer(team->m_Members[0]);
        ASSERT_NE(player, nullptr);
        Rename(*player, {g.name[0], g.name[1]});
        // The work number is left as it was.
        player->m_PhoneHome = QString::fromUtf8(g.phone);
        player->m_PhoneMobile = QString::fromUtf8(g.phone);
    }
    writer.m_VicePresidentName = QString::fromUtf8(kHebrewName[0]) + u' ' + QString::fromUtf8(kHebrewName[1]);
    writer.m_VicePresidentPhone = QString::fromUtf8(kIsraeliPhone);
    writer.m_TreasurerName = QString::fromUtf8(kArabicName[0]) + u' ' + QString::fromUtf8(kArabicName[1]);
    writer.m_TreasurerPhone = QString::fromUtf8(kEmiratiPhone);
    // Only the name (text 0) and the telephone (text 6, after four address lines and the postcode)
    // change, so the Hebrew name stands above the Latin address given before.
    CVenue& venue = *writer.m_Venues[1];
    venue.m_Texts[0] = QString::fromUtf8(kHebrewVenue);
    venue.m_Texts[6] = QString::fromUtf8(kVenuePhone);
}

RightToLeftTexts RightToLeftNamesGiven() {
    RightToLeftTexts texts;
    // Both orders are listed, as a page may print either. The officers bear the same names as the
    // bowlers, so one entry serves both.
    for (const char* const* name : {kHebrewName, kArabicName}) {
        const QString forename = QString::fromUtf8(name[0]);
        const QString surname = QString::fromUtf8(name[1]);
        texts.fields << forename + u' ' + surname << surname + u' ' + forename;
    }
    for (const char* text : {kHebrewTeam, kArabicTeam, kHebrewVenue}) texts.fields << QString::fromUtf8(text);
    for (const char* phone : {kIsraeliPhone, kEmiratiPhone}) texts.numbers << QString::fromUtf8(phone);
    return texts;
}

namespace {

// A telephone number typed after an override: the number must still read as typed.
const char* const kOverriddenPhone = "+44 20 7946 0958";
const char* const kIsolatedPhone = "+353 87 765 4321";
// U+202E is invisible and stays in force until it is closed or the paragraph ends. As the last
// character it leaves the surname itself alone and acts on whatever is printed after it.
const char16_t* const kOverriddenSurname = u"D'Arcy Jr.\u202E";
const char16_t* const kOverriddenOfficer = u"Hendrik van der Merwe Jr.\u202E";
// An isolate opened and never closed; the page reads it without its marks.
const char16_t* const kOpenIsolateOfficer = u"\u2067Mair\u00E9ad N\u00ED Bhriain";
// The embedding U+202B opens is not closed within the name, so it too can run on into the next
// text.
const char16_t* const kEmbeddingTeam = u"Kingsbury \u202BRollers";
// Digits only, with no letter to set a direction, so the surrounding text decides it.
const char16_t* const kArabicFiguresTeam = u"\u0663\u0660\u0660";
const char16_t* const kArabicFiguresVenue = u"\u0661\u0662\u0663\u0664";
const char16_t* const kMixedHebrewTeam = u"\u05E9\u05F4\u05E1 Bowl 2000";

}  // namespace

// Takes the first three teams and the first venue, leaving the Hebrew and Arabic teams and the
// Hebrew venue in place; the list from RightToLeftNamesGiven therefore still holds afterwards.
void GiveNamesThatMoveTheirNeighbours(ShownLeague& writer) {
    ASSERT_GE(writer.m_Teams.GetCount(), 5);
    ASSERT_GE(writer.m_Venues.GetCount(), 1);
    writer.m_PresidentName = QString::fromUtf16(kOverriddenOfficer);
    writer.m_PresidentPhone = QString::fromUtf8(kOverriddenPhone);
    writer.m_SecretaryName = QString::fromUtf16(kOpenIsolateOfficer);
    writer.m_SecretaryPhone = QString::fromUtf8(kIsolatedPhone);
    // This is Ronald D'Arcy Jr. of GiveHardNames. Only his surname is replaced below, so the
    // forename in the expected texts comes from that earlier call.
    CPlayer* overridden = writer.FindPlayer(writer.m_Teams[1]->m_Members[1]);
    ASSERT_NE(overridden, nullptr);
    overridden->m_Surname = QString::fromUtf16(kOverriddenSurname);
    overridden->MakeFullName();
    overridden->m_PhoneHome = QString::fromUtf8(kOverriddenPhone);
    overridden->m_Arrears = 1250;
    writer.m_Teams[0]->m_Name = QString::fromUtf16(kArabicFiguresTeam);
    writer.m_Teams[1]->m_Name = QString::fromUtf16(kEmbeddingTeam);
    writer.m_Teams[2]->m_Name = QString::fromUtf16(kMixedHebrewTeam);
    writer.m_Venues[0]->m_Texts[0] = QString::fromUtf16(kArabicFiguresVenue);
    // The fourth team's first bowler, whom GiveRightToLeftNames named in Hebrew.
    CPlayer* hebrew = writer.FindPlayer(writer.m_Teams[3]->m_Members[0]);
    ASSERT_NE(hebrew, nullptr);
    hebrew->m_Arrears = 750;
}

RightToLeftTexts NamesThatMoveTheirNeighboursGiven() {
    RightToLeftTexts texts = RightToLeftNamesGiven();
    // The two bowler's names are spelt out in full, so they must be changed by hand if his
    // forename or kOverriddenSurname changes.
    for (const char16_t* field : {kOverriddenOfficer, kEmbeddingTeam, kArabicFiguresTeam, kArabicFiguresVenue,
                                  kMixedHebrewTeam, u"Ronald D'Arcy Jr.\u202E", u"D'Arcy Jr.\u202E Ronald"})
        texts.fields << QString::fromUtf16(field);
    // The open isolate is left out of what a page reads, as every isolate is.
    texts.fields << QString::fromUtf16(kOpenIsolateOfficer).mid(1);
    for (const char* phone : {kOverriddenPhone, kIsolatedPhone}) texts.numbers << QString::fromUtf8(phone);
    return texts;
}
