#pragma once

#include <QByteArray>

// A league as the oldest files hold it, version 0, written byte by byte from the format's tables (not by
// the league writer): the header's first 68 items, one-byte texts, two teams, a bowler on each and one
// match not yet bowled, its dates in the old 32-bit form. Nothing follows the fixtures: the lists after
// them came with later versions.
QByteArray VersionZeroLeague();

// What the league holds, for the tests that read it.
namespace version_zero {
inline constexpr const char* kLeagueName = "Old Town Tuesday";
inline constexpr const char* kFirstTeam = "Ash Lane";
inline constexpr const char* kSecondTeam = "Birch Road";
inline constexpr const char* kFirstBowler = "Ann Ash";
inline constexpr const char* kSecondBowler = "Bob Birch";
}  // namespace version_zero
