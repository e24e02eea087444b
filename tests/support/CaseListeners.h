#pragma once

// What the test main gives every case of a test program.
//
// Its name, printed and flushed as it starts ("[ RUN      ] Suite.Case"): ctest runs a suite's cases in one
// process with gtest's brief output, which names only the cases that fail; a case that crashes, or hangs
// until ctest kills the process, is the last one named. At the end of a run whose cases all passed but some
// were skipped, the line kSkippedNoneFailed, which ctest reads as "skipped" (tests/RegisterSuites.cmake).

// The start of the line; RegisterSuites.cmake matches it.
inline constexpr char kSkippedNoneFailed[] = "[ SKIPPED, NONE FAILED ]";

// Appends the listeners to gtest's; call after InitGoogleTest.
void InstallCaseListeners();
