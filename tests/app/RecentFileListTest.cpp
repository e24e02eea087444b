#include <gtest/gtest.h>

#include <QFile>

#include "app/RecentFileList.h"

namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(RecentFileList::ProfilePath()); }
    void TearDown() override { QFile::remove(RecentFileList::ProfilePath()); }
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

}  // namespace
