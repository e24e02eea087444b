#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/Archive.h"
#include "platform/ProgramVersion.h"
#include "platform/Types.h"

class CRepForm;
class League;

// The version every save writes; the reader takes every version from 0 up to it.
constexpr BYTE kLeagueFileVersion = 82;

// The largest file the league reader takes. The format's own limits bound a league: bowlers are numbered
// by a word (65535 of them), a match has at most 5 bowlers a side and 4 games, a round at most 25
// matches (50 teams), and a fixture's round is a byte (255 rounds). A league at every one of those limits,
// each bowler with every text of the record filled and every match played in full, is 45.7 MB
// (LeagueFileBound in tests/league works it out and says the figure); the bound leaves room above that
// for what a secretary adds by hand (layouts, postings), and a file past it is refused by its size, unread.
inline constexpr qint64 kMaxLeagueFileSize = qint64{64} * 1024 * 1024;

// Said when a league file was written by a later version of the program. The file is refused as a
// whole: the open fails and the file never becomes the league's file, so no save can overwrite it. The
// reader tells nobody; the flow that opened the file shows Message().
class LaterVersionError : public ArchiveRefusal {
public:
    LaterVersionError();
    // The message, with the program's title in place.
    static QString Message();
};

// One boolean setting and the bit that carries it in a packed word of the league file.
struct PackedBit {
    DWORD bit;
    BOOL* member;
};

// The packed word: each bit set whose member is non-zero, every other bit 0.
DWORD PackBits(std::initializer_list<PackedBit> bits);
// Each member 1 when its bit is set in the word, else 0.
void UnpackBits(DWORD word, std::initializer_list<PackedBit> bits);

// What a league read by a document gets beyond what the file holds; a league read on its own has none of
// it. The reader asks nobody and shows nothing: what a person sees during a load comes through here.
struct LeagueLoadHooks {
    // Called once the file's header is read, with the league's name, before the long part of the read:
    // the document's open shows its splash there.
    std::function<void(const QString& leagueName)> headerRead;
    // The layout a league without any receives, made where the file's layouts are read.
    std::function<std::unique_ptr<CRepForm>()> defaultLayout;
    // Links the bowlers with the player database once the whole file is read, before the league is
    // worked out: a file that fails to read never gets there.
    std::function<void()> linkDatabase;
    // Works the league out once it is read, where the file's own steps need the figures (the evaluation
    // sits above the file: src/evaluation/Evaluate.h). A load without it leaves every worked-out figure
    // at what the file holds.
    std::function<void(League&)> evaluate;
    // Told, once the whole file is read, what the reader found damaged in a league it could still read
    // (bytes left after the league's end, a bowler in the file twice): one sentence each. A file it
    // cannot read is refused instead, and nobody is told anything here.
    std::function<void(const QStringList& damage)> damageFound;
};

// Writes the whole league at the current version, or reads a file of any version up to it. Both
// directions normalise the league in memory the same way; a load works the league out through
// `hooks.evaluate`. A load starts from a league new to the run, so what the file does not hold never
// comes from the league read before. A file that cannot be read ends in ArchiveError (a later version in
// LaterVersionError); the caller empties the league. A league read with damage it could live with is
// said through `hooks.damageFound`.
void SerializeLeague(Archive& ar, League& league, const LeagueLoadHooks& hooks = {});
// Gives every team listed a place in the pyramid points: too short a string (a league that grew) is
// replaced by one that gives the first place as many points as there are teams, the second one fewer, and
// so on. The reader does so to every league it reads, so a command that adds teams does so too.
void FillPyramidPoints(League& league);
// Works out from the matches bowled the season's last round, whether every match is bowled, and the current
// round: the last round of a season bowled whole, else the round before the first with fewer than two matches
// bowled (0 when that is round 1, which the evaluation takes as 1). The reader does so to every league it reads.
void WorkOutCurrentRound(League& league);
// The file's sections (LeagueHeader.cpp, LeagueTail.cpp).
void StoreLeagueHeader(Archive& ar, League& league);
void LoadLeagueHeader(Archive& ar, League& league);
void SerializeLeagueTail(Archive& ar, League& league);
