// The league file: the version byte, the header, the lists of teams, players and fixtures, the
// report layouts, the venues, the score thresholds and the tail, and what the document does around
// the lists when it stores and when it loads.
#include "league/LeagueFile.h"

#include "league/CQuorvelDoc.h"
#include "platform/SplashHook.h"

LaterVersionError::LaterVersionError() : ArchiveRefusal(Message().toStdString()) {}

QString LaterVersionError::Message() {
    return QStringLiteral("This file was created by a later version than %1 and cannot be used.")
        .arg(QLatin1String(kProgramTitle));
}

DWORD PackBits(std::initializer_list<PackedBit> bits) {
    DWORD word = 0;
    for (const PackedBit& b : bits)
        if (*b.member) word |= b.bit;
    return word;
}

void UnpackBits(DWORD word, std::initializer_list<PackedBit> bits) {
    for (const PackedBit& b : bits) *b.member = (word & b.bit) ? TRUE : FALSE;
}

void CQuorvelDoc::Serialize(Archive& ar) {
    m_Loading = TRUE;
    m_FileVersion = kLeagueFileVersion;
    if (ar.IsStoring()) {
        ar << kLeagueFileVersion;
        ar.SetVersion(kLeagueFileVersion);
        StoreHeader(ar);
    } else {
        ar >> m_FileVersion;
        if (m_FileVersion > kLeagueFileVersion) throw LaterVersionError();
        ar.SetVersion(m_FileVersion);
        LoadHeader(ar);
        ShowLoadSplash(m_LeagueName);
    }
    m_Loading = FALSE;
}
