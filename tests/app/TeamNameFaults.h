#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

#include "league/CTeam.h"
#include "shown/ShownLeague.h"
#include "support/RenderedPage.h"

// A team's name the page shortens keeps its first word whole ("THE…" of "THE STAGGERS", never "TH…"), and
// no text is a bare "…" that names nobody.
inline QStringList TeamHeadingFaults(const ShownLeague& shown, const std::vector<PaintedText>& placed) {
    const QChar cut(u'\u2026');
    QStringList faults;
    for (const PaintedText& painted : placed) {
        const QString& text = painted.text;
        if (text.trimmed() == cut) {
            faults << QStringLiteral("a bare \"\u2026\" at x %1").arg(painted.ink.left());
            continue;
        }
        if (!text.endsWith(cut)) continue;
        const QString kept = text.chopped(1);
        for (const CTeam* team : shown.m_Teams) {
            const QString first = team->m_Name.section(u' ', 0, 0);
            if (!kept.isEmpty() && team->m_Name.startsWith(kept) && kept.size() < first.size()) {
                faults << QStringLiteral("\"%1\": team %2 cut inside its first word").arg(text, team->m_Name);
                break;
            }
        }
    }
    return faults;
}
