// The folders the test main gives each case: the settings, the home and the player database folder a case
// runs in are new and empty, and the settings held in memory are forgotten, whatever the case before it
// did, and the case starts in the working folder the program started in. The same case runs twice in a row;
// each leaves all of them written, and the working folder changed, for the next to find.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/Settings.h"
#include "platform/UserFolders.h"

namespace {

// The folder the program started in, by its bytes.
const QByteArray kStartFolder = QFile::encodeName(QDir::currentPath());

class CaseFoldersTest : public ::testing::TestWithParam<int> {};

TEST_P(CaseFoldersTest, FindsNoSettingsNoDatabaseAndAHomeOfItsOwn) {
    static QStringList homesSeen;
    const QString home = HomeFolder();
    EXPECT_FALSE(homesSeen.contains(home)) << home.toStdString();
    homesSeen << home;
    for (const QString& folder : {ConfigFolder(), DataFolder(), CacheFolder()})
        EXPECT_TRUE(folder.startsWith(home + u'/')) << folder.toStdString();

    EXPECT_FALSE(QFile::exists(SettingsFilePath()));
    EXPECT_EQ(QFile::encodeName(QDir::currentPath()).toStdString(), kStartFolder.toStdString());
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
    // Left as an assertion that ends a case leaves it, in a folder gone by the next case.
    const QByteArray gone = QFile::encodeName(HomeFolder() + QStringLiteral("/gone"));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(gone)));
    ASSERT_EQ(::chdir(gone.constData()), 0);
    ASSERT_EQ(::rmdir(gone.constData()), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoInARow, CaseFoldersTest, ::testing::Values(1, 2));

}  // namespace
