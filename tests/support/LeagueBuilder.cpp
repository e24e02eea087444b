/*
 * Fills a League through chained calls that write its teams, players and fixtures directly. Order
 * matters: Teams sets the players per team that Fixture hands to each new match, and Fixture looks
 * its teams up by number, so teams come first. Lineups, scores and played marks then find their
 * fixture by round and match number, and throw std::invalid_argument when there is none. Bowler
 * and RoundPairs work without a builder, one making a lone player and the other reading a round
 * back for comparison.
 */
#include "support/LeagueBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/League.h"

LeagueBuilder& LeagueBuilder::Teams(int count, int playersPerTeam) {
    for (int t = 0; t < count; ++t) {
        // Numbering carries on from what the league holds: on an empty league, Teams(2, 3) and
        // then Teams(1, 3) make team 3 with players 7 to 9.
        const auto teamNumber = static_cast<WORD>(m_League.m_Teams.GetCount() + 1);
        auto* team = m_League.m_Teams.Emplace<CTeam>(QStringLiteral("Team %1").arg(teamNumber), teamNumber);
        team->m_League = &m_League;
        for (int p = 0; p < playersPerTeam; ++p) {
            const auto number = static_cast<WORD>(m_League.m_Players.GetCount() + 1);
            auto* player =
                m_League.m_Players.Emplace<CPlayer>(QStringLiteral("Forename%1 Surname%1").arg(number), number);
            player->m_League = &m_League;
            player->m_Surname = QStringLiteral("Surname%1").arg(number);
            player->m_Forename = QStringLiteral("Forename%1").arg(number);
            player->m_TeamNumber = teamNumber;
            team->m_Members.append(number);
        }
    }
    m_League.m_NumTeams = static_cast<BYTE>(m_League.m_NumTeams + count);
    // The team count adds up over calls, but this is replaced, so the last call decides it for the
    // whole league.
    m_League.m_PlayersPerTeam = static_cast<BYTE>(playersPerTeam);
    return *this;
}

LeagueBuilder& LeagueBuilder::ByeTeam() {
    const auto number = static_cast<WORD>(m_League.m_Teams.GetCount() + 1);
    auto* team = m_League.m_Teams.Emplace<CTeam>(QStringLiteral("BYE"), number);
    team->m_League = &m_League;
    team->m_Bye = TRUE;
    // The BYE team takes the next team number and has no members, and m_NumTeams does not count
    // it.
    ++m_League.m_NumByeTeams;
    return *this;
}

LeagueBuilder& LeagueBuilder::Fixture(BYTE round, BYTE teamA, BYTE teamB) {
    // Counted before the new fixture is added, or it would count itself: with two matches in the
    // round, the new one becomes match 3.
    const auto inRound = std::count_if(m_League.m_Fixtures.begin(), m_League.m_Fixtures.end(),
                                       [round](const CFixture* f) { return f->m_Round == round; });
    auto* fixture = m_League.m_Fixtures.Emplace<CFixture>(round, teamA, teamB, int(m_League.m_PlayersPerTeam));
    fixture->m_League = &m_League;
    fixture->m_MatchNumber = static_cast<BYTE>(inRound + 1);
    // Copied as it stands now; a later change to the league's games per match does not reach this
    // fixture.
    fixture->m_GamesPerMatch = m_League.m_GamesPerMatch;
    fixture->m_pTeamA = m_League.FindTeam(teamA);
    fixture->m_pTeamB = m_League.FindTeam(teamB);
    // Only ever raised, so adding a match to round 2 after one in round 5 leaves 5 rounds.
    m_League.m_NumRounds = std::max(m_League.m_NumRounds, round);
    return *this;
}

LeagueBuilder& LeagueBuilder::Round(BYTE round, std::initializer_list<std::pair<BYTE, BYTE>> pairs) {
    for (const auto& [teamA, teamB] : pairs) Fixture(round, teamA, teamB);
    return *this;
}

CFixture& LeagueBuilder::Existing(BYTE round, BYTE matchNumber, const char* what) {
    CFixture* fixture = m_League.FindFixture(round, matchNumber);
    if (!fixture) throw std::invalid_argument(std::string("LeagueBuilder::") + what + ": no such fixture");
    return *fixture;
}

