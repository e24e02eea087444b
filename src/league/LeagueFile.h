#pragma once

#include <QString>
#include <initializer_list>

#include "platform/Archive.h"
#include "platform/ProgramVersion.h"
#include "platform/Types.h"

// The version every save writes; the reader takes every version from 0 up to it.
constexpr BYTE kLeagueFileVersion = 82;

// Said when a league file was written by a later version of the program. The file is refused as a
// whole: the open fails and the file never becomes the league's file, so no save can overwrite it.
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
