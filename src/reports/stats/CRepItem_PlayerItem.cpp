/*
 * Turns one column of a player statistics table into cell text, drawn on a device context or
 * written as HTML. The table has to set the line first (heading or bowler, team, row basis,
 * position), because the methods read those members instead of taking arguments. CellKind decides
 * whether the line has a cell here, then CellText picks the heading, the team's name or the
 * bowler's figure, and BowlerText passes the harder figures on to helpers. Drawing a name adds a
 * hit rectangle to its player or team, and working out a real average briefly changes the player.
 */
#include "reports/stats/CRepItem_PlayerItem.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>

#include "league/CFixture.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/FixtureCounting.h"
#include "league/PlayerAverage.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportPoints.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kTenths = 10;
constexpr int kHundredths = 100;
// Categories count from 1, so one below 'A' makes category 1 print A and category 3 print C.
constexpr char16_t kFirstCategoryLetter = u'A' - 1;
// Wins are half units: this many times the wins over the games is the percentage in thousandths (or
// hundredths), one decimal more than shown so that it can be rounded half up.
constexpr std::int64_t kWinsToHundredthsPercent = 50000;
constexpr std::int64_t kWinsToTenthsPercent = 5000;
constexpr std::int64_t kRoundingDigit = 10;
constexpr std::int64_t kRoundingHalf = 5;

// Clears the player's rolling-window switch for the length of a scope.
class WithoutRollingWindow {
public:
    explicit WithoutRollingWindow(CPlayer& player) : m_Player(player), m_Saved(player.m_RollingAverage) {
        m_Player.m_RollingAverage = FALSE;
    }
    // Restoring in the destructor puts the switch back on every way out of the scope, whatever
    // value it had before.
    ~WithoutRollingWindow() { m_Player.m_RollingAverage = m_Saved; }
    WithoutRollingWindow(const WithoutRollingWindow&) = delete;
    WithoutRollingWindow& operator=(const WithoutRollingWindow&) = delete;

private:
    CPlayer& m_Player;
    BOOL m_Saved;
};

// The win percentage of half-unit wins over games, rounded half up to the scale's last digit; 0
// without games.
std::int64_t WinPercentage(std::int64_t wins, std::int64_t games, std::int64_t scale) {
    if (games == 0) return 0;
    // Seven half wins in 9 games at the hundredths scale: 7 * 50000 / 9 = 38888, plus 5 is 38893,
    // and dropping the last digit leaves 3889, printed as 38.89. The multiplication comes first,
    // as dividing first would lose the fraction.
    return (wins * scale / games + kRoundingHalf) / kRoundingDigit;
}

}  // namespace

QString TenthsText(long tenths) {
    // The sign is taken separately because integer division loses it below one pin: -5 / 10 is 0,
    // yet -5 must print as "-0.5".
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const long whole = std::labs(tenths);
    return sign + QStringLiteral("%1.%2").arg(whole / kTenths).arg(whole % kTenths);
}

void CRepItem_PlayerItem::CopyFrom(const CRepItem_PlayerItem& other) {
    CopySettings(*this, other, BaseCopy::None);
}

CRepItem_PlayerItem::Cell CRepItem_PlayerItem::CellKind() const {
    // Tested before the heading row, so a spacer column has no cell in any line and its HTML gets
    // no table cell either.
    if (m_StatId == static_cast<BYTE>(PlayerStatColumn::Space)) return Cell::None;
    // A team list's heading without a team is empty rather than absent: the HTML still gets a
    // cell, which keeps the columns after it in place.
    if (m_HeadingRow) return m_ByTeam && !m_pTeam ? Cell::Empty : Cell::Text;
    return m_pPlayer ? Cell::Text : Cell::Empty;
}

QString CRepItem_PlayerItem::CellText(bool html) const {
    if (m_HeadingRow) {
        if (m_ByTeam && m_pTeam && m_StatId == static_cast<BYTE>(PlayerStatColumn::Name)) return m_pTeam->m_Name;
        return m_Heading;
    }
    // BowlerText and its helpers use the player without a check, so this test is what protects
    // them when a line has no bowler.
    return m_pPlayer ? BowlerText(html) : QString();
}

