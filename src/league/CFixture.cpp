#include "league/CFixture.h"

#include <algorithm>
#include <string>

#include "league/CPlayer.h"
#include "league/CRobot.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/HcpSettings.h"
#include "league/League.h"

namespace {

using namespace FixtureSlotFlags;

// The first byte of a stored fixture.
namespace FixtureFileFlags {
constexpr BYTE Played = 0x01;
constexpr BYTE ForfeitA = 0x02;  // files before version 66: side A defaulted every game
constexpr BYTE ForfeitB = 0x04;
constexpr BYTE PositionRound = 0x10;
constexpr BYTE PositionRoundScratch = 0x20;
}  // namespace FixtureFileFlags

// File versions that changed the fixture's layout.
constexpr BYTE kVersionFourGames = 8;
constexpr BYTE kVersionVenue = 15;
constexpr BYTE kVersionDwordFlags = 24;
constexpr BYTE kVersionSubstitutes = 25;
constexpr BYTE kVersionSideDates = 38;
constexpr BYTE kVersionPointsAdjust = 60;
// A match's adjustment is chosen among the points one side can win in a match, plus or minus: a
// thousand points even in hundredths is past any league's, and a damaged file's larger value would
// overflow the match and team totals it is added to.
constexpr int kMaxPointsAdjust = 100000;
constexpr BYTE kVersionNoForfeitBits = 66;
constexpr BYTE kVersionPlayerDates = 82;

constexpr WORD kPlayersPerTeamMask = 0x07;
constexpr WORD kMatchNumberMask = 0x7F;
constexpr int kMatchNumberShift = 8;

// A robot of two robots without a flat score bowls on this average.
constexpr int kDefaultRobotAverage = 120;

// The (game, side) order of the eight per-game values of a slot in the file; the game-4 pair is last,
// so files of three games hold the first six.
struct GameSide {
    int game;
    int side;
};
constexpr int kA = CFixture::kSideA;
constexpr int kB = CFixture::kSideB;
constexpr GameSide kNumberOrder[] = {{0, kA}, {0, kB}, {1, kA}, {1, kB}, {2, kA}, {2, kB}, {3, kA}, {3, kB}};
// Game 2 is stored side B first.
constexpr GameSide kScoreOrder[] = {{0, kA}, {0, kB}, {1, kB}, {1, kA}, {2, kA}, {2, kB}, {3, kA}, {3, kB}};
constexpr GameSide kSubstituteNumberOrder[] = {{0, kB}, {0, kA}, {1, kB}, {1, kA}, {2, kB}, {2, kA}, {3, kB}, {3, kA}};
constexpr int kValuesPerSlot = 8;
constexpr int kValuesThreeGames = 6;

int ClampIndex(int value, int count) {
    return std::clamp(value, 0, count);
}

}  // namespace

bool CFixture::IsByeMatch() const {
    return (m_pTeamA && m_pTeamA->m_Bye) || (m_pTeamB && m_pTeamB->m_Bye);
}

CFixture::CFixture(BYTE round, BYTE teamA, BYTE teamB, int playersPerTeam)
    : m_TeamA(teamA),
      m_TeamB(teamB),
      m_Round(round),
      m_PlayersPerTeam(static_cast<BYTE>(std::clamp(playersPerTeam, 1, kMaxPlayersPerTeam))) {}

void CFixture::Reset() {
    CFixture cleared;
    cleared.m_League = m_League;
    cleared.m_TeamA = m_TeamA;
    cleared.m_TeamB = m_TeamB;
    cleared.m_pTeamA = m_pTeamA;
    cleared.m_pTeamB = m_pTeamB;
    cleared.m_Round = m_Round;
    cleared.m_PlayersPerTeam = m_PlayersPerTeam;
    cleared.m_GamesPerMatch = m_GamesPerMatch;
    cleared.m_MatchNumber = m_MatchNumber;
    cleared.m_VenueId = m_VenueId;
    cleared.m_DatePlayed = m_DatePlayed;
    cleared.m_DateDue = m_DateDue;
    cleared.m_DatePlayedA = m_DatePlayedA;
    cleared.m_DatePlayedB = m_DatePlayedB;
    cleared.m_PlayerDateA = m_PlayerDateA;
    cleared.m_PlayerDateB = m_PlayerDateB;
    cleared.m_PositionRound = m_PositionRound;
    cleared.m_PositionRoundScratch = m_PositionRoundScratch;
    cleared.m_LaneOffset = m_LaneOffset;
    *this = cleared;
    // No longer played, it counts as played on its due date, as the reader makes every such match: a league
    // saved after its results are erased is the league saved after it is opened again.
    SetDateDue(m_DateDue);
}

