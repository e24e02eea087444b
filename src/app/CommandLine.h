#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line.
struct CommandLineInfo {
    enum class Action {
        FileNew,      // no argument: an empty, untitled league
        FileOpen,     // a path: open that league
        FilePrint,    // /p path: print it to the default printer
        FilePrintTo,  // /pt path printer: print it to the named printer
        Usage         // a print switch without a league: nothing to print, say how it is used
    };
    Action action = Action::FileNew;
    QString fileName;
    QString printerName;
    // Switches and arguments the program does not know; start-up names them in its log.
    QStringList ignored;
};

// Parses the arguments after the program name. Switches ("/p", "/pt", or any "-x") are matched
// without regard to case; the first plain argument is the league, the one after it the printer of
// /pt. A print switch without a league, or with an empty one, asks for the usage line.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

// The one line a print switch without a league answers with.
QString CommandLineUsage();

// Where a print from the command line goes.
struct PrintTarget {
    // NoSuchPrinter: /pt named a printer that is not installed and no PDF file either.
    enum class Kind { Printer, PdfFile, NoSuchPrinter };
    Kind kind = Kind::Printer;
    QString name;  // the printer's name, or the PDF file's path
};

// Resolves the printer of a print action. A printer name ending in ".pdf" is a PDF file of that
// name; any other name must be an installed printer. When /p finds no default printer, the pages go
// to a PDF file beside the league: its path with the extension ".pdf".
PrintTarget ResolvePrintTarget(const CommandLineInfo& info, const QStringList& installedPrinters,
                               const QString& defaultPrinter);

// What a print to a printer that is not installed says.
QString NoSuchPrinterText(const QString& name);

// A path the user gave (on the command line, in a chooser, on the recent-file list) as the absolute path of
// a file, never one of the program's resources: a leading ":" is part of a file's name.
QString UserFilePath(const QString& path);

// Whether two paths name the same file (through links too, where the file exists).
bool IsSameFile(const QString& a, const QString& b);

// The name of the PDF a league prints to when the user names none: the league's own file name with ".pdf"
// in place of its extension, byte for byte. A Latin-1 "caf\xE9.tpb" gives "caf\xE9.pdf", never the name
// the title bar shows (with U+FFFD for the byte), which two such leagues would share and print over. A
// league not saved yet offers its title.
QString PdfFileName(const QString& leaguePath, const QString& title);
