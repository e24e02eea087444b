/*
 * Finds the round's first fixture, in list order, not marked played on both sides.
 */
#include "league/CFixture.h"
#include "league/LeagueRecords.h"

CFixture* LeagueRecords::FindUnplayedFixtureInRound(int round) const {
    for (CFixture* fixture : m_Fixtures)
        if (fixture->m_Round == round && !(fixture->m_PlayedA && fixture->m_PlayedB)) return fixture;
    return nullptr;
}
