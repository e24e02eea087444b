#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileChoosers.h"
#include "platform/Settings.h"
#include "support/HeadlessUiTest.h"

namespace {

class FileChoosersTest : public HeadlessUiTest {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override {
        Forget();
        HeadlessUiTest::TearDown();
    }
    static void Forget() {
        QFile::remove(SettingsFilePath());
        ReloadSettings();
    }

    // Where the next chooser of the kind starts (it is cancelled).
    QString StartOf(FileKind kind, bool open) {
        QString path;
        if (open) {
            host.ExpectOpenFile(std::nullopt);
            EXPECT_FALSE(ChooseFileToOpen(kind, {}, path));
        } else {
            host.ExpectSaveFile(std::nullopt);
            EXPECT_FALSE(ChooseFileToSave(kind, {}, path));
        }
        return host.FileRequests().back().startFolder;
    }

    QString Folder(const char* name) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }

    QTemporaryDir root;
};

// A league opened in one folder, a PDF written in another and a layout exported in a third: each kind's
// chooser starts where a file of its kind was last chosen, whichever chooser ran last, and next run too.
TEST_F(FileChoosersTest, EachKindOfFileKeepsItsOwnFolder) {
    const QString leagues = Folder("leagues");
    const QString pdfs = Folder("pdfs");
    const QString layouts = Folder("layouts");
    QString path;
    host.ExpectOpenFile(leagues + QStringLiteral("/Tuesday.tpb"));
    ASSERT_TRUE(ChooseFileToOpen(FileKind::League, {}, path));
    host.ExpectSaveFile(pdfs + QStringLiteral("/Tuesday.pdf"));
    ASSERT_TRUE(ChooseFileToSave(FileKind::Pdf, {}, path));
    host.ExpectSaveFile(layouts + QStringLiteral("/Standings.rep"));
    ASSERT_TRUE(ChooseFileToSave(FileKind::Layout, {}, path));
    EXPECT_EQ(path, layouts + QStringLiteral("/Standings.rep"));

    ReloadSettings();  // as the next run reads them
    const struct {
        FileKind kind;
        bool open;
        QString start;
    } cases[] = {
        {FileKind::League, true, leagues}, {FileKind::League, false, leagues}, {FileKind::Pdf, false, pdfs},
        {FileKind::Layout, true, layouts}, {FileKind::Layout, false, layouts}, {FileKind::Html, false, QString()},
        {FileKind::Csv, false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FolderSettingOf(c.kind).toStdString() + (c.open ? " open" : " save"));
        EXPECT_EQ(StartOf(c.kind, c.open), c.start);
    }
    // A cancelled chooser moved nothing.
    EXPECT_EQ(StartOf(FileKind::League, true), leagues);
}

// A folder since removed is no place to start; a kind with no folder of its own yet starts where every
// chooser started before each kept its own ("Last Folder" of an older settings file).
TEST_F(FileChoosersTest, AGoneFolderIsForgottenAndTheSharedFolderOfOldStandsIn) {
    const QString old = Folder("old");
    RegWriteString(kRegistryKey, kRegLastFolder, old);
    EXPECT_EQ(StartOf(FileKind::Pdf, false), old);
    const QString gone = Folder("gone");
    RegWriteString(kRegistryKey, kRegLeagueFolder, gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(StartOf(FileKind::League, true), QString());
}

}  // namespace
