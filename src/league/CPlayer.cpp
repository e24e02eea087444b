/*
 * Keeps one bowler's record: it loads and saves the stored details, works out averages and season
 * highs, restarts the figures at a split and lists what he bowled in the fixtures. Highs and
 * resets reach the scratch or handicap members through FiguresOf. CalcAverageInFull combines
 * totals or rolling window, entering average and league rules, and leaves its results in the
 * player, so calling it changes him. The history helpers walk the league's fixtures and turn their
 * slots into entries, for one bowler or for the whole league in one pass.
 */
#include "league/CPlayer.h"

#include <QDebug>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "league/AverageBusterRule.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/FixtureSlotFlags.h"
#include "league/HcpSettings.h"
#include "league/HitRects.h"
#include "league/League.h"
#include "league/PlayerAverage.h"
#include "league/PlayerIndex.h"
#include "league/RecordVersion.h"
#include "league/SeasonHighs.h"

namespace {

// The versions that brought in or changed a stored field.
constexpr int kVersionPinAndDropBase = 2;
constexpr int kVersionArrears = 9;
constexpr int kVersionContactDetails = 10;
constexpr int kVersionBirthDate = 11;
constexpr int kVersionEnteringAverageInTenths = 12;
constexpr int kVersionLockedImprovedBase = 14;
constexpr int kVersionCategoryAndMembership = 16;
constexpr int kVersionRobotNumber = 34;
constexpr int kVersionStatusBit6 = 47;
constexpr int kVersionExpiryDate = 50;
constexpr int kVersionStoredImprovedBase = 73;

// Which status bits files of each age hold, and which the writer keeps. NotFloatingSub is never
// stored: the player page sets it afresh.
constexpr WORD kStatusBitsBefore14 = 0x1F;
constexpr WORD kStatusBitsBefore47 = 0x3F;
constexpr WORD kStoredStatusBits = 0x7F | PlayerStatus::Reserve;
// NotFloatingSub survives a save in memory, although the stored mask keeps it out of the file.
constexpr WORD kKeptStatusBits = kStoredStatusBits | PlayerStatus::NotFloatingSub;

constexpr int kTenths = 10;

constexpr int kSideAScores = 0;  // m_Score and m_SubstituteScore hold side A first
constexpr int kSideBScores = 1;
// Because the two kinds of array index the sides in opposite ways, a slot needs both an id side
// and a score side. Using one index for both would credit a bowler with his opponent's pins.
constexpr int kSideAIds = 1;  // m_PlayerId and m_SubstituteId hold side B first
constexpr int kSideBIds = 0;

constexpr int kHistoryNameWidth = 20;
constexpr int kHistoryNumberWidth = 8;

// Category names by the low three status bits.
constexpr WORD kCategoryFemale = 2;
constexpr WORD kCategoryJuniorFemale = 3;
constexpr WORD kCategoryMale = 4;
constexpr WORD kCategoryJuniorMale = 5;

// Turns whole pins into tenths: 187 becomes 1870, while anything above 6553 is held at 65535
// instead of wrapping round to a small average.
WORD TimesTenSaturated(WORD value) {
    return static_cast<WORD>(std::min<int>(value * kTenths, 0xFFFF));
}

// A value outside its range reads as 0 (none), so that a damaged file cannot reach past a table.
template <typename T>
void BoundOrZero(T& value, T max) {
    if (value > max) value = 0;
}

}  // namespace

