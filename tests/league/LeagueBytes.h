#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <string>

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
