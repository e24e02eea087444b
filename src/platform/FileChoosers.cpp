/*
 * Runs the open or save chooser and remembers, for each kind of file, the folder of the last
 * choice. Both entry points go through Choose, which replaces the caller's start folder with the
 * stored one and writes the setting only once the host reports a choice.
 */
#include "platform/FileChoosers.h"

#include <algorithm>
#include <utility>

#include "platform/FileName.h"
#include "platform/Settings.h"

namespace {

// The folder a file of the kind was last chosen in. A kind that has none yet starts where every chooser
// started before each kind kept its own.
QString StartFolder(FileKind kind) {
    QString shared;
    // Read first because it is the default for the kind's own value below.
    RegGetString(kRegistryKey, kRegLastFolder, shared, QString());
    QString folder;
    RegGetString(kRegistryKey, FolderSettingOf(kind), folder, shared);
    return IsFolder(folder) ? folder : QString();
}

bool Choose(FileKind kind, FileDialogOptions options, QString& path, bool open) {
    options.startFolder = StartFolder(kind);
    UiHost& host = CurrentUiHost();
    if (!(open ? host.ChooseOpenFile(options, path) : host.ChooseSaveFile(options, path))) return false;
    const qsizetype slash = path.lastIndexOf(u'/');
    // The minimum of 1 keeps the root: "/a.csv" has its slash at 0 and stores "/", while
    // "/home/a.csv" stores "/home". A path without a slash stores nothing.
    if (slash >= 0) RegWriteString(kRegistryKey, FolderSettingOf(kind), path.left(std::max<qsizetype>(slash, 1)));
    return true;
}

}  // namespace

const QString& FolderSettingOf(FileKind kind) {
    switch (kind) {
        case FileKind::League:
            return kRegLeagueFolder;
        case FileKind::Pdf:
            return kRegPdfFolder;
        case FileKind::Layout:
            return kRegLayoutFolder;
        case FileKind::Html:
            return kRegHtmlFolder;
        case FileKind::Csv:
            return kRegCsvFolder;
    }
    return kRegLeagueFolder;
}

bool ChooseFileToOpen(FileKind kind, FileDialogOptions options, QString& path) {
    return Choose(kind, std::move(options), path, true);
}

bool ChooseFileToSave(FileKind kind, FileDialogOptions options, QString& path) {
    return Choose(kind, std::move(options), path, false);
}
