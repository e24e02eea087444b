/*
 * Builds the bytes of a league file field by field for a chosen file version, and supplies the
 * sample leagues and altered files that go with it. LeagueFileBytes writes the version byte, then
 * hands one LeagueBytes through the Append functions in file order, and these leave out the items
 * newer than that version. The fields carry no names or tags, so a write that is moved, dropped or
 * changed in width shifts everything after it. The same LeagueBytes holds the index table behind
 * Object, so one file needs one instance from start to end. GoldenLeague fills the fields,
 * HalfBowledLeague blanks its second round, and WithInsertion puts stray bytes into the result.
 */
#include "league/LeagueBytes.h"

#include <cstring>

#include "league/CPlayerDatabase.h"

// Copies the bit pattern through memcpy, which avoids reading a double through an integer pointer.
// The low half goes first: 1.5 is 0x3FF8000000000000, so the dwords are 0 and then 0x3FF80000.
LeagueBytes& LeagueBytes::Double(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Dword(static_cast<std::uint32_t>(bits)).Dword(static_cast<std::uint32_t>(bits >> 32));
    return *this;
}

// Writes only the mark in front of an object; the caller appends the object's fields straight
// after it. With two teams, CTeam takes index 1 and its objects 2 and 3, so the second team's mark
// is 0x8001 and CPlayer becomes class 4.
LeagueBytes& LeagueBytes::Object(const std::string& className) {
    const auto known = m_ClassIndex.find(className);
    if (known != m_ClassIndex.end()) {
        // The high bit marks a reference to a known class. Class indexes must stay below 0x7FFF,
        // as 0x8000 | 0x7FFF would equal the 0xFFFF that announces a new class.
        Word(static_cast<std::uint16_t>(0x8000 | known->second));
    } else {
        // A new class is 0xFFFF, the word 1, the length of the name and its bytes without a
        // terminator.
        Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(className.size()));
        for (char c : className) Byte(static_cast<std::uint8_t>(c));
        // The class takes its index before the object does, so the first object of a class is
        // numbered one above the class.
        m_ClassIndex[className] = m_NextIndex++;
    }
    ++m_NextIndex;  // the object itself
    return *this;
}

// Goes byte by byte; the cast to an unsigned byte keeps values from 0x80 up unchanged where char
// is signed.
LeagueBytes& LeagueBytes::Append(const QByteArray& bytes) {
    for (char c : bytes) Byte(static_cast<std::uint8_t>(c));
    return *this;
}