// ---------------------------------------------------------------------------------------------
// Storage

void CFixture::Serialize(Archive& ar) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CFixture::Store(Archive& ar) const {
    BYTE flags = 0;
    if (m_Played) flags |= FixtureFileFlags::Played;
    if (m_PositionRound) flags |= FixtureFileFlags::PositionRound;
    if (m_PositionRoundScratch) flags |= FixtureFileFlags::PositionRoundScratch;
    ar << flags << m_Round << m_TeamA << m_TeamB << m_DatePlayed << m_DateDue << m_Byte1 << m_Byte2;
    ar << static_cast<WORD>(m_PlayersPerTeam | ((m_MatchNumber & kMatchNumberMask) << kMatchNumberShift));

    const int positions = Positions();
    for (int i = 0; i < positions; ++i) {
        for (const GameSide& gs : kNumberOrder) ar << PlayerId(gs.game, gs.side, i);
        ar << m_SlotFlagsA[i] << m_SlotFlagsB[i];
        for (const GameSide& gs : kScoreOrder) ar << m_Score[gs.game][gs.side][i];
        for (const GameSide& gs : kNumberOrder) ar << static_cast<BYTE>(m_Handicap[gs.game][gs.side][i] & 0xFF);
    }
    ar << m_VenueId << m_DefaultedA << m_DefaultedB << m_PlayedA << m_PlayedB << m_Dword1;
    for (int i = 0; i < positions; ++i) {
        for (const GameSide& gs : kSubstituteNumberOrder) ar << SubstituteId(gs.game, gs.side, i);
        for (const GameSide& gs : kScoreOrder) ar << m_SubstituteScore[gs.game][gs.side][i];
    }
    ar << m_DatePlayedA << m_DatePlayedB;
    for (int adjust : m_PointsAdjust) ar << static_cast<DWORD>(adjust);
    for (int i = 0; i < positions; ++i) ar << m_PlayerDateA[i] << m_PlayerDateB[i];
}

