#include "app/CommandLine.h"

#include <QDir>

#include "platform/FileName.h"

namespace {

const QString kPrint = QStringLiteral("p");
const QString kPrintTo = QStringLiteral("pt");

// "-x" is always a switch. "/x" is one only when it names a print switch: a Linux path begins with a
// slash too, and "/p" or "/pt" are no league's path.
bool IsSwitch(const QString& argument) {
    if (argument.size() < 2) return false;
    if (argument.startsWith(QLatin1Char('-'))) return true;
    if (!argument.startsWith(QLatin1Char('/'))) return false;
    const QString name = argument.mid(1).toLower();
    return name == kPrint || name == kPrintTo;
}

QString PdfBeside(const QString& league) {
    // Joined by hand: QDir::filePath takes a name that begins with ":" for a resource and drops the folder.
    const QString path = UserFilePath(league);
    return path.left(path.lastIndexOf(u'/') + 1) + PdfFileName(path, QString());
}

}  // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    bool print = false;
    bool printTo = false;
    QStringList plain;
    for (const QString& argument : arguments) {
        if (!IsSwitch(argument)) {
            plain.push_back(argument);
            continue;
        }
        const QString name = argument.mid(1).toLower();
        if (name == kPrint)
            print = true;
        else if (name == kPrintTo)
            printTo = true;
        else
            info.ignored.push_back(argument);
    }
    if (!plain.isEmpty()) info.fileName = plain.takeFirst();
    if (printTo && !plain.isEmpty()) info.printerName = plain.takeFirst();
    info.ignored += plain;

    if (info.fileName.isEmpty())
        info.action = print || printTo ? CommandLineInfo::Action::Usage : CommandLineInfo::Action::FileNew;
    else if (printTo && !info.printerName.isEmpty())
        info.action = CommandLineInfo::Action::FilePrintTo;
    else if (print || printTo)
        info.action = CommandLineInfo::Action::FilePrint;
    else
        info.action = CommandLineInfo::Action::FileOpen;
    return info;
}

PrintTarget ResolvePrintTarget(const CommandLineInfo& info, const QStringList& installedPrinters,
                               const QString& defaultPrinter) {
    if (info.action == CommandLineInfo::Action::FilePrintTo) {
        if (info.printerName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            return {PrintTarget::Kind::PdfFile, UserFilePath(info.printerName)};
        // A name that is no printer here must not quietly become a PDF somewhere else.
        const PrintTarget::Kind kind = installedPrinters.contains(info.printerName) ? PrintTarget::Kind::Printer
                                                                                    : PrintTarget::Kind::NoSuchPrinter;
        return {kind, info.printerName};
    }
    if (!defaultPrinter.isEmpty()) return {PrintTarget::Kind::Printer, defaultPrinter};
    return {PrintTarget::Kind::PdfFile, PdfBeside(info.fileName)};
}

QString CommandLineUsage() {
    return QStringLiteral("Usage: quorvel [league.tpb] | /p league.tpb | /pt league.tpb printer-or-file.pdf");
}

QString NoSuchPrinterText(const QString& name) {
    return QStringLiteral("There is no printer called %1.").arg(name);
}

QString UserFilePath(const QString& path) {
    if (path.isEmpty()) return path;
#ifdef Q_OS_WIN
    const bool absolute = !path.startsWith(u':') && QDir::isAbsolutePath(path);
#else
    // Qt takes a path that begins with ":" for one of the program's resources (and so as absolute): a
    // user's ":x.pdf" is a file in the working folder.
    const bool absolute = path.startsWith(u'/');
#endif
    return QDir::cleanPath(absolute ? path : CurrentFolder() + u'/' + path);
}

bool IsSameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString first = UserFilePath(a);
    const QString second = UserFilePath(b);
    const QString canonical = CanonicalPath(first);
    if (!canonical.isEmpty() && canonical == CanonicalPath(second)) return true;
    return first == second;
}

QString PdfFileName(const QString& leaguePath, const QString& title) {
    // Cut by hand, on the name as the characters that carry its bytes.
    const QString name = leaguePath.isEmpty() ? title : leaguePath.mid(leaguePath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot >= 0 ? name.left(dot) : name) + QStringLiteral(".pdf");
}
