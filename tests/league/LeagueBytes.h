#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "league/RecordBytes.h"

// Writes league file bytes by hand from the format's tables, independently of the league writer: the
// tests read these bytes with the reader and compare what the writer gives back with them.
class LeagueBytes : public RecordBytes {
public:
    LeagueBytes& Double(double v);
    // An object reference: a class record the first time the class occurs, a reference to it after.
    // One index table per file: class records and objects take 1, 2, ... in the order written.
    LeagueBytes& Object(const std::string& className);
    // The count in front of a list or array (always below 0xFFFF here).
    LeagueBytes& Count(std::uint16_t n) {
        Word(n);
        return *this;
    }
    LeagueBytes& Append(const QByteArray& bytes);

private:
    std::map<std::string, std::uint16_t> m_ClassIndex;
    std::uint16_t m_NextIndex = 1;
};

// Every item of the header, H1 to H99, as stored. The defaults are those of a sound league with
// values distinct enough that a field read into the wrong member shows.
struct HeaderFields {
    QString leagueName = QStringLiteral("Lakeside Monday");
    QString secretaryName = QStringLiteral("Sam Secretary");
    QString treasurerName = QStringLiteral("Tia Treasurer");
    QString presidentName = QStringLiteral("Pat President");
    QString secretaryPhone = QStringLiteral("0101");
    QString treasurerPhone = QStringLiteral("0202");
    QString presidentPhone = QStringLiteral("0303");
    QString pyramidPoints = QStringLiteral("\x03\x02\x01");
    // In the members' own row orders.
    std::array<std::uint16_t, 4> hcpBasis{200, 210, 220, 230};     // Combined, Male, Female, Junior
    std::array<std::uint16_t, 4> hcpMin{1, 2, 3, 4};               // Combined, Female, Male, Junior
    std::array<std::uint16_t, 4> hcpMaxWords{80, 81, 82, 0x8053};  // Combined, Female, Male, Junior
    std::array<std::uint16_t, 4> hcpPercent{90, 80, 70, 60};       // Combined, Female, Junior, Male
    std::array<std::uint8_t, 3> legacyHeaderBytes{0x11, 0x12, 0x13};
    std::uint16_t gamesWithEnteringAverage = 9;
    std::array<std::uint16_t, 2> legacyBlindScores{150, 120};
    std::array<std::uint8_t, 4> legacyPointBytes{9, 0x21, 2, 3};
    std::uint8_t legacyHeaderByteB = 0x22;
    std::uint8_t hcpIndividualSeriesPoints = 5;
    std::uint8_t scrIndividualSeriesPoints = 6;
    std::uint8_t packedFlags = 0x25;
    std::array<std::uint8_t, 5> awardMinPct{50, 51, 52, 53, 54};
    std::uint8_t numRounds = 18;
    std::uint8_t fixtureColumns = 3;
    std::array<std::uint8_t, 2> legacyPercentBytes{75, 76};
    std::array<std::uint8_t, 2> legacyTeamPoints{4, 6};  // handicap, scratch
    std::uint8_t hcpTeamSeriesPoints = 7;
    std::uint8_t scrTeamSeriesPoints = 8;
    std::uint32_t fileFlags = 0x0C003040;  // blind bit 0x40, legacy splits of 12 rounds, over-average rule
    std::uint32_t standingsRules = 0x123456;
    std::uint16_t competition = 0x5035;
    std::uint8_t gamesPerMatch = 3;
    std::uint8_t numTeams = 2;
    std::uint8_t playersPerTeam = 2;
    std::uint8_t maxRegisteredPlayers = 6;
    std::uint16_t legacySquadDelay2 = 45;
    std::uint8_t startLane = 3;
    std::uint8_t lastLane = 14;
    std::array<std::uint8_t, 2> splitLanes{0, 0};
    std::uint8_t printState = 0x31;
    std::uint8_t recapSheetsPerPage = 3;
    std::uint16_t firstSavedYear = 2019;
    std::uint8_t firstSavedMonth = 9;
    std::uint8_t firstSavedDay = 4;
    // From version 6.
    std::array<double, 2> legacyDoubles{1.5, 2.25};
    QString bowlingAssociation = QStringLiteral("County TBA");
    QString sanctionNumber = QStringLiteral("S-77");
    std::array<std::uint8_t, 12> legacyRobotBytes{110, 1, 15, 111, 0, 140, 112, 2, 12, 113, 3, 13};
    std::uint8_t rollingAverageGames = 3;
    std::uint8_t recalcFrequency = 2;
    std::uint8_t roundsPerDate = 2;
    std::uint16_t legacySquadDelay3 = 90;
    std::uint32_t optionFlags = 0x40040921;
    std::uint8_t dropGamesToEstablish = 12;
    std::uint8_t dropMaxPinsBelowAverage = 15;
    std::uint8_t defaultPenalty = 4;
    std::uint8_t defaultRobotMode = 2;
    std::uint32_t legacyHeaderDword = 0xCAFE0001;
    // From version 32 (lanes) and 33 (delays); 40 entries before version 38.
    QString vicePresidentName = QStringLiteral("Val Vice");
    QString vicePresidentPhone = QStringLiteral("0404");
    std::uint8_t numByeTeams = 1;
    std::array<std::uint8_t, 50> customLanes = Numbered<std::uint8_t>(101);
    std::array<std::uint16_t, 50> squadDelays = Numbered<std::uint16_t>(1000);

