/*
 * Works out and prints one cell of a team standings table. The row state (heading or team, basis,
 * position, drawn width) must be set before each cell, because Draw and WriteHTML take no row
 * argument. Both first ask HasCell, then get their text from CellText, which gathers the team's
 * numbers for the row's basis through FiguresOf and picks a formula by statistic. The divisions go
 * through helpers that give 0 for a zero operand, so a team without games or a cell without a
 * league still prints. Drawing a team name also records its rectangle on the team.
 */
#include "reports/stats/CRepItem_CustomItem.h"

#include <QRect>
#include <cstdint>

#include "league/CTeam.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportPoints.h"
#include "reports/stats/StandingsBasis.h"
#include "shown/ShownLeague.h"

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kHundredthsPerInch = 100;
constexpr std::int64_t kTenths = 10;
constexpr std::int64_t kHundredths = 100;
constexpr double kPercent = 100.0;

// The figures of one row's team that the cells read, for the table's basis.
struct TeamFigures {
    std::int64_t games = 0;      // G
    std::int64_t pins = 0;       // S: scratch pinfall of the basis's competition
    std::int64_t drawn = 0;      // D
    std::int64_t won = 0;        // W
    std::int64_t lost = 0;       // L
    std::int64_t pinsHcp = 0;    // H: pinfall with handicap
    std::int64_t players = 0;    // P
    std::int64_t gamesPerMatch;  // M
};

// Only these two bases read the scratch totals; any other value, Combined included, falls to the
// handicap ones in FiguresOf.
bool ScratchSet(BYTE basis) {
    return basis == static_cast<BYTE>(StandingsBasis::Scratch) ||
           basis == static_cast<BYTE>(StandingsBasis::PyramidScratch);
}

TeamFigures FiguresOf(const CTeam& team, BYTE basis, const ShownLeague* shown) {
    TeamFigures f{};
    const bool scratch = ScratchSet(basis);
    f.games = scratch ? team.m_GamesS : team.m_GamesH;
    // Under a handicap basis this is a different team field from the m_PinsH that pinsHcp takes
    // below, so the two pinfall columns can differ.
    f.pins = scratch ? static_cast<std::int64_t>(team.m_PinsS) : team.m_HandicapPinsH;
    f.drawn = scratch ? team.m_DrawnS : team.m_DrawnH;
    // There is no default: a basis outside these five leaves won and lost at 0 from the
    // initialisation above.
    switch (static_cast<StandingsBasis>(basis)) {
        case StandingsBasis::Scratch:
            f.won = team.m_WonS;
            f.lost = team.m_LostS;
            break;
        case StandingsBasis::Handicap:
            f.won = team.m_WonH;
            f.lost = team.m_LostH;
            break;
        case StandingsBasis::Combined:
            f.won = team.m_Points;
            f.lost = team.m_PointsLost;
            break;
        case StandingsBasis::PyramidScratch:
            f.won = team.m_PyramidWonS;
            f.lost = team.m_PyramidLostS;
            break;
        case StandingsBasis::PyramidHandicap:
            f.won = team.m_PyramidWonH;
            f.lost = team.m_PyramidLostH;
            break;
    }
    // Taken whatever the basis is, which is why the handicap averages in CellText divide by
    // m_GamesH and not by f.games.
    f.pinsHcp = team.m_PinsH;
    f.players = shown ? shown->m_PlayersPerTeam : 0;
    f.gamesPerMatch = shown ? shown->m_GamesPerMatch : 0;
    return f;
}

// a / b rounded half up, or 0 when either is 0.
std::int64_t Rounded(std::int64_t a, std::int64_t b) {
    // Adding half the divisor first turns truncation into rounding for non-negative operands: 10 /
    // 3 gives 11 / 3 = 3, and 11 / 3 gives 12 / 3 = 4.
    return a != 0 && b != 0 ? (a + b / 2) / b : 0;
}

// a / b truncated, or 0 when either is 0.
std::int64_t Truncated(std::int64_t a, std::int64_t b) {
    return a != 0 && b != 0 ? a / b : 0;
}

// The pins per player game in tenths or hundredths (scale), kept to 16 bits as the cell always has.
// Drawn cells truncate the division; HTML cells round it.
unsigned PlayerGameAverage(std::int64_t pins, std::int64_t games, std::int64_t players, std::int64_t scale,
                           bool rounded) {
    // Scaling before the division keeps the decimals in integers. With 5000 pins, 9 games, 3
    // players and tenths, 50000 / 27 gives 1851 truncated and 1852 rounded, so the drawn cell
    // shows 185.1 and the HTML 185.2.
    const std::int64_t scaled = pins * scale;
    const std::int64_t divisor = games * players;
    if (scaled == 0 || divisor == 0) return 0;
    const std::int64_t value = rounded ? (scaled + divisor / 2) / divisor : scaled / divisor;
    // Values above 65535 wrap, which in hundredths means an average above 655.35.
    return static_cast<std::uint16_t>(value);
}

