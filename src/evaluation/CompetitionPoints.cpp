#include "evaluation/CompetitionPoints.h"

#include "league/CTeam.h"

void CompetitionPoints::AddGames(CTeam* team, int won, int lost) const {
    if (!team) return;
    (m_Hcp ? team->m_GamesWonH : team->m_GamesWonS) += won;
    (m_Hcp ? team->m_GamesLostH : team->m_GamesLostS) += lost;
}

void CompetitionPoints::AddDrawn(CTeam* team) const {
    if (!team) return;
    WORD& drawn = m_Hcp ? team->m_DrawnH : team->m_DrawnS;
    drawn = static_cast<WORD>(drawn + 1);
}

void CompetitionPoints::AddPoints(CTeam* team, int won, int lost) const {
    if (!team) return;
    (m_Hcp ? team->m_WonH : team->m_WonS) += won;
    (m_Hcp ? team->m_LostH : team->m_LostS) += lost;
}

GainRights RightsOf(const CQuorvelDoc& doc, const CFixture& f) {
    GainRights rights;
    for (int side : kBothSides) {
        const bool any = doc.m_DefaultingTeamCanGainPoints != FALSE;
        for (int g = 0; g < CFixture::kMaxGames; ++g)
            rights.game[side][g] = any || !(f.Defaulted(side) & DefaultedGames::ForGame(g));
        rights.series[side] = any || !f.HasDefaultedAllGames(side);
    }
    return rights;
}

Duel Settle(const CompetitionPoints& comp, const std::array<int, CFixture::kSides>& value,
            const std::array<bool, CFixture::kSides>& mayGain, BYTE halfPoints) {
    Duel duel;
    for (int side : kBothSides) {
        const int mine = value[side];
        const int theirs = value[1 - side];
        duel.outcome[side] = mine > theirs ? Duel::Won : mine == theirs ? Duel::Tied : Duel::Lost;
        duel.paid[side] = mayGain[side] && duel.outcome[side] != Duel::Lost;
        if (duel.paid[side])
            duel.award[side] = duel.outcome[side] == Duel::Won ? comp.Win(halfPoints) : comp.Tie(halfPoints);
    }
    return duel;
}
