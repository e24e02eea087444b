#pragma once

#include <QByteArray>
#include <QString>

class CQuorvelDoc;
struct SampleLeagueShape;

// The league the layout and player database targets work beside: a small made-up league, read afresh
// from its stored bytes for every input so that what one input did to it never shapes the next.

// Silences the program's warnings and points its settings and data at a folder of the run's own; once.
void PrepareFuzzRun();
// The host league's shape: four teams of three, three games, six rounds of which four are bowled.
SampleLeagueShape HostLeagueShape();
// Gives the document an empty player database that is never written, so that nothing a run does reaches
// the disk through it.
void UseEmptyPlayerDatabase(CQuorvelDoc& doc);
// The host league's stored bytes, made once.
const QByteArray& HostLeagueBytes();
// Empties the document and reads the host league into it, evaluated as an opened league is.
void ReadHostLeague(CQuorvelDoc& doc);
// The folder of the run's own files.
QString FuzzFolder();
