#pragma once

#include <QByteArray>

#include "document/CQuorvelDoc.h"
#include "platform/Archive.h"

// The bytes the league would be saved as, for tests that prove a step left the stored league as it was.
inline QByteArray StoredBytes(CQuorvelDoc& doc) {
    Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}
