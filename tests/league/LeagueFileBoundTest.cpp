#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/LeagueFile.h"
#include "platform/Archive.h"
#include "platform/ReadFile.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// The format's own limits: bowlers are numbered by a word, a round holds a match for each pair of the 50
// teams, a fixture's round is a byte, a match has 4 games of 5 bowlers a side.
constexpr int kMostBowlers = 0xFFFF;
constexpr int kMostTeams = 50;
constexpr int kBowlersPerTeam = 5;
constexpr int kMostGames = 4;
constexpr int kMostRounds = 0xFF;
constexpr int kMatchesPerRound = kMostTeams / 2;

QByteArray Stored(League& league) {
    Archive ar;
    SerializeLeague(ar, league);
    return ar.Bytes();
}

QString Text(int length, QChar fill) {
    return QString(length, fill);
}

// A bowler with every text of the record filled as far as a secretary fills it: names of 20 letters,
// address lines of 30, phones of 15, and so on.
void FillBowler(CPlayer& player) {
    player.m_Forename = Text(20, u'F');
    player.m_Surname = Text(20, u'S');
    for (QString* line : {&player.m_Address1, &player.m_Address2, &player.m_Address3, &player.m_Address4})
        *line = Text(30, u'A');
    player.m_Postcode = Text(8, u'P');
    for (QString* phone : {&player.m_PhoneHome, &player.m_PhoneWork, &player.m_PhoneMobile}) *phone = Text(15, u'0');
    player.m_AssociationNumber = Text(12, u'N');
    player.m_User1 = Text(20, u'U');
    player.m_User2 = Text(20, u'V');
}

// A match played in full: every bowler of both sides in every game, with a score.
void PlayInFull(LeagueBuilder& builder, BYTE round, BYTE match) {
    builder.RosterLineup(round, match);
    for (int side = 0; side < 2; ++side)
        builder.Scores(round, match, side,
                       {{201, 202, 203, 204},
                        {211, 212, 213, 214},
                        {221, 222, 223, 224},
                        {231, 232, 233, 234},
                        {241, 242, 243, 244}});
    builder.Played(round, match);
}

// A full first round of 50 teams of 5 bowlers; with one more bowler, or one more full match, when asked.
QByteArray LeagueBytes(bool extraBowler, bool extraMatch) {
    CQuorvelDoc doc;
    LeagueBuilder builder(doc);
    builder.Teams(kMostTeams, kBowlersPerTeam);
    doc.m_GamesPerMatch = kMostGames;
    for (CPlayer* player : doc.m_Players) FillBowler(*player);
    for (int match = 1; match <= kMatchesPerRound; ++match) {
        builder.Fixture(1, static_cast<BYTE>(2 * match - 1), static_cast<BYTE>(2 * match));
        PlayInFull(builder, 1, static_cast<BYTE>(match));
    }
    if (extraMatch) {
        builder.Fixture(2, 1, 2);
        PlayInFull(builder, 2, 1);
    }
    if (extraBowler) {
        auto bowler = std::make_unique<CPlayer>(QStringLiteral("Extra Bowler"),
                                                static_cast<WORD>(kMostTeams * kBowlersPerTeam + 1));
        FillBowler(*bowler);
        doc.m_Players.AddTail(std::move(bowler));
    }
    return Stored(doc);
}

// The bound of the league reader is worked out from the format, not guessed: the largest league the
// format holds (every bowler number used, every round of every match played in full) fits under it with
// room to spare, and the bound is no more than twice that league.
TEST(LeagueFileBound, TheLargestLeagueTheFormatHoldsFitsUnderTheBound) {
    const qint64 base = LeagueBytes(false, false).size();
    const qint64 bowler = LeagueBytes(true, false).size() - base;
    const qint64 match = LeagueBytes(false, true).size() - base;
    const qint64 moreBowlers = kMostBowlers - kMostTeams * kBowlersPerTeam;
    const qint64 moreMatches = qint64{kMostRounds} * kMatchesPerRound - kMatchesPerRound;
    const qint64 largest = base + moreBowlers * bowler + moreMatches * match;
    std::printf("a bowler takes %lld bytes, a match %lld; the largest league is %lld bytes, the bound %lld\n",
                static_cast<long long>(bowler), static_cast<long long>(match), static_cast<long long>(largest),
                static_cast<long long>(kMaxLeagueFileSize));
    EXPECT_LE(largest, kMaxLeagueFileSize);
    EXPECT_GE(2 * largest, kMaxLeagueFileSize);
}

class LeagueFileBoundOpen : public HeadlessUiTest {};

// A file one byte past the bound is refused by its size before a byte of it is read, and the message
// gives both sizes to the byte; a file of the bound's size is read.
TEST_F(LeagueFileBoundOpen, AFileOneBytePastTheBoundIsRefusedAtOnceWithTheExactSizes) {
    QTemporaryDir dir;
    const QString over = dir.filePath(QStringLiteral("over.tpb"));
    const QString at = dir.filePath(QStringLiteral("at.tpb"));
    for (const auto& [path, size] : {std::pair{over, kMaxLeagueFileSize + 1}, std::pair{at, kMaxLeagueFileSize}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));  // sparse: no room taken on the disk
    }
    CQuorvelDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(over));
    EXPECT_EQ(doc.GetLastError(), QStringLiteral("Unable to open %1: it is %2 bytes, more than the %3 bytes a file "
                                                 "of this program can be.")
                                      .arg(over)
                                      .arg(kMaxLeagueFileSize + 1)
                                      .arg(kMaxLeagueFileSize));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(ReadWholeFile(at, &bytes, &error, doc.MaxFileSize())) << error.toStdString();
    EXPECT_EQ(bytes.size(), kMaxLeagueFileSize);
}

}  // namespace
