#include "platform/FileChoosers.h"

#include <algorithm>
#include <utility>

#include "platform/FileName.h"
#include "platform/Settings.h"

namespace {

// The folder a file was last chosen in.
QString StartFolder(FileKind) {
    QString folder;
    RegGetString(kRegistryKey, kRegLastFolder, folder, QString());
    return IsFolder(folder) ? folder : QString();
}

bool Choose(FileKind kind, FileDialogOptions options, QString& path, bool open) {
    options.startFolder = StartFolder(kind);
    UiHost& host = CurrentUiHost();
    if (!(open ? host.ChooseOpenFile(options, path) : host.ChooseSaveFile(options, path))) return false;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash >= 0) RegWriteString(kRegistryKey, kRegLastFolder, path.left(std::max<qsizetype>(slash, 1)));
    return true;
}

}  // namespace

bool ChooseFileToOpen(FileKind kind, FileDialogOptions options, QString& path) {
    return Choose(kind, std::move(options), path, true);
}

bool ChooseFileToSave(FileKind kind, FileDialogOptions options, QString& path) {
    return Choose(kind, std::move(options), path, false);
}
