/*
 * Fills a ShownLeague with an invented league: identity, venues, teams, bowlers, schedule, scores
 * and a report. BuildSampleLeague runs the steps in an order that matters, since scores need both
 * bowlers and fixtures. One random engine, seeded from the shape, supplies the bowlers' averages
 * first and their games afterwards, so adding or moving a draw changes every figure after it.
 * AddTeams hands back a hidden true average for each bowler; EnterScores draws games around it,
 * and UpdateAverages turns the running totals into the average and handicap the league shows. The
 * league must start without players, because bowler numbers are taken from the player count.
 */
#include "sample/SampleLeague.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "displays/Displays.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/HcpSettings.h"
#include "league/PlayerStatus.h"
#include "league/Schedule.h"
#include "reports/CRepForm.h"
#include "shown/ShownLeague.h"

namespace {

// Invented names. The counts are coprime, so forename i % 23 with surname i % 29 never repeats a
// pair below 667 bowlers.
constexpr std::array<const char*, 23> kForenames{
    "Alma", "Bertie", "Cora", "Dermot", "Edie",  "Fergus", "Greta", "Hamish", "Ida", "Jasper", "Kit", "Lorna",
    "Milo", "Nessa",  "Otis", "Petra",  "Quinn", "Rufus",  "Sadie", "Tobias", "Una", "Vaughn", "Wren"};
// Bowler index 23 returns to forename 0 but takes surname 23, and index 29 returns to surname 0
// with forename 6. Changing either list's length so that the two share a factor would bring
// repeats sooner.
constexpr std::array<const char*, 29> kSurnames{
    "Ashdown", "Birchall", "Cobbold", "Dunmore",   "Ellery",  "Fairlie",  "Gorringe", "Hallam",  "Ingleby", "Jessop",
    "Kettley", "Lumsden",  "Maybury", "Nettleton", "Orchard", "Pennock",  "Quarrie",  "Rudd",    "Sallow",  "Tewkes",
    "Upshall", "Varley",   "Wickens", "Yelland",   "Ambler",  "Brockley", "Coggin",   "Dimmock", "Eskrett"};
// Ten words by five give fifty team names.
constexpr std::array<const char*, 10> kTeamWords{"Rolling", "Lucky",  "Copper", "Velvet",  "Midnight",
                                                 "Thunder", "Silver", "Amber",  "Crimson", "Harbour"};
constexpr std::array<const char*, 5> kTeamNouns{"Pins", "Strikers", "Hooks", "Spares", "Gutters"};

struct VenueText {
    BYTE id;
    BYTE firstLane;
    BYTE lastLane;
    std::array<const char*, CVenue::kTextCount> texts;  // name, address 1 to 4, postcode, telephone, directions
};
// The lane ranges follow on, 1 to 12 and 13 to 24, so a lane number belongs to one venue only.
// Unused address lines stay as empty strings to keep the later texts in their places.
const std::array<VenueText, 2> kVenues{{
    {1,
     1,
     12,
     {"Riverside Lanes", "12 Wharf Road", "Eastbridge", "", "", "EB1 4QT", "01632 960123",
      "Behind the railway station"}},
    {2,
     13,
     24,
     {"Northgate Bowl", "Unit 3, Northgate Retail Park", "Eastbridge", "", "", "EB7 2LW", "01632 960456",
      "Off the ring road at the second roundabout"}},
}};

constexpr int kStartYear = 2024;
constexpr int kStartMonth = 9;
constexpr int kStartDay = 3;  // a Tuesday
constexpr int kStartHour = 19;
constexpr int kStartMinute = 30;
constexpr int kMaxRegisteredPlayers = 8;
// Entering averages are stored in tenths of a pin, so 187 is held as 1870; UpdateAverages divides
// by the same constant.
constexpr int kTenths = 10;

// Bowlers average between these; a game spreads around the average by a sum of uniform steps, which
// gives the bell shape of real scores without depending on a library's normal distribution.
constexpr int kLowestAverage = 115;
constexpr int kHighestAverage = 205;
constexpr int kSpreadTerms = 4;
// Four steps of up to 28 either way move a game at most 112 pins from the average, with a standard
// deviation of about 33.
constexpr int kSpreadStep = 28;
constexpr int kLowestGame = 40;
constexpr int kPerfectGame = 300;

// A number from lo to hi from the engine's raw output, the same on every standard library.
int Uniform(std::mt19937& engine, int lo, int hi) {
    // The span counts both ends: for -28 to 28 it is 57, the remainder runs from 0 to 56, and
    // adding lo gives the range back. lo must not exceed hi, as a span of zero would divide by
    // zero.
    return lo + static_cast<int>(engine() % static_cast<std::uint32_t>(hi - lo + 1));
}

int GameScore(std::mt19937& engine, int average) {
    int score = average;
    for (int t = 0; t < kSpreadTerms; ++t) score += Uniform(engine, -kSpreadStep, kSpreadStep);
    // The spread can pass both limits: 205 + 112 is 317, held to 300, and 115 - 112 is 3, raised
    // to 40.
    return std::clamp(score, kLowestGame, kPerfectGame);
}

QString TeamName(int index) {
    const auto word = static_cast<std::size_t>(index) % kTeamWords.size();
    // Five divides ten, so index % 5 alone would tie each word to a single noun. Adding index / 10
    // shifts the noun by one for each block of ten: index 0 gives "Rolling Pins", index 10
    // "Rolling Strikers". Index 50 is the first to repeat a name.
    const auto noun = static_cast<std::size_t>(index / 10 + index) % kTeamNouns.size();
    return QStringLiteral("%1 %2").arg(QLatin1String(kTeamWords[word]), QLatin1String(kTeamNouns[noun]));
}

void SetIdentity(ShownLeague& shown) {
    shown.m_LeagueName = QStringLiteral("Eastbridge Tuesday Mixed League");
    shown.m_BowlingAssociation = QStringLiteral("Eastbridge Tenpin Association");
    shown.m_SanctionNumber = QStringLiteral("ETA-24-017");
    shown.m_PresidentName = QStringLiteral("Marjorie Pell");
    shown.m_VicePresidentName = QStringLiteral("Desmond Yorath");
    shown.m_SecretaryName = QStringLiteral("Harriet Callow");
    shown.m_TreasurerName = QStringLiteral("Neville Strood");
    shown.m_PresidentPhone = QStringLiteral("01632 960201");
    shown.m_VicePresidentPhone = QStringLiteral("01632 960202");
    shown.m_SecretaryPhone = QStringLiteral("01632 960203");
    shown.m_TreasurerPhone = QStringLiteral("01632 960204");
    // The first save would stamp today's date; a fixed one keeps the file the same from build to build.
    shown.m_FirstSavedDate = LeagueDate{kStartYear, 8, 20};
    shown.m_FirstSavedDateCopy = shown.m_FirstSavedDate;
    shown.m_FirstSavedTime = CTime(kStartYear, 8, 20, 12, 0, 0);
}

void AddVenues(ShownLeague& shown) {
    for (const VenueText& v : kVenues) {
        auto* venue = shown.m_Venues.Emplace<CVenue>();
        venue->m_Id = v.id;
        for (int t = 0; t < CVenue::kTextCount; ++t) venue->m_Texts[t] = QString::fromLatin1(v.texts[t]);
        venue->m_Options = {v.firstLane, v.lastLane, 0, 0};
    }
}

// Teams and their bowlers; returns each bowler's true average, by player number.
std::vector<int> AddTeams(ShownLeague& shown, const SampleLeagueShape& shape, std::mt19937& engine) {
    // Player numbers start at 1, so slot 0 is a filler that lets skill be indexed directly by
    // player number.
    std::vector<int> skill(1);
    for (int t = 0; t < shape.teams; ++t) {
        const auto teamNumber = static_cast<WORD>(t + 1);
        auto* team = shown.m_Teams.Emplace<CTeam>(TeamName(t), teamNumber);
        team->m_League = &shown;
        for (int p = 0; p < shape.playersPerTeam; ++p) {
            // The count before Emplace is the zero-based index over all teams, so numbering runs
            // on from one team to the next.
            const int index = shown.m_Players.GetCount();
            const auto number = static_cast<WORD>(index + 1);
            const QString forename = QLatin1String(kForenames[static_cast<std::size_t>(index) % kForenames.size()]);
            const QString surname = QLatin1String(kSurnames[static_cast<std::size_t>(index) % kSurnames.size()]);
            auto* player = shown.m_Players.Emplace<CPlayer>(forename + u' ' + surname, number);
            player->m_League = &shown;
            player->m_Forename = forename;
            player->m_Surname = surname;
            // Every third bowler, numbers 2, 5, 8 and so on, is a woman, so any four bowlers in a
            // row include one or two.
            player->m_Status = index % 3 == 1 ? PlayerStatus::Female : PlayerStatus::Male;
            player->m_TeamNumber = teamNumber;
            const int average = Uniform(engine, kLowestAverage, kHighestAverage);
            // Last season's average, a little off this season's form.
            const int entering = std::clamp(average + Uniform(engine, -8, 8), kLowestAverage, kHighestAverage);
            player->m_EnteringAverageStored = player->m_EnteringAverage = static_cast<WORD>(entering * kTenths);
            team->m_Members.append(number);
            skill.push_back(average);
        }
        // The first bowler added is captain.
        team->m_Captain = team->m_Members.value(0);
    }
    return skill;
}

// These bowlers get no team, entering average or scores, and they draw nothing from the engine, so
// their number has no effect on the others' figures. Names and numbers carry on from the bowlers
// already present.
void AddUnattachedBowlers(ShownLeague& shown, int count) {
    for (int i = 0; i < count; ++i) {
        const int index = shown.m_Players.GetCount();
        const QString forename = QLatin1String(kForenames[static_cast<std::size_t>(index) % kForenames.size()]);
        const QString surname = QLatin1String(kSurnames[static_cast<std::size_t>(index) % kSurnames.size()]);
        auto* player = shown.m_Players.Emplace<CPlayer>(forename + u' ' + surname, static_cast<WORD>(index + 1));
        player->m_League = &shown;
        player->m_Forename = forename;
        player->m_Surname = surname;
        player->m_Status = index % 3 == 1 ? PlayerStatus::Female : PlayerStatus::Male;
    }
}

// What the evaluation would tell score entry before the round: each bowler's average so far (the
// entering average until he has bowled) and the handicap it gives.
void UpdateAverages(ShownLeague& shown, const std::vector<int>& pins, const std::vector<int>& games) {
    // Both vectors are indexed by player number without a check, so every player in the league
    // must have a slot in them.
    for (CPlayer* player : shown.m_Players) {
        const int n = player->m_Number;
        const double average =
            games[n] > 0 ? static_cast<double>(pins[n]) / games[n] : player->m_EnteringAverage / double(kTenths);
        // The stored average drops the fraction, but the handicap is worked out from the full
        // value: 563 pins in 3 games stores 187, while HandicapFromAverage receives 187.67.
        player->m_Average = static_cast<WORD>(average);
        player->m_Handicap =
            HcpSettings::HandicapFromAverage(shown, average, player->m_Status, static_cast<WORD>(games[n]));
    }
}

void EnterScores(ShownLeague& shown, const SampleLeagueShape& shape, const std::vector<int>& skill,
                 std::mt19937& engine) {
    std::vector<int> pins(skill.size());
    std::vector<int> games(skill.size());
    for (int round = 1; round <= shape.playedRounds; ++round) {
        // This comes before any of the round's fixtures, so bowlers enter the round with figures
        // from earlier rounds only. In round 1 those come from the entering average.
        UpdateAverages(shown, pins, games);
        for (CFixture* fixture : shown.m_Fixtures) {
            // A fixture lacking either team is passed over and not marked as played.
            if (fixture->m_Round != round || !fixture->m_pTeamA || !fixture->m_pTeamB) continue;
            for (int side : {CFixture::kSideA, CFixture::kSideB}) {
                const CTeam* team = side == CFixture::kSideA ? fixture->m_pTeamA : fixture->m_pTeamB;
                for (int position = 0; position < shape.playersPerTeam; ++position) {
                    // The result is used without a null check. That relies on AddTeams having
                    // given each team playersPerTeam members, all of them in the league.
                    CPlayer* bowler = shown.FindPlayer(team->m_Members.value(position));
                    if (side == CFixture::kSideA) {
                        fixture->SetPlayerA(position, bowler);
                    } else {
                        fixture->SetPlayerB(position, bowler);
                    }
                    for (int g = 0; g < shape.games; ++g) {
                        // Games are drawn around the hidden average, not the one shown, so a
                        // bowler's results don't feed back into his form.
                        const int score = GameScore(engine, skill[bowler->m_Number]);
                        fixture->m_Score[g][side][position] = static_cast<WORD>(score);
                        pins[bowler->m_Number] += score;
                        ++games[bowler->m_Number];
                    }
                    (side == CFixture::kSideA ? fixture->m_PlayerDateA : fixture->m_PlayerDateB)[position] =
                        fixture->m_DateDue;
                }
            }
            fixture->m_Played = TRUE;
            fixture->m_PlayedA = fixture->m_PlayedB = 1;
            fixture->m_DatePlayed = fixture->m_DatePlayedA = fixture->m_DatePlayedB = fixture->m_DateDue;
        }
    }
    // The last round's scores are counted only here, leaving the averages as they stand after all
    // play.
    UpdateAverages(shown, pins, games);
}

}  // namespace

