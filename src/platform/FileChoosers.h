#pragma once

#include <QString>

#include "platform/UiHost.h"

// The kinds of file the program asks the user to choose. Each kind keeps the folder a file of it was last
// chosen in, so that writing a PDF elsewhere does not move where File > Open starts.
enum class FileKind {
    League,  // leagues opened and saved under a new name
    Pdf,     // reports printed to a PDF file
    Layout,  // report layouts exported and imported
    Html,    // reports exported as HTML
    Csv,     // players and scores exported
};

// The settings value that keeps the kind's folder.
const QString& FolderSettingOf(FileKind kind);

// Runs the UI host's open or save chooser for a file of the kind. Where the name proposed names no folder
// of its own, the chooser starts in the folder a file of the kind was last chosen in, in this run or an
// earlier one, while that folder is still there; a file chosen makes its folder the kind's.
bool ChooseFileToOpen(FileKind kind, FileDialogOptions options, QString& path);
bool ChooseFileToSave(FileKind kind, FileDialogOptions options, QString& path);
