#include "reports/TeamNames.h"

#include <algorithm>
#include <vector>

#include "league/CTeam.h"
#include "league/League.h"
#include "reports/TextBoundaries.h"
#include "reports/TextFitting.h"

namespace {

// Whether another team of the league, of another name, has a name starting with `start`: two teams of one
// name cannot be told apart by it, and trying would only cost them letters.
bool StartsAnother(const CTeam& team, const QString& start) {
    if (!team.m_League) return false;
    const auto& teams = team.m_League->m_Teams;
    return std::any_of(teams.begin(), teams.end(), [&](const CTeam* other) {
        return other != &team && other->m_Name != team.m_Name && other->m_Name.startsWith(start);
    });
}

}  // namespace

QString TeamToldApart(const CTeam& team) {
    const QString& name = team.m_Name;
    const qsizetype blank = name.indexOf(u' ');
    const qsizetype firstWord = blank < 0 ? name.size() : blank;
    const std::vector<int> bounds = CharacterBoundaries(name);
    for (std::size_t k = 1; k + 1 < bounds.size(); ++k) {
        const int end = bounds[k];
        if (end < firstWord || name[end].isMark()) continue;
        // The start ends on a letter or figure, so that its "…" reads as letters left out.
        const QChar last = name[bounds[k - 1]];
        if (!last.isLetterOrNumber() && !last.isSurrogate()) continue;
        const QString start = name.left(end);
        if (!StartsAnother(team, start)) return start;
    }
    return name;
}

CRepItem::FittedText FitTeamNameBeside(ReportDc& dc, const CTeam*, const QString& name, const QString& venue,
                                       int slot) {
    // The venue is the same on most lines and the name is the point of the line: the venue shortens
    // inside its brackets, then goes, before the name gives any letter.
    if (!venue.isEmpty())
        if (auto fitted = FitWithShortenedVenue(dc, name, venue, slot)) return *fitted;
    return CRepItem::FitText(dc, name, slot);
}
