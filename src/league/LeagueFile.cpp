// The league file: the version byte, the header, the lists of teams, players and fixtures, the
// report layouts, the venues, the score thresholds and the tail, and what the document does around
// the lists when it stores and when it loads.
#include "league/LeagueFile.h"

#include <algorithm>
#include <array>
#include <vector>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/CVenue.h"
#include "league/League.h"
#include "league/PlayerIndex.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"

LaterVersionError::LaterVersionError() : ArchiveRefusal(Message().toStdString()) {}

QString LaterVersionError::Message() {
    return QStringLiteral("This file was created by a later version than %1 and cannot be used.")
        .arg(QLatin1String(kQuorvelTitle));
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

namespace {

// The version that brought each list after the fixtures.
constexpr BYTE kVersionReportForms = 7;
constexpr BYTE kVersionVenues = 15;
constexpr BYTE kVersionThresholds = 19;

constexpr int kThresholdCount = 16;
constexpr WORD kSelectedThresholdBit = 0x8000;
constexpr int kDefaultSelectedThreshold = 7;
constexpr std::array<WORD, kThresholdCount> kDefaultThresholds = {125, 150, 175, 200, 225, 250, 275, 500,
                                                                  525, 550, 575, 600, 625, 650, 675, 700};

// Played fixtures are counted per round for rounds 0 to 99; a round counts as bowled when at least
// two of its matches are.
constexpr int kCountedRounds = 100;
constexpr int kPlayedMatchesOfABowledRound = 2;

// FixtureSlotFlags: four bits per kind, one per game; DefaultedGames: game 1 in the highest bit.
constexpr DWORD kGameFlagBits = 0x11110;
constexpr DWORD kSubstituteBit = 0x10000;
constexpr std::array<BYTE, 4> kDefaultedMask = {0x08, 0x0C, 0x0E, 0x0F};
// Index of a side in m_PlayerId and m_SubstituteId, which keep side B first.
constexpr int kIdSideA = 1;
constexpr int kIdSideB = 0;

// The smallest reference a list entry takes: a class tag.
constexpr std::uint32_t kSmallestListEntry = 2;

// One of the league's lists of records. The writer never writes an empty entry, and a sound file holds
// none; one read is damage, where a length or a count read out of step took a zero word for an entry. In
// an old file, which ends with its fixtures, such a read can use up the bytes exactly and leave a smaller
// league behind with nothing else to show for it; so each is said, with the list it was in.
template <typename T>
void SerializeRecords(Archive& ar, ObjectList<T>& list, const char* what, QStringList& damage) {
    const AllowList<T> allowed = AllowList<T>::template Of<T>();
    if (ar.IsStoring()) {
        ar.SerializeList(list, allowed);
        return;
    }
    const std::uint32_t count = ar.ReadCount(kSmallestListEntry);
    int empty = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (auto record = ar.ReadObject(allowed))
            list.AddTail(std::move(record));
        else
            ++empty;
    }
    if (empty == 0) return;
    damage << (empty == 1
                   ? QStringLiteral("The list of %1 holds an empty entry.").arg(QLatin1String(what))
                   : QStringLiteral("The list of %1 holds %2 empty entries.").arg(QLatin1String(what)).arg(empty));
}

// Team numbers the program never gives. It numbers the teams of a league 1 up, and a team added later
// after every team there is; no team leaves the list but the ones File > New leaves out, numbering the rest
// afresh. So a team numbered 0 (the floating substitutes' own team, never in the list), above the number of
// teams listed, or numbered as an earlier team is what a read out of step leaves; each is said.
void SayTeamNumbersNeverGiven(const League& league, QStringList& damage) {
    const int listed = league.m_Teams.GetCount();
    // Only numbers 1 to `listed` reach the table: every other is said before it.
    std::vector<const CTeam*> first(static_cast<std::size_t>(listed) + 1, nullptr);
    for (const CTeam* team : league.m_Teams) {
        if (team->m_Number == 0 || team->m_Number > listed) {
            damage << QStringLiteral("Team %1 is numbered %2, and the file lists %3 teams.")
                          .arg(team->m_Name)
                          .arg(team->m_Number)
                          .arg(listed);
            continue;
        }
        const CTeam*& earlier = first[team->m_Number];
        if (earlier)
            damage << QStringLiteral("Team number %1 is in the file twice: %2 and %3.")
                          .arg(team->m_Number)
                          .arg(earlier->m_Name, team->m_Name);
        else
            earlier = team;
    }
}

// A bowler's name as the league prints it, before the players are linked.
QString NameOf(League& league, CPlayer& player) {
    player.m_League = &league;
    player.MakeFullName();
    return player.m_FullName;
}

// The first player of each id stays; the later ones are deleted. Only a damaged file or a damaged league
// holds two: each one left out is said, by name, as its scores go to the bowler kept. A bowler numbered 0,
// a number the program never gives, is said and kept.
void DropDuplicatePlayers(League& league, QStringList& damage) {
    // As large as the highest number read, not every number a bowler may hold: the reader runs on every
    // league opened, and on each of the many damaged copies the tests read.
    WORD highest = 0;
    for (const CPlayer* player : league.m_Players) highest = std::max(highest, player->m_Number);
    std::vector<CPlayer*> first(static_cast<std::size_t>(highest) + 1, nullptr);
    std::vector<const CPlayer*> duplicates;
    for (CPlayer* player : league.m_Players) {
        if (player->m_Number == 0) damage << QStringLiteral("Bowler %1 is numbered 0.").arg(NameOf(league, *player));
        CPlayer*& kept = first[player->m_Number];
        if (kept) {
            damage << QStringLiteral("Bowler number %1 is in the file twice: %2 was kept and %3 left out.")
                          .arg(player->m_Number)
                          .arg(NameOf(league, *kept), NameOf(league, *player));
            duplicates.push_back(player);
        } else {
            kept = player;
        }
    }
    for (const CPlayer* player : duplicates) league.m_Players.Remove(player);
}

// Every player knows the league and its display name, and is on the roster of its team.
void LinkPlayers(League& league) {
    for (CPlayer* player : league.m_Players) {
        player->m_League = &league;
        player->MakeFullName();
        if (player->m_TeamNumber == 0) continue;
        CTeam* team = league.FindTeam(player->m_TeamNumber);
        if (team && !team->m_Members.contains(player->m_Number)) team->m_Members.append(player->m_Number);
    }
}

// Only the flags of the games the league plays are kept.
void MaskFixtureFlags(League& league) {
    const int games = league.m_GamesPerMatch;
    DWORD slotMask = 0;
    for (int game = 0; game < games; ++game) slotMask |= kGameFlagBits << game;
    for (CFixture* fixture : league.m_Fixtures) {
        fixture->m_DefaultedA &= kDefaultedMask[games - 1];
        fixture->m_DefaultedB &= kDefaultedMask[games - 1];
        for (int position = 0; position < CFixture::kMaxPlayersPerTeam; ++position) {
            fixture->m_SlotFlagsA[position] &= slotMask;
            fixture->m_SlotFlagsB[position] &= slotMask;
        }
        fixture->m_League = &league;
        fixture->m_pTeamA = league.FindTeam(fixture->m_TeamA);
        fixture->m_pTeamB = league.FindTeam(fixture->m_TeamB);
    }
}

// A fixture names listed teams (0 for a position round's team not set yet): no team a fixture names leaves
// the list, as File > New, which leaves teams out, makes the fixtures afresh. A fixture naming another is
// what a read out of step leaves, and is said.
void SayFixturesOfTeamsNotListed(const League& league, QStringList& damage) {
    for (const CFixture* fixture : league.m_Fixtures) {
        for (const auto& [number, team] :
             {std::pair{fixture->m_TeamA, fixture->m_pTeamA}, std::pair{fixture->m_TeamB, fixture->m_pTeamB}}) {
            if (number != 0 && !team)
                damage << QStringLiteral("Match %1 of round %2 names team %3, which the file does not list.")
                              .arg(fixture->m_MatchNumber)
                              .arg(fixture->m_Round)
                              .arg(number);
        }
    }
}

// For a fixture that a side has bowled: the players and substitutes of its slots.
void ResolveSlotPlayers(const League& league, const PlayerIndex& players, CFixture& fixture) {
    const int positions = std::min<int>(fixture.m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    for (int position = 0; position < positions; ++position) {
        for (int game = 0; game < league.m_GamesPerMatch; ++game) {
            const DWORD substitute = kSubstituteBit << game;
            fixture.m_pPlayer[CFixture::kSideA][game][position] =
                players.Find(fixture.m_PlayerId[game][kIdSideA][position]);
            fixture.m_pPlayer[CFixture::kSideB][game][position] =
                players.Find(fixture.m_PlayerId[game][kIdSideB][position]);
            if (fixture.m_SlotFlagsA[position] & substitute)
                fixture.m_pSubstitute[CFixture::kSideA][game][position] =
                    players.Find(fixture.m_SubstituteId[game][kIdSideA][position]);
            if (fixture.m_SlotFlagsB[position] & substitute)
                fixture.m_pSubstitute[CFixture::kSideB][game][position] =
                    players.Find(fixture.m_SubstituteId[game][kIdSideB][position]);
        }
    }
}

// The fixtures after a load: their games, the position-round matches and, for a match bowled, its bowlers.
void ResolveFixtures(League& league) {
    const PlayerIndex players(league.m_Players);
    for (CFixture* fixture : league.m_Fixtures) {
        fixture->m_GamesPerMatch = league.m_GamesPerMatch;
        if (fixture->m_TeamA == 0 && fixture->m_TeamB == 0) fixture->m_PositionRound = TRUE;
        if (fixture->m_PlayedA || fixture->m_PlayedB) ResolveSlotPlayers(league, players, *fixture);
    }
}

// When storing: the selected threshold travels as bit 15 of its entry.
void MarkSelectedThreshold(League& league) {
    if (league.m_ScoreThresholds.isEmpty()) return;
    league.m_SelectedThreshold = std::clamp(league.m_SelectedThreshold, 0, int(league.m_ScoreThresholds.size()) - 1);
    league.m_ScoreThresholds[league.m_SelectedThreshold] |= kSelectedThresholdBit;
}

}  // namespace

void LeagueSettings::ResetScoreThresholds() {
    m_ScoreThresholds = QVector<WORD>(kDefaultThresholds.begin(), kDefaultThresholds.end());
    m_SelectedThreshold = kDefaultSelectedThreshold;
}

namespace {

// Sixteen thresholds, the selected one without its mark.
void NormaliseThresholds(League& league) {
    league.m_SelectedThreshold = kDefaultSelectedThreshold;
    if (league.m_ScoreThresholds.size() < kThresholdCount) {
        league.ResetScoreThresholds();
        return;
    }
    bool found = false;
    for (int i = 0; i < kThresholdCount; ++i) {
        WORD& entry = league.m_ScoreThresholds[i];
        if (!(entry & kSelectedThresholdBit)) continue;
        // A damaged file may mark more than one; the first is the selected one and none keeps the mark.
        entry &= static_cast<WORD>(~kSelectedThresholdBit);
        if (!found) league.m_SelectedThreshold = i;
        found = true;
    }
}

// Each roster lists only players, and each listed player carries the team's number.
void RebuildRosters(League& league) {
    const PlayerIndex players(league.m_Players);
    for (CTeam* team : league.m_Teams) {
        team->m_Members.removeIf([&](WORD id) { return players.Find(id) == nullptr; });
        for (WORD id : team->m_Members) players.Find(id)->m_TeamNumber = team->m_Number;
    }
}

// A league read to its end that leaves bytes after it: the league opens, as the bytes may be anything
// (a copy that wrote too much, a tool's addition), but they may as well be the rest of a league whose
// head was damaged into an older or shorter one, so the secretary is told before a save makes it final.
void SayBytesLeft(const Archive& ar, QStringList& damage) {
    const qsizetype left = ar.Remaining();
    if (left == 0) return;
    damage << (left == 1 ? QStringLiteral("1 byte after the end of the league was not read.")
                         : QStringLiteral("%1 bytes after the end of the league were not read.").arg(left));
}

// What the records of a class are called in a message.
QString RecordsOfClass(const QByteArray& name) {
    if (name == CTeam::kClassName) return QStringLiteral("teams");
    if (name == CPlayer::kClassName) return QStringLiteral("bowlers");
    if (name == CFixture::kClassName) return QStringLiteral("matches");
    return QStringLiteral("records of class %1").arg(QLatin1String(name));
}

// Signs that the read went out of step: a text holding the marks the writer puts before a text, or a
// class record the file holds where none was read (the writer writes each once, where the reader takes it).
// A few bytes lost or added in a file that ends with its fixtures can read to its end that way, the officers'
// names taking in the lists, and open as a league of no teams, bowlers or fixtures; so each is said.
void SayReadOutOfStep(const Archive& ar, QStringList& damage) {
    const int texts = ar.TextsHoldingMarks();
    if (texts > 0)
        damage << (texts == 1 ? QStringLiteral("A text of the file holds the marks that begin a text, so the file was "
                                               "not read as it was written.")
                              : QStringLiteral("%1 texts of the file hold the marks that begin a text, so the file "
                                               "was not read as it was written.")
                                    .arg(texts));
    QStringList kinds;
    for (const QByteArray& name : ar.ClassRecordsNotRead()) {
        const QString kind = RecordsOfClass(name);
        if (!kinds.contains(kind)) kinds << kind;
    }
    if (!kinds.isEmpty())
        damage << QStringLiteral("The file holds %1 that were not read.").arg(kinds.join(QStringLiteral(" and ")));
}

// A league read from a file starts from the values a league new to the run has.
void TakeNewLeagueValues(League& league) {
    league.TakeNewLeagueValues();
    league.TakeNewLeagueRules();
    league.TakeNewScoreSheetStyle();
}

}  // namespace

void WorkOutCurrentRound(League& league) {
    std::array<int, kCountedRounds> played{};
    league.m_SeasonComplete = TRUE;
    league.m_NumRounds = 0;
    for (const CFixture* fixture : league.m_Fixtures) {
        if (!fixture->m_PlayedA && !fixture->m_PlayedB)
            league.m_SeasonComplete = FALSE;
        else if (fixture->m_Round < kCountedRounds)
            ++played[fixture->m_Round];
        league.m_NumRounds = std::max(league.m_NumRounds, fixture->m_Round);
    }

    BYTE current = league.m_SeasonComplete ? league.m_NumRounds : 1;
    for (int round = 1; round <= league.m_NumRounds; ++round) {
        if (round >= kCountedRounds || played[round] < kPlayedMatchesOfABowledRound) {
            current = static_cast<BYTE>(round - 1);
            break;
        }
    }
    if (league.m_SeasonComplete) current = league.m_NumRounds;
    league.m_CurrentRound = current;
}

void FillPyramidPoints(League& league) {
    const int teams = league.m_Teams.GetCount();
    if (league.m_PyramidPoints.size() >= teams) return;
    QString points;
    for (int place = 0; place < teams; ++place) points.append(QChar(static_cast<char16_t>(teams - place)));
    league.m_PyramidPoints = points;
}

void SerializeLeague(Archive& ar, League& league, const LeagueLoadHooks& hooks) {
    const bool storing = ar.IsStoring();

    // The version and the header.
    league.m_FileVersion = kLeagueFileVersion;
    if (storing) {
        ar << kLeagueFileVersion;
        ar.SetVersion(kLeagueFileVersion);
        StoreLeagueHeader(ar, league);
    } else {
        // A file of nothing but zeros is what a failed disk leaves; it would read as a league of nothing.
        if (ar.Remaining() > 0 && ar.RestIsZeros()) throw ArchiveError("the file holds nothing but zero bytes.");
        TakeNewLeagueValues(league);
        ar >> league.m_FileVersion;
        if (league.m_FileVersion > kLeagueFileVersion) throw LaterVersionError();
        ar.SetVersion(league.m_FileVersion);
        LoadLeagueHeader(ar, league);
        if (hooks.headerRead) hooks.headerRead(league.m_LeagueName);
    }
    const BYTE v = league.m_FileVersion;
    QStringList damage;

    // The teams. The list is as long as the file counts it: the teams a contraction dropped stay in it as
    // BYE teams, so a league that shrank and grew again lists more teams than a lane table holds.
    SerializeRecords(ar, league.m_Teams, "teams", damage);
    if (!storing) SayTeamNumbersNeverGiven(league, damage);
    FillPyramidPoints(league);
    for (CTeam* team : league.m_Teams) {
        team->m_League = &league;
        team->m_ReportPosition = 0;
        team->m_pPyramidFixture = nullptr;
    }
    if (league.m_pFloatingSubsTeam) league.m_pFloatingSubsTeam->m_League = &league;

    // The players.
    SerializeRecords(ar, league.m_Players, "bowlers", damage);
    DropDuplicatePlayers(league, damage);
    LinkPlayers(league);

    // The fixtures.
    SerializeRecords(ar, league.m_Fixtures, "fixtures", damage);
    MaskFixtureFlags(league);
    if (!storing) SayFixturesOfTeamsNotListed(league, damage);

    // The report layouts, and what a load does once the fixtures are known.
    if (v >= kVersionReportForms) {
        // Page headings and rows of the last lay-out are made again by the next one.
        if (storing && league.m_pCurrentReport)
            league.m_pCurrentReport->m_Items.RemoveIf([](const CRepItem* item) { return item->m_Generated; });
        ar.SerializeList(league.m_ReportForms, AllowList<CRepForm>::Of<CRepForm>());
    }
    if (!storing) {
        if (league.m_ReportForms.IsEmpty() && hooks.defaultLayout) league.m_ReportForms.AddHead(hooks.defaultLayout());
        league.m_pCurrentReport = league.m_ReportForms.IsEmpty() ? nullptr : league.m_ReportForms.GetHead();
        for (std::size_t i = 0; i < league.m_AwardMinPct.size(); ++i)
            league.m_AwardMinFraction[i] = league.m_AwardMinPct[i] / 100.0;
        ResolveFixtures(league);
        WorkOutCurrentRound(league);
        league.m_HandicapCompetition = league.m_HandicapLeague;
    }

    // The venues and the score thresholds.
    if (v >= kVersionVenues) ar.SerializeList(league.m_Venues, AllowList<CVenue>::Of<CVenue>());
    if (v >= kVersionThresholds) {
        if (storing) MarkSelectedThreshold(league);
        ar.SerializeWordArray(league.m_ScoreThresholds);
    }
    NormaliseThresholds(league);

    // The sections later versions added.
    SerializeLeagueTail(ar, league);
    if (!storing) {
        SayReadOutOfStep(ar, damage);
        SayBytesLeft(ar, damage);
    }

    // The rest reads nothing more from the file, so a file that fails to read never gets here. The
    // player database is linked only now for that reason: a damaged file must not change it. The
    // floating substitutes follow it, as they depend on the bowlers' status.
    if (!storing) {
        if (hooks.linkDatabase) hooks.linkDatabase();
        league.m_NumFloatingSubs = league.BuildFloatingSubsTeam();
        if (!damage.isEmpty() && hooks.damageFound) hooks.damageFound(damage);
    }

    // What both directions do last; only a load evaluates.
    league.UpdateSplitSeasonState();
    league.AssignJuniorCategories();
    if (!storing && hooks.evaluate) {
        hooks.evaluate(league);
        if (league.m_TeamHandicap && league.m_ZeroBasedTeamHcp) hooks.evaluate(league);
    }
    RebuildRosters(league);
    league.CountFixturesPerRound();
    CPlayer::BuildSubstituteHistories(league);
}
