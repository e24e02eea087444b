#include "support/VersionZeroLeague.h"

#include "league/RecordBytes.h"

namespace {

// 10 September 1996, 19:00 UTC, and a week later: seconds as the 32-bit times of the oldest files.
constexpr std::uint32_t kFirstNight = 842382000u;
constexpr std::uint32_t kWeek = 7u * 24u * 3600u;

void Team(RecordBytes& b, std::uint16_t number, const char* name) {
    b.Word(number).NarrowString(name).Word(number);  // captain (the bowler of the same number), name, number
    b.Byte(0).Byte(0).Word(0);                       // a spare byte, the division, a spare word
    b.Dword(0).Dword(0);                             // scratch and handicap pins
    b.Word(0).Word(0).Word(0).Word(0);               // the four highs
    b.Word(0).Word(0).Word(0).Word(0);               // a spare word, options, the two orders
    b.Word(1).Word(number);                          // the roster: one bowler
}

void Bowler(RecordBytes& b, std::uint16_t number, const char* surname, const char* forename) {
    b.NarrowString(surname).NarrowString(forename).Dword(0).Word(number);  // no database id yet
    b.Word(0).Word(0).Word(0).Word(0).Word(0);                             // pins, handicap pins, handicap,
                                                                           // average, games
    b.Word(number).Word(0x04);                                             // team, status
    b.Word(0).Word(0).Word(0).Word(0);                                     // the four highs
    for (int line = 0; line < 7; ++line) b.NarrowString("");               // address, postcode, association no., phone
    b.Word(1500);                                                          // entering average, in tenths
}

}  // namespace

QByteArray VersionZeroLeague() {
    RecordBytes b;
    b.Byte(0);  // the version

    // H1 to H8: the league's name, the officers and their telephones, the pyramid points (none).
    b.NarrowString(version_zero::kLeagueName).NarrowString("Sue Secretary").NarrowString("Tom Treasurer");
    b.NarrowString("Pam President").NarrowString("0101").NarrowString("0202").NarrowString("0303");
    b.NarrowString("");
    b.Word(200).Word(200).Word(200);        // H9-H11 handicap basis: male, female, junior
    b.Word(0).Word(0).Word(0);              // H12-H14 handicap minimum
    b.Word(0).Word(0).Word(0);              // H15-H17 handicap maximum
    b.Word(200).Word(0).Word(0);            // H18-H20 combined basis, maximum, minimum
    b.Word(80).Word(80).Word(80).Word(80);  // H21-H24 handicap percentages
    b.Byte(0).Word(0).Byte(0);              // H25-H27
    b.Word(150).Word(120);                  // H28-H29 the old blind scores
    b.Byte(0).Byte(0).Byte(0);              // H30-H32
    b.Byte(0).Byte(1).Byte(1);              // H33-H35: a point a game, handicap and scratch
    b.Byte(1).Byte(1).Byte(0);              // H36-H38: a point a series; packed flags
    b.Byte(50).Byte(1).Byte(2);             // H39-H41: award minimum, rounds, fixture columns
    b.Byte(0).Byte(0);                      // H42-H43
    b.Byte(2).Byte(2);                      // H44-H45 team points a game
    b.Byte(2).Byte(2);                      // H46-H47 team points a series
    b.Dword(0).Dword(0).Word(0x1030);       // H48-H50: file flags, standings rules, both competitions
    b.Byte(3).Byte(2).Byte(1).Byte(4);      // H51-H54: games, teams, bowlers a team, registered
    b.Word(0).Byte(50).Byte(50);            // H55-H57
    b.Byte(1).Byte(2).Byte(0).Byte(0);      // H58-H61: lanes 1 to 2, no split
    b.Byte(0).Byte(50).Byte(50).Byte(4);    // H62-H65: recap sheets 4 a page
    b.Word(1996).Byte(9).Byte(10);          // H66-H68 first saved

    // L1: the teams, the first with its class record (class 1, object 2), the second by reference.
    b.Word(2);
    b.Word(0xFFFF).Word(1).Word(5).Byte('C').Byte('T').Byte('e').Byte('a').Byte('m');
    Team(b, 1, version_zero::kFirstTeam);
    b.Word(0x8001);
    Team(b, 2, version_zero::kSecondTeam);

    // L2: the bowlers (class 4, object 5; the second by reference).
    b.Word(2);
    b.Word(0xFFFF).Word(1).Word(7);
    for (char c : QByteArray("CPlayer")) b.Byte(static_cast<std::uint8_t>(c));
    Bowler(b, 1, "Ash", "Ann");
    b.Word(0x8004);
    Bowler(b, 2, "Birch", "Bob");

    // L3: one match of round 1, team 1 against team 2, not bowled: no slots yet.
    b.Word(1);
    b.Word(0xFFFF).Word(1).Word(8);
    for (char c : QByteArray("CFixture")) b.Byte(static_cast<std::uint8_t>(c));
    b.Byte(0).Byte(1).Byte(1).Byte(2);                // flags, round, team A, team B
    b.Dword(kFirstNight).Dword(kFirstNight + kWeek);  // played, due
    b.Byte(0).Byte(0);
    b.Word(0 | 1 << 8);  // no bowlers a side yet; match 1
    return b.Bytes();
}
