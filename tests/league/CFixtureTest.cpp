/*
 * Tests how a fixture is read and written as file bytes, and how it is built, copied, reset and
 * recognised as a BYE match. An Image holds plain field values; Build turns it into the bytes of a
 * chosen file version, Read passes those bytes to the fixture, and ExpectMatches compares the
 * result with an Image. For an old version, conversion functions first change the Image into what
 * the reader should fill in, and their order matters. Write stores the fixture again at version
 * 82. One test spells the bytes out by hand to check Build independently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HandBytes.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "platform/Archive.h"

namespace {

constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr BYTE kCurrentVersion = 82;
constexpr int kPositions = 5;
constexpr int kGames = 4;
// Flags, round, teams, two times of 12 bytes and two reserved bytes come before the shape word.
constexpr int kShapeOffset = 4 + 24 + 2;

// Everything a stored fixture holds, as the file's field table lists it; arrays are [position][side][game].
struct Image {
    // Bit 0x01 means played, 0x10 position round and 0x20 position round scratch. Bits 0x02 and
    // 0x04 are forfeits of side A and side B, which the tests expect to count up to version 65 and
    // to be ignored from 66.
    BYTE flags = 0x01;
    BYTE round = 7;
    BYTE teamA = 3;
    BYTE teamB = 8;
    CTime datePlayed{1700000000};
    CTime dateDue{1699990000};
    BYTE byte1 = 0xA1;
    BYTE byte2 = 0xB2;
    // Build writes this many positions and ExpectMatches checks as many, so the array entries
    // beyond it never reach the file. It must not exceed kPositions, or Build would index past the
    // arrays.
    BYTE players = 2;
    BYTE match = 3;
    WORD number[kPositions][2][kGames]{};
    DWORD slotFlags[kPositions][2]{};
    WORD score[kPositions][2][kGames]{};
    BYTE hcp[kPositions][2][kGames]{};
    BYTE venue = 4;
    BYTE defA = 0x04;
    BYTE defB = 0x00;
    BYTE playedA = 1;
    BYTE playedB = 0;
    DWORD dword1 = 0xDEADBEEF;
    WORD subNumber[kPositions][2][kGames]{};
    WORD subScore[kPositions][2][kGames]{};
    CTime dateA{1700001000};
    CTime dateB{1700002000};
    // Held as the raw DWORDs of the file. ExpectMatches casts them to int, so 0xFFFFFFFE stands
    // for an adjustment of -2.
    DWORD adjust[4] = {2, 0xFFFFFFFE, 4, 0};
    CTime playerDateA[kPositions]{};
    CTime playerDateB[kPositions]{};
};

// Every per-slot value differs from every other, so a value read into the wrong slot shows.
Image SampleImage() {
    Image im;
    for (int i = 0; i < kPositions; ++i) {
        for (int s = 0; s < 2; ++s) {
            for (int g = 0; g < kGames; ++g) {
                // The steps keep the indexes apart: position 1, side 1, game 2 gives 1 + 100 + 20
                // + 1 = 122. A reader that swaps sides or games therefore produces a number
                // belonging to another slot, and the comparison fails.
                im.number[i][s][g] = static_cast<WORD>(1 + 100 * s + 10 * g + i);
                im.score[i][s][g] = static_cast<WORD>(100 + 40 * g + 20 * s + i);
                im.hcp[i][s][g] = static_cast<BYTE>(10 + 8 * g + 4 * s + i);
                im.subNumber[i][s][g] = static_cast<WORD>(600 + 100 * s + 10 * g + i);
                im.subScore[i][s][g] = static_cast<WORD>(300 + 40 * g + 20 * s + i);
            }
            // Bits above the low word, and bit 15, show whether old files widen without sign.
            im.slotFlags[i][s] = 0x00018110u + (static_cast<DWORD>(s) << 20) + static_cast<DWORD>(i);
        }
        im.playerDateA[i] = CTime(1700003000 + 60 * i);
        im.playerDateB[i] = CTime(1700004000 + 60 * i);
    }
    return im;
}

// The fixture's bytes at a file version, following the field table: what each version holds, in order.
QByteArray Build(BYTE version, const Image& im, bool time32 = false) {
    HandBytes b;
    // One flag switches all the times of a fixture between the 32-bit and the longer form.
    // kShapeOffset counts 12 bytes for a time, so it fits only bytes built with time32 false.
    auto time = [&](const CTime& t) { time32 ? b.Time32(t) : b.Time(t); };
    b.U8(im.flags).U8(im.round).U8(im.teamA).U8(im.teamB);
    time(im.datePlayed);
    time(im.dateDue);
    // The shape word carries the player count in its low byte and the match number in its high
    // byte: 2 players and match 3 give 0x0302, stored as 02 03.
    b.U8(im.byte1).U8(im.byte2).U16(im.players | (im.match << 8));
    // Files before version 8 hold three games per position, which shortens the number, score and
    // handicap runs alike.
    const int games = version >= 8 ? 4 : 3;
    for (int i = 0; i < im.players; ++i) {
        for (int g = 0; g < games; ++g) b.U16(im.number[i][kA][g]).U16(im.number[i][kB][g]);
        // Up to version 23 the flags take one word per side, so the bits above 15 are lost on the
        // way to the file. WordFlags makes the same cut in the expected values.
        if (version >= 24)
            b.U32(im.slotFlags[i][kA]).U32(im.slotFlags[i][kB]);
        else
            b.U16(im.slotFlags[i][kA]).U16(im.slotFlags[i][kB]);
        b.U16(im.score[i][kA][0]).U16(im.score[i][kB][0]);
        // Game 2 stores side B before side A, unlike games 1, 3 and 4. This is the file's layout,
        // so folding these lines into a loop over the games would swap the two sides' second
        // scores.
        b.U16(im.score[i][kB][1]).U16(im.score[i][kA][1]);
        b.U16(im.score[i][kA][2]).U16(im.score[i][kB][2]);
        if (games == 4) b.U16(im.score[i][kA][3]).U16(im.score[i][kB][3]);
        for (int g = 0; g < games; ++g) b.U8(im.hcp[i][kA][g]).U8(im.hcp[i][kB][g]);
    }
    // These nine bytes arrive together at version 15. Versions 15 to 37 already carry the two
    // played bytes here, yet the expected values for them come from the flags byte; see
    // NoSideDates.
    if (version >= 15) b.U8(im.venue).U8(im.defA).U8(im.defB).U8(im.playedA).U8(im.playedB).U32(im.dword1);
    if (version >= 25) {
        for (int i = 0; i < im.players; ++i) {
            // Substitute numbers go side B first in all four games, the reverse of the regular
            // numbers. Their scores below follow the same order as the regular scores, with only
            // game 2 reversed.
            for (int g = 0; g < 4; ++g) b.U16(im.subNumber[i][kB][g]).U16(im.subNumber[i][kA][g]);
            b.U16(im.subScore[i][kA][0]).U16(im.subScore[i][kB][0]);
            b.U16(im.subScore[i][kB][1]).U16(im.subScore[i][kA][1]);
            b.U16(im.subScore[i][kA][2]).U16(im.subScore[i][kB][2]);
            b.U16(im.subScore[i][kA][3]).U16(im.subScore[i][kB][3]);
        }
    }
    if (version >= 38) {
        time(im.dateA);
        time(im.dateB);
    }
    if (version >= 60)
        for (DWORD a : im.adjust) b.U32(a);
    // The per-position dates close the record, one pair for each stored position, so their length
    // depends on the player count read from the shape word much earlier.
    if (version >= 82)
        for (int i = 0; i < im.players; ++i) {
            time(im.playerDateA[i]);
            time(im.playerDateB[i]);
        }
    return b.Bytes();
}

// Every stored member of the fixture against the image. m_PlayerId and m_SubstituteId are read raw,
// side B first, to pin down their layout.
void ExpectMatches(const CFixture& f, const Image& e) {
    // The fixture keeps these bits as separate 0 or 1 members, hence the conversion before
    // comparing. The forfeit bits have no member here; they show up through the defaulted masks
    // instead.
    EXPECT_EQ(f.m_Played, (e.flags & 0x01) ? 1 : 0);
    EXPECT_EQ(f.m_PositionRound, (e.flags & 0x10) ? 1 : 0);
    EXPECT_EQ(f.m_PositionRoundScratch, (e.flags & 0x20) ? 1 : 0);
    EXPECT_EQ(f.m_Round, e.round);
    EXPECT_EQ(f.m_TeamA, e.teamA);
    EXPECT_EQ(f.m_TeamB, e.teamB);
    EXPECT_EQ(f.m_DatePlayed, e.datePlayed);
    EXPECT_EQ(f.m_DateDue, e.dateDue);
    EXPECT_EQ(f.m_Byte1, e.byte1);
    EXPECT_EQ(f.m_Byte2, e.byte2);
    EXPECT_EQ(f.m_PlayersPerTeam, e.players);
    EXPECT_EQ(f.m_MatchNumber, e.match);
    for (int i = 0; i < e.players; ++i) {
        SCOPED_TRACE(testing::Message() << "position " << i);
        for (int s = 0; s < 2; ++s) {
            // The two id grids keep side B at index 0 and side A at index 1, while scores and
            // handicaps are indexed by the side constant itself. The image is indexed
            // [position][side][game] and the fixture [game][side][position], so the indexes also
            // turn round below.
            const int idSide = s == kA ? 1 : 0;
            EXPECT_EQ(s == kA ? f.m_SlotFlagsA[i] : f.m_SlotFlagsB[i], e.slotFlags[i][s]) << "side " << s;
            for (int g = 0; g < kGames; ++g) {
                SCOPED_TRACE(testing::Message() << "side " << s << " game " << g);
                EXPECT_EQ(f.m_PlayerId[g][idSide][i], e.number[i][s][g]);
                EXPECT_EQ(f.m_Score[g][s][i], e.score[i][s][g]);
                EXPECT_EQ(f.m_Handicap[g][s][i], e.hcp[i][s][g]);
                EXPECT_EQ(f.m_SubstituteId[g][idSide][i], e.subNumber[i][s][g]);
                EXPECT_EQ(f.m_SubstituteScore[g][s][i], e.subScore[i][s][g]);
            }
        }
        EXPECT_EQ(f.m_PlayerDateA[i], e.playerDateA[i]);
        EXPECT_EQ(f.m_PlayerDateB[i], e.playerDateB[i]);
    }
    EXPECT_EQ(f.m_VenueId, e.venue);
    EXPECT_EQ(f.m_DefaultedA, e.defA);
    EXPECT_EQ(f.m_DefaultedB, e.defB);
    EXPECT_EQ(f.m_PlayedA, e.playedA);
    EXPECT_EQ(f.m_PlayedB, e.playedB);
    EXPECT_EQ(f.m_Dword1, e.dword1);
    EXPECT_EQ(f.m_DatePlayedA, e.dateA);
    EXPECT_EQ(f.m_DatePlayedB, e.dateB);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.m_PointsAdjust[k], static_cast<int>(e.adjust[k])) << k;
}

// The fixture comes in by value so that a caller can seed members beforehand and see which of them
// the reader leaves alone. The end check catches a reader that takes fewer bytes than the version
// holds, even when the values it did read look right.
CFixture Read(const QByteArray& bytes, BYTE version, CFixture f = CFixture()) {
    Archive ar(bytes);
    ar.SetVersion(version);
    f.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << ar.Remaining() << " bytes left";
    return f;
}

// Serialize works in both directions: an archive made without bytes collects what is written. That
// is why the fixture is a non-const reference, and why callers holding a const fixture must copy
// it first.
QByteArray Write(CFixture& f) {
    Archive ar;
    ar.SetVersion(kCurrentVersion);
    f.Serialize(ar);
    return ar.Bytes();
}

// ---- What the reader does with the fields a version lacks, each written out from the field table ----
constexpr BYTE kUntouchedHcp = 77;  // game-4 handicaps the fixture held before a three-game file was read

// The missing fourth game reads as number 0 and score 0, but its handicap is not touched, so the
// value seeded before reading must still be there. Filling it with zero in the reader would fail
// this expectation.
void ThreeGames(Image& e) {
    for (int i = 0; i < kPositions; ++i)
        for (int s = 0; s < 2; ++s) {
            e.number[i][s][3] = 0;
            e.score[i][s][3] = 0;
            e.hcp[i][s][3] = kUntouchedHcp;
        }
}
// The top half must become zero, not a copy of bit 15: 0x00018110 becomes 0x00008110, whereas
// widening with sign would give 0xFFFF8110.
void WordFlags(Image& e) {
    for (auto& side : e.slotFlags)
        for (DWORD& w : side) w &= 0xFFFF;
}
void NoVenue(Image& e) {
    e.venue = 0;
    e.defA = 0;
    e.defB = 0;
    e.dword1 = 0;
}
// A forfeit sets the low four bits of that side's defaulted mask. It has to run after NoVenue,
// which clears both masks: version 7 with flags 0x05 ends with defA 0 and defB 0x0F.
void ForfeitBits(Image& e) {
    if (e.flags & 0x02) e.defA = 0x0F;
    if (e.flags & 0x04) e.defB = 0x0F;
}
void NoSubstitutes(Image& e) {
    for (int i = 0; i < kPositions; ++i)
        for (int s = 0; s < 2; ++s)
            for (int g = 0; g < kGames; ++g) e.subNumber[i][s][g] = e.subScore[i][s][g] = 0;
}
// Used for the one case whose played bit is clear, version 23 with flags 0x20. It must come before
// NoSideDates, which copies the played date on to both sides.
void NotPlayed(Image& e) {
    e.datePlayed = e.dateDue;
}
// Without side dates both sides take the match's played date and its played bit. For version 24
// with flags 0x01 the file says playedB is 0, but the expected value is 1.
void NoSideDates(Image& e) {
    e.dateA = e.dateB = e.datePlayed;
    e.playedA = e.playedB = e.flags & 0x01;
}
void NoAdjust(Image& e) {
    for (DWORD& a : e.adjust) a = 0;
}
// Runs last in each list because it copies the side dates, which NoSideDates may just have
// replaced. It covers the stored positions, the same ones ExpectMatches looks at.
void NoPlayerDates(Image& e) {
    for (int i = 0; i < e.players; ++i) {
        e.playerDateA[i] = e.dateA;
        e.playerDateB[i] = e.dateB;
    }
}

// One row of the version table: the flags byte to store, the width of the times, and the
// conversions that turn the stored image into the one expected in memory.
struct VersionCase {
    BYTE version;
    BYTE flags;
    bool time32;
    std::vector<std::function<void(Image&)>> conversions;  // in the order the reader applies them
};

TEST(CFixtureFile, EachVersionReadsToItsValuesAndWritesBackAtTheCurrentVersion) {
    // The versions sit next to the points where the layout or the reading changes, such as 7 and
    // 8, 23 and 24, 37 and 38, 59 and 60, 65 and 66, 81 and 82. A new gate needs a row on both
    // sides of it, and a conversion in the rows of the older versions.
    const std::vector<VersionCase> cases = {
        {7,
         0x05,
         true,
         {ThreeGames, WordFlags, NoVenue, ForfeitBits, NoSubstitutes, NoSideDates, NoAdjust, NoPlayerDates}},
        {8, 0x01, false, {WordFlags, NoVenue, NoSubstitutes, NoSideDates, NoAdjust, NoPlayerDates}},
        {15, 0x21, false, {WordFlags, NoSubstitutes, NoSideDates, NoAdjust, NoPlayerDates}},
        {23, 0x20, false, {NotPlayed, WordFlags, NoSubstitutes, NoSideDates, NoAdjust, NoPlayerDates}},
        {24, 0x01, false, {NoSubstitutes, NoSideDates, NoAdjust, NoPlayerDates}},
        {25, 0x01, false, {NoSideDates, NoAdjust, NoPlayerDates}},
        {37, 0x11, false, {NoSideDates, NoAdjust, NoPlayerDates}},
        {38, 0x11, false, {NoAdjust, NoPlayerDates}},
        {59, 0x01, false, {NoAdjust, NoPlayerDates}},
        {60, 0x01, false, {NoPlayerDates}},
        {65, 0x03, false, {ForfeitBits, NoPlayerDates}},
        {66, 0x03, false, {NoPlayerDates}},
        {81, 0x01, false, {NoPlayerDates}},
        {82, 0x31, false, {}},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int(c.version));
        Image source = SampleImage();
        source.flags = c.flags;
        Image expected = source;
        for (const auto& convert : c.conversions) convert(expected);

        // Game index 3 is filled with 77 before reading, so a three-game file shows that it leaves
        // those handicaps alone. From version 8 on the stored handicaps must replace the 77.
        CFixture before;
        for (auto& game4 : before.m_Handicap[3])
            for (int& h : game4) h = kUntouchedHcp;
        CFixture f = Read(Build(c.version, source, c.time32), c.version, before);
        ExpectMatches(f, expected);

        Image written = expected;
        // The mask 0x31 keeps played, position round and scratch. A version 65 file with flags
        // 0x03 is written back with 0x01, and its forfeit survives as defA 0x0F.
        written.flags &= 0x31;  // the forfeit bits are never written
        EXPECT_EQ(Write(f), Build(kCurrentVersion, written));
    }
}

TEST(CFixtureFile, SpelledOutBytesOfOnePositionAtTheCurrentVersion) {
    // flags, round, teams, two times, reserved bytes, players 1 with match 3
    const char* hex =
        "01 02 01 02"
        "0A000080 1000000000000000 0A000080 2000000000000000"
        "AA BB 01 03"
        // numbers A1 B1 A2 B2 A3 B3 A4 B4
        "1100 2100 1200 2200 1300 2300 1400 2400"
        // slot flags A, B
        "10010100 20000000"
        // scores A1 B1 B2 A2 A3 B3 A4 B4
        "A100 B100 B200 A200 A300 B300 A400 B400"
        // handicaps A1 B1 A2 B2 A3 B3 A4 B4
        "31 41 32 42 33 43 34 44"
        // venue, defaulted A, B, played A, B, reserved DWORD
        "02 08 00 01 01 04030201"
        // substitute numbers B1 A1 B2 A2 B3 A3 B4 A4, then their scores A1 B1 B2 A2 A3 B3 A4 B4
        "6100 5100 6200 5200 6300 5300 6400 5400"
        "7100 8100 8200 7200 7300 8300 7400 8400"
        // side dates, points adjustments, the position's dates
        "0A000080 3000000000000000 0A000080 4000000000000000"
        "01000000 FEFFFFFF 03000000 00000000"
        "0A000080 5000000000000000 0A000080 6000000000000000";
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));

    Image im;
    im.flags = 0x01;
    im.round = 2;
    im.teamA = 1;
    im.teamB = 2;
    im.datePlayed = CTime(0x10);
    im.dateDue = CTime(0x20);
    im.byte1 = 0xAA;
    im.byte2 = 0xBB;
    im.players = 1;
    im.match = 3;
    // The high digit names the field and side and the low digit the game, so the swapped pair in
    // the hex above is easy to spot: B200 A200 is game 2 with side B first.
    for (int g = 0; g < 4; ++g) {
        im.number[0][kA][g] = static_cast<WORD>(0x11 + g);
        im.number[0][kB][g] = static_cast<WORD>(0x21 + g);
        im.score[0][kA][g] = static_cast<WORD>(0xA1 + g);
        im.score[0][kB][g] = static_cast<WORD>(0xB1 + g);
        im.hcp[0][kA][g] = static_cast<BYTE>(0x31 + g);
        im.hcp[0][kB][g] = static_cast<BYTE>(0x41 + g);
        im.subNumber[0][kA][g] = static_cast<WORD>(0x51 + g);
        im.subNumber[0][kB][g] = static_cast<WORD>(0x61 + g);
        im.subScore[0][kA][g] = static_cast<WORD>(0x71 + g);
        im.subScore[0][kB][g] = static_cast<WORD>(0x81 + g);
    }
    // Numbers are stored low byte first, so this value stands in the hex as 10010100.
    im.slotFlags[0][kA] = 0x00010110;
    im.slotFlags[0][kB] = 0x20;
    im.venue = 2;
    im.defA = 0x08;
    im.defB = 0;
    im.playedA = im.playedB = 1;
    im.dword1 = 0x01020304;
    im.dateA = CTime(0x30);
    im.dateB = CTime(0x40);
    im.adjust[0] = 1;
    im.adjust[1] = 0xFFFFFFFE;
    im.adjust[2] = 3;
    im.adjust[3] = 0;
    im.playerDateA[0] = CTime(0x50);
    im.playerDateB[0] = CTime(0x60);

    CFixture f = Read(bytes, kCurrentVersion);
    ExpectMatches(f, im);
    EXPECT_EQ(Write(f), bytes);
    // The image builder the version table relies on lays the fixture out the same way.
    EXPECT_EQ(Build(kCurrentVersion, im), bytes);
}

TEST(CFixtureFile, WriterKeepsSevenBitsOfTheMatchNumberAndTheLowByteOfHandicaps) {
    CFixture f(1, 1, 2, 1);
    // 200 is 0xC8; with the top bit dropped it is 0x48, or 72, which is what the high byte of the
    // shape word must hold.
    f.m_MatchNumber = 200;
    f.m_Handicap[0][kA][0] = -3;
    const QByteArray bytes = Write(f);
    EXPECT_EQ(BYTE(bytes[kShapeOffset]), 1);
    EXPECT_EQ(BYTE(bytes[kShapeOffset + 1]), 72);
    // Skips the shape word (2), eight numbers (16), two flag DWORDs (8) and eight scores (16),
    // giving 30 + 42 = 72. The sum holds for the first position at the current version.
    constexpr int kFirstHandicap = kShapeOffset + 2 + 16 + 8 + 16;
    EXPECT_EQ(BYTE(bytes[kFirstHandicap]), 0xFD);
    // The low byte reads back unsigned.
    EXPECT_EQ(Read(bytes, kCurrentVersion).m_Handicap[0][kA][0], 0xFD);
}

TEST(CFixtureFile, ShapeAndIndexesFromTheFileAreBounded) {
    struct Case {
        const char* what;
        BYTE players;  // the low byte of the shape word
        BYTE match;
        BYTE venue;
        BYTE expectPlayers;
        BYTE expectMatch;
        BYTE expectVenue;
    };
    const Case cases[] = {
        {"high bits of the players byte are not read", 0x0A, 5, 3, 2, 5, 3},
        {"no positions: none read, one in memory", 0, 5, 3, 1, 5, 3},
        {"match number 0 is kept", 2, 0, 3, 2, 0, 3},
        {"match number beyond the lane table", 2, 72, 3, 2, CFixture::kMaxMatchNumber, 3},
        // Every one-byte venue id has its place in the players' per-venue figures: a league of many venues
        // keeps its assignments.
        {"venue 16 kept", 2, 5, 16, 2, 5, 16},
        {"venue 255 kept", 2, 5, 255, 2, 5, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image im = SampleImage();
        // The image gets the count that the reader will see in the low three bits, so the right
        // number of positions follows: 0x0A & 0x07 is 2. The unmasked byte is then patched into
        // the shape word, and Read's end check proves that the high bits did not change the amount
        // read.
        im.players = c.players & 0x07;
        im.match = c.match;
        im.venue = c.venue;
        QByteArray bytes = Build(kCurrentVersion, im);
        bytes[kShapeOffset] = static_cast<char>(c.players);
        const CFixture f = Read(bytes, kCurrentVersion);
        EXPECT_EQ(f.m_PlayersPerTeam, c.expectPlayers);
        EXPECT_EQ(f.m_MatchNumber, c.expectMatch);
        EXPECT_EQ(f.m_VenueId, c.expectVenue);
    }
}

TEST(CFixtureFile, DamagedFixturesEndInAnArchiveError) {
    Image im = SampleImage();
    // Build runs with five positions, the most an Image can hold, and the count byte is patched
    // afterwards. The values 6 and 7 fit in the three count bits but exceed the fixture's five
    // positions.
    im.players = 5;
    for (BYTE players : {6, 7}) {
        QByteArray bytes = Build(kCurrentVersion, im);
        bytes[kShapeOffset] = static_cast<char>(players);
        Archive ar(bytes);
        ar.SetVersion(kCurrentVersion);
        CFixture f;
        EXPECT_THROW(f.Serialize(ar), ArchiveError) << int(players);
    }
    im.players = 2;
    const QByteArray whole = Build(kCurrentVersion, im);
    // The cuts fall in the flags and header, after four of the first position's eight numbers (32
    // + 8 bytes), and one byte before the end, inside the last date.
    for (qsizetype cut : {qsizetype(1), qsizetype(40), whole.size() - 1}) {
        Archive ar(whole.left(cut));
        ar.SetVersion(kCurrentVersion);
        CFixture f;
        EXPECT_THROW(f.Serialize(ar), ArchiveError) << cut;
    }
}

// ---- Construction, copying and reset ----

TEST(CFixture, ConstructorKeepsPlayersPerTeamWithinOneToFive) {
    // A count outside the range is pulled to the nearest limit: 0 becomes 1 and 9 becomes 5.
    EXPECT_EQ(CFixture(1, 1, 2, 0).m_PlayersPerTeam, 1);
    EXPECT_EQ(CFixture(1, 1, 2, 3).m_PlayersPerTeam, 3);
    EXPECT_EQ(CFixture(1, 1, 2, 9).m_PlayersPerTeam, 5);
    const CFixture f(4, 6, 9, 2);
    EXPECT_EQ(f.m_Round, 4);
    EXPECT_EQ(f.m_TeamA, 6);
    EXPECT_EQ(f.m_TeamB, 9);
    EXPECT_EQ(f.m_MatchNumber, 0);
    EXPECT_EQ(f.m_DateDue, CTime());
}

// One change to each kind of member a score entry can touch, stored or run-time.
std::vector<std::pair<const char*, std::function<void(CFixture&)>>> EveryKindOfChange() {
    // Each entry changes one group of members, so a failure names the group that was not restored.
    // A new member needs a change here and, if the file does not store it in full, a comparison in
    // ExpectSameFixture.
    return {
        {"played flags", [](CFixture& f) { f.m_Played = f.m_PlayedA = f.m_PlayedB = 1; }},
        {"dates", [](CFixture& f) { f.m_DatePlayed = f.m_DatePlayedA = f.m_DatePlayedB = CTime(99); }},
        {"per-position dates", [](CFixture& f) { f.m_PlayerDateA[1] = f.m_PlayerDateB[0] = CTime(77); }},
        {"defaulted games", [](CFixture& f) { f.m_DefaultedA = 0x08, f.m_DefaultedB = 0x0F; }},
        {"match number and venue", [](CFixture& f) { f.m_MatchNumber = 9, f.m_VenueId = 3; }},
        {"reserved fields", [](CFixture& f) { f.m_Byte1 = 1, f.m_Byte2 = 2, f.m_Dword1 = 3; }},
        {"line-up", [](CFixture& f) { f.PlayerId(2, kB, 1) = 42, f.m_pPlayer[kA][0][0] = nullptr; }},
        {"substitutes", [](CFixture& f) { f.SubstituteId(0, kA, 0) = 5, f.m_SubstituteScore[1][kB][1] = 180; }},
        {"scores", [](CFixture& f) { f.m_Score[3][kA][1] = 300; }},
        {"handicaps and averages", [](CFixture& f) { f.m_Handicap[0][kB][0] = 31, f.m_Average[1][kA][1] = 170; }},
        {"slot flags", [](CFixture& f) { f.m_SlotFlagsA[0] = 0x110, f.m_SlotFlagsB[1] = 0x10000; }},
        {"points adjustments", [](CFixture& f) { f.m_PointsAdjust[2] = -4; }},
        {"team figures", [](CFixture& f) { f.m_TeamHandicapA[1] = 12, f.m_TeamAverageB[0] = 600; }},
        {"points and bonus", [](CFixture& f) { f.m_ScratchPointsA = 6, f.m_BonusB[9] = 2, f.m_SoloBonusA[1][4] = 1; }},
        {"pass markers", [](CFixture& f) { f.m_CountedA = f.m_StatsAddedB = f.m_HandicapPointsDone = 1; }},
        {"position round and lanes", [](CFixture& f) { f.m_PositionRound = 1, f.m_LaneOffset = -1; }},
        {"schedule", [](CFixture& f) { f.m_Round = 2, f.m_TeamA = 7, f.m_GamesPerMatch = 1; }},
    };
}

// Compares two fixtures through every member the changes above touch and the stored form.
void ExpectSameFixture(const CFixture& a, CFixture b) {
    CFixture copyA = a;
    // Comparing the bytes covers the stored members in one step. The checks below add what the
    // bytes cannot show: run-time members, the full match number, of which seven bits are stored,
    // and dates of positions beyond the player count.
    EXPECT_EQ(Write(copyA), Write(b));
    EXPECT_EQ(a.m_pPlayer, b.m_pPlayer);
    EXPECT_EQ(a.m_Average, b.m_Average);
    EXPECT_EQ(a.m_GamesPerMatch, b.m_GamesPerMatch);
    EXPECT_EQ(a.m_MatchNumber, b.m_MatchNumber);
    EXPECT_EQ(a.m_DatePlayed, b.m_DatePlayed);
    EXPECT_EQ(a.m_PlayerDateA, b.m_PlayerDateA);
    EXPECT_EQ(a.m_PlayerDateB, b.m_PlayerDateB);
    EXPECT_EQ(a.m_TeamHandicapA, b.m_TeamHandicapA);
    EXPECT_EQ(a.m_TeamAverageB, b.m_TeamAverageB);
    EXPECT_EQ(a.m_ScratchPointsA, b.m_ScratchPointsA);
    EXPECT_EQ(a.m_BonusB, b.m_BonusB);
    EXPECT_EQ(a.m_SoloBonusA, b.m_SoloBonusA);
    EXPECT_EQ(a.m_CountedA, b.m_CountedA);
    EXPECT_EQ(a.m_StatsAddedB, b.m_StatsAddedB);
    EXPECT_EQ(a.m_HandicapPointsDone, b.m_HandicapPointsDone);
    EXPECT_EQ(a.m_LaneOffset, b.m_LaneOffset);
}

TEST(CFixture, CancelledEntryRestoresTheWholeMatchFromTheSnapshot) {
    CFixture original = Read(Build(kCurrentVersion, SampleImage()), kCurrentVersion);
    // The file has no place for this member, so it is set by hand, to a value other than the 1
    // that the schedule change assigns.
    original.m_GamesPerMatch = 3;
    for (const auto& [what, change] : EveryKindOfChange()) {
        SCOPED_TRACE(what);
        // A fresh copy for each change keeps one unrestored member from spilling into the next
        // round.
        CFixture live = original;
        const CFixture snapshot(live);
        change(live);
        live.Copy(snapshot);
        ExpectSameFixture(live, original);
    }
}

TEST(CFixture, ResetClearsResultsAndKeepsTheSchedule) {
    CFixture f = Read(Build(kCurrentVersion, SampleImage()), kCurrentVersion);
    League league;
    f.m_League = &league;
    // These members are not part of the stored form, so they get non-zero values here. The first
    // two must survive the reset and the other three must be cleared.
    f.m_GamesPerMatch = 3;
    f.m_LaneOffset = 2;
    f.m_Average[0][kA][0] = 150;
    f.m_ScratchPointsB = 4;
    f.m_CountedA = TRUE;
    const CFixture before = f;
    f.Reset();

    EXPECT_EQ(f.m_League, before.m_League);
    EXPECT_EQ(f.m_Round, before.m_Round);
    EXPECT_EQ(f.m_TeamA, before.m_TeamA);
    EXPECT_EQ(f.m_PlayersPerTeam, before.m_PlayersPerTeam);
    EXPECT_EQ(f.m_GamesPerMatch, 3);
    EXPECT_EQ(f.m_MatchNumber, before.m_MatchNumber);
    EXPECT_EQ(f.m_VenueId, before.m_VenueId);
    EXPECT_EQ(f.m_DatePlayedA, before.m_DatePlayedA);
    EXPECT_EQ(f.m_PlayerDateB, before.m_PlayerDateB);
    EXPECT_EQ(f.m_PositionRound, before.m_PositionRound);
    EXPECT_EQ(f.m_LaneOffset, 2);

    EXPECT_EQ(f.m_Played, 0);
    EXPECT_EQ(f.m_PlayedA, 0);
    EXPECT_EQ(f.m_Byte1, 0);
    EXPECT_EQ(f.m_Dword1, 0u);
    EXPECT_EQ(f.m_DefaultedA, 0);
    EXPECT_EQ(f.m_PointsAdjust, (std::array<int, 4>{}));
    EXPECT_EQ(f.m_PlayerId, CFixture::SlotGrid<WORD>{});
    EXPECT_EQ(f.m_SubstituteScore, CFixture::SlotGrid<WORD>{});
    EXPECT_EQ(f.m_Score, CFixture::SlotGrid<WORD>{});
    EXPECT_EQ(f.m_Average, CFixture::SlotGrid<int>{});
    EXPECT_EQ(f.m_SlotFlagsA, (std::array<DWORD, 5>{}));
    EXPECT_EQ(f.m_ScratchPointsB, 0);
    EXPECT_EQ(f.m_CountedA, 0);
}

// A match is a BYE match when either of its teams is a BYE team, whichever side it plays; a side with no
// team linked (a position round not yet set) makes none.
TEST(CFixture, AByeTeamOnEitherSideMakesAByeMatch) {
    CTeam plain(QStringLiteral("Owls"), 1);
    CTeam bye(QStringLiteral("BYE"), 2);
    bye.m_Bye = TRUE;
    struct Case {
        const char* name;
        CTeam* a;
        CTeam* b;
        bool byeMatch;
    };
    const Case cases[] = {
        {"two teams", &plain, &plain, false},         {"BYE on side A", &bye, &plain, true},
        {"BYE on side B", &plain, &bye, true},        {"no teams yet", nullptr, nullptr, false},
        {"BYE against no team", nullptr, &bye, true},
    };
    for (const Case& c : cases) {
        CFixture fixture(1, 1, 2, 3);
        // The team numbers stay 1 and 2 in all the cases, so the answer can come only from the
        // linked teams. The last case shows that an empty link on side A does not end the check
        // before side B is looked at.
        fixture.m_pTeamA = c.a;
        fixture.m_pTeamB = c.b;
        EXPECT_EQ(fixture.IsByeMatch(), c.byeMatch) << c.name;
    }
}

}  // namespace
