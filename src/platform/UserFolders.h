#pragma once

#include <QString>

// The user's own folders, as the desktop's base-directory rules derive them from the environment: the home
// folder from HOME (or the password database when HOME is unset), and each of the others from its XDG
// variable when that holds an absolute path, else from its place under the home folder.
//
// Every variable is taken with its own bytes (platform/FileName.h), as every other file name is. Qt's
// QStandardPaths reads them as UTF-8 and puts U+FFFD for a byte it cannot read, so a home folder named in
// Latin-1 ("caf\xE9") would become a second folder, "caf\xEF\xBF\xBD", that the settings and the player
// database went to in place of the user's own.
QString HomeFolder();
QString ConfigFolder();  // $XDG_CONFIG_HOME, else ~/.config
QString DataFolder();    // $XDG_DATA_HOME, else ~/.local/share
QString CacheFolder();   // $XDG_CACHE_HOME, else ~/.cache

// Makes the folders the environment names for the user's files absolute, once, at the start of a run: HOME
// and QUORVEL_SETTINGS_DIR given relative to the folder the run starts in are set to that folder joined
// with them. A relative folder would be stored relative (the player database's folder kept in the
// settings), and a run from another working folder would read it as another folder: two runs would keep
// two databases. The XDG variables need nothing: a relative one is ignored, as their rules say. A relative
// HOME in a working folder that no longer exists names nothing: the home folder of the user's account is
// taken in its place, and the user told; an account without a whole home folder of its own leaves HOME as it
// is, and the user is told that too.
void MakeUserFoldersAbsolute();
