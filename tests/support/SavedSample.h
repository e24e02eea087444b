#pragma once

#include <QString>

#include "document/CQuorvelDoc.h"
#include "sample/SampleLeague.h"

// Opens the sample league as `make run` does: written to its file at `path`, then read back into `doc`.
// Returns the error of the save or the open, empty when both succeeded.
inline QString OpenSavedSample(CQuorvelDoc& doc, const QString& path) {
    {
        CQuorvelDoc writer;
        writer.OnNewDocument();
        BuildSampleLeague(writer, SampleShape());
        if (!writer.OnSaveDocument(path)) return writer.GetLastError();
    }
    if (!doc.OnOpenDocument(path)) return doc.GetLastError();
    return QString();
}