    template <typename T>
    static std::array<T, 50> Numbered(int first) {
        std::array<T, 50> a{};
        for (int i = 0; i < 50; ++i) a[i] = static_cast<T>(first + i);
        return a;
    }
};

// H1 to H99 as a file of that version holds them.
void AppendHeader(LeagueBytes& b, const HeaderFields& h, std::uint8_t version);

// ---- Records, each as its Part lays it out at a file version ----

struct FontFields {
    std::int16_t screenHeight = -16;
    std::int16_t height = -240;
    std::uint8_t pointSize = 12;
    std::uint8_t bold = 1, italic = 0, strikeOut = 0, underline = 1;
    QString face = QStringLiteral("Times New Roman");
    std::uint32_t colour = 0x000080;
};
void AppendFont(LeagueBytes& b, const FontFields& f);

struct TeamFields {
    std::uint16_t captain = 0;
    QString name;
    std::uint16_t number = 0;
    std::uint8_t division = 0;
    std::uint32_t pinsS = 0, pinsH = 0;
    std::array<std::uint16_t, 4> highs{};
    std::uint16_t options = 0;
    std::uint16_t orderA = 0, orderB = 0;
    std::uint16_t startPointsLost = 0;
    std::uint8_t scoreToRound = 0, startRound = 0;
    std::uint16_t startPointsWon = 0;
    std::uint32_t dword1 = 0;
    std::vector<std::uint16_t> members;
};
void AppendTeam(LeagueBytes& b, const TeamFields& t, std::uint8_t version);

struct PlayerFields {
    QString surname, forename;
    std::uint32_t uniqueId = 0;
    std::uint16_t number = 0;
    std::uint16_t pinsS = 0, handicapPins = 0, handicap = 0, average = 0, gamesS = 0;
    std::uint16_t teamNumber = 0;
    std::uint16_t status = 0x04;
    std::array<std::uint16_t, 4> highs{};
    // Address lines 1 to 4, postcode, association number, home phone.
    std::array<QString, 7> details;
    std::uint16_t enteringAverage = 0;  // tenths
    std::uint16_t pin = 0;
    std::uint8_t averageCategory = 0, membershipType = 0;
    std::uint16_t dropBaseAverage = 0;
    std::uint32_t dword1 = 0, dword2 = 0;
    // Work phone, mobile, user fields 1 and 2.
    std::array<QString, 4> moreDetails;
    std::uint8_t birthDay = 0, birthMonth = 0;
    std::uint16_t birthYear = 0;
    std::uint8_t robotNumber = 0;
    std::uint8_t expiryDay = 0, expiryMonth = 0;
    std::uint16_t expiryYear = 0;
    std::uint16_t storedImprovedBase = 0;
};
void AppendPlayer(LeagueBytes& b, const PlayerFields& p, std::uint8_t version);

