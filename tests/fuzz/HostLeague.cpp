/*
 * Supplies the fuzz targets with a small league to work beside. The sample league is built and
 * serialized once into bytes kept for the whole process; each reading empties the caller's
 * document, deserializes those bytes into it and evaluates it. A target calls PrepareFuzzRun
 * first, so that the settings and data paths are in the environment before its document is
 * constructed.
 */
#include "HostLeague.h"

#include <QTemporaryDir>
#include <memory>

#include "document/CQuorvelDoc.h"
#include "evaluation/Evaluate.h"
#include "league/CPlayerDatabase.h"
#include "platform/Archive.h"
#include "sample/SampleLeague.h"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

}  // namespace

void PrepareFuzzRun() {
    // The initializer of a function static runs once, so a target can call this for each input at
    // no more than the cost of a check.
    static const bool prepared = [] {
        qInstallMessageHandler(Quiet);
        qputenv("QUORVEL_SETTINGS_DIR", Folder().path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", Folder().path().toLocal8Bit());
        return true;
    }();
    (void)prepared;
}

QString FuzzFolder() {
    return Folder().path();
}

SampleLeagueShape HostLeagueShape() {
    // Every report item has something to show, and a run still takes well under a millisecond.
    SampleLeagueShape shape = SampleShape();
    shape.teams = 4;
    shape.playersPerTeam = 3;
    shape.rounds = 6;
    shape.playedRounds = 4;
    return shape;
}

void UseEmptyPlayerDatabase(CQuorvelDoc& doc) {
    doc.m_pPlayerDatabase = std::make_unique<CPlayerDatabase>();
    doc.m_pPlayerDatabase->m_ReadOnly = TRUE;
}

const QByteArray& HostLeagueBytes() {
    static const QByteArray bytes = [] {
        CQuorvelDoc doc;
        UseEmptyPlayerDatabase(doc);
        BuildSampleLeague(doc, HostLeagueShape());
        Archive ar;
        doc.Serialize(ar);
        return ar.Bytes();
    }();
    return bytes;
}

void ReadHostLeague(CQuorvelDoc& doc) {
    doc.DeleteContents();
    // The league's own reading never writes the database: each target decides what the database is.
    if (!doc.m_pPlayerDatabase) UseEmptyPlayerDatabase(doc);
    Archive ar(HostLeagueBytes());
    doc.Serialize(ar);
    Evaluate(doc);
}
