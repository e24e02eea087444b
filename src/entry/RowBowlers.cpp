#include "entry/RowBowlers.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/League.h"

namespace {

// One bowler of the position other than its game-1 bowler, and the games he bowled.
struct OtherBowler {
    WORD number = 0;
    bool pacer = false;
    QStringList games;
};

void AddGame(std::vector<OtherBowler>& others, WORD number, bool pacer, int game) {
    auto found = std::find_if(others.begin(), others.end(),
                              [&](const OtherBowler& o) { return o.number == number && o.pacer == pacer; });
    if (found == others.end()) found = others.insert(others.end(), {number, pacer, {}});
    found->games << QStringLiteral("G%1").arg(game + 1);
}

}  // namespace

QString RowBowlersText(const League& league, const CFixture& f, int side, int row) {
    const WORD first = f.PlayerId(0, side, row);
    const CPlayer* regular = first ? league.FindPlayer(first) : nullptr;
    if (!regular) return {};
    const int games = std::clamp<int>(league.m_GamesPerMatch, 1, CFixture::kMaxGames);
    const DWORD flags = f.SlotFlags(side, row);
    // Game by game, so each bowler takes his place in the row by the first game he bowled, a pacer among
    // the others.
    std::vector<OtherBowler> others;
    for (int g = 0; g < games; ++g) {
        const WORD number = f.PlayerId(g, side, row);
        if (g > 0 && number != 0 && number != first) AddGame(others, number, false, g);
        if (flags & FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, g))
            AddGame(others, f.SubstituteId(g, side, row), true, g);
    }
    QString text = regular->m_FullName;
    for (const OtherBowler& other : others) {
        const CPlayer* bowler = league.FindPlayer(other.number);
        if (!bowler) continue;
        text += QStringLiteral(", %1 %2").arg(other.games.join(u'+'), bowler->m_FullName);
        if (other.pacer) text += QStringLiteral(" (pacer)");
    }
    return text;
}
