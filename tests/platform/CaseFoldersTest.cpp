// The folders the test main gives each case: the settings, the home and the player database folder a case
// runs in are new and empty, and the settings held in memory are forgotten, whatever the case before it
// did. The same case runs twice in a row; each leaves all of them written for the next to find.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace {

class CaseFoldersTest : public ::testing::TestWithParam<int> {};

TEST_P(CaseFoldersTest, FindsNoSettingsNoDatabaseAndAHomeOfItsOwn) {
    static QStringList homesSeen;
    const QString home = HomeFolder();
    EXPECT_FALSE(homesSeen.contains(home)) << home.toStdString();
    homesSeen << home;
    for (const QString& folder : {ConfigFolder(), DataFolder(), CacheFolder()})
        EXPECT_TRUE(folder.startsWith(home + u'/')) << folder.toStdString();

    EXPECT_FALSE(QFile::exists(SettingsFilePath()));
    const QString written = QStringLiteral("/leagues/of/case/%1").arg(GetParam());
    QString folder;
    RegGetString(kRegistryKey, kRegLastFolder, folder, QStringLiteral("/default"));
    EXPECT_EQ(folder.toStdString(), "/default");
    EXPECT_TRUE(QDir(DefaultDatabasePath()).isEmpty());

    // What the next case must not find.
    ASSERT_TRUE(RegWriteString(kRegistryKey, kRegLastFolder, written));
    ASSERT_TRUE(QDir().mkpath(DefaultDatabasePath()));
    QFile database(DefaultDatabasePath() + QStringLiteral("/left.qvdb"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
}

INSTANTIATE_TEST_SUITE_P(TwoInARow, CaseFoldersTest, ::testing::Values(1, 2));

}  // namespace
