#pragma once

#include <QString>

#include "document/CQuorvelDoc.h"
#include "league/CTeam.h"
#include "sample/SampleLeague.h"
#include "support/EveryItemLeague.h"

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

// The sample league in two divisions, with bowlers on no team (the floating substitutes) who paced a
// game each, award categories and a layout of each kind of table; with long names or its own. Built
// into `writer`, a new document, for the caller to save and open as a person would.
inline void BuildEveryItemLeague(CQuorvelDoc& writer, bool longNames, bool surnameFirst = false) {
    writer.OnNewDocument();
    SampleLeagueShape shape = SampleShape();
    shape.unattached = 3;
    BuildSampleLeague(writer, shape);
    writer.m_Divisions = TRUE;
    writer.m_DivisionBase = 2;
    for (CTeam* team : writer.m_Teams)
        team->m_Division = static_cast<BYTE>(team->m_Number <= writer.m_Teams.GetCount() / 2 ? 1 : 2);
    AddPacers(writer);
    GiveThreeFigurePins(writer);
    writer.m_SurnameFirst = surnameFirst ? TRUE : FALSE;
    if (longNames) GiveLongNames(writer);
    AddEveryItemLayouts(writer);
}