// Writes in file order, which differs from the order of the members: several arrays are split up
// or written out of turn. The H numbers at the line ends are the check when a line is changed.
void AppendHeader(LeagueBytes& b, const HeaderFields& h, std::uint8_t v) {
    b.String(h.leagueName).String(h.secretaryName).String(h.treasurerName).String(h.presidentName);
    b.String(h.secretaryPhone).String(h.treasurerPhone).String(h.presidentPhone).String(h.pyramidPoints);
    // Element 0, the combined value, is held back from all three arrays until H18 to H20. The
    // defaults therefore give 210, 220, 230 here and 200 only after the limits.
    b.Word(h.hcpBasis[1]).Word(h.hcpBasis[2]).Word(h.hcpBasis[3]);                                  // H9-H11
    b.Word(h.hcpMin[1]).Word(h.hcpMin[2]).Word(h.hcpMin[3]);                                        // H12-H14
    b.Word(h.hcpMaxWords[1]).Word(h.hcpMaxWords[2]).Word(h.hcpMaxWords[3]);                         // H15-H17
    b.Word(h.hcpBasis[0]).Word(h.hcpMaxWords[0]).Word(h.hcpMin[0]);                                 // H18-H20
    // The file wants Combined, Male, Junior, Female, while the array holds Combined, Female,
    // Junior, Male, hence 0, 3, 2, 1. The defaults come out as 90, 60, 70, 80.
    b.Word(h.hcpPercent[0]).Word(h.hcpPercent[3]).Word(h.hcpPercent[2]).Word(h.hcpPercent[1]);      // H21-H24
    b.Byte(h.legacyHeaderBytes[0]).Word(h.gamesWithEnteringAverage).Byte(h.legacyHeaderBytes[2]);   // H25-H27
    b.Word(h.legacyBlindScores[0]).Word(h.legacyBlindScores[1]);                                    // H28-H29
    b.Byte(h.legacyPointBytes[0]).Byte(h.legacyPointBytes[1]).Byte(h.legacyHeaderByteB);            // H30-H32
    b.Byte(h.legacyHeaderBytes[1]).Byte(h.legacyPointBytes[2]).Byte(h.legacyPointBytes[3]);         // H33-H35
    b.Byte(h.hcpIndividualSeriesPoints).Byte(h.scrIndividualSeriesPoints).Byte(h.packedFlags);      // H36-H38
    // The five award percentages are scattered: element 0 here, 3 and 4 at H56 and H57, then 2
    // before 1 at H63 and H64.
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
        // Element 1 goes first, so the defaults are stored as 2.25 and then 1.5.
        b.Double(h.legacyDoubles[1]).Double(h.legacyDoubles[0]);                       // H69-H70
        b.String(h.bowlingAssociation).String(h.sanctionNumber);                       // H71-H72
        for (int i = 0; i < 3; ++i) b.Byte(h.legacyRobotBytes[i]);                     // H73-H75
        b.Byte(h.rollingAverageGames).Byte(h.recalcFrequency).Byte(h.roundsPerDate);   // H76-H78
        b.Word(h.legacySquadDelay3).Dword(h.optionFlags);                              // H79-H80
        b.Byte(h.dropGamesToEstablish).Byte(h.dropMaxPinsBelowAverage);                // H81-H82
        b.Byte(h.defaultPenalty).Byte(h.defaultRobotMode).Dword(h.legacyHeaderDword);  // H83-H85
    }
    // The arrays hold 50 entries, but a file before version 38 has room for 40. The default lanes
    // 101 to 150 then stop at 140, and the delays are cut the same way.
    const int matches = v >= 38 ? 50 : 40;
    if (v >= 32) {
        b.String(h.vicePresidentName).String(h.vicePresidentPhone).Byte(h.numByeTeams);  // H86-H88
        for (int i = 0; i < matches; ++i) b.Byte(h.customLanes[i]);                      // H89
    }
    if (v >= 33)
        for (int i = 0; i < matches; ++i) b.Word(h.squadDelays[i]);  // H90
    // The other nine of the twelve robot bytes; the first three went out at H73 to H75, so a file
    // of version 6 to 33 holds only those.
    if (v >= 34)
        for (int i = 3; i < 12; ++i) b.Byte(h.legacyRobotBytes[i]);  // H91-H99
}

// The signed heights go out as their 16-bit two's complement: -16 becomes 0xFFF0 and -240 becomes
// 0xFF10.
void AppendFont(LeagueBytes& b, const FontFields& f) {
    b.Word(static_cast<std::uint16_t>(f.screenHeight)).Word(static_cast<std::uint16_t>(f.height));
    b.Byte(f.pointSize).Byte(f.bold).Byte(f.italic).Byte(f.strikeOut).Byte(f.underline);
    b.String(f.face).Dword(f.colour);
}

// The literal zeros fill places that TeamFields has no member for. They must stay, or the
// division, the pins and the fields behind them would be read from the wrong offset.
void AppendTeam(LeagueBytes& b, const TeamFields& t, std::uint8_t v) {
    b.Word(t.captain).String(t.name).Word(t.number).Byte(0).Byte(t.division).Word(0);
    b.Dword(t.pinsS).Dword(t.pinsH);
    for (std::uint16_t high : t.highs) b.Word(high);
    b.Word(0).Word(t.options).Word(t.orderA).Word(t.orderB);
    // Points lost come before points won, with a zero word, the score-to round and the start round
    // between them.
    if (v >= 2) b.Word(t.startPointsLost).Word(0).Byte(t.scoreToRound).Byte(t.startRound).Word(t.startPointsWon);
    if (v >= 9) b.Dword(t.dword1);
    b.Count(static_cast<std::uint16_t>(t.members.size()));
    for (std::uint16_t member : t.members) b.Word(member);
}

// Later versions only add to the end of the record, so the gates must stay in rising order. A
// version 1 player stops after the entering average, and one from version 73 holds everything.
void AppendPlayer(LeagueBytes& b, const PlayerFields& p, std::uint8_t v) {
    b.String(p.surname).String(p.forename).Dword(p.uniqueId).Word(p.number);
    b.Word(p.pinsS).Word(p.handicapPins).Word(p.handicap).Word(p.average).Word(p.gamesS);
    b.Word(p.teamNumber).Word(p.status);
    for (std::uint16_t high : p.highs) b.Word(high);
    for (const QString& text : p.details) b.String(text);
    b.Word(p.enteringAverage);
    if (v >= 2) b.Word(p.pin).Byte(p.averageCategory).Byte(p.membershipType).Word(p.dropBaseAverage).Dword(p.dword1);
    if (v >= 9) b.Dword(p.dword2);
    if (v >= 10)
        for (const QString& text : p.moreDetails) b.String(text);
    if (v >= 11) b.Byte(p.birthDay).Byte(p.birthMonth).Word(p.birthYear);
    if (v >= 34) b.Byte(p.robotNumber);
    if (v >= 50) b.Byte(p.expiryDay).Byte(p.expiryMonth).Word(p.expiryYear);
    if (v >= 73) b.Word(p.storedImprovedBase);
}