void CFixture::Load(Archive& ar) {
    const BYTE version = ar.GetVersion();
    BYTE flags = 0;
    ar >> flags >> m_Round >> m_TeamA >> m_TeamB >> m_DatePlayed >> m_DateDue >> m_Byte1 >> m_Byte2;
    WORD shape = 0;
    ar >> shape;

    const int positions = shape & kPlayersPerTeamMask;
    if (positions > kMaxPlayersPerTeam)
        throw ArchiveError("A fixture holds " + std::to_string(positions) + " players per team; at most " +
                           std::to_string(kMaxPlayersPerTeam) + " are possible.");
    // The match number picks two entries of the lane table: no higher than its last match. A 0 is kept
    // as read: it marks a fixture not yet numbered, and making it match 1 would move its round's date.
    m_MatchNumber = static_cast<BYTE>(std::min((shape >> kMatchNumberShift) & kMatchNumberMask, kMaxMatchNumber));

    m_Played = (flags & FixtureFileFlags::Played) ? TRUE : FALSE;
    m_PositionRoundScratch = (flags & FixtureFileFlags::PositionRoundScratch) ? TRUE : FALSE;
    m_PositionRound = (flags & FixtureFileFlags::PositionRound) ? TRUE : FALSE;
    if (!m_Played) m_DatePlayed = m_DateDue;

    const int values = version >= kVersionFourGames ? kValuesPerSlot : kValuesThreeGames;
    for (int i = 0; i < positions; ++i) {
        for (int k = 0; k < kValuesPerSlot; ++k) {
            const GameSide& gs = kNumberOrder[k];
            WORD& id = PlayerId(gs.game, gs.side, i);
            id = 0;
            if (k < values) ar >> id;
        }
        if (version >= kVersionDwordFlags) {
            ar >> m_SlotFlagsA[i] >> m_SlotFlagsB[i];
        } else {
            WORD a = 0, b = 0;
            ar >> a >> b;
            m_SlotFlagsA[i] = a;
            m_SlotFlagsB[i] = b;
        }
        for (int k = 0; k < kValuesPerSlot; ++k) {
            const GameSide& gs = kScoreOrder[k];
            WORD& score = m_Score[gs.game][gs.side][i];
            score = 0;
            if (k < values) ar >> score;
        }
        // Three-game files leave the game-4 handicaps as they were.
        for (int k = 0; k < values; ++k) {
            const GameSide& gs = kNumberOrder[k];
            BYTE handicap = 0;
            ar >> handicap;
            m_Handicap[gs.game][gs.side][i] = handicap;
        }
    }

    if (version >= kVersionVenue) {
        ar >> m_VenueId >> m_DefaultedA >> m_DefaultedB >> m_PlayedA >> m_PlayedB >> m_Dword1;
        // Every one-byte venue id has its place in the players' per-venue figures, so any id is kept.
    } else {
        m_VenueId = 0;
        m_DefaultedA = 0;
        m_DefaultedB = 0;
        m_Dword1 = 0;
    }
    if (version < kVersionNoForfeitBits) {
        if (flags & FixtureFileFlags::ForfeitA) m_DefaultedA = DefaultedGames::All;
        if (flags & FixtureFileFlags::ForfeitB) m_DefaultedB = DefaultedGames::All;
    }

    for (int i = 0; i < positions; ++i) {
        for (const GameSide& gs : kSubstituteNumberOrder) {
            WORD& id = SubstituteId(gs.game, gs.side, i);
            id = 0;
            if (version >= kVersionSubstitutes) ar >> id;
        }
        for (const GameSide& gs : kScoreOrder) {
            WORD& score = m_SubstituteScore[gs.game][gs.side][i];
            score = 0;
            if (version >= kVersionSubstitutes) ar >> score;
        }
    }

    if (version >= kVersionSideDates) {
        ar >> m_DatePlayedA >> m_DatePlayedB;
    } else {
        m_DatePlayedA = m_DatePlayed;
        m_DatePlayedB = m_DatePlayed;
        m_PlayedA = m_Played ? 1 : 0;
        m_PlayedB = m_PlayedA;
    }

    for (int& adjust : m_PointsAdjust) {
        DWORD stored = 0;
        if (version >= kVersionPointsAdjust) ar >> stored;
        adjust = std::clamp(static_cast<int>(stored), -kMaxPointsAdjust, kMaxPointsAdjust);
    }

    for (int i = 0; i < positions; ++i) {
        m_PlayerDateA[i] = m_DatePlayedA;
        m_PlayerDateB[i] = m_DatePlayedB;
        if (version >= kVersionPlayerDates) ar >> m_PlayerDateA[i] >> m_PlayerDateB[i];
    }

    // A fixture without positions read none, but every fixture in memory has at least one.
    m_PlayersPerTeam = static_cast<BYTE>(std::max(positions, 1));
}

// ---------------------------------------------------------------------------------------------
// Shape and league settings (inline: every total calls them per slot, and they are used in this file only)

inline int CFixture::Positions() const {
    return ClampIndex(m_PlayersPerTeam, kMaxPlayersPerTeam);
}

inline int CFixture::FixtureGames() const {
    return ClampIndex(m_GamesPerMatch, kMaxGames);
}

inline int CFixture::LeagueGames() const {
    return m_League ? ClampIndex(m_League->m_GamesPerMatch, kMaxGames) : FixtureGames();
}

inline BOOL CFixture::LeagueUsesTeamHcp() const {
    return m_League && m_League->m_TeamHandicap;
}

inline int CFixture::SlotHandicap(int game, int side, int position, BOOL withHcp) const {
    return withHcp && !LeagueUsesTeamHcp() ? m_Handicap[game][side][position] : 0;
}

