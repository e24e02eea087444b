// The CSV files written for spreadsheets and the association's records: the scores of a round, and a
// list of players with the fields the user chose. The files have no header line.
#include "league/CsvExport.h"

#include <cmath>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CPlayerDatabase.h"
#include "league/CPlayerDatabaseRecord.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureSlotFlags.h"
#include "league/League.h"
#include "league/NameTables.h"
#include "league/PlayerAverage.h"
#include "platform/FixedDecimals.h"

// Steps of this file alone.
// One round-scores line: the player's database id, the round, the game from 0, handicap and score.
static void WriteScoreCsvLine(QString& out, const CPlayer& player, int score, int handicap, int game, int roundIndex);

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// These are upper bounds only; the year limit keeps the %04d part at four digits, so 3000 comes
// out as 0000.
constexpr int kMaxDay = 31;
constexpr int kMaxMonth = 12;
constexpr int kMaxYear = 2999;

// A date as day/month/year or month/day/year; a part out of range is written as 0.
QString FormatDate(int day, int month, int year, bool monthFirst) {
    // Each part is zeroed on its own and the others stay: day 31, month 13, year 1980 gives
    // 31/00/1980.
    if (day > kMaxDay) day = 0;
    if (month > kMaxMonth) month = 0;
    if (year > kMaxYear) year = 0;
    return monthFirst ? QString::asprintf("%02d/%02d/%04d", month, day, year)
                      : QString::asprintf("%02d/%02d/%04d", day, month, year);
}

// Tenths as whole pins, a point and the tenths digit, with a minus sign before a negative value.
QString FormatTenths(int tenths) {
    // The sign is written by hand because integer division drops it for small values: -5 / 10 is
    // 0, so -5 would lose its minus, while this gives -0.5. Negating before the % keeps the digit
    // positive.
    return tenths < 0 ? QString::asprintf("-%d.%d", -tenths / 10, -tenths % 10)
                      : QString::asprintf("%d.%d", tenths / 10, tenths % 10);
}

// True for the characters that would end a field or a line early, or be read as quoting. Spaces do
// not count, so padded text stays unquoted.
bool NeedsQuotes(const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            return true;
        }
    }
    return false;
}

}  // namespace

static void WriteScoreCsvLine(QString& out, const CPlayer& player, int score, int handicap, int game, int roundIndex) {
    // The round goes out counted from 1 but the game from 0. Player 1A with 180 and handicap 12 in
    // the first game of the first round gives 0000001A,1,0,12,180, and the last comma leaves an
    // empty field at the end.
    out += QString::asprintf("%08X,%d,%d,%d,%d,", player.m_UniqueId, roundIndex + 1, game, handicap, score);
    out += kLineEnd;
}