// A fixture has a fixed head, one block for each position, and then additions by version.
// playersPerTeam sets the number of blocks and may be at most 5, the size of the slot arrays.
void AppendFixture(LeagueBytes& b, const FixtureFields& f, std::uint8_t v) {
    constexpr int A = 0;
    constexpr int B = 1;
    b.Byte(f.flags).Byte(f.round).Byte(f.teamA).Byte(f.teamB);
    b.Time(f.datePlayed).Time(f.dateDue).Byte(f.byte1).Byte(f.byte2);
    // Two values share the word: the players in the low byte and seven bits of match number above
    // it. Two players in match 1 give 0x0102; bit 15 stays clear.
    b.Word(static_cast<std::uint16_t>(f.playersPerTeam | ((f.matchNumber & 0x7F) << 8)));
    // The fourth game arrives with version 8. A position's block takes 34 bytes before that, 44 in
    // versions 8 to 23, and 48 once the flags widen at version 24.
    const int games = v >= 8 ? 4 : 3;
    for (int i = 0; i < f.playersPerTeam; ++i) {
        for (int g = 0; g < games; ++g) b.Word(f.playerIds[g][A][i]).Word(f.playerIds[g][B][i]);
        // Before version 24 only the low 16 bits of the flags fit. A flag of 0x1000 survives the
        // cut, while 0x10000 is written as 0.
        if (v >= 24)
            b.Dword(f.slotFlagsA[i]).Dword(f.slotFlagsB[i]);
        else
            b.Word(static_cast<std::uint16_t>(f.slotFlagsA[i])).Word(static_cast<std::uint16_t>(f.slotFlagsB[i]));
        // Game 2 is written side B first.
        for (int g = 0; g < games; ++g) {
            if (g == 1)
                b.Word(f.scores[g][B][i]).Word(f.scores[g][A][i]);
            else
                b.Word(f.scores[g][A][i]).Word(f.scores[g][B][i]);
        }
        // Handicaps keep side A first in every game, unlike the scores above.
        for (int g = 0; g < games; ++g) b.Byte(f.handicaps[g][A][i]).Byte(f.handicaps[g][B][i]);
    }
    if (v >= 15)
        b.Byte(f.venueId).Byte(f.defaultedA).Byte(f.defaultedB).Byte(f.playedA).Byte(f.playedB).Dword(f.dword1);
    if (v >= 25) {
        // Substitutes get a second pass over the positions instead of a place in the first block.
        // Four games are written whatever gamesPerMatch says.
        for (int i = 0; i < f.playersPerTeam; ++i) {
            // The ids go side B first in all four games, the reverse of the regular player ids.
            for (int g = 0; g < 4; ++g) b.Word(f.substituteIds[g][B][i]).Word(f.substituteIds[g][A][i]);
            // Side A first in games 1, 3 and 4, side B first in game 2.
            for (int g = 0; g < 4; ++g) {
                if (g == 1)
                    b.Word(f.substituteScores[g][B][i]).Word(f.substituteScores[g][A][i]);
                else
                    b.Word(f.substituteScores[g][A][i]).Word(f.substituteScores[g][B][i]);
            }
        }
    }
    if (v >= 38) b.Time(f.datePlayedA).Time(f.datePlayedB);
    if (v >= 60)
        for (std::int32_t adjust : f.pointsAdjust) b.Int32(adjust);
    // One pair of dates for each position in use, so the length again follows playersPerTeam.
    if (v >= 82)
        for (int i = 0; i < f.playersPerTeam; ++i) b.Time(f.playerDates[i][A]).Time(f.playerDates[i][B]);
}

// The eight texts are written whether filled or empty, as their place alone tells them apart; the
// four lane bytes join at version 22.
void AppendVenue(LeagueBytes& b, const VenueFields& venue, std::uint8_t v) {
    b.Byte(venue.id);
    for (const QString& text : venue.texts) b.String(text);
    if (v >= 22)
        for (std::uint8_t lane : venue.lanes) b.Byte(lane);
}