QString CRepItem_PlayerItem::BowlerText(bool html) const {
    if (m_StatId == static_cast<BYTE>(PlayerStatColumn::Name)) return NameText(html);
    const CPlayer& player = *m_pPlayer;
    using S = PlayerStatColumn;
    switch (static_cast<S>(m_StatId)) {
        case S::AvgPlaying:
        case S::EnteringAvg:
        case S::Difference:
        case S::AvgInteger:
        case S::AvgReal:
        case S::EnteringAvgInteger:
        case S::PinfallHcapCalc:
        case S::RealAverage:
            return AverageText();
        case S::ScrPctWinsHundredths:
        case S::HcpPctWinsHundredths:
        case S::ScrPctWinsTenths:
        case S::HcpPctWinsTenths:
            return WinPercentText();
        case S::Space:
            return QString();
        case S::Handicap:
            return QString::number(player.m_Handicap);
        case S::Games:
            // Any basis other than scratch counts as handicap, here and in the pinfall and
            // averages.
            return QString::number(m_RowBasis == kScratchBasis ? player.m_GamesS : player.m_GamesH);
        case S::ScratchPinfall:
            // Follows the row's basis in spite of the column's name; pins that are always with
            // handicap come from the next case.
            return QString::number(m_RowBasis == kScratchBasis ? player.m_PinsS : player.m_PinsH);
        case S::HandicapPinfall:
            return QString::number(player.m_HandicapPins);
        case S::HighGameHandicap:
            return QString::number(player.GetHighGame(Competition::Handicap));
        case S::HighGameScratch:
            return QString::number(player.GetHighGame(Competition::Scratch));
        case S::HighSeriesHandicap:
            return QString::number(player.GetHighSeries(Competition::Handicap));
        case S::HighSeriesScr:
            return QString::number(player.GetHighSeries(Competition::Scratch));
        case S::WinsScr:
            return FormatHalfPoints(player.m_WinsS);
        case S::Category:
            // Only A, B and C exist; a stored byte beyond them shows no letter rather than a stray character.
            if (player.m_AverageCategory == 0 || player.m_AverageCategory > CPlayer::kMaxAverageCategory)
                return QString();
            return QString(QChar(kFirstCategoryLetter + player.m_AverageCategory));
        case S::Pin:
            return QString::number(player.m_Pin);
        case S::AssociationNumber:
            return player.m_AssociationNumber;
        case S::Position:
            if (m_ByTeam) return html ? QStringLiteral("N/A") : QStringLiteral("n/a");
            return QString::number(m_Number);
        case S::LastMatchScr:
            return LastMatchText(false);
        case S::LastMatchHcp:
            return LastMatchText(true);
        case S::WinsHcp:
            return FormatHalfPoints(player.m_WinsH);
        case S::AverageBuster:
            return QString::number(player.m_AverageBusterPoints);
        case S::PctGamesPlayed:
            return FixedDecimals(player.GetPercentGamesPlayed(m_Shown ? OwnCompetition(*m_Shown) : Competition::Scratch,
                                                              m_Shown ? m_Shown->m_CurrentRound : 0),
                                 4, 1);
        case S::Name:
        case S::Error:
        default:
            break;
    }
    return QStringLiteral("??");
}

QString CRepItem_PlayerItem::NameText(bool html) const {
    const CPlayer& player = *m_pPlayer;
    // Built afresh rather than put in front of the shared name: a table measures every name at every way it
    // tries, and a letter put in front copies the name twice.
    QString text;
    if (html) {
        text = player.m_FullName;
    } else {
        // Room for the mark in front and the longest ending, " (cr)": 1 + 5 characters, so that
        // the appends below need not grow the string.
        text.reserve(player.m_FullName.size() + 6);
        // An uncounted bowler gets a blank where the star would stand, so drawn names have the
        // same number of characters before them.
        text += m_MarkCounted && player.m_CountedInTeamLine ? u'*' : u' ';
        text += player.m_FullName;
    }
    if (m_ByTeam && m_pTeam) {
        const bool reserve = (player.m_Status & PlayerStatus::Reserve) != 0;
        if (m_pTeam->m_Captain == player.m_Number)
            text += reserve ? QStringLiteral(" (cr)") : QStringLiteral(" (c)");
        else if (reserve)
            text += QStringLiteral(" (r)");
    }
    return text;
}

