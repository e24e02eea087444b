/*
 * Loads the bytes into a League that is dropped afterwards and words the outcome: a caught
 * ArchiveError becomes the refusal, and damage collected by the hook becomes the document's own
 * message.
 */
#include "support/DamagedLeagueSaid.h"

#include <QStringList>

#include "document/CQuorvelDoc.h"
#include "league/League.h"
#include "league/LeagueFile.h"
#include "platform/Archive.h"

QString DamagedLeagueSaid(const QString& path, const QByteArray& bytes) {
    League league;
    QStringList damage;
    LeagueLoadHooks hooks;
    hooks.damageFound = [&damage](const QStringList& found) { damage = found; };
    try {
        Archive ar(bytes);
        SerializeLeague(ar, league, hooks);
    } catch (const ArchiveError& error) {
        return QStringLiteral("Unable to read %1: %2").arg(path, QString::fromStdString(error.what()));
    }
    // A null string stands for a sound league.
    return damage.isEmpty() ? QString() : CQuorvelDoc::DamagedLeagueMessage(path, damage);
}