// Slot values by [game 0-3][side: 0 = A, 1 = B][position 0-4].
template <typename T>
using SlotValues = std::array<std::array<std::array<T, 5>, 2>, 4>;

struct FixtureFields {
    std::uint8_t flags = 0x01;  // Played 0x01, PositionRound 0x10, PositionRoundScratch 0x20
    std::uint8_t round = 1, teamA = 0, teamB = 0;
    std::int64_t datePlayed = 0, dateDue = 0;
    std::uint8_t byte1 = 0, byte2 = 0;
    std::uint8_t playersPerTeam = 0, matchNumber = 1;
    SlotValues<std::uint16_t> playerIds{};
    std::array<std::uint32_t, 5> slotFlagsA{}, slotFlagsB{};
    SlotValues<std::uint16_t> scores{};
    SlotValues<std::uint8_t> handicaps{};
    std::uint8_t venueId = 0, defaultedA = 0, defaultedB = 0, playedA = 1, playedB = 1;
    std::uint32_t dword1 = 0;
    SlotValues<std::uint16_t> substituteIds{};
    SlotValues<std::uint16_t> substituteScores{};
    std::int64_t datePlayedA = 0, datePlayedB = 0;
    std::array<std::int32_t, 4> pointsAdjust{};
    std::array<std::array<std::int64_t, 2>, 5> playerDates{};  // [position][side]
};
void AppendFixture(LeagueBytes& b, const FixtureFields& f, std::uint8_t version);

struct VenueFields {
    std::uint8_t id = 1;
    std::array<QString, 8> texts;
    std::array<std::uint8_t, 4> lanes{1, 12, 0, 0};
};
void AppendVenue(LeagueBytes& b, const VenueFields& v, std::uint8_t version);

// A layout of League Officers items (a kind byte each).
struct ReportFormFields {
    QString name = QStringLiteral("Weekly Sheet");
    int officersItems = 1;
    std::int32_t spareInt1 = 0, spareInt2 = 0;
    std::uint8_t spareByte1 = 0, spareByte2 = 0;
    FontFields headingFont;
};
void AppendReportForm(LeagueBytes& b, const ReportFormFields& r, std::uint8_t version);

// ---- The tail, T1 to T28 ----

struct RoundDateFields {
    bool freeDate = false;
    std::uint8_t reservedA = 0, firstRound = 1, lastRound = 1, reservedB = 0, fromSchedule = 1;
    std::int64_t date = 0;
    QString reason;
};

struct BlindFields {
    std::uint8_t appliesToAll = 0, method = 1;
    std::uint16_t flatGross = 160, flatScore = 130, percentage = 85;
    std::uint8_t pins = 12, hcpDeduction = 9;
};

struct RobotFields {
    std::uint8_t mode = 1, notCounted = 0;
    std::uint32_t percentage = 95, pins = 15, flatGross = 40, average = 125;
};