// One sequence of Io calls serves both directions, so the order of the calls is the file format.
// Status and handicap pass through locals because their stored form differs from the one in
// memory.
void CPlayer::Serialize(Archive& ar) {
    WORD status = 0;
    WORD handicap = 0;
    if (ar.IsStoring()) {
        // In memory the lock is a member of its own. Its status bit is cleared and rebuilt from
        // that member before each save, so an outdated bit cannot reach the file.
        m_Status = static_cast<WORD>(m_Status & kKeptStatusBits & ~PlayerStatus::ImprovedBaseLocked);
        if (m_ImprovedBaseLocked) m_Status |= PlayerStatus::ImprovedBaseLocked;
        status = m_Status & kStoredStatusBits;
        // A handicap of -5 is written as 65531, and the signed 16-bit cast after loading turns it
        // back into -5.
        handicap = static_cast<WORD>(m_Handicap);
    }

    ar.Io(m_Surname).Io(m_Forename).Io(m_UniqueId).Io(m_Number).Io(m_PinsS).Io(m_HandicapPins).Io(handicap);
    ar.Io(m_Average).Io(m_GamesS).Io(m_TeamNumber).Io(status);
    ar.Io(m_HighGameScratch).Io(m_HighGameHcap).Io(m_HighSeriesScratch).Io(m_HighSeriesHcap);
    ar.Io(m_Address1).Io(m_Address2).Io(m_Address3).Io(m_Address4).Io(m_Postcode).Io(m_AssociationNumber);
    ar.Io(m_PhoneHome).Io(m_EnteringAverageStored);
    if (FieldPresent(ar, kVersionPinAndDropBase)) {
        ar.Io(m_Pin).Io(m_AverageCategory).Io(m_MembershipType).Io(m_DropBaseAverage).Io(m_Dword1);
    } else {
        // Fields the file does not hold are reset rather than skipped, so that loading into a
        // player already in use leaves none of his old values behind.
        m_Pin = 0;
        m_AverageCategory = 0;
        m_MembershipType = 0;
        m_DropBaseAverage = 0;
        m_Dword1 = 0;
    }
    if (FieldPresent(ar, kVersionArrears))
        ar.Io(m_Arrears);
    else
        m_Arrears = 0;
    if (FieldPresent(ar, kVersionContactDetails)) {
        ar.Io(m_PhoneWork).Io(m_PhoneMobile).Io(m_User1).Io(m_User2);
    } else {
        m_PhoneWork.clear();
        m_PhoneMobile.clear();
        m_User1.clear();
        m_User2.clear();
    }
    if (FieldPresent(ar, kVersionBirthDate)) {
        ar.Io(m_BirthDay).Io(m_BirthMonth).Io(m_BirthYear);
    } else {
        m_BirthDay = 0;
        m_BirthMonth = 0;
        m_BirthYear = 0;
    }
    // This field has no reset branch because older files get their robot number from the status
    // bits further down.
    if (FieldPresent(ar, kVersionRobotNumber)) ar.Io(m_RobotNumber);
    if (FieldPresent(ar, kVersionExpiryDate)) {
        ar.Io(m_ExpiryDay).Io(m_ExpiryMonth).Io(m_ExpiryYear);
    } else {
        m_ExpiryDay = 0;
        m_ExpiryMonth = 0;
        m_ExpiryYear = 0;
    }
    if (FieldPresent(ar, kVersionStoredImprovedBase))
        ar.Io(m_StoredImprovedBase);
    else
        m_StoredImprovedBase = 0;

    // The rest converts older or stored forms into the current one. Running it on a save would
    // alter a player who is already in that form.
    if (ar.IsStoring()) return;
    const int version = ar.GetVersion();

    // Handicaps can be negative (a bowler above the basis); the file keeps their low 16 bits.
    m_Handicap = static_cast<std::int16_t>(handicap);

    // Files from version 2 to 15 do hold these fields, so they were read above to keep the archive
    // in step, but their values are discarded.
    if (version < kVersionCategoryAndMembership) {
        m_AverageCategory = 0;
        m_MembershipType = 0;
        m_Dword1 = 0;
    }
    if (version < kVersionEnteringAverageInTenths) m_EnteringAverageStored = TimesTenSaturated(m_EnteringAverageStored);
    // ResetStatistics replaces this working copy and leaves the stored value alone, so a split
    // does not change the entering average that is saved.
    m_EnteringAverage = m_EnteringAverageStored;

    if (version < kVersionLockedImprovedBase) {
        status &= kStatusBitsBefore14;
        m_ImprovedBaseLocked = FALSE;
    } else {
        m_ImprovedBaseLocked = (status & PlayerStatus::ImprovedBaseLocked) ? TRUE : FALSE;
    }
    if (version < kVersionStatusBit6) status &= kStatusBitsBefore47;
    // Older files know only that a player is a robot, not which vacancy rule he follows, so he
    // gets rule 1.
    if (version < kVersionRobotNumber) m_RobotNumber = (status & PlayerStatus::Robot) ? 1 : 0;
    // The test comes after the masking, so a record whose bits were all dropped also becomes Male.
    if (status == 0) status = PlayerStatus::Male;
    m_Status = status;

    // A robot number of 7 becomes 0, which makes the player an ordinary bowler. The check runs
    // last, after the robot number has its final value.
    BoundOrZero(m_RobotNumber, kMaxRobotNumber);
    BoundOrZero(m_AverageCategory, kMaxAverageCategory);
    BoundOrZero(m_BirthMonth, kMaxMonth);
    BoundOrZero(m_ExpiryMonth, kMaxMonth);
}

