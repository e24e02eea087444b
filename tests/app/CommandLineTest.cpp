#include <gtest/gtest.h>

#include <QDir>

#include "app/CommandLine.h"

namespace {

using Action = CommandLineInfo::Action;

TEST(CommandLine, ParsesTheActionTheLeagueAndThePrinter) {
    struct Case {
        QStringList arguments;
        Action action;
        QString file;
        QString printer;
    };
    const std::vector<Case> cases = {
        {{}, Action::FileNew, {}, {}},
        {{"league.tpb"}, Action::FileOpen, "league.tpb", {}},
        {{"/home/sec/My League.tpb"}, Action::FileOpen, "/home/sec/My League.tpb", {}},
        {{"/p", "league.tpb"}, Action::FilePrint, "league.tpb", {}},
        {{"-P", "league.tpb"}, Action::FilePrint, "league.tpb", {}},
        {{"/pt", "league.tpb", "Office Laser"}, Action::FilePrintTo, "league.tpb", "Office Laser"},
        {{"/PT", "league.tpb", "out.pdf"}, Action::FilePrintTo, "league.tpb", "out.pdf"},
        // /pt without a printer prints to the default one; a print switch without a league, or with an
        // empty one, has nothing to print and asks for the usage line.
        {{"/pt", "league.tpb"}, Action::FilePrint, "league.tpb", {}},
        {{"/p"}, Action::Usage, {}, {}},
        {{"/pt"}, Action::Usage, {}, {}},
        {{"/pt", "", "out.pdf"}, Action::Usage, {}, "out.pdf"},
        {{""}, Action::FileNew, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.action, c.action);
        EXPECT_EQ(info.fileName, c.file);
        EXPECT_EQ(info.printerName, c.printer);
    }
}

TEST(CommandLine, UnknownSwitchesAndExtraArgumentsAreSetAside) {
    const CommandLineInfo info = ParseCommandLine({"-dde", "/srv/a.tpb", "b.tpb"});
    EXPECT_EQ(info.action, Action::FileOpen);
    EXPECT_EQ(info.fileName, QStringLiteral("/srv/a.tpb"));
    EXPECT_EQ(info.ignored, (QStringList{"-dde", "b.tpb"}));
}

TEST(CommandLine, ResolvesWhereAPrintGoes) {
    struct Case {
        QStringList arguments;
        QStringList installed;
        QString defaultPrinter;
        PrintTarget::Kind kind;
        QString name;
    };
    const QStringList printers = {"Office Laser", "Hall Inkjet"};
    const std::vector<Case> cases = {
        {{"/p", "/leagues/mon.tpb"}, printers, "Hall Inkjet", PrintTarget::Kind::Printer, "Hall Inkjet"},
        {{"/pt", "/leagues/mon.tpb", "Office Laser"},
         printers,
         "Hall Inkjet",
         PrintTarget::Kind::Printer,
         "Office Laser"},
        {{"/pt", "/leagues/mon.tpb", "/tmp/out.PDF"},
         printers,
         "Hall Inkjet",
         PrintTarget::Kind::PdfFile,
         "/tmp/out.PDF"},
        // No default printer: /p puts the pages in a PDF beside the league. A printer named that is not
        // installed is no PDF anywhere.
        {{"/p", "/leagues/mon.tpb"}, {}, {}, PrintTarget::Kind::PdfFile, "/leagues/mon.pdf"},
        {{"/pt", "/leagues/mon.tpb", "Office Laser"}, {}, {}, PrintTarget::Kind::NoSuchPrinter, "Office Laser"},
        {{"/pt", "/leagues/mon.tpb", "Office"}, printers, "Hall Inkjet", PrintTarget::Kind::NoSuchPrinter, "Office"},
        {{"/p", "/leagues/tue.league.tpb"}, {}, {}, PrintTarget::Kind::PdfFile, "/leagues/tue.league.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const PrintTarget target = ResolvePrintTarget(ParseCommandLine(c.arguments), c.installed, c.defaultPrinter);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.name, c.name);
    }
}

// A path the user gives is a file's, made absolute from the working folder: a leading ":" (which Qt takes for
// one of the program's resources) is part of a name, so the PDF beside ":s.tpb" lands beside it and a
// league is known for itself whichever way it is named.
TEST(CommandLine, APathTheUserGivesIsAFileNeverAResource) {
    const QString here = QDir::currentPath();
    const struct {
        const char* given;
        QString absolute;
    } cases[] = {
        {":x.pdf", here + "/:x.pdf"},
        {"dir/:s.tpb", here + "/dir/:s.tpb"},
        {"./a/../:b.tpb", here + "/:b.tpb"},
        {"/leagues//mon.tpb", "/leagues/mon.tpb"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(UserFilePath(QString::fromLatin1(c.given)), c.absolute);
    }
    EXPECT_EQ(ResolvePrintTarget(ParseCommandLine({"/p", "dir/:s.tpb"}), {}, {}).name, here + "/dir/:s.pdf");
    EXPECT_EQ(ResolvePrintTarget(ParseCommandLine({"/pt", "dir/:s.tpb", ":o.pdf"}), {}, {}).name, here + "/:o.pdf");
    EXPECT_TRUE(IsSameFile(QStringLiteral(":x.pdf"), here + "/:x.pdf"));
    EXPECT_FALSE(IsSameFile(QStringLiteral(":x.pdf"), QStringLiteral(":/x.pdf")));
}

}  // namespace