LeagueBuilder& LeagueBuilder::Played(BYTE round, BYTE matchNumber) {
    CFixture& fixture = Existing(round, matchNumber, "Played");
    fixture.m_Played = TRUE;
    fixture.m_PlayedA = 1;
    fixture.m_PlayedB = 1;
    return *this;
}

LeagueBuilder& LeagueBuilder::Lineup(BYTE round, BYTE matchNumber, int side, std::initializer_list<WORD> players) {
    CFixture& fixture = Existing(round, matchNumber, "Lineup");
    int position = 0;
    for (WORD number : players) {
        // A 0 still uses up its position: {5, 0, 7} puts player 5 at position 0, empties position
        // 1 and puts player 7 at position 2. Positions past the end of the list are not touched.
        CPlayer* player = number ? m_League.FindPlayer(number) : nullptr;
        if (number && !player) throw std::invalid_argument("LeagueBuilder::Lineup: no such player");
        if (side == CFixture::kSideA)
            fixture.SetPlayerA(position++, player);
        else
            fixture.SetPlayerB(position++, player);
    }
    return *this;
}

LeagueBuilder& LeagueBuilder::Scores(BYTE round, BYTE matchNumber, int side, int position,
                                     std::initializer_list<WORD> scores) {
    CFixture& fixture = Existing(round, matchNumber, "Scores");
    int game = 0;
    // Cells are indexed by game, side and position, so {150, 160} for position 2 fills that
    // position in games 0 and 1.
    for (WORD score : scores) fixture.m_Score[game++][side][position] = score;
    return *this;
}

LeagueBuilder& LeagueBuilder::RosterLineup(BYTE round, BYTE matchNumber) {
    CFixture& fixture = Existing(round, matchNumber, "RosterLineup");
    for (int side : {CFixture::kSideA, CFixture::kSideB}) {
        const CTeam* team = side == CFixture::kSideA ? fixture.m_pTeamA : fixture.m_pTeamB;
        // A fixture whose team number was not found has no team here, and that side's lineup stays
        // as it was.
        if (!team) continue;
        // Stops at the shorter of the two: a roster of three in a match for four fills positions 0
        // to 2.
        for (int i = 0; i < std::min<int>(fixture.m_PlayersPerTeam, team->m_Members.size()); ++i) {
            CPlayer* player = m_League.FindPlayer(team->m_Members[i]);
            side == CFixture::kSideA ? fixture.SetPlayerA(i, player) : fixture.SetPlayerB(i, player);
        }
    }
    return *this;
}

LeagueBuilder& LeagueBuilder::Scores(BYTE round, BYTE matchNumber, int side,
                                     std::initializer_list<std::initializer_list<int>> byPosition) {
    CFixture& fixture = Existing(round, matchNumber, "Scores");
    int position = 0;
    // The outer list runs over positions and the inner over games, the reverse of m_Score: in
    // {{150, 160}, {170, 180}} the 170 goes to game 0, position 1.
    for (const auto& games : byPosition) {
        int game = 0;
        for (int score : games) fixture.m_Score.at(game++).at(side).at(position) = static_cast<WORD>(score);
        ++position;
    }
    return *this;
}

CPlayer Bowler(const char* surname, const char* forename, DWORD id) {
    CPlayer p(QString(), 1);
    p.m_Surname = QString::fromUtf8(surname);
    p.m_Forename = QString::fromUtf8(forename);
    p.m_UniqueId = id;
    return p;
}

Pairs RoundPairs(const League& league, int round) {
    Pairs pairs;
    for (const CFixture* f : league.m_Fixtures) {
        if (f->m_Round != round) continue;
        // Fixtures are read in stored order, so the third one found must be match 3. A mismatch
        // fails the test but the pair is still added.
        EXPECT_EQ(f->m_MatchNumber, pairs.size() + 1) << "round " << round;
        pairs.emplace_back(f->m_TeamA, f->m_TeamB);
    }
    return pairs;
}