// Serialize does not store the full name, so it has to be made after loading and again whenever a
// name or the league's surname-first setting changes. Without a league the forename comes first.
void CPlayer::MakeFullName() {
    if (m_Surname.isEmpty() && m_Forename.isEmpty())
        m_FullName = QStringLiteral("No Name");
    else if (m_Forename.isEmpty())
        m_FullName = m_Surname;
    else if (m_Surname.isEmpty())
        m_FullName = m_Forename;
    else if (m_League && m_League->m_SurnameFirst)
        m_FullName = m_Surname + QLatin1Char(' ') + m_Forename;
    else
        m_FullName = m_Forename + QLatin1Char(' ') + m_Surname;
}

void CPlayer::GetCategoryText(QString& text) const {
    // Resignation is tested first because the status can still carry the bowler's category bits,
    // which would otherwise be shown instead.
    if (m_Status & PlayerStatus::Resigned) {
        text = QStringLiteral("Resigned");
        return;
    }
    switch (m_Status & PlayerStatus::CategoryMask) {
        case kCategoryFemale:
            text = QStringLiteral("Female");
            break;
        case kCategoryJuniorFemale:
            text = QStringLiteral("Jnr. Female");
            break;
        case kCategoryMale:
            text = QStringLiteral("Male");
            break;
        case kCategoryJuniorMale:
            text = QStringLiteral("Jnr. Male");
            break;
        default:
            text = QStringLiteral("Undefined");
            break;
    }
}

// Inline: every average asks it, and only this file does.
inline bool CPlayer::EnteringAverageUsable() const {
    const bool cutoffReached = m_League && m_League->m_EnteringAverageCutoffReached;
    // A value of 0 means that no entering average is held. The cutoff belongs to the league, so a
    // player without one is not subject to it.
    return !(m_Status & PlayerStatus::IgnoreEnteringAverage) && !cutoffReached && m_EnteringAverage != 0;
}

WORD CPlayer::GetEnteringAverage(BOOL force) const {
    // Forcing skips all the tests, so the result may be an average the rules exclude, or 0 when
    // there is none.
    return force || EnteringAverageUsable() ? m_EnteringAverage : 0;
}

// Works in stages, each able to replace the result of the one before: pins over games or the start
// average, then the entering average, then the drop limit for handicap. The 'Most Improved' base
// and m_Average are taken last, so they see the final figure; moving them up would record an
// average the rules had yet to correct.
double CPlayer::CalcAverageInFull(Competition competition, int minGames) {
    const bool hcp = IsHandicap(competition);
    int games = hcp ? m_GamesH : m_GamesS;
    int pins = hcp ? m_PinsH : m_PinsS;
    // With a rolling average, both totals come from the window. The thresholds below therefore
    // test the number of scores in the window, not the games of the season.
    if (m_RollingAverage) {
        const QVector<WORD>& window = hcp ? m_WindowH : m_WindowS;
        games = static_cast<int>(window.size());
        pins = std::accumulate(window.cbegin(), window.cend(), 0);
    }

    double result = pins != 0 && games != 0 ? static_cast<double>(pins) / games : m_StartAverage;
    const bool enteringUsable = EnteringAverageUsable();
    // With minGames at 6, a bowler with 4 games and an entering average of 1805 is given 180.5
    // whatever he has bowled so far.
    if (enteringUsable && games < minGames) result = m_EnteringAverage / double(kTenths);

    if (hcp && m_League && m_League->m_DropEnabled) {
        const int gamesToEstablish = m_League->m_DropGamesToEstablish;
        // Until the drop rule's number of games is reached, a usable entering average serves as
        // both the reference and the result. With too few games and no usable entering average,
        // neither is touched.
        if (enteringUsable && games < gamesToEstablish) {
            m_DropBaseAverage = m_EnteringAverage;
            result = m_EnteringAverage / double(kTenths);
        } else if (games >= gamesToEstablish) {
            // The reference is taken once, while it is still 0. Taking it again from later
            // averages would let the floor sink along with the bowler's form.
            if (m_DropBaseAverage == 0 && games != 0) m_DropBaseAverage = static_cast<WORD>(pins * kTenths / games);
            // The division drops the tenths: a reference of 1857 with a permitted drop of 10 gives
            // a floor of 175, and an average of 171.3 is raised to it.
            const int floor = m_DropBaseAverage / kTenths - m_League->m_DropMaxPinsBelowAverage;
            result = std::max(result, static_cast<double>(floor));
        }
    }

    // The base latches once, when it is unlocked, still 0 and the games in entry 0 of the cap have
    // been reached. GetAverageChange later measures improvement from it.
    if (m_League && !m_ImprovedBaseLocked && (m_League->m_ImprovementGamesCap[1] || m_League->m_ImprovementGamesFlag) &&
        games >= m_League->m_ImprovementGamesCap[0] && m_ImprovedBase == 0)
        // Tenths of an average read from a damaged file may not fit the word.
        m_ImprovedBase = static_cast<WORD>(std::min(result * kTenths, double(std::numeric_limits<WORD>::max())));

    // Both competitions write this member, so it holds the average calculated last. It loses the
    // fraction, 187.9 becoming 187, while the caller receives the full value.
    m_Average = static_cast<WORD>(result);
    return result;
}

