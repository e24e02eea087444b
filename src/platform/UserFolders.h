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