struct TailFields {
    std::vector<RoundDateFields> roundDates;
    std::uint8_t minutesBetweenRounds = 25;
    // One bonus rule: rules, from, to, points (half points), two reserved words.
    bool bonusRule = true;
    std::uint8_t enteringAverageCutoffRound = 4, seriesToEstablishAverage = 2;
    // One manual award: id, round, match, award id, player, game; rule 0, score.
    bool manualAward = true;
    std::array<BlindFields, 4> blinds;
    FontFields slotFont;  // written for each of the 100 slots
    std::array<std::uint8_t, 16> gamePoints{2, 2, 2, 0, 1, 1, 1, 0, 4, 4, 4, 0, 3, 3, 3, 0};
    std::array<std::uint16_t, 4> incrementalBlind{20, 4, 32, 6};
    std::uint8_t incrementalBlindMode = 1;
    std::uint16_t firstSavedCopyYear = 2019;
    std::uint8_t firstSavedCopyMonth = 9, firstSavedCopyDay = 4;
    std::uint8_t petersenOptions = 0x0C;
    QString tailString;
    std::array<std::uint8_t, 2> officerTeams{1, 2};
    std::array<std::uint8_t, 2> improvementGamesCap{6, 1};
    std::uint8_t improvementGamesFlag = 0, avgBusterUnits = 2, showVenueInReports = 1;
    std::array<std::uint8_t, 2> hiTeamGamePoints{0x84, 0x02};  // bit 7: switch
    std::uint8_t teamOrder = 4, floatingSubsTeamOption = 1;    // by surname: the rosters stay as listed
    std::array<std::uint8_t, 4> avgBusterPoints{1, 2, 3, 4};
    std::uint32_t pyramidMaxAdjust = 14;
    std::uint32_t tailInt6 = 77;
    QStringList membershipTypes{QStringLiteral("Adult"), QStringLiteral("Junior")};
    std::uint8_t legacySplitCount = 2;
    std::uint8_t scratchGamesBeforeHandicap = 3;
    std::int64_t juniorAgeDate = 1693526400;  // 1 September 2023
    bool juniorCategory = true;
    std::uint32_t htmlBackColour = 0x00E0FFFF;
    QString htmlBackgroundImage = QStringLiteral("paper.png");
    std::array<std::uint8_t, 2> htmlOptions{7, 1};
    std::array<std::uint8_t, 18> splitStartRounds{1, 10};
    std::uint8_t splitsEnabled = 1, splitTableByte = 0x5A;
    std::uint8_t divisionBase = 3;
    std::uint32_t optionFlags2 = 0x0000C455;
    std::uint32_t tailIntPair0 = 11, tailIntPair1 = 12;
    std::uint8_t venueStatsCount = 5;
    std::array<RobotFields, 4> robots;
    std::uint16_t maxBlindGames = 6, maxBlindScore = 180;
};
void AppendTail(LeagueBytes& b, const TailFields& t, std::uint8_t version);

// ---- A whole league file ----

struct LeagueFields {
    HeaderFields header;
    std::vector<TeamFields> teams;
    std::vector<PlayerFields> players;
    std::vector<FixtureFields> fixtures;
    std::vector<ReportFormFields> reportForms;
    std::vector<VenueFields> venues;
    std::vector<std::uint16_t> thresholds{125, 150, 175, 200, 225,          250, 275, 500,
                                          525, 550, 575, 600, 0x8000 | 625, 650, 675, 700};
    TailFields tail;
};
QByteArray LeagueFileBytes(const LeagueFields& league, std::uint8_t version);

// The league of the golden current file: two teams of two, four players, two played fixtures, one
// report layout and one venue. Player ids are the ids the player database gives their names.
LeagueFields GoldenLeague();

// The golden league with its second round not bowled yet: an old version's file of it ends in zeros.
LeagueFields HalfBowledLeague();

// A few bytes put into the half-bowled league's file of an old version, which ends with its fixtures.
struct ByteInsertion {
    std::uint8_t version;
    qsizetype at;
    QByteArray bytes;
};
// Insertions that read to the file's end as a league of fewer teams, bowlers or fixtures, and used to say
// nothing: a text took in the fields after it, and a list counted from what was left read as empty. Found
// among random insertions of 1 to 8 bytes; the first empties the whole league. The fuzz seeds of the league
// reader hold each.
const std::vector<ByteInsertion>& InsertionsReadOutOfStep();
// The half-bowled league's file of the insertion's version with its bytes put in.
QByteArray WithInsertion(const ByteInsertion& insertion);

// The player database id of a bowler with these names.
std::uint32_t GoldenPlayerId(const QString& surname, const QString& forename);