void CPlayer::PushScore(Competition competition, WORD score) {
    if (!m_RollingAverage) return;
    // Old scores leave from the front until there is room for one more: at size 3 the fourth score
    // pushes out the first. If the size has been lowered, several leave at once, and a size of 0
    // empties the window and adds nothing.
    QVector<WORD>& window = IsHandicap(competition) ? m_WindowH : m_WindowS;
    while (!window.isEmpty() && window.size() >= m_WindowSize) window.removeFirst();
    if (m_WindowSize > 0) window.append(score);
}

namespace {
// An own high of 210 and a substitute high of 225 give 225, or 210 when the league keeps stored
// highs only. Without a league the larger one counts.
WORD OwnOrSubstituteHigh(const League* league, WORD own, WORD asSubstitute) {
    return league && league->StoredHighsOnly() ? own : std::max(own, asSubstitute);
}
}  // namespace

WORD CPlayer::GetHighGame(Competition competition) const {
    const CompetitionFigures& figures = FiguresOf(competition);
    return OwnOrSubstituteHigh(m_League, this->*figures.highGame, this->*figures.calcHighGame);
}

WORD CPlayer::GetHighSeries(Competition competition) const {
    const CompetitionFigures& figures = FiguresOf(competition);
    return OwnOrSubstituteHigh(m_League, this->*figures.highSeries, this->*figures.calcHighSeries);
}

BOOL CPlayer::HitTest(const QTransform& logicalToDevice, const QPoint& point) const {
    return HitTestRects(m_Rects, logicalToDevice, point);
}

double CPlayer::GetAverageChange() {
    if (!m_League) return 0.0;
    const int games = m_League->m_HandicapLeague ? m_GamesH : m_GamesS;
    // When the cap is in force, a bowler shows no change until he has played more games than entry
    // 0 holds; at exactly that number the result is still 0.
    if (m_League->m_ImprovementGamesCap[1] && games <= m_League->m_ImprovementGamesCap[0]) return 0.0;

    const BOOL rolling = m_RollingAverage;
    // The rolling average is switched off for this one calculation unless the league wants it
    // here. It must be restored afterwards, or PushScore would stop recording his scores.
    m_RollingAverage = rolling && m_League->m_PlayingAvgForMostImproved ? TRUE : FALSE;
    const double average = CalcAverage(OwnCompetition(*m_League), m_League->m_GamesWithEnteringAverage);
    m_RollingAverage = rolling;
    // The base is read after CalcAverage because that call may just have set it. An average of
    // 172.4 against a base of 1680 gives a change of 4.4.
    return average - m_ImprovedBase / double(kTenths);
}

