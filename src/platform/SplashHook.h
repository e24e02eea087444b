#pragma once

#include <QString>
#include <functional>

// The small window that shows a league's name while its file loads. The document's open calls
// ShowLoadSplash once the reader has the file's header (LeagueLoadHooks::headerRead); the GUI installs
// the window behind it, and without one (tests, command-line printing) the call does nothing.
using SplashHook = std::function<void(const QString& leagueName)>;

// Installs the hook; an empty hook removes it. Returns the hook it replaced.
SplashHook SetSplashHook(SplashHook hook);
void ShowLoadSplash(const QString& leagueName);