int CFixture::TeamHandicap(int side, int game) const {
    return side == kSideA ? m_TeamHandicapA[game] : m_TeamHandicapB[game];
}

namespace {
bool ValidPosition(int position) {
    return position >= 0 && position < CFixture::kMaxPlayersPerTeam;
}
bool ValidGame(int game) {
    return game >= 0 && game < CFixture::kMaxGames;
}

// The vacancy rule of a player who is a robot, else null.
const CRobot* RobotRuleOf(const League* league, const CPlayer* player) {
    if (!league || !player || player->m_RobotNumber == 0) return nullptr;
    return league->GetRobot(player->m_RobotNumber);
}

// The averages a slot pair bowls on when either bowler is a robot: two robots bowl on a flat score (side
// A's first) or the default; one robot on its flat score or else on its human opponent's average.
void RobotPairAverages(const League* league, const CPlayer* a, const CPlayer* b, int& avgA, int& avgB) {
    auto flatAverage = [](const CRobot* rule) { return rule && rule->m_Mode == CRobot::FlatScore; };
    const CRobot* ruleA = RobotRuleOf(league, a);
    const CRobot* ruleB = RobotRuleOf(league, b);
    if (ruleA && ruleB) {
        avgA = flatAverage(ruleA)   ? static_cast<int>(ruleA->m_Average)
               : flatAverage(ruleB) ? static_cast<int>(ruleB->m_Average)
                                    : kDefaultRobotAverage;
        avgB = avgA;
    } else if (ruleA) {
        avgA = flatAverage(ruleA) ? static_cast<int>(ruleA->m_Average) : avgB;
    } else if (ruleB) {
        avgB = flatAverage(ruleB) ? static_cast<int>(ruleB->m_Average) : avgA;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Line-up

void CFixture::SetPlayer(int side, int position, CPlayer* player) {
    if (!ValidPosition(position)) return;
    for (int g = 0; g < kMaxGames; ++g) {
        m_pPlayer[side][g][position] = player;
        PlayerId(g, side, position) = player ? player->m_Number : 0;
        m_Handicap[g][side][position] = player ? player->m_Handicap : 0;
        m_Average[g][side][position] = player ? player->m_Average : 0;
    }
    DWORD& flags = SlotFlags(side, position);
    flags &= ~(AllGames(Blind) | AllGames(Substitute));
    if (player && player->m_RobotNumber != 0)
        for (int g = 0; g < FixtureGames(); ++g) flags |= ForGame(Blind, g);
}

BOOL CFixture::HasDuplicatePlayer() const {
    const int positions = Positions();
    for (int side : {kSideA, kSideB})
        for (int i = 0; i < positions; ++i)
            for (int j = i + 1; j < positions; ++j)
                if (PlayerId(0, side, i) == PlayerId(0, side, j)) return TRUE;
    return FALSE;
}

BOOL CFixture::CheckBlindLimits(const std::function<bool(const CPlayer&)>& changePlayer) const {
    if (!m_League || m_League->m_MaxBlindGames == 0) return FALSE;
    const int positions = Positions();
    for (int side : {kSideA, kSideB}) {
        if (!(side == kSideA ? m_PlayedA : m_PlayedB)) continue;
        for (int p = 0; p < positions; ++p)
            for (int g = 0; g < FixtureGames(); ++g) {
                const CPlayer* bowler = m_pPlayer[side][g][p];
                if (!bowler) continue;
                const DWORD blind = SlotFlags(side, p) & FixtureSlotFlags::ForGame(FixtureSlotFlags::Blind, g);
                if (bowler->CheckBlindGameLimit(blind) && changePlayer(*bowler)) return TRUE;
            }
    }
    return FALSE;
}

BOOL CFixture::SamePlayerAllGames(int side, int position) const {
    if (!ValidPosition(position)) return FALSE;
    for (int g = 1; g < FixtureGames(); ++g)
        if (PlayerId(g, side, position) != PlayerId(g - 1, side, position)) return FALSE;
    return TRUE;
}

int CFixture::CountLineupChanges(int side, int position) {
    std::array<int, kMaxGames>& markers = side == kSideA ? m_LineupChangeA : m_LineupChangeB;
    markers.fill(0);
    if (!ValidPosition(position)) return 0;
    std::array<WORD, kMaxGames> seen{};
    int distinct = 0;
    for (int g = 0; g < FixtureGames(); ++g) {
        const WORD id = PlayerId(g, side, position);
        const auto end = seen.begin() + distinct;
        const auto found = std::find(seen.begin(), end, id);
        if (found == end) seen[distinct++] = id;
        markers[g] = static_cast<int>(found - seen.begin());
    }
    return std::max(distinct - 1, 0);
}

int CFixture::LineupChange(const std::array<int, kMaxGames>& markers, int game) {
    return ValidGame(game) ? markers[game] : 0;
}

int CFixture::CountSubstitutes(int side, int position) const {
    if (!ValidPosition(position)) return 0;
    const DWORD flags = SlotFlags(side, position);
    if (!(flags & AllGames(Substitute))) return 0;
    auto subbed = [&](int g) { return (flags & ForGame(Substitute, g)) != 0; };
    auto id = [&](int g) { return SubstituteId(g, side, position); };
    const int games = FixtureGames();
    int count = games > 0 && subbed(0) ? 1 : 0;
    // A later game counts when its substitute differs from any one earlier game's stored number.
    for (int g = 1; g < games; ++g) {
        if (!subbed(g)) continue;
        bool differs = false;
        for (int earlier = 0; earlier < g; ++earlier) differs = differs || id(g) != id(earlier);
        if (differs) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Totals

int CFixture::PositionTotal(int side, int position, BOOL withHcp) const {
    if (!ValidPosition(position)) return 0;
    int total = 0;
    for (int g = 0; g < FixtureGames(); ++g)
        total += m_Score[g][side][position] + SlotHandicap(g, side, position, withHcp);
    return total;
}

int CFixture::PositionCountedTotal(int side, int position, BOOL withHcp) const {
    if (!ValidPosition(position)) return 0;
    const SideCounting counts(*this, side);
    const bool addHandicap = withHcp && !LeagueUsesTeamHcp();
    int total = 0;
    for (int g = 0; g < FixtureGames(); ++g) {
        if (!counts.InPinfall(position, g)) continue;
        total += m_Score[g][side][position];
        if (addHandicap) total += m_Handicap[g][side][position];
    }
    return total;
}

int CFixture::GameTotal(int side, int game, BOOL withHcp) const {
    if (!ValidGame(game) || !HasBowled(side) || game >= LeagueGames()) return 0;
    const SideCounting counts(*this, side);
    int scratch = 0;
    int handicap = 0;
    for (int i = 0; i < Positions(); ++i) {
        if (!counts.InGameTotal(i, game)) continue;
        scratch += m_Score[game][side][i];
        handicap += m_Handicap[game][side][i];
    }
    if (!withHcp) return scratch;
    return scratch + (LeagueUsesTeamHcp() ? TeamHandicap(side, game) : handicap);
}

BOOL CFixture::CountsInGameTotal(int side, int game, int position) const {
    if ((side != kSideA && side != kSideB) || game < 0 || game >= kMaxGames || !ValidPosition(position)) return FALSE;
    return SideCounting(*this, side).InGameTotal(position, game) ? TRUE : FALSE;
}

CFixture::SideTotals CFixture::Totals(int side) const {
    // The game totals in a walk of each game's positions, the pins in a walk of each position's games; the
    // walks skip what the counting rules leave out. Each figure is summed in locals and stored once where
    // it is returned: adding to the returned arrays cell by cell costs a load and a store per cell, and
    // gathering the sums in local arrays made the compiler read back in wide loads what it had just stored
    // in narrow ones, which stalls the processor longer than the whole walk takes.
    const SideCounting counts(*this, side);
    const int positions = Positions();
    const int games = HasBowled(side) ? LeagueGames() : 0;
    const int fixtureGames = FixtureGames();
    const bool teamHcp = LeagueUsesTeamHcp();

    SideTotals totals;
    int gameScratchSum = 0;
    int gameHandicapSum = 0;
    for (int g = 0; g < games; ++g) {
        int scratch = 0;
        int handicap = 0;
        if (!counts.GameLeftOut(g)) {
            const bool askBowlers = counts.BowlersMayBeLeftOut() && !counts.RobotBowls(g);
            const auto& scores = m_Score[g][side];
            const auto& handicaps = m_Handicap[g][side];
            // A fixed bound lets the compiler lay the few positions out in a row.
            for (int i = 0; i < kMaxPlayersPerTeam; ++i) {
                if (i >= positions) break;
                if (askBowlers && !counts.InGameTotal(i, g)) continue;
                scratch += scores[i];
                handicap += handicaps[i];
            }
        }
        totals.game[g] = scratch;
        totals.gameHcp[g] = scratch + (teamHcp ? TeamHandicap(side, g) : handicap);
        gameScratchSum += scratch;
        gameHandicapSum += handicap;
    }

    // Most sides leave nothing out of either walk, which then both take every cell of the fixture's games:
    // the side's pins are the game totals' sums.
    bool sameCells = games == fixtureGames && Defaulted(side) == 0 && !counts.BowlersMayBeLeftOut();
    for (int i = 0; i < positions && sameCells; ++i) sameCells = counts.EveryGameInPinfall(i);
    if (sameCells) {
        totals.pins = gameScratchSum;
        totals.pinsHcp = gameScratchSum + (teamHcp ? 0 : gameHandicapSum);
        return totals;
    }
    for (int i = 0; i < positions; ++i) {
        const bool everyGame = counts.EveryGameInPinfall(i);
        int scratch = 0;
        int handicap = 0;
        for (int g = 0; g < kMaxGames; ++g) {
            if (g >= fixtureGames) break;
            if (!everyGame && !counts.InPinfall(i, g)) continue;
            scratch += m_Score[g][side][i];
            handicap += m_Handicap[g][side][i];
        }
        totals.pins += scratch;
        totals.pinsHcp += scratch + (teamHcp ? 0 : handicap);
    }
    return totals;
}

CFixture::MatchGameTotals CFixture::GameTotalsOfBothSides() const {
    MatchGameTotals totals;
    for (int side : {kSideA, kSideB}) {
        const SideTotals sideTotals = Totals(side);
        totals.scratch[side] = sideTotals.game;
        totals.withHcp[side] = sideTotals.gameHcp;
    }
    return totals;
}

int CFixture::GameCountedTotal(int side, int game, BOOL withHcp) const {
    if (!ValidGame(game)) return 0;
    int total = 0;
    for (int i = 0; i < Positions(); ++i) {
        if (!CountsForBowler(*this, side, i, game)) continue;
        total += m_Score[game][side][i] + SlotHandicap(game, side, i, withHcp);
    }
    if (withHcp && LeagueUsesTeamHcp() && !(Defaulted(side) & DefaultedGames::ForGame(game)))
        total += TeamHandicap(side, game);
    return total;
}

int CFixture::MatchTotal(int side, BOOL withHcp) const {
    int total = 0;
    for (int g = 0; g < FixtureGames(); ++g) total += GameTotal(side, g, withHcp);
    return total;
}

int CFixture::CountScoresInRange(int side, int low, int high) const {
    if (!HasBowled(side)) return 0;
    int count = 0;
    // The side's defaulted games are not asked about: the callers count scores from 1 up, and a defaulted
    // game's scores are cleared, or blind (NotCounted) where the league's robot bowls for a defaulting side.
    for (int i = 0; i < Positions(); ++i)
        for (int g = 0; g < FixtureGames(); ++g) {
            if (SlotFlags(side, i) & ForGame(NotCounted, g)) continue;
            const int score = m_Score[g][side][i];
            if (low <= score && score <= high) ++count;
        }
    return count;
}

int CFixture::SubstituteSeries(int side, int position, BOOL withHcp) const {
    if (!ValidPosition(position)) return 0;
    const int games = LeagueGames();
    const DWORD flags = SlotFlags(side, position);
    for (int g = 0; g < games; ++g) {
        if (!(flags & ForGame(Substitute, g))) return 0;
        if (SubstituteId(g, side, position) != SubstituteId(0, side, position)) return 0;
    }
    int total = 0;
    for (int g = 0; g < games; ++g) {
        total += m_SubstituteScore[g][side][position];
        if (withHcp) total += m_SubstituteHandicap[g][side][position];
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// Checks

BOOL CFixture::HasDefaultedAllGames(int side) const {
    const int games = LeagueGames();
    if (games == 0) return FALSE;
    for (int g = 0; g < games; ++g)
        if (!(Defaulted(side) & DefaultedGames::ForGame(g))) return FALSE;
    return TRUE;
}

BOOL CFixture::IsGameCounted(int side, int game, int position, Competition competition) const {
    if (!ValidGame(game) || !ValidPosition(position)) return FALSE;
    const CPlayer* bowler = m_pPlayer[side][game][position];
    if (bowler && bowler->m_RobotNumber != 0 && m_League && m_League->m_RobotsCannotGainPoints) return FALSE;
    if (!(SlotFlags(side, position) & ForGame(NotCounted, game))) return TRUE;
    const BOOL blindCannotWin = m_League && (IsHandicap(competition) ? m_League->m_BlindScoresCannotWinPoints
                                                                     : m_League->ScratchBlindScoresCannotWinPoints());
    return blindCannotWin ? FALSE : TRUE;
}

template <typename Take>
bool CFixture::AnyBowlerInSide(int side, Take take) const {
    for (int i = 0; i < Positions(); ++i) {
        const DWORD flags = SlotFlags(side, i);
        for (int g = 0; g < FixtureGames(); ++g) {
            if (CountsForBowler(*this, side, i, g) && take(PlayerId(g, side, i))) return true;
            if ((flags & ForGame(Substitute, g)) && take(SubstituteId(g, side, i))) return true;
        }
    }
    return false;
}

BOOL CFixture::IsPlayerInSide(int side, WORD player) const {
    return AnyBowlerInSide(side, [player](WORD bowler) { return bowler == player; }) ? TRUE : FALSE;
}

CFixture::SideBowlers CFixture::BowlersInSide(int side) const {
    SideBowlers bowlers;
    AnyBowlerInSide(side, [&bowlers](WORD bowler) {
        bowlers.numbers[static_cast<std::size_t>(bowlers.count++)] = bowler;
        return false;
    });
    return bowlers;
}

BOOL CFixture::IsPlayerInSideA(WORD player, BOOL requirePlayed) const {
    if (requirePlayed && !HasBowled(kSideA)) return FALSE;
    return IsPlayerInSide(kSideA, player);
}

BOOL CFixture::IsPlayerInSideB(WORD player, BOOL) const {
    if (!HasBowled(kSideB)) return FALSE;
    return IsPlayerInSide(kSideB, player);
}

BOOL CFixture::IsPlayerInFixture(WORD player, BOOL requirePlayed) const {
    if (requirePlayed && !HasBowled(kSideA) && !HasBowled(kSideB)) return FALSE;
    for (int side : {kSideA, kSideB})
        for (int i = 0; i < Positions(); ++i)
            for (int g = 0; g < kMaxGames; ++g) {
                if (PlayerId(g, side, i) == player && !(Defaulted(side) & DefaultedGames::ForGame(g))) return TRUE;
                if ((SlotFlags(side, i) & ForGame(Substitute, g)) && SubstituteId(g, side, i) == player) return TRUE;
            }
    return FALSE;
}

BOOL CFixture::AllScoresEntered(BOOL sideA) const {
    const int side = sideA ? kSideA : kSideB;
    for (int i = 0; i < Positions(); ++i)
        for (int g = 0; g < LeagueGames(); ++g) {
            // A game needs a score where it counts for its bowler.
            if (m_Score[g][side][i] != 0 || !CountsForBowler(*this, side, i, g)) continue;
            return FALSE;
        }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Handicaps and averages

void CFixture::AssignHandicaps() {
    if (!m_League) return;
    const League& league = *m_League;
    const int leagueGames = LeagueGames();
    // The league's games are cleared, the others keep their figures. A fixed bound lets the compiler lay the
    // few stores out in a row, where a variable one makes a general fill of them.
    for (int g = 0; g < kMaxGames; ++g) {
        if (g >= leagueGames) break;
        m_TeamAverageA[g] = m_TeamAverageB[g] = 0;
        m_TeamHandicapA[g] = m_TeamHandicapB[g] = 0;
    }
    if (m_Round == 1 && league.m_FirstRoundScratch) return;
    for (int i = 0; i < Positions(); ++i)
        if (!m_pPlayer[kSideA][0][i] || !m_pPlayer[kSideB][0][i]) return;

    auto ownAverage = [](const CPlayer* p) { return p ? static_cast<int>(p->m_Average) : 0; };
    auto isRobot = [](const CPlayer* p) { return p && p->m_RobotNumber != 0; };
    // Summed apart from the members, which the stores into m_Average would otherwise make the compiler reload.
    std::array<int, kMaxGames> sumA{};
    std::array<int, kMaxGames> sumB{};
    const int positions = Positions();
    for (int i = 0; i < positions; ++i) {
        for (int g = 0; g < leagueGames; ++g) {
            const CPlayer* a = m_pPlayer[kSideA][g][i];
            const CPlayer* b = m_pPlayer[kSideB][g][i];
            int avgA = ownAverage(a);
            int avgB = ownAverage(b);
            // Nearly every pair is of two humans, who bowl on their own averages.
            if (isRobot(a) || isRobot(b)) RobotPairAverages(&league, a, b, avgA, avgB);
            m_Average[g][kSideA][i] = avgA;
            m_Average[g][kSideB][i] = avgB;
            sumA[g] += avgA;
            sumB[g] += avgB;
        }
    }
    for (int g = 0; g < leagueGames; ++g) {
        // A side that defaulted the game is bowled by the robot at the opponents' strength; when both
        // defaulted, both take side B's.
        if (league.m_PlayRobotIfOpponentsDefault) {
            if (m_DefaultedA & DefaultedGames::ForGame(g)) sumA[g] = sumB[g];
            if (m_DefaultedB & DefaultedGames::ForGame(g)) sumB[g] = sumA[g];
        }
        m_TeamAverageA[g] = sumA[g];
        m_TeamAverageB[g] = sumB[g];
    }

    if (league.m_ZeroBasedTeamHcp) {
        const double percent = league.m_HcpPercent[0];
        for (int g = 0; g < leagueGames; ++g) {
            m_TeamHandicapA[g] = m_TeamHandicapB[g] = 0;
            if (m_TeamAverageA[g] > m_TeamAverageB[g])
                m_TeamHandicapB[g] = static_cast<int>((m_TeamAverageA[g] - m_TeamAverageB[g]) * percent / 100.0);
            else
                m_TeamHandicapA[g] = static_cast<int>((m_TeamAverageB[g] - m_TeamAverageA[g]) * percent / 100.0);
        }
        return;
    }
    constexpr WORD kNoCategory = 0;
    constexpr WORD kEstablishedGames = 999;
    // A side's team average is most often the same in every game: the handicap of an average is worked
    // out again only when it differs from the last one rated, side A's games first.
    bool rated = false;
    int ratedAverage = 0;
    int ratedHandicap = 0;
    auto handicapOf = [&](int average) {
        if (!rated || average != ratedAverage) {
            ratedHandicap = HcpSettings::HandicapFromAverage(league, average, kNoCategory, kEstablishedGames);
            ratedAverage = average;
            rated = true;
        }
        return ratedHandicap;
    };
    for (int g = 0; g < FixtureGames(); ++g)
        if (!(m_DefaultedA & DefaultedGames::ForGame(g))) m_TeamHandicapA[g] = handicapOf(m_TeamAverageA[g]);
    for (int g = 0; g < FixtureGames(); ++g)
        if (!(m_DefaultedB & DefaultedGames::ForGame(g))) m_TeamHandicapB[g] = handicapOf(m_TeamAverageB[g]);
}
