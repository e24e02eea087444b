#include "league/LeagueBytes.h"

#include <cstring>

LeagueBytes& LeagueBytes::Double(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Dword(static_cast<std::uint32_t>(bits)).Dword(static_cast<std::uint32_t>(bits >> 32));
    return *this;
}

LeagueBytes& LeagueBytes::Object(const std::string& className) {
    const auto known = m_ClassIndex.find(className);
    if (known != m_ClassIndex.end()) {
        Word(static_cast<std::uint16_t>(0x8000 | known->second));
    } else {
        Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(className.size()));
        for (char c : className) Byte(static_cast<std::uint8_t>(c));
        m_ClassIndex[className] = m_NextIndex++;
    }
    ++m_NextIndex;  // the object itself
    return *this;
}

LeagueBytes& LeagueBytes::Append(const QByteArray& bytes) {
    for (char c : bytes) Byte(static_cast<std::uint8_t>(c));
    return *this;
}

void AppendHeader(LeagueBytes& b, const HeaderFields& h, std::uint8_t v) {
    b.String(h.leagueName).String(h.secretaryName).String(h.treasurerName).String(h.presidentName);
    b.String(h.secretaryPhone).String(h.treasurerPhone).String(h.presidentPhone).String(h.pyramidPoints);
    b.Word(h.hcpBasis[1]).Word(h.hcpBasis[2]).Word(h.hcpBasis[3]);                                  // H9-H11
    b.Word(h.hcpMin[1]).Word(h.hcpMin[2]).Word(h.hcpMin[3]);                                        // H12-H14
    b.Word(h.hcpMaxWords[1]).Word(h.hcpMaxWords[2]).Word(h.hcpMaxWords[3]);                         // H15-H17
    b.Word(h.hcpBasis[0]).Word(h.hcpMaxWords[0]).Word(h.hcpMin[0]);                                 // H18-H20
    b.Word(h.hcpPercent[0]).Word(h.hcpPercent[3]).Word(h.hcpPercent[2]).Word(h.hcpPercent[1]);      // H21-H24
    b.Byte(h.legacyHeaderBytes[0]).Word(h.gamesWithEnteringAverage).Byte(h.legacyHeaderBytes[2]);   // H25-H27
    b.Word(h.legacyBlindScores[0]).Word(h.legacyBlindScores[1]);                                    // H28-H29
    b.Byte(h.legacyPointBytes[0]).Byte(h.legacyPointBytes[1]).Byte(h.legacyHeaderByteB);            // H30-H32
    b.Byte(h.legacyHeaderBytes[1]).Byte(h.legacyPointBytes[2]).Byte(h.legacyPointBytes[3]);         // H33-H35
    b.Byte(h.hcpIndividualSeriesPoints).Byte(h.scrIndividualSeriesPoints).Byte(h.packedFlags);      // H36-H38
    b.Byte(h.awardMinPct[0]).Byte(h.numRounds).Byte(h.fixtureColumns);                              // H39-H41
    b.Byte(h.legacyPercentBytes[1]).Byte(h.legacyPercentBytes[0]);                                  // H42-H43
    b.Byte(h.legacyTeamPoints[0]).Byte(h.legacyTeamPoints[1]);                                      // H44-H45
    b.Byte(h.hcpTeamSeriesPoints).Byte(h.scrTeamSeriesPoints);                                      // H46-H47
    b.Dword(h.fileFlags).Dword(h.standingsRules).Word(h.competition);                               // H48-H50
    b.Byte(h.gamesPerMatch).Byte(h.numTeams).Byte(h.playersPerTeam).Byte(h.maxRegisteredPlayers);   // H51-H54
    b.Word(h.legacySquadDelay2).Byte(h.awardMinPct[3]).Byte(h.awardMinPct[4]);                      // H55-H57
    b.Byte(h.startLane).Byte(h.lastLane).Byte(h.splitLanes[0]).Byte(h.splitLanes[1]);               // H58-H61
    b.Byte(h.printState).Byte(h.awardMinPct[2]).Byte(h.awardMinPct[1]).Byte(h.recapSheetsPerPage);  // H62-H65
    b.Word(h.firstSavedYear).Byte(h.firstSavedMonth).Byte(h.firstSavedDay);                         // H66-H68
    if (v >= 6) {
        b.Double(h.legacyDoubles[1]).Double(h.legacyDoubles[0]);                       // H69-H70
        b.String(h.bowlingAssociation).String(h.sanctionNumber);                       // H71-H72
        for (int i = 0; i < 3; ++i) b.Byte(h.legacyRobotBytes[i]);                     // H73-H75
        b.Byte(h.rollingAverageGames).Byte(h.recalcFrequency).Byte(h.roundsPerDate);   // H76-H78
        b.Word(h.legacySquadDelay3).Dword(h.optionFlags);                              // H79-H80
        b.Byte(h.dropGamesToEstablish).Byte(h.dropMaxPinsBelowAverage);                // H81-H82
        b.Byte(h.defaultPenalty).Byte(h.defaultRobotMode).Dword(h.legacyHeaderDword);  // H83-H85
    }
    const int matches = v >= 38 ? 50 : 40;
    if (v >= 32) {
        b.String(h.vicePresidentName).String(h.vicePresidentPhone).Byte(h.numByeTeams);  // H86-H88
        for (int i = 0; i < matches; ++i) b.Byte(h.customLanes[i]);                      // H89
    }
    if (v >= 33)
        for (int i = 0; i < matches; ++i) b.Word(h.squadDelays[i]);  // H90
    if (v >= 34)
        for (int i = 3; i < 12; ++i) b.Byte(h.legacyRobotBytes[i]);  // H91-H99
}