double CPlayer::GetPercentGamesPlayed(Competition competition, int round) const {
    const int games = IsHandicap(competition) ? m_GamesH : m_GamesS;
    if (games <= 0 || !m_League) return 0.0;

    int possibleMatches = round;
    // A bowler with no team, robot number or listed status bit could have played in any round, so
    // one match per round counts as possible for him. For the others, their team's fixtures are
    // counted.
    const bool bowlsForTeam =
        m_TeamNumber != 0 || m_RobotNumber != 0 || (m_Status & (PlayerStatus::Resigned | PlayerStatus::NotFloatingSub));
    if (bowlsForTeam) {
        possibleMatches = 0;
        for (const CFixture* f : m_League->m_Fixtures) {
            if (f->m_Round > round || (f->m_TeamA != m_TeamNumber && f->m_TeamB != m_TeamNumber)) continue;
            if (f->IsByeMatch()) continue;
            ++possibleMatches;
        }
    }
    const int possibleGames = possibleMatches * m_League->m_GamesPerMatch;
    // Dividing by the larger number keeps the result at 100 or below, and the divisor cannot be 0
    // because games is positive here. With 24 possible games, 18 played give 75 and 30 played give
    // 100.
    return games * 100.0 / std::max(games, possibleGames);
}

// Two tables of member pointers let one piece of code work on either competition. Their entries
// must follow the field order of CompetitionFigures exactly: many neighbours share a type, so two
// swapped entries would still compile and mix up the figures.
const CPlayer::CompetitionFigures& CPlayer::FiguresOf(Competition competition) {
    static constexpr CompetitionFigures kScratch{&CPlayer::m_GamesS,
                                                 &CPlayer::m_PinsS,
                                                 &CPlayer::m_WinsS,
                                                 &CPlayer::m_HighGameScratch,
                                                 &CPlayer::m_HighSeriesScratch,
                                                 &CPlayer::m_CalcHighGameScratch,
                                                 &CPlayer::m_CalcHighSeriesScratch,
                                                 SeasonHigh::GameScratch,
                                                 SeasonHigh::SeriesScratch,
                                                 SeasonHigh::ByGameScratch,
                                                 &CPlayer::m_VenuePinsS,
                                                 &CPlayer::m_VenueGamesS,
                                                 &CPlayer::m_GamesOverAverageS,
                                                 &CPlayer::m_BlindGamesS,
                                                 &CPlayer::m_WindowS};
    static constexpr CompetitionFigures kHandicap{&CPlayer::m_GamesH,
                                                  &CPlayer::m_PinsH,
                                                  &CPlayer::m_WinsH,
                                                  &CPlayer::m_HighGameHcap,
                                                  &CPlayer::m_HighSeriesHcap,
                                                  &CPlayer::m_CalcHighGameHcap,
                                                  &CPlayer::m_CalcHighSeriesHcap,
                                                  SeasonHigh::GameHcap,
                                                  SeasonHigh::SeriesHcap,
                                                  SeasonHigh::ByGameHcap,
                                                  &CPlayer::m_VenuePinsH,
                                                  &CPlayer::m_VenueGamesH,
                                                  &CPlayer::m_GamesOverAverageH,
                                                  &CPlayer::m_BlindGamesH,
                                                  &CPlayer::m_WindowH};
    return IsHandicap(competition) ? kHandicap : kScratch;
}

void CPlayer::ClearHighs(Competition competition) {
    const CompetitionFigures& figures = FiguresOf(competition);
    // Each game holds a scratch and a handicap high, and only this competition's entry is cleared.
    for (auto& game : m_HighByGame) game[figures.byGame] = 0;
    this->*figures.highGame = 0;
    this->*figures.highSeries = 0;
    this->*figures.calcHighGame = 0;
    this->*figures.calcHighSeries = 0;
    m_HighVenue[figures.highGameSlot] = 0;
    m_HighVenue[figures.highSeriesSlot] = 0;
}

