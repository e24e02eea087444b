#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "app/RecentFileList.h"
#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "support/HostileFiles.h"

namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(RecentFileList::ProfilePath());
        TakeStartNotices();
    }
    void TearDown() override {
        QFile::remove(RecentFileList::ProfilePath());
        TakeStartNotices();
    }
};

TEST_F(RecentFileListTest, KeepsFourMostRecentFirst) {
    RecentFileList list;
    for (const char* file : {"/l/a.tpb", "/l/b.tpb", "/l/c.tpb", "/l/d.tpb", "/l/e.tpb"}) list.Add(file);
    EXPECT_EQ(list.Files(), (QStringList{"/l/e.tpb", "/l/d.tpb", "/l/c.tpb", "/l/b.tpb"}));

    // Opening a file already on the list moves it to the top without a second entry.
    list.Add("/l/c.tpb");
    EXPECT_EQ(list.Files(), (QStringList{"/l/c.tpb", "/l/e.tpb", "/l/d.tpb", "/l/b.tpb"}));
    list.Add("/l/x/../c.tpb");
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0], QStringLiteral("/l/c.tpb"));

    list.Remove(1);
    EXPECT_EQ(list.Files(), (QStringList{"/l/c.tpb", "/l/d.tpb", "/l/b.tpb"}));
    list.Remove(7);
    EXPECT_EQ(list.GetSize(), 3);
}

TEST_F(RecentFileListTest, MenuTextNumbersTheEntriesAndEscapesAmpersands) {
    RecentFileList list;
    list.Add("/l/Smith & Jones.tpb");
    list.Add("/l/a.tpb");
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /l/a.tpb"));
    EXPECT_EQ(list.MenuText(1), QStringLiteral("&2 /l/Smith && Jones.tpb"));
    EXPECT_EQ(list.MenuText(2), QString());
}

TEST_F(RecentFileListTest, SurvivesInTheProfile) {
    {
        RecentFileList list;
        list.Add("/l/a.tpb");
        list.Add("/l/b.tpb");
        list.WriteList();
    }
    RecentFileList again;
    again.ReadList();
    EXPECT_EQ(again.Files(), (QStringList{"/l/b.tpb", "/l/a.tpb"}));

    // A shorter list written later leaves no stale entry behind.
    again.Remove(0);
    again.WriteList();
    RecentFileList third;
    third.ReadList();
    EXPECT_EQ(third.Files(), QStringList{"/l/a.tpb"});
}

// A path is bytes: an entry whose name is no UTF-8 (a league named on a Latin-1 system) reads as the file
// it names and goes back to the profile byte for byte, beside one in UTF-8.
TEST_F(RecentFileListTest, AnEntryNamedInAnotherEncodingKeepsItsBytes) {
    const QByteArray profile = "[Recent%20File%20List]\nFile1=\"/l/caf\xE9.tpb\"\nFile2=\"/l/r\xC3\xA9union.tpb\"\n";
    const QStringList files = RecentFileList::ParseProfile(profile, RecentFileList::kDefaultSize);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(FileNameBytes(files[0]), QByteArray("/l/caf\xE9.tpb"));
    EXPECT_EQ(files[1], QStringLiteral("/l/r\u00e9union.tpb"));
    EXPECT_EQ(RecentFileList::ProfileBytes(files, profile), profile);

    // Through the profile itself, as a start that opens the first entry again and its exit do.
    ASSERT_TRUE(WriteFileAtomically(RecentFileList::ProfilePath(), profile, nullptr));
    RecentFileList list;
    list.ReadList();
    ASSERT_EQ(list.GetSize(), 2);
    list.Add(list[0]);
    list.WriteList();
    QByteArray after;
    ASSERT_TRUE(ReadWholeFile(RecentFileList::ProfilePath(), &after, nullptr));
    EXPECT_EQ(after, profile);

    // Two bytes that are no UTF-8 apart but are together, parted by quotes or spelt as an escape: the
    // entry is the file the bytes name together, and it reads the same when written back.
    for (const QByteArray& split :
         {QByteArray("File1=\"/l/\xC3\"\"\x88.tpb\""), QByteArray("File1=\"/l/\xC3\\xdc88.tpb\"")}) {
        const QStringList read = RecentFileList::ParseProfile("[Recent%20File%20List]\n" + split, 1);
        ASSERT_EQ(read.size(), 1) << split.toStdString();
        EXPECT_EQ(read[0], QStringLiteral("/l/\u00c8.tpb")) << split.toStdString();
        EXPECT_EQ(RecentFileList::ParseProfile(RecentFileList::ProfileBytes(read), 1), read);
    }
}

