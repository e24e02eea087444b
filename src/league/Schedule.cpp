// The season of a new league: its round dates and the round-robin fixtures, built from the choice the
// new-league flow (document/NewLeague.cpp) asked for.
#include "league/Schedule.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CFreeWeek.h"
#include "league/CTeam.h"
#include "league/League.h"
#include "league/PairingTables.h"
#include "league/ScheduleCounts.h"
#include "platform/PickedYears.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kMinutesPerPlayer = 10;
constexpr int kMinutesBetweenTeams = 5;
constexpr int kMaxRounds = kMostScheduledRounds;

}  // namespace

void BuildSchedule(League& league, const ScheduleChoice& choice) {
    league.m_RoundsPerDate = static_cast<BYTE>(std::clamp(choice.roundsPerDate, 0, 255));
    league.m_NumRounds = static_cast<BYTE>(std::clamp(choice.rounds, 0, kMaxRounds));
    league.m_MinutesBetweenRounds =
        static_cast<BYTE>(kMinutesPerPlayer * league.m_PlayersPerTeam + kMinutesBetweenTeams);

    const int frequency = std::clamp(choice.frequency, 0, static_cast<int>(kRoundIntervalDays.size()) - 1);
    const CTimeSpan interval(kRoundIntervalDays[frequency] * kSecondsPerDay);
    const CTimeSpan betweenRounds(league.m_MinutesBetweenRounds * kSecondsPerMinute);
    const int rounds = league.m_NumRounds;
    const int perNight = league.m_RoundsPerDate;

    // The rounds of one night follow one another; the next night starts again at the start time.
    std::vector<CTime> roundDate(static_cast<std::size_t>(rounds) + 1);
    const int firstRoundEntry = league.m_RoundDates.GetCount();
    for (int r = 1; r <= rounds; ++r) {
        const int i = r - 1;
        if (perNight <= 1) {
            roundDate[r] = choice.start + CTimeSpan(i * interval.GetTotalSeconds());
        } else {
            roundDate[r] = choice.start + CTimeSpan((i / perNight) * interval.GetTotalSeconds() +
                                                    (i % perNight) * betweenRounds.GetTotalSeconds());
            if (i % perNight != 0) continue;
        }
        auto* entry = league.m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{});
        entry->m_FirstRound = static_cast<BYTE>(r);
        entry->m_LastRound = static_cast<BYTE>(perNight <= 1 ? r : std::min(r + perNight - 1, rounds));
        entry->m_Date = roundDate[r];
        entry->m_FreeDate = FALSE;
    }

    // One reading position and one swap flag run on across the rounds, so a season longer than the
    // table plays it again with home and away swapped, and a third pass as it stands.
    if (const BYTE* table = GetPairingTable(league.m_NumTeams)) {
        const int matches = (league.m_NumTeams + 1) / 2;
        int p = 0;
        bool swapped = false;
        for (int r = 1; r <= rounds; ++r) {
            for (int k = 1; k <= matches; ++k) {
                if (table[p] == kPairingTableEnd) {
                    swapped = !swapped;
                    p = 0;
                }
                BYTE a = table[p];
                BYTE b = table[p + 1];
                if (swapped) std::swap(a, b);
                auto* fixture =
                    league.m_Fixtures.Emplace<CFixture>(static_cast<BYTE>(r), a, b, int{league.m_PlayersPerTeam});
                fixture->m_League = &league;
                // The extra slot of an odd league keeps its number without a team unless a BYE team has it.
                fixture->m_pTeamA = league.FindTeam(a);
                fixture->m_pTeamB = league.FindTeam(b);
                fixture->m_MatchNumber = static_cast<BYTE>(k);
                fixture->m_PositionRound = FALSE;
                fixture->m_DateDue = fixture->m_DatePlayed = roundDate[r];
                fixture->m_DatePlayedA = fixture->m_DatePlayedB = roundDate[r];
                fixture->m_GamesPerMatch = league.m_GamesPerMatch;
                p += 2;
            }
        }
    }

    // Each league night keeps the start's wall-clock time across a change of daylight saving; the
    // fixtures keep their even spacing until the fixture dates are adjusted.
    const int hour = choice.start.GetHour();
    const int minute = choice.start.GetMinute();
    for (int e = firstRoundEntry; e < league.m_RoundDates.GetCount(); ++e) {
        CFreeWeek* entry = league.m_RoundDates[e];
        const CTime day = entry->m_Date;
        entry->m_Date = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, 0);
    }
}

