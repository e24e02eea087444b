#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a user's file can turn out to be, made by a test in its own folder: a named pipe (which would hold
// a reader for ever), a link to one, a folder, a 300 MB sparse file (which takes no room), and a link to
// a device node (made in the folder itself, so only when the test runs as root).
enum class Hostile { Pipe, LinkToPipe, Folder, Sparse, LinkToDevice };

std::vector<Hostile> AllHostile();
const char* HostileName(Hostile kind);

// Puts such a thing at path (its pipe or node beside it, under the name path + ".target"). Returns an
// empty text when it is there, else why it could not be made here (a skip's reason).
QString MakeHostile(Hostile kind, const QString& path);

// Every entry of the folder, links not followed: name, kind, size and modification time, for a test to
// show that nothing in it changed.
QStringList FolderSnapshot(const QString& folder);