// The items come before the form's own name. Each takes an index in the file's shared table, after
// the one its form took, so the number of items changes the index of any class first met later.
void AppendReportForm(LeagueBytes& b, const ReportFormFields& r, std::uint8_t v) {
    b.Count(static_cast<std::uint16_t>(r.officersItems));
    for (int i = 0; i < r.officersItems; ++i) b.Object("CRepItem_Officers").Byte(11);
    b.String(r.name).Int32(r.spareInt1).Int32(r.spareInt2).Byte(r.spareByte1).Byte(r.spareByte2);
    if (v > 36) AppendFont(b, r.headingFont);
}

namespace {

void AppendBlind(LeagueBytes& b, const BlindFields& f) {
    b.Byte(f.appliesToAll).Byte(f.method).Word(f.flatGross).Word(f.flatScore).Word(f.percentage);
    // The shift binds before the or: 12 pins and a deduction of 9 give 0x0C09.
    b.Word(static_cast<std::uint16_t>(f.pins << 8 | f.hcpDeduction));
}

// Takes 18 bytes: two single bytes and four dwords.
void AppendRobot(LeagueBytes& b, const RobotFields& r) {
    b.Byte(r.mode).Byte(r.notCounted).Dword(r.percentage).Dword(r.pins).Dword(r.flatGross).Dword(r.average);
}

// The recap-sheet style: twelve option bytes, two fonts, its note and its player table (no columns).
void AppendScoreSheet(LeagueBytes& b) {
    // These are fixed values, not members of TailFields, so the style is the same in every league
    // written here.
    b.Byte(27).Byte(1).Byte(1).Byte(0).Byte(1).Byte(0x03).Byte(5).Byte(0).Byte(3).Byte(1).Byte(1).Byte(3);
    AppendFont(b, FontFields{});
    AppendFont(b, FontFields{-13, -200, 10, 0, 0, 0, 0, QStringLiteral("Arial"), 0});
    b.Byte(7).String(QStringLiteral("Notice")).String(QStringLiteral("Fees due")).Byte(0x81);
    AppendFont(b, FontFields{});
    AppendFont(b, FontFields{});
    // The last two bytes are packed: 1 | 5 << 1 is 0x0B, and 1 | 2 << 2 | 0x80 is 0x89.
    b.Byte(19).Byte(1).Byte(static_cast<std::uint8_t>(1 | 5 << 1)).Byte(static_cast<std::uint8_t>(1 | 2 << 2 | 0x80));
    b.Byte(2).Word(0x1007).Word(0);  // no columns
    AppendFont(b, FontFields{});
    AppendFont(b, FontFields{});
}

// Writes five rows of four bytes, each led by its row number. Rows 0 to 3 hold 50, 0, 50 and row 4
// holds 40, 0, 60, so each row adds up to 100 and the last one can be told from the others.
void AppendPetersen(LeagueBytes& b, std::uint8_t options) {
    b.Byte(1).Byte(options);
    for (int i = 0; i < 5; ++i)
        b.Byte(static_cast<std::uint8_t>(i)).Byte(i == 4 ? 40 : 50).Byte(0).Byte(i == 4 ? 60 : 50);
}

}  // namespace