// Works in whole tenths of a pin, from CalcAverage or the stored entering average; only AvgReal
// and the pinfall go straight to the pins. The player is not const here because the real average
// switches his rolling window off for a moment.
QString CRepItem_PlayerItem::AverageText() const {
    CPlayer& player = *m_pPlayer;
    const bool scratch = m_RowBasis == kScratchBasis;
    const int games = scratch ? player.m_GamesS : player.m_GamesH;
    const unsigned pins = scratch ? player.m_PinsS : player.m_PinsH;
    const int minGames = m_Shown ? m_Shown->m_GamesWithEnteringAverage : 0;
    auto average10 = [&] {
        // The cast cuts and does not round: an average of 169.27 becomes 1692 and prints as 169.2.
        return static_cast<int>(player.CalcAverage(scratch ? Competition::Scratch : Competition::Handicap, minGames) *
                                kTenths);
    };
    auto realAverage10 = [&] {
        // The return value is worked out before this object is destroyed, so the average is taken
        // with the window off and the switch is back on return.
        WithoutRollingWindow plain(player);
        return average10();
    };
    const int entering = player.m_EnteringAverage;

    using S = PlayerStatColumn;
    switch (static_cast<S>(m_StatId)) {
        case S::AvgPlaying:
            return TenthsText(average10());
        case S::EnteringAvg:
            // An entering average of 0 means none, so the cell stays blank; the integer column
            // below prints 0 instead.
            return entering == 0 ? QString() : TenthsText(entering);
        case S::Difference: {
            if (entering == 0) return QString();
            // Both sides are in tenths: a real average of 172.4 against an entering 169.9 gives
            // 1724 - 1699 = 25, printed as "+2.5". No change prints as "+0.0", and the sign is
            // kept apart so that -5 still reads "-0.5".
            int difference = realAverage10() - entering;
            const char* sign = "+";
            if (difference < 0) {
                sign = "-";
                difference = -difference;
            }
            return QString::asprintf("%s%d.%d", sign, difference / kTenths, difference % kTenths);
        }
        case S::AvgInteger:
            return QString::number(average10() / kTenths);
        case S::AvgReal:
            // The plain quotient of pins and games, without CalcAverage and so without its minimum
            // of games; no games gives 0 instead of a division by zero.
            return FixedDecimals(games == 0 ? 0.0 : static_cast<double>(pins) / games, 5, 2);
        case S::EnteringAvgInteger:
            return QString::number(entering / kTenths);
        case S::PinfallHcapCalc: {
            // With the rolling window on, the pinfall is the sum of the scores in the window for
            // the row's basis, not the season's total.
            if (!player.m_RollingAverage) return QString::number(pins);
            int sum = 0;
            for (WORD score : scratch ? player.m_WindowS : player.m_WindowH) sum += score;
            return QString::number(sum);
        }
        case S::RealAverage:
            return TenthsText(realAverage10());
        default:
            return QStringLiteral("??");
    }
}

QString CRepItem_PlayerItem::WinPercentText() const {
    const CPlayer& player = *m_pPlayer;
    using S = PlayerStatColumn;
    const auto stat = static_cast<S>(m_StatId);
    const bool hcp = stat == S::HcpPctWinsHundredths || stat == S::HcpPctWinsTenths;
    const std::int64_t wins = hcp ? player.m_WinsH : player.m_WinsS;
    const std::int64_t games = hcp ? player.m_GamesH : player.m_GamesS;
    if (stat == S::ScrPctWinsHundredths || stat == S::HcpPctWinsHundredths) {
        const auto v = static_cast<int>(WinPercentage(wins, games, kWinsToHundredthsPercent));
        // The two-digit fraction keeps its leading zero: 5005 prints as 50.05, not 50.5.
        return QString::asprintf("%d.%02d", v / kHundredths, v % kHundredths);
    }
    return TenthsText(static_cast<int>(WinPercentage(wins, games, kWinsToTenthsPercent)));
}

