#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"

// What every pairing table must be, written down once so that the generator in tools/pairing can
// aim for it and the tests can hold the committed tables to it. Free of Qt so the generator can
// build it on its own.

// Rounds the table for `slots` slots holds (always whole round robins); 0 when no such table exists.
int PairingTableRounds(int slots);

// Whether the table for `slots` slots promises that every slot plays every match number equally
// often, within one, over the whole table.
bool PairingTableBalanced(int slots);

// The opening rounds the 4- and 6-slot tables are fixed to, as table bytes; empty for other sizes.
std::span<const BYTE> PairingTableSampleRows(int slots);

// Checks one table: `bytes` is its whole storage, end byte included. Returns one readable line per
// fault found (capped), empty when the table is sound.
std::vector<std::string> CheckPairingTable(int slots, std::span<const BYTE> bytes);