QString Signed(std::int64_t difference) {
    return difference > 0 ? QStringLiteral("+%1").arg(difference) : QString::number(difference);
}

}  // namespace

void CRepItem_CustomItem::CopyFrom(const CRepItem_CustomItem& other) {
    CopySettings(*this, other, BaseCopy::None);
}

int CRepItem_CustomItem::CellWidth() const {
    // Multiplying first matters in integer arithmetic: a width of 50 gives 72000 / 100 = 720
    // twips, while 50 / 100 taken first would give 0.
    return m_Width * kTwipsPerInch / kHundredthsPerInch;
}

int CRepItem_CustomItem::PositionInDivision(const ShownLeague* shown, const CTeam& team, int position) {
    // The offset table has a place for each division a team can be given; a stored division past it
    // counts from the top.
    if (!shown || !shown->m_Divisions || team.m_Division >= EvaluationState::kDivisionCount) return position;
    // The entries from kDivisionCount on hold what each division subtracts: with 8 stored there,
    // overall position 11 prints as 3.
    return position - shown->m_DivisionTables[EvaluationState::kDivisionCount + team.m_Division];
}

bool CRepItem_CustomItem::HasCell() const {
    return m_StatId != static_cast<BYTE>(TeamStatColumn::Space) && (m_HeadingRow || m_pTeam);
}