namespace {

constexpr int kDaysBetweenNights = 7;

// Dates rounds first..last from start, one week between nights and the rounds of a night the minutes
// between rounds apart, nights counted from round 1 of the season. Each night gets its round-date block;
// a first round that falls inside a night opens a block of its own for the rest of that night.
std::vector<CTime> DateExtension(League& league, int first, int last, const CTime& start) {
    std::vector<CTime> dates(static_cast<std::size_t>(last) + 1);
    const int perNight = std::max<int>(league.m_RoundsPerDate, 1);
    const CTimeSpan week(kDaysBetweenNights * kSecondsPerDay);
    const CTimeSpan betweenRounds(league.m_MinutesBetweenRounds * kSecondsPerMinute);
    CTime nightStart = start;
    CTime date = start;
    for (int r = first; r <= last; ++r) {
        const int inNight = (r - 1) % perNight;
        if (r > first) {
            if (inNight == 0) {
                nightStart = nightStart + week;
                date = nightStart;
            } else {
                date = date + betweenRounds;
            }
        }
        dates[r] = date;
        if (inNight == 0 || r == first) {
            auto* entry = league.m_RoundDates.Emplace<CFreeWeek>(CFreeWeek::FromScheduleTag{});
            entry->m_FirstRound = static_cast<BYTE>(r);
            entry->m_LastRound = static_cast<BYTE>(std::min(r + perNight - 1 - inNight, last));
            entry->m_Date = date;
            entry->m_FreeDate = FALSE;
        }
    }
    return dates;
}

// Appends the fixtures of rounds first..last from the pairing table, starting `offset` bytes into a
// reading that swaps home and away on every pass through the table.
void AppendExtension(League& league, int first, int last, int offset, const CTime& start) {
    const BYTE* table = GetPairingTable(league.m_NumTeams);
    const int length = GetPairingTableLength(league.m_NumTeams);
    // Without a table there are no pairings to make: the season gets neither dates nor rounds.
    if (last < first || !table || length <= 0) return;
    league.m_MinutesBetweenRounds =
        static_cast<BYTE>(kMinutesPerPlayer * league.m_PlayersPerTeam + kMinutesBetweenTeams);
    league.m_NumRounds = static_cast<BYTE>(last);
    const std::vector<CTime> dates = DateExtension(league, first, last, start);
    const int matches = (league.m_NumTeams + 1) / 2;
    int p = std::max(offset, 0);
    bool swapped = (p / length) % 2 == 1;
    p %= length;
    // A slot names the team in that place of the team list.
    auto teamInSlot = [&league](BYTE slot) -> BYTE {
        const int index = int{slot} - 1;
        return index >= 0 && index < league.m_Teams.GetCount() ? static_cast<BYTE>(league.m_Teams[index]->m_Number)
                                                               : BYTE{0};
    };
    for (int r = first; r <= last; ++r) {
        for (int k = 1; k <= matches; ++k) {
            if (table[p] == kPairingTableEnd) {
                swapped = !swapped;
                p = 0;
            }
            BYTE a = teamInSlot(table[p]);
            BYTE b = teamInSlot(table[p + 1]);
            if (swapped) std::swap(a, b);
            auto* fixture =
                league.m_Fixtures.Emplace<CFixture>(static_cast<BYTE>(r), a, b, int{league.m_PlayersPerTeam});
            fixture->m_League = &league;
            fixture->m_pTeamA = league.FindTeam(a);
            fixture->m_pTeamB = league.FindTeam(b);
            fixture->m_MatchNumber = static_cast<BYTE>(k);
            fixture->SetDateDue(dates[r]);
            fixture->m_DatePlayedA = fixture->m_DatePlayedB = dates[r];
            fixture->m_GamesPerMatch = league.m_GamesPerMatch;
            p += 2;
        }
    }
    league.MarkModified();
}

// The night of round `last` in an extension of rounds first to last from start, as DateExtension dates it.
CTime LastNightOfExtension(const League& league, int first, int last, const CTime& start) {
    const int perNight = std::max<int>(league.m_RoundsPerDate, 1);
    std::int64_t nights = 0;
    for (int r = first + 1; r <= last; ++r)
        if ((r - 1) % perNight == 0) ++nights;
    return start + CTimeSpan(nights * kDaysBetweenNights * kSecondsPerDay);
}

QString RoundDay(const CTime& date) {
    return date.Format(QStringLiteral("%a %d %b %Y"));
}

QString FirstOrLastDay(const CTime& date) {
    return date.Format(QStringLiteral("%#d %B %Y"));
}

// Why a round cannot be dated `to` where a league keeps its rounds from `first` on (the first picked day, or
// an earlier round date the league already holds) to the last picked day; empty where it can.
QString RefusalFrom(const CTime& first, const CTime& to) {
    if (to > LastPickedTime())
        return QStringLiteral(
                   "A round would be dated %1, after %2, the last date a league can keep.  Nothing was "
                   "changed.")
            .arg(RoundDay(to), FirstOrLastDay(LastPickedTime()));
    if (to >= first) return {};
    if (first < FirstPickedTime())
        return QStringLiteral(
                   "A round would be dated %1, before %2, the league's first date: a league dated before "
                   "%3 keeps no round earlier than its first.  Nothing was changed.")
            .arg(RoundDay(to), RoundDay(first), FirstOrLastDay(FirstPickedTime()));
    return QStringLiteral(
               "A round would be dated %1, before %2, the first date a league can keep.  Nothing was "
               "changed.")
        .arg(RoundDay(to), FirstOrLastDay(FirstPickedTime()));
}

// The first moment a round of the league may be dated: the first picked day, or the league's earliest round
// date where an earlier build's picker dated it before that day. The reader kept that date, so it keeps
// every date from it on; a command may date rounds there, no further out of the picked years than the league
// already is.
CTime FirstKeptTime(const League& league) {
    CTime first = FirstPickedTime();
    for (const CFixture* fixture : league.m_Fixtures) first = std::min(first, fixture->m_DateDue);
    for (const CFreeWeek* night : league.m_RoundDates) first = std::min(first, night->m_Date);
    return first;
}

// For nights that run on from the first to the last: a date past the years a league keeps is the last
// night's, one before them the first's, and either says why the nights cannot be dated.
QString NightsRefusal(const CTime& keptFrom, const CTime& firstNight, const CTime& lastNight) {
    if (lastNight > LastPickedTime()) return RefusalFrom(keptFrom, lastNight);
    return RefusalFrom(keptFrom, firstNight);
}

}  // namespace