// Each item has a lowest version, and the gates rise down the function, so an older file is the
// same tail cut short. Below version 20 nothing is written at all.
void AppendTail(LeagueBytes& b, const TailFields& t, std::uint8_t v) {
    if (v >= 20) {  // T1
        b.Count(static_cast<std::uint16_t>(t.roundDates.size()));
        for (const RoundDateFields& r : t.roundDates) {
            b.Object("CFreeWeek").Byte(r.freeDate ? 1 : 0).Byte(r.reservedA).Byte(r.firstRound).Byte(r.lastRound);
            b.Byte(r.reservedB).Byte(r.fromSchedule).Time(r.date).String(r.reason);
        }
    }
    if (v >= 21) b.Byte(t.minutesBetweenRounds);  // T2
    if (v >= 23) {                                // T3
        // The count has to agree with the object that follows or is left out; a count of 1 with no
        // object would make the next item be taken for a bonus rule.
        b.Count(t.bonusRule ? 1 : 0);
        if (t.bonusRule) b.Object("CBonusPts").Byte(0x08).Word(0).Word(20).Byte(2).Dword(0x1234).Dword(0);
    }
    // Four empty lists, each still needing its zero count.
    if (v >= 26) b.Count(0).Count(0).Count(0).Count(0);                                  // T4
    if (v >= 27) b.Byte(t.enteringAverageCutoffRound).Byte(t.seriesToEstablishAverage);  // T5
    if (v >= 28) {                                                                       // T6
        b.Count(0);
        b.Count(t.manualAward ? 1 : 0);
        if (t.manualAward) {
            b.Object("CAwardData").Word(1).Word(2).Word(1).Word(3).Word(2).Word(1);
            // The last three bytes joined the award at version 45, so in versions 28 to 44 an
            // award is six words only.
            if (v >= 45) b.Byte(0).Word(245);
        }
    }
    if (v >= 30)  // T7
        for (const BlindFields& blind : t.blinds) AppendBlind(b, blind);
    // The same font goes out 100 times because this item has a fixed number of slots and no count
    // in front.
    if (v >= 43)  // T8
        for (int i = 0; i < 100; ++i) AppendFont(b, t.slotFont);
    if (v >= 44) AppendScoreSheet(b);  // T9
    if (v >= 46)                       // T10
        for (std::uint8_t points : t.gamePoints) b.Byte(points);
    if (v >= 47) {  // T11
        for (std::uint16_t value : t.incrementalBlind) b.Word(value);
        b.Byte(t.incrementalBlindMode);
    }
    if (v >= 48) b.Word(t.firstSavedCopyYear).Byte(t.firstSavedCopyMonth).Byte(t.firstSavedCopyDay);  // T12
    if (v >= 51) AppendPetersen(b, t.petersenOptions);                                                // T13
    if (v >= 52) b.String(t.tailString).Byte(t.officerTeams[0]).Byte(t.officerTeams[1]);              // T14
    if (v >= 55) {                                                                                    // T15
        b.Byte(t.improvementGamesCap[0]).Byte(t.improvementGamesCap[1]).Byte(t.improvementGamesFlag);
        b.Byte(t.avgBusterUnits).Byte(t.showVenueInReports).Byte(t.hiTeamGamePoints[0]).Byte(t.hiTeamGamePoints[1]);
        b.Byte(t.teamOrder).Byte(t.floatingSubsTeamOption);
        for (std::uint8_t points : t.avgBusterPoints) b.Byte(points);
        // The four zero dwords between the two values have no member in TailFields.
        b.Dword(t.pyramidMaxAdjust).Dword(0).Dword(0).Dword(0).Dword(0).Dword(t.tailInt6);
    }
    if (v >= 56) {  // T16
        b.Count(static_cast<std::uint16_t>(t.membershipTypes.size()));
        for (const QString& type : t.membershipTypes) b.String(type);
    }
    if (v >= 58) b.Word(500).Byte(1).Byte(0).Byte(1).Byte(0).Byte(1).Byte(2).Byte(1).Byte(0);  // T17
    if (v >= 59) b.Byte(t.legacySplitCount);                                                   // T18
    if (v >= 61) b.Byte(t.scratchGamesBeforeHandicap);                                         // T19
    if (v >= 62) {                                                                             // T20
        b.Time(t.juniorAgeDate);
        b.Count(t.juniorCategory ? 1 : 0);
        if (t.juniorCategory) b.Object("CJuniorCategory").Word(1).String(QStringLiteral("Under 12")).Byte(8).Byte(11);
    }
    if (v >= 63) {  // T21
        b.Byte(1).Word(7).Word(8).Byte(1).Byte(0).Byte(1).Byte(0).Dword(0).Dword(0).Dword(0).Dword(0);
        for (int i = 0; i < 5; ++i) AppendFont(b, FontFields{});
    }
    if (v >= 64) {  // T22
        b.Dword(t.htmlBackColour).String(t.htmlBackgroundImage).Byte(t.htmlOptions[0]).Byte(t.htmlOptions[1]);
    }
    if (v >= 65) {  // T23
        for (std::uint8_t round : t.splitStartRounds) b.Byte(round);
        b.Byte(t.splitsEnabled).Byte(t.splitTableByte);
    }
    if (v >= 67) b.Byte(t.divisionBase);   // T24
    if (v >= 68) b.Dword(t.optionFlags2);  // T25
    if (v >= 70) {                         // T26
        AppendFont(b, FontFields{});
        AppendFont(b, FontFields{-13, -200, 10, 0, 1, 0, 0, QStringLiteral("Courier New"), 0xFF});
        b.Dword(t.tailIntPair0).Dword(t.tailIntPair1).Byte(t.venueStatsCount);
    }
    if (v >= 71)  // T27
        for (const RobotFields& robot : t.robots) AppendRobot(b, robot);
    if (v >= 72) b.Word(t.maxBlindGames).Word(t.maxBlindScore);  // T28
}

