#pragma once

#include <QString>

// What the test main gives every case of a test program, whatever ran before it in the process.
//
// Its name, printed and flushed as it starts ("[ RUN      ] Suite.Case"): ctest runs a suite's cases in one
// process with gtest's brief output, which names only the cases that fail; a case that crashes, or hangs
// until ctest kills the process, is the last one named. At the end of a run whose cases all passed but some
// were skipped, the line kSkippedNoneFailed, which ctest reads as "skipped" (tests/RegisterSuites.cmake).
//
// Its own user folders, new and empty, the settings held in memory forgotten: the settings folder
// (QUORVEL_SETTINGS_DIR), and a home (HOME) holding the configuration, data and cache folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME), so the default player database of one case is never
// another's. Between cases, and before the first one (a suite's own set-up), the process's folders of the
// same kinds are named instead.
//
// The working folder it started in, put back after it, however it ended: a case that enters a folder (one it
// deletes, say) and fails before it leaves leaves the next case where every case starts.
//
// The fonts of a process that has drawn nothing (QtReportDc::ForgetFonts): the faces a case draws in are
// never those another case's drawing left behind.

// The start of the line; RegisterSuites.cmake matches it.
inline constexpr char kSkippedNoneFailed[] = "[ SKIPPED, NONE FAILED ]";

// Names the process's own user folders, under `folder`, as those a case does not run in.
void UseRunFolders(const QString& folder);
// Appends the listeners to gtest's; call after InitGoogleTest and UseRunFolders.
void InstallCaseListeners();