// Both competitions share the one entering average, and a scratch reset sets it to 0. A handicap
// reset whose carried average is still wanted must therefore come after the scratch reset.
void CPlayer::ResetStatistics(Competition competition) {
    if (!m_League) return;
    const bool hcp = IsHandicap(competition);
    const CompetitionFigures& figures = FiguresOf(competition);
    // A handicap split starts the bowler on the average he ended the last one with.
    m_EnteringAverage = hcp && m_GamesH ? static_cast<WORD>(m_PinsH * kTenths / m_GamesH) : 0;
    // The old totals are lost from here on, so the entering average had to be taken first: 5430
    // pins in 30 games give 1810, or 181.0.
    this->*figures.games = 0;
    this->*figures.pins = 0;
    this->*figures.wins = 0;
    ClearHighs(competition);
    (this->*figures.venuePins).fill(0);
    (this->*figures.venueGames).fill(0);
    this->*figures.gamesOverAverage = 0;
    this->*figures.blindGames = 0;
    (this->*figures.window).clear();
    if (hcp) {
        m_HandicapPins = 0;
        // With a size of 0, PushScore keeps no scores until a new size is set.
        m_WindowSize = 0;
        m_HandicapRound = 0;
        m_DropBaseAverage = m_EnteringAverage;
        m_Average = static_cast<WORD>(m_EnteringAverage / kTenths);
        m_StartAverage = m_EnteringAverage / double(kTenths);
        // The handicap games are already 0 here, so the handicap is that of a bowler at the start
        // of a split. If the entering average may not be used, his present handicap stays.
        if (EnteringAverageUsable())
            m_Handicap =
                HcpSettings::HandicapFromAverage(*m_League, m_EnteringAverage / double(kTenths), m_Status, m_GamesH);
    }

    const bool improvementCapWithoutFlag = m_League->m_ImprovementGamesCap[1] && m_League->m_ImprovementGamesFlag == 0;
    // A stored base takes precedence over the entering average. If both are 0 the base stays 0,
    // which allows CalcAverageInFull to latch a new one later.
    if (!m_ImprovedBaseLocked && !improvementCapWithoutFlag)
        m_ImprovedBase = m_StoredImprovedBase ? m_StoredImprovedBase : m_EnteringAverage;
}

void CPlayer::AddAverageBusterPoints(int score, const CFixture* fixture, int average) {
    if (!m_League) return;
    const int points = AverageBusterRule(*m_League).PointsFor(score, average);
    if (points == 0) return;
    m_AverageBusterPoints += points;
    // The season total takes the points in any case; the round total takes them only from a
    // fixture of the current round, so a null fixture adds to the season alone.
    if (fixture && fixture->m_Round == m_League->m_CurrentRound) m_RoundAverageBusterPoints += points;
}

namespace {

// The date of a history entry as shown. The slots of a side are mostly bowled on one date, so the last
// text is kept for the next entry.
class HistoryDateText {
public:
    const QString& Of(const CTime& date) {
        // A null text means nothing has been formatted yet, so the first call formats even when
        // its date equals the default m_Date. The returned reference changes with the next
        // different date, so callers that keep the text must copy it.
        if (m_Text.isNull() || date != m_Date) {
            m_Date = date;
            m_Text = date.Format(QStringLiteral("%d %b %Y"));
        }
        return m_Text;
    }

private:
    CTime m_Date;
    QString m_Text;
};

// One side of one position of a fixture, looked at for the bowlers who stood in (asSubstitute) or for
// those of the line-up.
struct HistorySlot {
    // The fixture and the date are references, so a slot is meant for use during the visit and
    // must not outlive the fixture.
    const CFixture& f;
    int position;
    DWORD flags;
    int idSide;
    int scoreSide;
    const CTime& date;
    bool asSubstitute;
    int leagueGames;

    // The number in the slot for game g, when the game counts for this kind of slot; else 0.
    WORD CountedNumber(int g) const {
        if (asSubstitute) {
            if (!(flags & FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, g))) return 0;
            return f.m_SubstituteId[g][idSide][position];
        }
        // Line-up games end at the league's games per match, whereas the substitute games above
        // depend on their own flag alone.
        if (g >= leagueGames || !CountsForBowler(f, scoreSide, position, g)) return 0;
        return f.m_PlayerId[g][idSide][position];
    }
    WORD Score(int g) const {
        return asSubstitute ? f.m_SubstituteScore[g][scoreSide][position] : f.m_Score[g][scoreSide][position];
    }

    // What the bowler of that number bowled in the slot; no games when nothing.
    CPlayer::SubstituteHistoryEntry EntryOf(WORD number, HistoryDateText& dateText) const {
        // Different bowlers can share a slot game by game. Numbers 12, 12 and 15 with scores 180,
        // 200 and 170 give bowler 12 two games and 380 pins. The number passed must not be 0,
        // because games that do not count also report 0 and would match.
        CPlayer::SubstituteHistoryEntry entry;
        for (int g = 0; g < CPlayer::kMaxGames; ++g) {
            if (CountedNumber(g) != number) continue;
            entry.m_Pins += Score(g);
            ++entry.m_Games;
        }
        if (entry.m_Games != 0) {
            entry.m_Date = date;
            entry.m_DateText = dateText.Of(date);
        }
        return entry;
    }
};