// Versions up to 6 end with the fixtures, 7 adds the report forms, 15 the venues, 19 the
// thresholds and 20 the start of the tail.
QByteArray LeagueFileBytes(const LeagueFields& league, std::uint8_t v) {
    LeagueBytes b;
    b.Byte(v);
    AppendHeader(b, league.header, v);
    b.Count(static_cast<std::uint16_t>(league.teams.size()));
    // Object is evaluated as an argument, so the class mark is in place before AppendTeam writes
    // its first field. The other lists rely on the same order.
    for (const TeamFields& team : league.teams) AppendTeam(b.Object("CTeam"), team, v);
    b.Count(static_cast<std::uint16_t>(league.players.size()));
    for (const PlayerFields& player : league.players) AppendPlayer(b.Object("CPlayer"), player, v);
    b.Count(static_cast<std::uint16_t>(league.fixtures.size()));
    for (const FixtureFields& fixture : league.fixtures) AppendFixture(b.Object("CFixture"), fixture, v);
    if (v > 6) {
        b.Count(static_cast<std::uint16_t>(league.reportForms.size()));
        for (const ReportFormFields& form : league.reportForms) AppendReportForm(b.Object("CRepForm"), form, v);
    }
    if (v > 14) {
        b.Count(static_cast<std::uint16_t>(league.venues.size()));
        for (const VenueFields& venue : league.venues) AppendVenue(b.Object("CVenue"), venue, v);
    }
    if (v > 18) {
        b.Count(static_cast<std::uint16_t>(league.thresholds.size()));
        for (std::uint16_t threshold : league.thresholds) b.Word(threshold);
    }
    AppendTail(b, league.tail, v);
    return b.Bytes();
}

namespace {

// Thursday 7 September 2023, 19:30 summer time, and the week after.
constexpr std::int64_t kRound1 = 1694111400;
// Adding whole days in seconds, which gives 1694716200, keeps the 19:30 start because the clocks
// do not change between the two dates.
constexpr std::int64_t kRound2 = kRound1 + 7 * 24 * 3600;

// Makes a played fixture of two positions for teams 1 and 2 in either order, with values worked
// out from game, position and round.
FixtureFields GoldenFixture(std::uint8_t round, std::uint8_t teamA, std::uint8_t teamB, std::int64_t date) {
    FixtureFields f;
    f.round = round;
    f.teamA = teamA;
    f.teamB = teamB;
    // The due date and both sides' own dates equal the date played, so a mix-up among these four
    // does not show in this data.
    f.datePlayed = f.dateDue = f.datePlayedA = f.datePlayedB = date;
    f.playersPerTeam = 2;
    f.matchNumber = 1;
    f.byte1 = 0x5A;
    f.venueId = 1;
    // Must agree with the rosters in GoldenLeague: team 1 has players 1 and 2, and the other team
    // has 3 and 4.
    const std::uint16_t firstA = teamA == 1 ? 1 : 3;
    const std::uint16_t firstB = teamB == 1 ? 1 : 3;
    // Player ids are set for all four games, but scores and handicaps only for the three that are
    // bowled; game 4 stays 0.
    for (int g = 0; g < 4; ++g) {
        for (int i = 0; i < 2; ++i) {
            f.playerIds[g][0][i] = static_cast<std::uint16_t>(firstA + i);
            f.playerIds[g][1][i] = static_cast<std::uint16_t>(firstB + i);
            if (g < 3) {
                // In round 1, game index 1 and position 1 give 150 + 10 + 1 + 1 = 162 for side A
                // and 140 + 10 + 2 + 1 = 153 for side B. The sides differ by 10 at position 0 and
                // by 9 at position 1, so swapped sides show up.
                f.scores[g][0][i] = static_cast<std::uint16_t>(150 + 10 * g + i + round);
                f.scores[g][1][i] = static_cast<std::uint16_t>(140 + 10 * g + 2 * i + round);
                f.handicaps[g][0][i] = static_cast<std::uint8_t>(20 + i);
                f.handicaps[g][1][i] = static_cast<std::uint8_t>(30 + i);
            }
        }
    }
    for (int i = 0; i < 2; ++i) f.playerDates[i] = {date, date};
    return f;
}

}  // namespace

