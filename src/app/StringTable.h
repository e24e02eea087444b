#pragma once

#include <QString>

// The program's string table: the document template string, the application title, the status bar
// indicators and the prompts of the commands ("status text\ntool tip").
QString LoadResString(int id);

// The status bar text of a command: its prompt up to the line break; empty when it has none.
QString CommandStatusText(int id);
// The tool tip of a command: its prompt after the line break; empty when it has none.
QString CommandToolTip(int id);

// The parts of document template string 128, in their order in the string.
enum class DocString {
    WindowTitle = 0,
    DocName = 1,
    FileNewName = 2,
    FilterName = 3,
    FilterExt = 4,
    RegFileTypeId = 5,
    RegFileTypeName = 6,
};
QString GetDocString(DocString part);