SampleLeagueShape SampleShape() {
    // Values go in by position, so they must keep to the field order of SampleLeagueShape.
    return SampleLeagueShape{10, 4, 3, 18, 12, 20240903u};
}

SampleLeagueShape LargestShape() {
    return SampleLeagueShape{50, 5, 4, 98, 98, 19700101u};
}

void BuildSampleLeague(ShownLeague& shown, const SampleLeagueShape& shape) {
    std::mt19937 engine(shape.seed);
    SetIdentity(shown);
    // The shape's counts are narrowed to BYTE here, so they must stay below 256.
    shown.m_GamesPerMatch = static_cast<BYTE>(shape.games);
    shown.m_NumTeams = static_cast<BYTE>(shape.teams);
    shown.m_PlayersPerTeam = static_cast<BYTE>(shape.playersPerTeam);
    shown.m_MaxRegisteredPlayers = kMaxRegisteredPlayers;
    shown.m_HandicapLeague = TRUE;
    shown.m_ScratchLeague = TRUE;
    shown.m_HandicapCompetition = TRUE;
    AddVenues(shown);
    const std::vector<int> skill = AddTeams(shown, shape, engine);

    BuildSchedule(shown, ScheduleChoice{shape.rounds, kWeekly,
                                        CTime(kStartYear, kStartMonth, kStartDay, kStartHour, kStartMinute, 0), 1});
    // The two venues take the league nights in turn.
    for (CFixture* fixture : shown.m_Fixtures)
        fixture->m_VenueId = kVenues[static_cast<std::size_t>(fixture->m_Round - 1) % kVenues.size()].id;
    shown.BuildLaneTable(0);

    EnterScores(shown, shape, skill, engine);
    // This has to follow EnterScores, whose totals have slots for team bowlers only;
    // UpdateAverages would otherwise index past their end.
    AddUnattachedBowlers(shown, shape.unattached);
    // The last round bowled, as reading the league works it out.
    shown.m_CurrentRound = static_cast<BYTE>(std::clamp(shape.playedRounds, 1, shape.rounds));
    // The report a secretary prints every week, under a name of its own: its pages are headed with it.
    auto layout = CreateDefaultReport(shown);
    // The name is set before the move, which hands the layout over to m_ReportForms;
    // m_pCurrentReport then keeps what AddTail returns.
    layout->m_Name = QStringLiteral("Weekly Report");
    shown.m_pCurrentReport = shown.m_ReportForms.AddTail(std::move(layout));
}