// Sets only what has to fit together or differ from the defaults in the header; the rest of the
// header and tail keeps its default values. Team numbers, rosters, player numbers and fixtures
// refer to one another, so change them together.
LeagueFields GoldenLeague() {
    LeagueFields league;
    HeaderFields& h = league.header;
    // The counts must match the lists below. The defaults of 18 rounds and one bye team would not
    // fit two teams with two fixtures.
    h.numTeams = 2;
    h.numByeTeams = 0;
    h.playersPerTeam = 2;
    h.gamesPerMatch = 3;
    h.numRounds = 2;

    TeamFields pinPals;
    pinPals.captain = 1;
    pinPals.name = QStringLiteral("Pin Pals");
    pinPals.number = 1;
    pinPals.division = 1;
    pinPals.pinsS = 1500;
    pinPals.pinsH = 1700;
    pinPals.highs = {400, 450, 1100, 1250};
    pinPals.orderA = 1;
    pinPals.orderB = 2;
    pinPals.startPointsWon = 4;
    pinPals.dword1 = 0xABCD;
    pinPals.members = {1, 2};
    TeamFields strikers;
    strikers.captain = 4;
    strikers.name = QStringLiteral("Strikers");
    strikers.number = 2;
    strikers.options = 0x02;  // omitted from the high statistics
    strikers.orderA = 2;
    strikers.orderB = 1;
    strikers.members = {3, 4};
    league.teams = {pinPals, strikers};

    const std::array<std::array<const char*, 2>, 4> names = {
        {{"Adams", "Ann"}, {"Baker", "Bob"}, {"Clark", "Cat"}, {"Dunn", "Dan"}}};
    const std::array<std::uint16_t, 4> status = {0x02, 0x04, 0x03, 0x24};
    // Most numbers carry the index i, so a record read in place of another shows: averages run
    // from 150 to 153 and entering averages from 1450 to 1453, which is 145.0 to 145.3.
    for (int i = 0; i < 4; ++i) {
        PlayerFields p;
        p.surname = QString::fromLatin1(names[i][0]);
        p.forename = QString::fromLatin1(names[i][1]);
        p.uniqueId = GoldenPlayerId(p.surname, p.forename);
        p.number = static_cast<std::uint16_t>(i + 1);
        // The first two players belong to team 1 and the others to team 2, as the rosters above
        // list them.
        p.teamNumber = i < 2 ? 1 : 2;
        p.status = status[i];
        p.pinsS = static_cast<std::uint16_t>(900 + i);
        p.handicapPins = static_cast<std::uint16_t>(1000 + i);
        p.handicap = static_cast<std::uint16_t>(20 + i);
        p.average = static_cast<std::uint16_t>(150 + i);
        p.gamesS = 6;
        p.highs = {180, 200, 480, 540};
        p.details = {QStringLiteral("1 High St"),
                     QString(),
                     QString(),
                     QString(),
                     QStringLiteral("AB1 2CD"),
                     QStringLiteral("N%1").arg(i),
                     QStringLiteral("555-010%1").arg(i)};
        p.enteringAverage = static_cast<std::uint16_t>(1450 + i);
        p.pin = static_cast<std::uint16_t>(1234 + i);
        p.averageCategory = 1;
        p.dropBaseAverage = 0;
        p.dword2 = 0x77;
        p.moreDetails = {QString(), QStringLiteral("07700 90000%1").arg(i), QString(), QString()};
        // Only the third player has a date of birth, and is 11 on the tail's junior age date; the
        // other three are written with zeros.
        if (i == 2) {
            p.birthDay = 12;
            p.birthMonth = 5;
            p.birthYear = 2012;
        }
        p.expiryDay = 31;
        p.expiryMonth = 8;
        p.expiryYear = 2024;
        p.storedImprovedBase = static_cast<std::uint16_t>(1400 + i);
        league.players.push_back(p);
    }

    FixtureFields first = GoldenFixture(1, 1, 2, kRound1);
    first.slotFlagsA[0] = 0x1000;  // game 1 left out of the highs
    // The teams change sides here, so team 1 is side B and its second position is player 2.
    FixtureFields second = GoldenFixture(2, 2, 1, kRound2);
    second.slotFlagsB[1] = 0x10000;  // a substitute bowled game 1
    // Player 3 of the other team stands in with 171. These two values are written from version 25,
    // while the flag above already fits at version 24.
    second.substituteIds[0][1][1] = 3;
    second.substituteScores[0][1][1] = 171;
    second.pointsAdjust = {0, 2, 0, -2};
    league.fixtures = {first, second};

    league.reportForms = {ReportFormFields{}};
    VenueFields venue;
    venue.texts = {QStringLiteral("Lakeside Lanes"),
                   QStringLiteral("Quay Road"),
                   QString(),
                   QString(),
                   QString(),
                   QStringLiteral("LK1 1AA"),
                   QStringLiteral("555-0199"),
                   QStringLiteral("Second left")};
    league.venues = {venue};

    // The dates and round numbers repeat those of the two fixtures and must move with them.
    RoundDateFields week1;
    week1.firstRound = week1.lastRound = 1;
    week1.date = kRound1;
    RoundDateFields week2;
    week2.firstRound = week2.lastRound = 2;
    week2.date = kRound2;
    league.tail.roundDates = {week1, week2};
    return league;
}