QString CRepItem_CustomItem::CellText(bool html) const {
    // Comes before the team check because a heading row needs no team.
    if (m_HeadingRow) return m_Heading;
    if (!m_pTeam) return QString();
    const CTeam& team = *m_pTeam;
    const TeamFigures f = FiguresOf(team, m_RowBasis, m_Shown);
    using S = TeamStatColumn;
    switch (static_cast<S>(m_StatId)) {
        case S::Space:
            return QString();
        case S::Position:
            return QString::number(PositionInDivision(m_Shown, team, m_Position));
        case S::TeamName:
            return team.m_Name;
        case S::PointsWon:
            return FormatPoints(static_cast<int>(f.won));
        case S::PointsLost:
            return FormatPoints(static_cast<int>(f.lost));
        case S::Games:
            return QString::number(f.games);
        case S::ScratchPinfall:
            return QString::number(f.pins);
        case S::HcapPinfall:
            return QString::number(f.pinsHcp);
        case S::HighGameHcap:
            // The highs are indexed game before series and scratch before handicap: 0 and 1 for
            // the game, 2 and 3 for the series.
            return QString::number(team.m_TeamHighs[1]);
        case S::HighGameScr:
            return QString::number(team.m_TeamHighs[0]);
        case S::HighSeriesHcp:
            return QString::number(team.m_TeamHighs[3]);
        case S::HighSeriesScr:
            return QString::number(team.m_TeamHighs[2]);
        case S::DrawnMatches:
            return QString::number(f.drawn);
        case S::AvgTeamGameHcp:
            return QString::number(Rounded(f.pinsHcp, team.m_GamesH));
        case S::AvgTeamGameScr:
            // Reads the scratch fields directly, so the result is the same under every basis,
            // unlike AvgPlayerGameScr below, which follows the basis's pins and games.
            return QString::number(Rounded(team.m_PinsS, team.m_GamesS));
        case S::AvgPlayerGameHcp:
            // Truncates in both outputs, while the scratch column below rounds in both; the html
            // flag affects neither.
            return QString::number(static_cast<std::uint16_t>(Truncated(f.pinsHcp, team.m_GamesH * f.players)));
        case S::AvgPlayerGameScr:
            return QString::number(static_cast<std::uint16_t>(Rounded(f.pins, f.games * f.players)));
        case S::PercentageWon: {
            // A team with games but no points either way has won none of them.
            const std::int64_t played = f.won + f.lost;
            // The second factor of 100 and the int cast cut the result to two decimals without
            // rounding: 2 won and 1 lost give 6666.67, then 6666, then 66.66. Drawn matches take
            // no part in the divisor.
            double percentage = 0.0;
            if (f.games != 0 && played != 0)
                percentage = static_cast<int>(static_cast<double>(f.won) * kPercent / played * kPercent) / kPercent;
            return FixedDecimals(percentage, 5, 2);
        }
        case S::AvgPlayerGameHcpTenths:
        case S::AvgPlayerGameScrTenths: {
            const bool hcp = m_StatId == static_cast<BYTE>(S::AvgPlayerGameHcpTenths);
            const unsigned v =
                PlayerGameAverage(hcp ? f.pinsHcp : f.pins, hcp ? team.m_GamesH : f.games, f.players, kTenths, html);
            return QString::asprintf("%u.%d", static_cast<unsigned>(v / kTenths), static_cast<int>(v % kTenths));
        }
        case S::AvgPlayerGameHcpHundredths:
        case S::AvgPlayerGameScrHundredths: {
            const bool hcp = m_StatId == static_cast<BYTE>(S::AvgPlayerGameHcpHundredths);
            const unsigned v = PlayerGameAverage(hcp ? f.pinsHcp : f.pins, hcp ? team.m_GamesH : f.games, f.players,
                                                 kHundredths, html);
            // The fraction is padded to two digits, so 18505 reads 185.05 and not 185.5.
            return QString::asprintf("%u.%02d", static_cast<unsigned>(v / kHundredths),
                                     static_cast<int>(v % kHundredths));
        }
        case S::Matches:
            // Counts whole matches only: 10 games at 3 a match give 3.
            return QString::number(Truncated(f.games, f.gamesPerMatch));
        case S::TeamAvgDiffScr:
            // Each average is rounded before the subtraction, so 850.5 against 849.4 shows 851 -
            // 849 = +2, not the rounded difference of 1.1.
            return Signed(Rounded(team.m_PinsS, team.m_GamesS) - Rounded(team.m_PinsAgainstS, team.m_GamesAgainstS));
        case S::TeamAvgDiffHcp:
            return Signed(Rounded(f.pinsHcp, team.m_GamesH) - Rounded(team.m_PinsAgainstH, team.m_GamesAgainstH));
        case S::OpponentsAverageScr:
            return QString::number(Rounded(team.m_PinsAgainstS, team.m_GamesAgainstS));
        case S::OpponentsAverageHcp:
            return QString::number(Rounded(team.m_PinsAgainstH, team.m_GamesAgainstH));
        case S::GamesWonScr:
            return FormatHalfPoints(team.m_GamesWonS);
        case S::GamesLostScr:
            return FormatHalfPoints(team.m_GamesLostS);
        case S::GamesWonHcp:
            return FormatHalfPoints(team.m_GamesWonH);
        case S::GamesLostHcp:
            return FormatHalfPoints(team.m_GamesLostH);
        case S::AvgPointsPerGameHcp:
            // The inner division gives whole matches, the outer one points per match. Before a
            // first full match the inner result is 0, and so is the figure.
            return FormatPoints(static_cast<int>(
                Truncated(team.m_WonH + team.m_PyramidWonH, Truncated(team.m_GamesH, f.gamesPerMatch))));
        case S::AvgPointsPerGameScr:
            return FormatPoints(static_cast<int>(
                Truncated(team.m_WonS + team.m_PyramidWonS, Truncated(team.m_GamesS, f.gamesPerMatch))));
        case S::AvgPointsPerGameAll: {
            // Widening the first operand makes the whole sum 64-bit.
            const std::int64_t won = std::int64_t{team.m_WonS} + team.m_WonH + team.m_PyramidWonS + team.m_PyramidWonH;
            // Both sets of games are added before the division, so 10 and 11 games at 3 a match
            // count as 7 matches, not 3 + 3.
            const std::int64_t matches = Truncated(std::int64_t{team.m_GamesH} + team.m_GamesS, f.gamesPerMatch);
            return FormatPoints(static_cast<int>(Truncated(won, matches)));
        }
        case S::Error:
        default:
            break;
    }
    // The HTML form shows the row's basis, so basis 2 reads "02?".
    return html ? QString::asprintf("%02d?", m_RowBasis) : QStringLiteral("???");
}

CRepItem_StatColumn::CentredLeft CRepItem_CustomItem::Centring() const {
    // Text wider than its cell overhangs both sides equally: at x 100, width 50 and extent 70 it
    // starts at 90.
    return [](int x, int width, int extent) { return x + (width - extent) / 2; };
}

void CRepItem_CustomItem::Draw(ReportDc& dc, const PrintInfo&) {
    if (!HasCell()) return;
    // A drawn width of 0 counts as set; only a negative one falls back to the stored width.
    const QRect rect = DrawCellText(dc, m_DrawnWidth >= 0 ? m_DrawnWidth : CellWidth(), CellText(false), Centring());
    // HasCell has already ensured a team for a row that is not a heading. The rectangle is
    // appended, so each drawing of the name adds one more.
    if (!m_HeadingRow && m_StatId == static_cast<BYTE>(TeamStatColumn::TeamName)) m_pTeam->m_Rects.append(rect);
}

void CRepItem_CustomItem::WriteHTML(HtmlWriter& html) {
    if (!HasCell()) return;
    WriteCellText(html, CellText(true));
}
