#pragma once

#include "platform/Archive.h"

// Whether a record's field brought in by `sinceVersion` is in the stream: the writer always writes
// the current layout, the reader follows the version of the file it reads.
inline bool FieldPresent(const Archive& ar, int sinceVersion) {
    return ar.IsStoring() || ar.GetVersion() >= sinceVersion;
}