// Clears the results but keeps the teams, player ids and dates. Up to version 6 the file then ends
// in at least 18 zero bytes: 12 of scores and 6 of handicaps for the last position.
LeagueFields HalfBowledLeague() {
    LeagueFields league = GoldenLeague();
    FixtureFields& unbowled = league.fixtures[1];
    unbowled.scores = {};
    unbowled.handicaps = {};
    // These two bytes reach the file only from version 15; in older files the cleared flags byte
    // is what says the fixture was not played.
    unbowled.playedA = unbowled.playedB = 0;
    unbowled.flags = 0;
    return league;
}

// Each entry makes a file of its own, so an offset may occur twice for one version. Offsets count
// from the version byte at 0 and hold for the present bytes of HalfBowledLeague; a longer name or
// another player there moves the later ones. The size beside each literal must match its number of
// bytes.
const std::vector<ByteInsertion>& InsertionsReadOutOfStep() {
    static const std::vector<ByteInsertion> insertions = {
        {0, 4, QByteArray("\xCF\x6E", 2)},
        {1, 4, QByteArray("\xD2\x01\x2F\x3F\xA1\x62\x42\x2C", 8)},
        {1, 38, QByteArray("\xFA\xE6\xC5\x1D\x7A\x4D", 6)},
        {1, 128, QByteArray("\xE8\x1F\xDB\xCF\x5D", 5)},
        {0, 820, QByteArray("\xD6\xFE\x3A\x58\x7F\x33\x96", 7)},
        {0, 823, QByteArray("\x28\xCB\x30\xE6", 4)},
        {0, 824, QByteArray("\x11\x30\xED\x99", 4)},
        {0, 892, QByteArray("\x84\x3F", 2)},
        {0, 912, QByteArray("\x0E\x49\x78\xF8\xE8\x81", 6)},
        {0, 914, QByteArray("\x70\xF7\xA2\x93\xF4", 5)},
        {0, 920, QByteArray("\x5C\x93\xCD\xF3\xBB\x09\x31\x87", 8)},
        {0, 923, QByteArray("\xED\x39", 2)},
        {1, 824, QByteArray("\x61\x31\x94\x9E\x9B", 5)},
        {1, 825, QByteArray("\x2D", 1)},
        {1, 825, QByteArray("\x31\xC1\x7E\x5C\xC2", 5)},
        {1, 912, QByteArray("\x5F\xF2\x29\xFA\x53\x0D\x9C\x06", 8)},
        {2, 960, QByteArray("\x66\xF9\x53\xD9\x2E\x39\x05", 7)},
        {2, 964, QByteArray("\x0F\xF1\xBD\x0C", 4)},
        {3, 868, QByteArray("\x53\xA0\x43\x32\x5B\x0A", 6)},
        {3, 956, QByteArray("\x92\xFE\xC6\x56\xB8\x24\xC6", 7)},
        {3, 956, QByteArray("\xE1\x2D\x4F\x5A\xE3\xF9\x61", 7)},
        {4, 946, QByteArray("\x82\x05\xFC\x1D", 4)},
        {4, 954, QByteArray("\xA5\x1A\xAD\x8E\x70\x63\xF8\x25", 8)},
        {4, 961, QByteArray("\xF4\x93", 2)},
        {5, 867, QByteArray("\x72\x5F\x19\x3C\x33\x19\x5A", 7)},
        {5, 946, QByteArray("\x83\xFA\x02\xF4\x45\x50", 6)},
        {5, 957, QByteArray("\xEB\xB9\xD0\xE6\x23\xC0", 6)},
        {6, 1033, QByteArray("\xF3", 1)},
        // Three bytes inside the treasurer's name of version 3, as first reported of another league of this shape.
        {3, 82, QByteArray("\x54\xC4\x59", 3)},
    };
    // The list is static, built on the first call, so the reference stays valid for later use.
    return insertions;
}

// Works on a fresh copy of the file each time. QByteArray pads with spaces when the offset lies
// past the end, so a wrong offset gives a longer file and no error.
QByteArray WithInsertion(const ByteInsertion& insertion) {
    return LeagueFileBytes(HalfBowledLeague(), insertion.version).insert(insertion.at, insertion.bytes);
}

// The id comes from the joined text, such as "Adams Ann", so the surname must come first with a
// single space after it.
std::uint32_t GoldenPlayerId(const QString& surname, const QString& forename) {
    return CPlayerDatabase::NameId(surname + QLatin1Char(' ') + forename);
}