// Paths a user may well have: spaces, the profile's own marks (comma, semicolon, equals, quotes,
// backslashes), a leading @ or space, letters beyond ASCII, and a control character before a hex digit.
const QStringList kAwkwardPaths = {
    QStringLiteral("/l/Smith, Jones; and \"Co\" = 1.tpb"),
    QStringLiteral("/l/back\\slash\\x41.tpb"),
    QStringLiteral("/l/@home.tpb"),
    QStringLiteral("@/l/at first.tpb"),
    QStringLiteral(" /l/leading and trailing space.tpb "),
    QStringLiteral("/l/\u00d6berg \u00bd \U0001F3B3.tpb"),
    QStringLiteral("/l/tab\tand\x01"
                   "beef.tpb"),
    QStringLiteral("/l/%20percent%U0041.tpb"),
};

// The list is read and written by the program itself, in the form the profile had before: a list the
// profile's older writer (Qt's INI format) wrote reads the same, and a list written now reads the same
// there.
TEST_F(RecentFileListTest, TheProfileReadsAndWritesAsTheOlderProfileDid) {
    QTemporaryDir dir;
    for (qsizetype first = 0; first < kAwkwardPaths.size(); first += RecentFileList::kDefaultSize) {
        const QStringList files = kAwkwardPaths.mid(first, RecentFileList::kDefaultSize);
        SCOPED_TRACE(files.join(u'|').toStdString());
        const QString older = dir.filePath(QStringLiteral("older%1.ini").arg(first));
        {
            QSettings profile(older, QSettings::IniFormat);
            for (qsizetype i = 0; i < files.size(); ++i)
                profile.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), files[i]);
        }
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(older, &bytes, nullptr));
        EXPECT_EQ(RecentFileList::ParseProfile(bytes, RecentFileList::kDefaultSize), files) << bytes.toStdString();

        const QString now = dir.filePath(QStringLiteral("now%1.ini").arg(first));
        ASSERT_TRUE(WriteFileAtomically(now, RecentFileList::ProfileBytes(files), nullptr));
        QSettings profile(now, QSettings::IniFormat);
        for (qsizetype i = 0; i < files.size(); ++i)
            EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File%1").arg(i + 1)).toString(), files[i]);
        EXPECT_EQ(RecentFileList::ParseProfile(RecentFileList::ProfileBytes(files), RecentFileList::kDefaultSize),
                  files);
    }
    // Entries beyond the list's size, of other sections, empty or repeated are no files of the list.
    const QByteArray mixed =
        "[General]\nFile1=/other.tpb\n\n[Recent%20File%20List]\r\nFile2=/l/b.tpb\r\n"
        "File1 = /l/a.tpb ; a comment\nFile3=\nFile4=/l/a.tpb\nFile5=/l/e.tpb\nFile01=/l/z.tpb\n";
    EXPECT_EQ(RecentFileList::ParseProfile(mixed, RecentFileList::kDefaultSize), (QStringList{"/l/a.tpb", "/l/b.tpb"}));
}

// The program rewrites only its list: another section of the profile and its comments stay as they were.
TEST_F(RecentFileListTest, WritingTheListKeepsTheRestOfTheProfile) {
    const QByteArray others = "; kept by hand\n[General]\nTheme=\"dark; very\"\n";
    ASSERT_TRUE(WriteFileAtomically(RecentFileList::ProfilePath(),
                                    others + "[Recent%20File%20List]\nFile1=/l/old.tpb\n[Zed]\nz=1\n", nullptr));
    RecentFileList list;
    list.ReadList();
    list.Add(QStringLiteral("/l/new.tpb"));
    list.WriteList();
    QByteArray written;
    ASSERT_TRUE(ReadWholeFile(RecentFileList::ProfilePath(), &written, nullptr));
    EXPECT_EQ(written, others + "[Zed]\nz=1\n[Recent%20File%20List]\nFile1=\"/l/new.tpb\"\nFile2=\"/l/old.tpb\"\n");
    QSettings profile(RecentFileList::ProfilePath(), QSettings::IniFormat);
    EXPECT_EQ(profile.value(QStringLiteral("Theme")).toString(), QStringLiteral("dark; very"));
    EXPECT_EQ(profile.value(QStringLiteral("Zed/z")).toString(), QStringLiteral("1"));
}