QString RoundDateRefusal(const League& league, const CTime& to) {
    return RefusalFrom(FirstKeptTime(league), to);
}

QString ScheduleDateRefusal(const ScheduleChoice& choice) {
    const int rounds = std::clamp(choice.rounds, 0, kMaxRounds);
    if (rounds == 0) return {};
    const int perNight = std::clamp(choice.roundsPerDate, 1, 255);
    const int frequency = std::clamp(choice.frequency, 0, static_cast<int>(kRoundIntervalDays.size()) - 1);
    const std::int64_t nights = (rounds - 1) / perNight;
    return NightsRefusal(FirstPickedTime(), choice.start,
                         choice.start + CTimeSpan(nights * kRoundIntervalDays[frequency] * kSecondsPerDay));
}

QString ExtensionDateRefusal(const League& league, int first, int last, const CTime& start) {
    first = std::max(first, 1);
    last = std::min(last, kMaxRounds);
    if (last < first) return {};
    return NightsRefusal(FirstKeptTime(league), start, LastNightOfExtension(league, first, last, start));
}

void ExtendSchedule(League& league, int first, int last, int positionRounds, const CTime* start) {
    first = std::max(first, 1);
    last = std::min(last, kMaxRounds);
    const int bytesPerRound = 2 * ((league.m_NumTeams + 1) / 2);
    AppendExtension(league, first, last, bytesPerRound * std::max(first - positionRounds - 1, 0),
                    start ? *start : CTime());
}

void ExtendScheduleRestart(League& league, int first, int rounds, int /*unused*/, const CTime* start) {
    first = std::max(first, 1);
    AppendExtension(league, first, std::min(first + rounds - 1, kMaxRounds), 0, start ? *start : CTime());
}

int CountPositionRounds(const League& league) {
    int count = 0;
    for (const CFixture* f : league.m_Fixtures)
        if (f->m_PositionRound && f->m_MatchNumber == 1) ++count;
    return count;
}

QString LeagueSizeRefusal(int teams) {
    if (GetPairingTable(teams)) return {};
    return QStringLiteral("The league cannot have %1 teams.  Fixtures can be made for %2 to %3 teams.")
        .arg(teams)
        .arg(kFewestScheduledTeams)
        .arg(kMostScheduledTeams);
}

QString ScheduleRefusal(int teams, int first, int last) {
    if (QString size = LeagueSizeRefusal(teams); !size.isEmpty()) return size;
    if (last < first || first < 1)
        return QStringLiteral("No rounds would be made from round %1.  Choose more rounds or an earlier start round.")
            .arg(first);
    if (last > kMostScheduledRounds)
        return QStringLiteral("The season would end in round %1.  It can have at most %2 rounds.")
            .arg(last)
            .arg(kMostScheduledRounds);
    return {};
}

int CountPlayingTeams(const League& league) {
    return league.m_Teams.GetCount() - league.m_NumByeTeams;
}