// The slots of one position in the order a history lists them: the substitutes of side A and side B,
// then the line-ups of side A and side B.
template <typename Visit>
void ForEachHistorySlot(const CFixture& f, int p, int leagueGames, Visit visit) {
    for (const bool asSubstitute : {true, false}) {
        visit(HistorySlot{f, p, f.m_SlotFlagsA[p], kSideAIds, kSideAScores, f.m_PlayerDateA[p], asSubstitute,
                          leagueGames});
        visit(HistorySlot{f, p, f.m_SlotFlagsB[p], kSideBIds, kSideBScores, f.m_PlayerDateB[p], asSubstitute,
                          leagueGames});
    }
}

template <typename Visit>
void ForEachHistoryPosition(const League& league, Visit visit) {
    // Both this limit and the one on positions keep the loops inside the fixture's fixed-size
    // arrays, whatever the settings say.
    const int leagueGames = std::clamp<int>(league.m_GamesPerMatch, 0, CPlayer::kMaxGames);
    for (const CFixture* f : league.m_Fixtures) {
        const int positions = std::min<int>(f->m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
        for (int p = 0; p < positions; ++p) ForEachHistorySlot(*f, p, leagueGames, visit);
    }
}

}  // namespace

void CPlayer::BuildSubstituteHistory() {
    m_SubstituteHistory.clear();
    // Number 0 marks an empty slot, never a player.
    if (!m_League || m_Number == 0) return;
    HistoryDateText dateText;
    ForEachHistoryPosition(*m_League, [this, &dateText](const HistorySlot& slot) {
        // A bowler who substitutes in one slot and plays in the line-up of another gets an entry
        // for each, in the order of the walk.
        SubstituteHistoryEntry entry = slot.EntryOf(m_Number, dateText);
        if (entry.m_Games != 0) m_SubstituteHistory.push_back(std::move(entry));
    });
}

void CPlayer::BuildSubstituteHistories(League& league) {
    // One walk of the fixtures for every bowler, where one per bowler would walk them all again for each:
    // each slot hands its entry to the bowlers numbered in it.
    const PlayerIndex players(league.m_Players);
    bool eachAlone = players.HasSharedNumbers();
    for (CPlayer* player : league.m_Players) {
        player->m_SubstituteHistory.clear();
        if (player->m_League && player->m_League != &league) eachAlone = true;
    }
    if (eachAlone) {
        // Bowlers who share a number, or of another league: each walks the fixtures on his own.
        for (CPlayer* player : league.m_Players) player->BuildSubstituteHistory();
        return;
    }
    HistoryDateText dateText;
    ForEachHistoryPosition(league, [&players, &dateText](const HistorySlot& slot) {
        // Remembers the numbers of earlier games so that a bowler gets one entry per slot. EntryOf
        // already adds up all his games there, so without the check, numbers 12, 12 and 15 would
        // list bowler 12 twice with the same total.
        std::array<WORD, kMaxGames> seen{};
        for (int g = 0; g < kMaxGames; ++g) {
            const WORD number = slot.CountedNumber(g);
            seen[g] = number;
            if (number == 0 || std::find(seen.begin(), seen.begin() + g, number) != seen.begin() + g) continue;
            CPlayer* player = players.Find(number);
            // A bowler without his league has no history.
            if (player && player->m_League) player->m_SubstituteHistory.push_back(slot.EntryOf(number, dateText));
        }
    });
}

// Prints the totals of the history already built, not its entries. A name longer than its column
// is not cut and pushes the numbers to the right.
void CPlayer::DumpSubstituteHistory() const {
    int games = 0;
    int pins = 0;
    for (const SubstituteHistoryEntry& entry : m_SubstituteHistory) {
        games += entry.m_Games;
        pins += entry.m_Pins;
    }
    qDebug().noquote() << QStringLiteral("\n%1%2%3")
                              .arg(m_FullName.leftJustified(kHistoryNameWidth),
                                   QString::number(games).rightJustified(kHistoryNumberWidth),
                                   QString::number(pins).rightJustified(kHistoryNumberWidth));
}

BOOL CPlayer::CheckBlindGameLimit(DWORD blindBit) const {
    if (blindBit == 0 || m_RobotNumber != 0 || !m_League) return FALSE;
    const WORD limit = m_League->m_MaxBlindGames;
    // Reaching the limit in either competition is enough. A limit of 0 makes this TRUE for any
    // blind game of a human bowler.
    return m_BlindGamesH < limit && m_BlindGamesS < limit ? FALSE : TRUE;
}
