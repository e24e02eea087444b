#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileName.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "support/ByteNamedFiles.h"

namespace {

// A name is bytes: whatever the system holds comes back from the program's QString unchanged. Valid UTF-8
// reads as the text it encodes; the bytes of anything else stand for themselves.
TEST(FileName, EveryNameTheSystemCanHoldComesBackByteForByte) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool utf8;  // read the same as Qt reads UTF-8
    } cases[] = {
        {"plain", "league.tpb", true},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB3.tpb", true},
        {"a name that begins with the bytes of a byte order mark",
         "\xEF\xBB\xBF"
         "bom.tpb",
         false},
        {"Latin-1", "caf\xE9.tpb", false},
        {"Latin-1 before a UTF-8 character", "\xE9\xC3\xA9", false},
        {"a sequence cut at the end", "league\xC3", false},
        {"a sequence cut by a plain byte", "\xE2\x82x", false},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         false},
        {"the UTF-8 form of an escape's surrogate", "\xED\xB3\xA9", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a stray continuation byte", "\x80", false},
        {"bytes no UTF-8 ever uses", "\xFE\xFF\xC1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = FileNameFromBytes(c.bytes);
        EXPECT_EQ(FileNameBytes(name), c.bytes);
        if (c.utf8) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
        EXPECT_EQ(name.contains(QChar::ReplacementCharacter), false);
    }
}

// Every name of one or two bytes, and every three-byte one a UTF-8 reader has to think about (the leads
// of three- and four-byte forms), goes both ways unchanged.
TEST(FileName, EveryShortByteSequenceGoesBothWays) {
    int failures = 0;
    QByteArray bytes;
    const auto check = [&] {
        if (FileNameBytes(FileNameFromBytes(bytes)) != bytes && ++failures <= 5)
            ADD_FAILURE() << "changed: " << bytes.toHex().toStdString();
    };
    for (int a = 1; a < 256; ++a) {
        bytes = QByteArray(1, static_cast<char>(a));
        check();
        for (int b = 1; b < 256; ++b) {
            bytes = QByteArray(1, static_cast<char>(a)) + static_cast<char>(b);
            check();
            if (a < 0xE0 || a > 0xF4) continue;
            for (int c : {0x3F, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xE9}) {
                bytes = QByteArray(1, static_cast<char>(a)) + static_cast<char>(b) + static_cast<char>(c);
                check();
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// A file named in another encoding is written, found and read under its own name, and a name Qt's chooser
// showed (a byte it cannot read shown as U+FFFD) is matched back to the file the user pointed at.
TEST(FileName, AFileNamedInLatin1IsWrittenReadAndFoundFromTheChooser) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ByteNamedFiles made;
    ASSERT_EQ(::mkdir(made.Add(folder + "/caf\xE9").constData(), 0700), 0);
    made.Add(folder + "/caf\xE9/r\xE9union.tpb");
    made.Add(folder + "/caf\xE9/r\xE8union.tpb");
    const QString league = FileNameFromBytes(folder + "/caf\xE9/r\xE9union.tpb");
    QString error;
    ASSERT_TRUE(WriteFileAtomically(league, "league bytes", &error)) << error.toStdString();
    struct stat info {};
    EXPECT_EQ(::stat((folder + "/caf\xE9/r\xE9union.tpb").constData(), &info), 0);
    EXPECT_TRUE(FileExists(league));
    EXPECT_TRUE(IsFolder(FileNameFromBytes(folder + "/caf\xE9")));
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(league, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, "league bytes");

    const QString shown = QFile::decodeName(folder + "/caf\xE9/r\xE9union.tpb");
    EXPECT_EQ(ChosenFilePath(shown), league);
    // A new file's name typed in a folder the chooser showed: the folder is matched, the name kept.
    const QString typed = QFile::decodeName(folder + "/caf\xE9/") + QStringLiteral("new.tpb");
    EXPECT_EQ(ChosenFilePath(typed), FileNameFromBytes(folder + "/caf\xE9/new.tpb"));
    // Typed as it reads in Latin-1, the name no UTF-8 holds is found too; a name that is UTF-8 is not
    // read another way.
    const QString typedLatin1 = dir.path() + QStringLiteral("/caf\u00E9/r\u00E9union.tpb");
    EXPECT_EQ(ChosenFilePath(typedLatin1), league);
    const QString missing = dir.path() + QStringLiteral("/caf\u00E9/none.tpb");
    EXPECT_EQ(ChosenFilePath(missing), FileNameFromBytes(folder + "/caf\xE9/none.tpb"));
    EXPECT_EQ(ChosenFilePath(dir.path() + QStringLiteral("/none\u00E9.tpb")),
              dir.path() + QStringLiteral("/none\u00E9.tpb"));
    // Two names the chooser shows alike: nothing tells which was meant, and the path stays as given.
    ASSERT_TRUE(WriteFileAtomically(FileNameFromBytes(folder + "/caf\xE9/r\xE8union.tpb"), "other", &error));
    EXPECT_EQ(ChosenFilePath(shown), shown);
}

}  // namespace
