/*
 * Checks that a generated league survives being saved and opened again. A helper builds a league
 * of a given shape, saves it through the document and returns the file's bytes, leaving the file
 * in the test's temporary folder for a second document to open. One test compares two separate
 * saves byte for byte, then the reopened league with one built in memory; the other checks the
 * counts and the end of season state of the largest shape.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/CQuorvelDoc.h"
#include "league/CFixture.h"
#include "sample/SampleLeague.h"

namespace {

// The bytes our writer gives for the league. Empty while the document has no writer of its own yet
// (the base document writes nothing); the tests then skip, saying so.
QByteArray Written(const SampleLeagueShape& shape, const QString& path) {
    CQuorvelDoc doc;
    doc.OnNewDocument();
    BuildSampleLeague(doc, shape);
    // EXPECT is used because ASSERT cannot be used in a function that returns a value. If the file
    // cannot be opened, the result is empty and the caller's own ASSERT stops the test.
    EXPECT_TRUE(doc.OnSaveDocument(path)) << doc.GetLastError().toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(SampleLeagueFile, IsTheSameFromBuildToBuildAndReadsBackWhole) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.tpb"));
    const QByteArray bytes = Written(SampleShape(), first);
    ASSERT_FALSE(bytes.isEmpty());
    // The second save starts from a new document and goes to another path, so a byte that depended
    // on the clock or the file name would show up here.
    EXPECT_EQ(Written(SampleShape(), dir.filePath(QStringLiteral("second.tpb"))), bytes);

    CQuorvelDoc built;
    BuildSampleLeague(built, SampleShape());
    CQuorvelDoc read;
    ASSERT_TRUE(read.OnOpenDocument(first)) << read.GetLastError().toStdString();
    EXPECT_EQ(read.m_LeagueName, built.m_LeagueName);
    EXPECT_EQ(read.m_Teams.GetCount(), 10);
    EXPECT_EQ(read.m_Players.GetCount(), 40);
    EXPECT_EQ(read.m_Venues.GetCount(), 2);
    EXPECT_EQ(read.m_NumRounds, 18);
    EXPECT_EQ(read.m_CurrentRound, 12);
    // This has to be an ASSERT, as the loop below uses the built league's count to index both
    // lists.
    ASSERT_EQ(read.m_Fixtures.GetCount(), built.m_Fixtures.GetCount());
    for (int i = 0; i < built.m_Fixtures.GetCount(); ++i) {
        const CFixture* a = built.m_Fixtures[i];
        const CFixture* b = read.m_Fixtures[i];
        EXPECT_EQ(b->m_Score, a->m_Score) << "fixture " << i;
        EXPECT_EQ(b->m_DateDue, a->m_DateDue) << "fixture " << i;
        EXPECT_EQ(b->m_Played, a->m_Played) << "fixture " << i;
        EXPECT_EQ(b->m_VenueId, a->m_VenueId) << "fixture " << i;
    }
}

TEST(LargestLeagueFile, ReadsBackWithEveryScore) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.tpb"));
    ASSERT_FALSE(Written(LargestShape(), path).isEmpty());
    CQuorvelDoc read;
    ASSERT_TRUE(read.OnOpenDocument(path)) << read.GetLastError().toStdString();
    EXPECT_EQ(read.m_Teams.GetCount(), 50);
    EXPECT_EQ(read.m_Players.GetCount(), 250);
    // Fifty teams make 25 matches a round, so 98 rounds give 2450 fixtures.
    EXPECT_EQ(read.m_Fixtures.GetCount(), 98 * 25);
    EXPECT_TRUE(read.m_SeasonComplete);
    EXPECT_EQ(read.m_CurrentRound, 98);
}

}  // namespace