QString RoundScoresCsv(const League& league, int roundIndex) {
    QString out;
    // Fixtures number their rounds from 1, while the argument counts from 0.
    const int round = roundIndex + 1;
    // The league's settings are capped at the fixture's array sizes, since both limits index those
    // arrays below.
    const int positions = std::min<int>(league.m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    const int games = std::min<int>(league.m_GamesPerMatch, CFixture::kMaxGames);
    for (const CFixture* fixture : league.m_Fixtures) {
        if (fixture->m_Round != round) continue;
        for (int position = 0; position < positions; ++position) {
            // Both sides of a position are written before the next position, so the lines of the
            // two bowlers at one position stand together.
            for (int side : {CFixture::kSideA, CFixture::kSideB}) {
                const DWORD flags = fixture->SlotFlags(side, position);
                for (int game = 0; game < games; ++game) {
                    // Blind and non-qualifying games are no one's score. Not the bowler's rule of
                    // FixtureCounting.h: the export lists every slot of the round, entered or defaulted.
                    if (flags & FixtureSlotFlags::ForGame(FixtureSlotFlags::NotCounted, game)) continue;
                    // The bowler is looked up per game, because a slot can hold a different player
                    // in each. Mind the index order: side comes first here, but game comes first
                    // in the score and handicap arrays.
                    const CPlayer* player = fixture->m_pPlayer[side][game][position];
                    if (!player) continue;
                    WriteScoreCsvLine(out, *player, fixture->m_Score[game][side][position],
                                      fixture->m_Handicap[game][side][position], game, roundIndex);
                }
            }
        }
    }
    return out;
}

// Works in two stages: codes 0 to 25 return stored fields straight away, and the rest fall through
// to the second switch, which needs averages, highs or the team.
QString ExportFieldText(const League& league, Competition competition, const CPlayer& p, int code) {
    switch (code) {
        case 0:
            return p.m_Forename;
        case 1:
            return p.m_Surname;
        case 2:
            return p.m_PhoneHome;
        case 3:
            return p.m_PhoneWork;
        case 4:
            return p.m_PhoneMobile;
        case 5:
            return p.m_Address1;
        case 6:
            return p.m_Address2;
        case 7:
            return p.m_Address3;
        case 8:
            return p.m_Address4;
        case 9:
            return p.m_Postcode;
        case 10:
            return (p.m_Status & PlayerStatus::Female) ? QStringLiteral("F") : QStringLiteral("M");
        case 11:
            return (p.m_Status & PlayerStatus::Junior) ? QStringLiteral("Jnr") : QStringLiteral("Snr");
        case 12:
            return FormatDate(p.m_BirthDay, p.m_BirthMonth, p.m_BirthYear, false);
        case 13:
            return FormatDate(p.m_BirthDay, p.m_BirthMonth, p.m_BirthYear, true);
        case 14:
            return p.m_User1;
        case 15:
            return p.m_User2;
        case 16:
            return QString::asprintf("%08X", p.m_UniqueId);
        case 17:
            return p.m_AssociationNumber;
        case 18:
            // Types count from 1 into the league's list, so type 1 is entry 0; a type past the end
            // of the list is reported by number instead of being indexed.
            if (p.m_MembershipType == 0) return QStringLiteral("Undefined");
            if (p.m_MembershipType <= league.m_MembershipTypes.size())
                return league.m_MembershipTypes[p.m_MembershipType - 1];
            return QStringLiteral("Invalid value %1").arg(p.m_MembershipType);
        case 19:
            return FormatDate(p.m_ExpiryDay, p.m_ExpiryMonth, p.m_ExpiryYear, false);
        case 20:
            return FormatDate(p.m_ExpiryDay, p.m_ExpiryMonth, p.m_ExpiryYear, true);
        case 21:
            return QString::number(p.m_PinsS);
        case 22:
            return QString::number(p.m_PinsH);
        case 23:
            return QString::number(p.m_GamesS);
        case 24:
            return QString::number(p.m_GamesH);
        case 25:
            return QString::number(p.m_Pin);
        default:
            break;
    }
    // Held in tenths, like the result of average() below, so the two can be subtracted: 1755
    // stands for 175.5.
    const int entering = p.GetEnteringAverage(TRUE);
    // The average is worked out on a copy: exporting changes no figure of the league.
    auto average = [&] {
        CPlayer copy(p);
        // The cast cuts off rather than rounds: 182.37 becomes 1823.
        return static_cast<int>(copy.CalcAverage(competition, league.m_GamesWithEnteringAverage) * 10.0);
    };
    switch (code) {
        case 26:
            // The whole part is padded to three places, so 950 gives a leading space before 95.0.
            return QString::asprintf("%3d.%d", entering / 10, entering % 10);
        case 27:
            return FormatTenths(average());
        case 28:
            // Only this code and the next call average(), so other fields do not pay for copying
            // the player.
            return entering == 0 ? QStringLiteral("0.0") : FormatTenths(average() - entering);
        // The gain over the entering average: 1823 - 1755 = 68 gives 6.8, and a drop gets a minus.
        // Without an entering average there is nothing to compare with.
        case 29:
            // The four highs name their competition themselves and ignore the one passed in.
            return QString::number(p.GetHighGame(Competition::Scratch));
        case 30:
            return QString::number(p.GetHighSeries(Competition::Scratch));
        case 31:
            return QString::number(p.GetHighGame(Competition::Handicap));
        case 32:
            return QString::number(p.GetHighSeries(Competition::Handicap));
        case 33: {
            const CTeam* team = league.FindTeam(p.m_TeamNumber);
            const bool handicap = IsHandicap(competition);
            const double games = handicap ? p.m_GamesH : p.m_GamesS;
            double possible = static_cast<double>(league.m_CurrentRound) * league.m_GamesPerMatch;
            // The team's own games replace the league-wide estimate of rounds times games per
            // match, which serves only a player whose team is not found. 27 games out of 36 make
            // 75 percent.
            if (team) possible = handicap ? team->m_GamesH : team->m_GamesS;
            // No games to measure against yet: none played.
            return FixedDecimals(possible > 0 ? games * 100.0 / possible : 0.0, 5, 1);
        }
        case 34: {
            const CTeam* team = league.FindTeam(p.m_TeamNumber);
            return team ? team->m_Name : QString();
        }
        default:
            return QString();
    }
}

void FormatExportField(const League& league, Competition competition, QString& out, const CPlayer& player,
                       const std::vector<int>& fields, BOOL quotes) {
    for (int code : fields) {
        QString text = ExportFieldText(league, competition, player, code);
        if (quotes || NeedsQuotes(text)) {
            // Inner quotes are doubled before the outer pair is added; the other way round the
            // outer pair would be doubled too.
            text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            text = QLatin1Char('"') + text + QLatin1Char('"');
        }
        out += text;
        out += QLatin1Char(',');
    }
    out += kLineEnd;
}

QString PlayersCsv(const League& league, Competition competition, int source, const std::vector<int>& fields,
                   BOOL quotes) {
    QString out;
    if (source == 0) {
        for (const CPlayer* player : league.m_Players) {
            // Resigned players and robots are skipped for the league's list only; the database
            // loop below writes every record.
            if ((player->m_Status & PlayerStatus::Resigned) || player->m_RobotNumber != 0) continue;
            FormatExportField(league, competition, out, *player, fields, quotes);
        }
        return out;
    }
    if (!league.m_pPlayerDatabase) return out;
    CPlayer scratch;
    for (const CPlayerDatabaseRecord* record : league.m_pPlayerDatabase->m_Records) {
        // The id must be set before the call: CopyToPlayer is handed no record, only the player to
        // fill.
        scratch.m_UniqueId = record->m_Id;
        league.m_pPlayerDatabase->CopyToPlayer(scratch);
        FormatExportField(league, competition, out, scratch, fields, quotes);
    }
    return out;
}