// Finds the bowler's fixture in the current round, then his side, then collects one score a game.
// The result is blank without a league, a fixture, a side or any pins.
QString CRepItem_PlayerItem::LastMatchText(bool handicap) const {
    if (!m_Shown) return QString();
    const WORD number = m_pPlayer->m_Number;
    const CFixture* found = nullptr;
    for (const CFixture* fixture : m_Shown->m_Fixtures) {
        if (fixture->m_Round == m_Shown->m_CurrentRound && fixture->IsPlayerInFixture(number, TRUE)) {
            found = fixture;
            break;
        }
    }
    if (!found) return QString();
    const CFixture& fixture = *found;
    int side = CFixture::kSideA;
    if (!fixture.IsPlayerInSideA(number, TRUE)) {
        if (!fixture.IsPlayerInSideB(number, TRUE)) return QString();
        side = CFixture::kSideB;
    }
    // The fixture's own counts are capped at the array limits, since they index the score tables
    // and the local games array.
    const int positions = std::min<int>(fixture.m_PlayersPerTeam, CFixture::kMaxPlayersPerTeam);
    const int gamesPerMatch = std::min<int>(fixture.m_GamesPerMatch, CFixture::kMaxGames);
    // Starts at zero, so a game without a score for him prints as 0 and adds nothing to the
    // series.
    std::array<int, CFixture::kMaxGames> games{};

    if (!handicap) {
        // Scratch looks through all positions for each game, so a bowler who changed position or
        // came in as a substitute is still found.
        for (int position = 0; position < positions; ++position) {
            for (int game = 0; game < gamesPerMatch; ++game) {
                // A substitute's score is taken without asking CountsForBowler; if the test below
                // also holds at this position, its score replaces this one.
                if (fixture.SubstituteId(game, side, position) == number)
                    games[game] = fixture.m_SubstituteScore[game][side][position];
                if (fixture.PlayerId(game, side, position) == number && CountsForBowler(fixture, side, position, game))
                    games[game] = fixture.m_Score[game][side][position];
            }
        }
    } else {
        for (int position = 0; position < positions; ++position) {
            // The position is his when his first game counts; his other games follow it.
            if (fixture.PlayerId(0, side, position) != number || !CountsForBowler(fixture, side, position, 0)) continue;
            // Stays at the position found from his first game and does not look at substitute
            // scores. Someone who does not hold a counting position in game 0 therefore gets a
            // blank.
            for (int game = 0; game < gamesPerMatch; ++game) {
                if (fixture.PlayerId(game, side, position) == number)
                    games[game] = fixture.m_Score[game][side][position] + fixture.m_Handicap[game][side][position];
            }
            break;
        }
    }

    int series = 0;
    for (int game = 0; game < gamesPerMatch; ++game) series += games[game];
    if (series == 0) return QString();
    QString text;
    // Games of 180, 201 and 0 give "180 201   0  381": three places and a blank for each, then
    // four for the series.
    for (int game = 0; game < gamesPerMatch; ++game) text += QString::asprintf("%3d ", games[game]);
    return text + QString::asprintf("%4d", series);
}

CRepItem_StatColumn::CentredLeft CRepItem_PlayerItem::Centring() const {
    // Each half is cut to a whole number by itself. A text wider than its cell starts left of x:
    // width 100 and extent 140 give x - 20.
    return [](int x, int width, int extent) { return x + width / 2 - extent / 2; };
}

void CRepItem_PlayerItem::Draw(ReportDc& dc, const PrintInfo&) {
    if (CellKind() != Cell::Text) return;
    const bool bowler = m_StatId == static_cast<BYTE>(PlayerStatColumn::Name) && !m_HeadingRow;
    const QRect rect = DrawCellText(dc, m_CellWidth, CellText(false), Centring(), bowler ? m_pPlayer : nullptr);
    // Neither pointer needs a check here: CellKind has already turned away a bowler line without a
    // player and a team heading without a team.
    if (m_StatId == static_cast<BYTE>(PlayerStatColumn::Name)) {
        if (!m_HeadingRow)
            m_pPlayer->m_Rects.append(rect);
        else if (m_ByTeam)
            m_pTeam->m_Rects.append(rect);
    }
}

void CRepItem_PlayerItem::WriteHTML(HtmlWriter& html) {
    switch (CellKind()) {
        case Cell::None:
            return;
        case Cell::Empty:
            // An empty cell is still written so that later cells of the row stay under their
            // headings.
            html.Markup(u"<TD></TD>\n");
            return;
        case Cell::Text:
            break;
    }
    WriteCellText(html, CellText(true));
}