// An editor that saved the profile with a byte order mark before its header: the list behind it reads
// whole, and the next write keeps every older entry and the mark, with the list once.
TEST_F(RecentFileListTest, AListBehindAByteOrderMarkKeepsItsEntries) {
    const QByteArray bom = "\xEF\xBB\xBF";
    ASSERT_TRUE(WriteFileAtomically(RecentFileList::ProfilePath(),
                                    bom + "[Recent%20File%20List]\nFile1=/l/b.tpb\nFile2=/l/a.tpb\n", nullptr));
    RecentFileList list;
    list.ReadList();
    EXPECT_EQ(list.Files(), (QStringList{"/l/b.tpb", "/l/a.tpb"}));
    list.Add(QStringLiteral("/l/new.tpb"));
    list.WriteList();
    QByteArray written;
    ASSERT_TRUE(ReadWholeFile(RecentFileList::ProfilePath(), &written, nullptr));
    EXPECT_EQ(written, bom + "[Recent%20File%20List]\nFile1=\"/l/new.tpb\"\nFile2=\"/l/b.tpb\"\nFile3=\"/l/a.tpb\"\n");
}

// A name no UTF-8 holds is shown in the menu as the file chooser shows it, never with a lone surrogate.
TEST_F(RecentFileListTest, MenuTextShowsANameInAnotherEncodingAsTheChooserDoes) {
    RecentFileList list;
    list.Add(FileNameFromBytes("/l/caf\xE9.tpb"));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /l/caf\uFFFD.tpb"));
}

// A list that is no regular file, or is far too large to be one, is refused at once: the program starts
// with no recent files, says so once, and neither a start nor an opened league changes the folder.
// The settings folder named in another encoding (a Latin-1 "caf\xE9"): the list written there is the list read
// back, its folder asked of the system under its own bytes.
TEST_F(RecentFileListTest, AListInAFolderNamedInAnotherEncodingReadsBack) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray folder = QFile::encodeName(scratch.path()) + "/caf\xE9";
    ASSERT_TRUE(MakeFolder(FileNameFromBytes(folder)));
    const QByteArray previous = qgetenv("QUORVEL_SETTINGS_DIR");
    qputenv("QUORVEL_SETTINGS_DIR", folder);
    {
        RecentFileList list;
        list.Add(QStringLiteral("/l/a.tpb"));
        list.WriteList();
    }
    RecentFileList again;
    again.ReadList();
    EXPECT_EQ(again.Files(), QStringList{QStringLiteral("/l/a.tpb")});
    again.Refresh();
    EXPECT_EQ(again.Files(), QStringList{QStringLiteral("/l/a.tpb")});
    qputenv("QUORVEL_SETTINGS_DIR", previous);
}

TEST_F(RecentFileListTest, WhatIsNoListIsRefusedAtOnceAndLeftAsItIs) {
    for (const Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        QTemporaryDir folder;
        const QByteArray previous = qgetenv("QUORVEL_SETTINGS_DIR");
        qputenv("QUORVEL_SETTINGS_DIR", folder.path().toLocal8Bit());
        const QString skip = MakeHostile(kind, RecentFileList::ProfilePath());
        if (skip.isEmpty()) {
            const QStringList before = FolderSnapshot(folder.path());
            RecentFileList list;
            list.ReadList();
            EXPECT_EQ(list.GetSize(), 0);
            list.Add(QStringLiteral("/l/opened.tpb"));
            list.WriteList();
            EXPECT_EQ(FolderSnapshot(folder.path()), before);
            const QStringList notices = TakeStartNotices();
            ASSERT_EQ(notices.size(), 1);
            EXPECT_TRUE(
                notices[0].startsWith(QStringLiteral("Unable to open %1: it is ").arg(RecentFileList::ProfilePath())))
                << notices[0].toStdString();
        } else {
            std::printf("skipped %s: %s\n", HostileName(kind), qPrintable(skip));
        }
        qputenv("QUORVEL_SETTINGS_DIR", previous);
    }
}

}  // namespace

namespace {

// Another run writes the profile while this one runs: a refresh shows that run's files, and a change of
// this run that could not be written yet stays on top of them.
TEST_F(RecentFileListTest, RefreshShowsWhatAnotherRunWroteUnderThisRunsUnwrittenChanges) {
    RecentFileList mine;
    mine.Add("/l/mine.tpb");
    mine.WriteList();
    {
        RecentFileList other;
        other.ReadList();
        other.Add("/l/other.tpb");
        other.WriteList();
    }
    EXPECT_EQ(mine.Files(), (QStringList{"/l/mine.tpb"}));
    mine.Refresh();
    EXPECT_EQ(mine.Files(), (QStringList{"/l/other.tpb", "/l/mine.tpb"}));

    mine.Add("/l/unwritten.tpb");
    mine.Refresh();
    EXPECT_EQ(mine.Files(), (QStringList{"/l/unwritten.tpb", "/l/other.tpb", "/l/mine.tpb"}));
    EXPECT_TRUE(TakeStartNotices().isEmpty());
}

}  // namespace
