#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "league/CTeam.h"
#include "platform/ObjectList.h"
#include "platform/Types.h"

// The one way every standings order, prize list and report ranking hands out places: places 1, 2, ...
// go one at a time to the best candidate left, and among equals the one met first in the document's
// list keeps the better place. Ordering the candidates once by a stable sort gives exactly that, without
// walking the whole list again for every place.
namespace Selection {

template <typename T, typename Key>
struct Candidate {
    T* item;
    Key key;
};

// Places 1 to `places`. The `demoted` candidates, in list order, first take the last places (the first
// one the very last), each taking one place from the end; the `ranked` ones, kept in list order by the
// caller, then take places from 1 by key, `better` first. Returns the number of places given by key.
template <typename T, typename Key, typename Better, typename Assign>
int HandOut(const std::vector<T*>& demoted, std::vector<Candidate<T, Key>> ranked, int places, Better better,
            Assign assign) {
    for (T* item : demoted) {
        if (places < 1) break;
        assign(item, places--);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Candidate<T, Key>& a, const Candidate<T, Key>& b) { return better(a.key, b.key); });
    const int byKey = std::min(places, static_cast<int>(ranked.size()));
    for (int i = 0; i < byKey; ++i) assign(ranked[static_cast<std::size_t>(i)].item, i + 1);
    return std::max(byKey, 0);
}

// How a team ranking treats the teams.
template <typename Key>
struct TeamRanking {
    // The team's key, or none when the team may not take a place by merit.
    std::function<std::optional<Key>(CTeam&)> keyOf;
    // Teams that take the last places when met, the first met the very last.
    std::function<bool(const CTeam&)> isDemoted = [](const CTeam&) { return false; };
    // When no team is left for a place, the last team of the list takes it if it has none yet.
    bool lastTeamTakesLeftover = true;
};

// The place a team ranking writes: a member of the team, or an element of one of its arrays.
using TeamPlace = std::function<WORD&(CTeam&)>;

inline TeamPlace Member(WORD CTeam::*member) {
    return [member](CTeam& team) -> WORD& { return team.*member; };
}

// Places 1 to `places` into `place` of the teams that hold none yet. Teams dropped by a league
// contraction (m_OptionFlag3) are passed over. Returns the last place handed out, 0 for none.
template <typename Key, typename Better = std::greater<Key>>
int PlaceTeams(const ObjectList<CTeam>& teams, int places, const TeamPlace& place, const TeamRanking<Key>& ranking,
               Better better = {}) {
    std::vector<CTeam*> demoted;
    std::vector<Candidate<CTeam, Key>> ranked;
    for (CTeam* team : teams) {
        if (team->m_OptionFlag3 || place(*team) != 0) continue;
        if (ranking.isDemoted(*team)) {
            demoted.push_back(team);
        } else if (std::optional<Key> key = ranking.keyOf(*team)) {
            ranked.push_back({team, *key});
        }
    }
    int last = 0;
    const auto assign = [&](CTeam* team, int value) {
        place(*team) = static_cast<WORD>(value);
        last = value;
    };
    const int remaining = places - std::clamp<int>(static_cast<int>(demoted.size()), 0, std::max(places, 0));
    const int byKey = HandOut(demoted, std::move(ranked), places, better, assign);
    CTeam* lastTeam = teams.GetTail();
    if (ranking.lastTeamTakesLeftover && byKey < remaining && lastTeam && place(*lastTeam) == 0)
        assign(lastTeam, byKey + 1);
    return last;
}

// Every team's place cleared; a team dropped by a league contraction shows at the bottom of the reports.
inline void ClearTeamPlaces(const ObjectList<CTeam>& teams, const TeamPlace& place) {
    for (CTeam* team : teams) {
        place(*team) = 0;
        if (team->m_OptionFlag3) team->m_ReportPosition = static_cast<WORD>(teams.GetCount());
    }
}

}  // namespace Selection
