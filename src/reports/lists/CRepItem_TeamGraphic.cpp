/*
 * Prints a team's season on full pages: key figures beside a chart of its games, then a table of
 * its matches. ListMatches picks and orders the matches, LayOutTable turns them into rows and
 * chart counts, and DrawTable and DrawChart print the result. m_FirstRow and m_EndRow are
 * positions in the ListMatches result and choose the rows a page prints; PageBreaks answers in the
 * same numbering. PageBreaks repeats the spacing Draw uses, so a change to one must be made in the
 * other. Laying out rows changes which competition the shared ShownLeague shows.
 */
#include "reports/lists/CRepItem_TeamGraphic.h"

#include <QPoint>
#include <algorithm>
#include <array>

#include "league/AwardIndex.h"
#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/LeagueModes.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ScoreGraph.h"
#include "reports/lists/TeamPageFont.h"
#include "reports/text/TeamNames.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_TeamGraphic::CRepItem_TeamGraphic() : CRepItem(RepItemKind::TeamGraphic) {}

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

using namespace ScoreGraph;

constexpr int kLabelX = 720;
constexpr int kValueEnd = 2448;
// The score of one bowler at the top of the chart's scale; the printed labels multiply it by the
// players of a team.
constexpr int kTopScore = 300;
constexpr int kBandLabelEnd = 550;  // from the frame
// A band's label stands just below the bar above its tick, so the two never cover each other.
constexpr int kBandLabelTop = kBarDrop - kBarPenWidth / 2;
// A team game of 200 a bowler is marked.
constexpr int kMarkedPerBowler = 200;
// Room kept free between a name and the figures before it.
constexpr int kSlotGap = 144;

QString Number(long value) {
    return QString::number(value);
}

// Whether a match takes a row of the table: a match not bowled does, a bowled one with some score does.
bool HasRow(const CFixture& fixture, int side, int games) {
    // Scores are looked at only for a bowled match. One whose games were all defaulted or total
    // zero gets no row, while one still to be bowled does, to be printed as "Not Played".
    if (!fixture.HasBowled(side)) return true;
    for (int g = 0; g < games; ++g)
        if (!(fixture.Defaulted(side) & DefaultedGames::ForGame(g)) && fixture.GameTotal(side, g, FALSE) != 0)
            return true;
    return false;
}

// Answers side B for anything that is not side A, so the fixture must be one of this team's.
// ListMatches returns no others.
int SideOf(const CFixture& fixture, const CTeam& team) {
    return fixture.m_TeamA == team.m_Number ? CFixture::kSideA : CFixture::kSideB;
}

}  // namespace

// What one Draw works with.
struct CRepItem_TeamGraphic::Page {
    ReportDc& dc;
    // Not const, as laying out the rows switches the competition it shows.
    ShownLeague& shown;
    const CTeam& team;
    ReportFont bold;
    ReportFont normal;
    // Captions and key figures step by this, table rows by the smaller `height`. PageBreaks counts
    // on the same split.
    int lineStep = 0;  // the bold font's height and external leading
    int height = 0;    // the bold font's height
    int y = 0;
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    // At least 1, as the chart divides by it.
    int players = 1;
    // Held between 0 and CFixture::kMaxGames by Draw, so it can index the arrays of a Row.
    int games = 0;
};

// One listed match's row: the text of every cell, worked out in the competition the row shows. Rows
// of the other pages are listed too (not drawn), as their games count in the chart and their pins in
// the running total.
struct CRepItem_TeamGraphic::Row {
    bool drawn = false;   // on this page
    // When false, only the round and date are filled in; the other texts stay empty and the
    // opponent null.
    bool bowled = false;  // else "Not Played"
    bool handicap = false;
    QString round;
    QString date;
    QString points;
    std::array<bool, CFixture::kMaxGames> defaulted{};
    std::array<QString, CFixture::kMaxGames> totals{};
    std::array<bool, CFixture::kMaxGames> marked{};  // drawn in red
    std::array<QString, CFixture::kMaxGames> withHandicap{};
    QString series;
    bool seriesMarked = false;
    QString seriesWithHandicap;
    QString pins;  // running
    // Not owned, and null when the other team cannot be found; the name is then left out.
    const CTeam* opponent = nullptr;
};

// The match table and what the chart counts, worked out once a drawing.
struct CRepItem_TeamGraphic::Table {
    bool handicapHeading = false;
    std::vector<Row> rows;
    // Each total here is also counted once in `bands`, so the two always cover the same games.
    std::vector<int> totals;  // scratch team totals of the games shown, in order
    std::array<int, kBands> bands{};
};

// A band covers kBandWidth pins a bowler, so for a team of five it spans five times that in team
// pins. Totals beyond either end are counted in the outermost band, which keeps the result a valid
// index, and a player count below 1 is treated as 1.
int CRepItem_TeamGraphic::BandOf(int total, int players) {
    return std::clamp(total / (kBandWidth * std::max(players, 1)), 0, kBands - 1);
}

int CRepItem_TeamGraphic::GetHeight(ReportDc&) {
    return -kReportPageHeight;
}

// Gives the team's matches by date, up to the date the next round is due. Draw and PageBreaks both
// go by positions in this list, so it must come out the same for both.
std::vector<CRepItem_TeamGraphic::Match> CRepItem_TeamGraphic::ListMatches() const {
    std::vector<Match> matches;
    if (!m_Shown || !m_pTeam) return matches;
    const ShownLeague& shown = *m_Shown;
    // After the last round there is no next one, so the last stands in: round 12 of 30 gives 13,
    // round 30 gives 30.
    const int nextRound = std::min<int>(shown.m_CurrentRound + 1, shown.m_NumRounds);
    CTime cutOff;
    for (const CFixture* fixture : shown.m_Fixtures) {
        // The first fixture found for that round sets the cut-off for all matches, whichever teams
        // bowl in it.
        if (fixture->m_Round == nextRound) {
            cutOff = fixture->m_DateDue;
            break;
        }
    }
    for (const CFixture* fixture : shown.m_Fixtures) {
        int side = CFixture::kSideA;
        if (fixture->m_TeamA != m_pTeam->m_Number) {
            if (fixture->m_TeamB != m_pTeam->m_Number) continue;
            side = CFixture::kSideB;
        }
        CTime date = fixture->m_DateDue;
        // The two sides can have bowled on different days, so a bowled match goes by the day this
        // team's side did, and one not bowled by its due date.
        if (fixture->HasBowled(side)) date = side == CFixture::kSideA ? fixture->m_DatePlayedA : fixture->m_DatePlayedB;
        // A match on the cut-off date itself stays, so the coming round is still listed.
        if (date > cutOff) continue;
        // Finds the place after the last match of the same date, so the list stays sorted and
        // matches of one day keep the order of m_Fixtures.
        const auto at = std::upper_bound(matches.begin(), matches.end(), date,
                                         [](const CTime& d, const Match& other) { return d < other.date; });
        matches.insert(at, {fixture, date});
    }
    return matches;
}

void CRepItem_TeamGraphic::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pTeam) return;
    ShownLeague& shown = *m_Shown;
    const CTeam& team = *m_pTeam;
    KeepFontAndColour keepFont(dc);
    // Kept to be selected again at both ways out below; a new early return after this must do the
    // same.
    const ReportPen pen = dc.Pen();
    // Rows switch the competition shown; the league gets back the one it had.
    ScopedLeagueMode keepCompetition(shown.m_HandicapCompetition);

    Page page{dc, shown, team, TeamPageFont(true), TeamPageFont(false)};
    page.players = std::max<int>(shown.m_PlayersPerTeam, 1);
    page.games = std::clamp<int>(shown.m_GamesPerMatch, 0, CFixture::kMaxGames);
    dc.SetTextColour(kBlack);
    dc.SelectFont(page.bold);
    const ReportTextMetrics metrics = dc.GetTextMetrics();
    page.lineStep = metrics.height + metrics.externalLeading;
    page.height = metrics.height;

    page.y = m_Y;
    CRepItem_Heading::DrawTitleLine(dc, shown, page.y, team.m_Name, kLabelX, kReportCentreLine, kReportRightEdge);
    page.y -= 2 * page.lineStep;

    // The team page shows the league's own competition, and its page breaks count the same figures.
    const Competition competition = OwnCompetition(shown);
    // Has to come before LayOutTable, which takes the table's handicap heading from the
    // competition shown at that moment.
    ShowCompetition(shown, IsHandicap(competition));
    // A later page has neither key figures nor chart. DrawCaptions starts one step below
    // frameBottom, so setting that one step below m_Y puts the captions two steps down and the
    // first row three, the distance PageBreaks uses for carried pages.
    if (m_FirstRow > 0) {
        // A page carrying the table on: the captions straight below the name line.
        page.frameBottom = m_Y - page.lineStep;
        DrawTable(page, LayOutTable(shown, page.games, page.players));
        dc.SelectPen(pen);
        return;
    }
    const bool handicap = IsHandicap(competition);
    page.frameLeft = kBoxLeft;
    // The box starts level with the first key figure. The table hangs from the bottom of the box,
    // not from where the key figures end.
    page.frameTop = page.y;
    page.frameBottom = page.frameTop - kBoxHeight;
    page.frameRight = page.frameLeft + kBoxWidth;

    dc.SelectFont(page.normal);
    const int seasonGames = handicap ? team.m_SeasonGamesH : team.m_SeasonGamesS;
    auto figure = [&page](const QString& label, long value) {
        DrawTextClipped(page.dc, kLabelX, page.y, label);
        DrawTextRightAligned(page.dc, kValueEnd, page.y, Number(value));
        page.y -= page.lineStep;
    };
    figure(QStringLiteral("Games"), seasonGames);
    figure(QStringLiteral("Pins"),
           handicap ? static_cast<long>(team.m_HandicapPinsH) : static_cast<long>(team.m_PinsS));
    if (shown.m_HandicapLeague) {
        figure(QStringLiteral("Hi Game(H)"), team.m_TeamHighs[AwardList::GameHcap]);
        figure(QStringLiteral("Hi Series(H)"), team.m_TeamHighs[AwardList::SeriesHcap]);
    }
    figure(QStringLiteral("Hi Game(S)"), team.m_TeamHighs[AwardList::GameScratch]);
    figure(QStringLiteral("Hi Series(S)"), team.m_TeamHighs[AwardList::SeriesScratch]);
    // A team without games in the own competition gets neither table nor chart, and PageBreaks
    // makes the same test, so no pages follow.
    if (seasonGames != 0) {
        // Laid out once for both, so the chart counts exactly the games the table was built from.
        const Table table = LayOutTable(shown, page.games, page.players);
        DrawTable(page, table);
        DrawChart(page, table);
    }
    dc.SelectPen(pen);
}

// Goes through all the matches even when the page prints only some, because the running pins and
// the chart need the games of the other pages.
CRepItem_TeamGraphic::Table CRepItem_TeamGraphic::LayOutTable(ShownLeague& shown, int games, int players) const {
    Table table;
    // Read before the loop, where ShowRowCompetition may change it from row to row.
    table.handicapHeading = shown.m_HandicapCompetition != FALSE;
    const std::vector<Match> matches = ListMatches();
    // A negative m_EndRow means up to the last match.
    const int end = m_EndRow < 0 ? static_cast<int>(matches.size()) : m_EndRow;
    // One below the mark, for use with a strict comparison: five bowlers give 999, so a game of
    // 1000 is marked and one of 999 is not.
    const int marked = kMarkedPerBowler * players - 1;
    long runningPins = 0;
    for (int i = 0; i < static_cast<int>(matches.size()); ++i) {
        const Match& match = matches[static_cast<std::size_t>(i)];
        const CFixture& fixture = *match.fixture;
        // Must precede the reading of m_HandicapCompetition below, which decides the row's points
        // and whether its handicap cells are printed.
        ShowRowCompetition(shown, fixture);
        const int side = SideOf(fixture, *m_pTeam);
        // A side with nothing bowled gets no row, and nothing of it goes into the graph.
        if (!HasRow(fixture, side, games)) continue;
        Row& row = table.rows.emplace_back();
        // Compares the position in the match list, not the number of rows so far. Matches skipped
        // above still use up a position, just as in PageBreaks.
        row.drawn = i >= m_FirstRow && i < end;
        row.bowled = fixture.HasBowled(side);
        row.handicap = shown.m_HandicapCompetition != FALSE;
        row.round = Number(fixture.m_Round);
        row.date = match.date.Format(QStringLiteral("%d %b %y"));
        if (!row.bowled) continue;
        const bool a = side == CFixture::kSideA;
        row.points = FormatPoints(a ? (row.handicap ? fixture.m_HandicapPointsA : fixture.m_ScratchPointsA)
                                    : (row.handicap ? fixture.m_HandicapPointsB : fixture.m_ScratchPointsB));
        int series = 0;
        int seriesWithHandicap = 0;
        for (int g = 0; g < games; ++g) {
            const auto at = static_cast<std::size_t>(g);
            row.defaulted[at] = (fixture.Defaulted(side) & DefaultedGames::ForGame(g)) != 0;
            // A defaulted game adds nothing to the series, the running pins or the chart.
            if (row.defaulted[at]) continue;
            const int total = fixture.GameTotal(side, g, FALSE);
            const int withHandicap = fixture.GameTotal(side, g, TRUE);
            // A game of zero that was not defaulted is still counted in the chart and pulls the
            // average line down, though the table prints it as "n/s".
            table.totals.push_back(total);
            ++table.bands[static_cast<std::size_t>(BandOf(total, players))];
            row.totals[at] = total ? Number(total) : QStringLiteral("n/s");
            row.marked[at] = total > marked;
            row.withHandicap[at] = Number(withHandicap);
            series += total;
            seriesWithHandicap += withHandicap;
        }
        row.series = Number(series);
        row.seriesMarked = series > games * marked - 1;
        row.seriesWithHandicap = Number(seriesWithHandicap);
        // Scratch pins, even in a handicap row, summed from the first match of the season, so a
        // carried page goes on from the total of the page before.
        runningPins += series;
        row.pins = Number(runningPins);
        const int other = a ? CFixture::kSideB : CFixture::kSideA;
        // The fixture's own pointer is tried first, then the league is searched by team number.
        row.opponent = other == CFixture::kSideA ? fixture.m_pTeamA : fixture.m_pTeamB;
        if (!row.opponent) row.opponent = shown.FindTeam(other == CFixture::kSideA ? fixture.m_TeamA : fixture.m_TeamB);
    }
    return table;
}

// Takes its place from frameBottom and leaves page.y at the first row, two steps below it. The
// handicap captions follow the table's heading flag, while the cells under them follow each row's
// own.
void CRepItem_TeamGraphic::DrawCaptions(Page& page, bool handicap) const {
    ReportDc& dc = page.dc;
    page.y = page.frameBottom - page.lineStep;
    dc.SelectFont(page.bold);
    DrawTextClipped(dc, kRoundX, page.y, QStringLiteral("Rnd"));
    DrawTextClipped(dc, kDateX, page.y, QStringLiteral("Date"));
    DrawTextRightAligned(dc, kFirstCellEnd, page.y, QStringLiteral("Pts"));
    for (int g = 0; g < page.games; ++g) {
        const GameColumns& column = kGameColumns[static_cast<std::size_t>(g)];
        DrawTextRightAligned(dc, column.score, page.y, QStringLiteral("G%1").arg(g + 1));
        if (handicap) DrawTextRightAligned(dc, column.withHandicap, page.y, QStringLiteral("Hcp"));
    }
    DrawTextRightAligned(dc, kSeriesEnd, page.y, QStringLiteral("Ser"));
    if (handicap) DrawTextRightAligned(dc, kSeriesHandicapEnd, page.y, QStringLiteral("Hcp"));
    DrawTextRightAligned(dc, kPinsEnd, page.y, QStringLiteral("Pins"));
    DrawTextRightAligned(dc, kReportRightEdge, page.y, QStringLiteral("Opponents"));
    page.y -= page.lineStep;
}

// The captions, then this page's rows, a match a line: a season too long for the page carries on over
// the next.
void CRepItem_TeamGraphic::DrawTable(Page& page, const Table& table) const {
    ReportDc& dc = page.dc;
    DrawCaptions(page, table.handicapHeading);
    dc.SelectFont(page.normal);
    // Goes back to black after every text, so a red score cannot colour the next cell.
    auto marked = [&dc](bool red, int x, int y, const QString& text) {
        if (red) dc.SetTextColour(kRed);
        DrawTextRightAligned(dc, x, y, text);
        dc.SetTextColour(kBlack);
    };
    for (const Row& row : table.rows) {
        if (!row.drawn) continue;
        DrawTextClipped(dc, kRoundX, page.y, row.round);
        DrawTextClipped(dc, kDateX, page.y, row.date);
        if (!row.bowled) {
            DrawTextClipped(dc, kFirstCellEnd, page.y, QStringLiteral("Not Played"));
            // Rows move by the bold height without leading, though they print in the normal font;
            // PageBreaks takes its rowStep from the same figure.
            page.y -= page.height;
            continue;
        }
        DrawTextRightAligned(dc, kFirstCellEnd, page.y, row.points);
        for (int g = 0; g < page.games; ++g) {
            const auto at = static_cast<std::size_t>(g);
            const GameColumns& column = kGameColumns[at];
            if (row.defaulted[at]) {
                DrawTextRightAligned(dc, column.score, page.y, QStringLiteral("Def"));
                // The handicap cell of a defaulted game stays blank.
                continue;
            }
            marked(row.marked[at], column.score, page.y, row.totals[at]);
            if (row.handicap) DrawTextRightAligned(dc, column.withHandicap, page.y, row.withHandicap[at]);
        }
        marked(row.seriesMarked, kSeriesEnd, page.y, row.series);
        if (row.handicap) DrawTextRightAligned(dc, kSeriesHandicapEnd, page.y, row.seriesWithHandicap);
        DrawTextRightAligned(dc, kPinsEnd, page.y, row.pins);
        // The opponent's name takes the room after the running pins.
        if (row.opponent)
            DrawTeamNameRightAligned(dc, kReportRightEdge, page.y, row.opponent, row.opponent->m_Name,
                                     std::max(1, kReportRightEdge - kPinsEnd - kSlotGap));
        page.y -= page.height;
    }
}

// Gives the position in ListMatches of the first match on each page after the first; an empty
// result means that one page is enough.
std::vector<int> CRepItem_TeamGraphic::PageBreaks(ReportDc& dc) const {
    std::vector<int> breaks;
    if (!m_Shown || !m_pTeam) return breaks;
    const CTeam& team = *m_pTeam;
    const bool handicap = IsHandicap(OwnCompetition(*m_Shown));
    if ((handicap ? team.m_SeasonGamesH : team.m_SeasonGamesS) == 0) return breaks;
    KeepFontAndColour keepFont(dc);
    // The bold font, as in Draw: both steps must be measured from it or the breaks would not fit
    // the rows as printed.
    dc.SelectFont(TeamPageFont(true));
    const ReportTextMetrics metrics = dc.GetTextMetrics();
    const int lineStep = metrics.height + metrics.externalLeading;
    const std::vector<Match> matches = ListMatches();
    const int rowStep = metrics.height;
    const int games = std::clamp<int>(m_Shown->m_GamesPerMatch, 0, CFixture::kMaxGames);
    // As Draw places them: the first page's rows below the chart, a later page's below its captions.
    int y = m_Y - 2 * lineStep - kBoxHeight - 2 * lineStep;
    // Two steps to the captions and one past them, with no room for a chart.
    const int carriedTop = m_Y - 3 * lineStep;
    for (int i = 0; i < static_cast<int>(matches.size()); ++i) {
        const CFixture& fixture = *matches[static_cast<std::size_t>(i)].fixture;
        if (!HasRow(fixture, SideOf(fixture, team), games)) continue;
        // Tested before the row is placed, so the row that would not fit opens the next page. Were
        // the limit -15000, a row 240 high at -14900 would reach -15140 and be carried over.
        if (y - rowStep < kReportBottomLimit) {
            breaks.push_back(i);
            y = carriedTop;
        }
        y -= rowStep;
    }
    return breaks;
}

// Uses only the frame and the player count of the page, so it does not matter that DrawTable has
// already moved page.y.
void CRepItem_TeamGraphic::DrawChart(const Page& page, const Table& table) const {
    ReportDc& dc = page.dc;
    const int left = page.frameLeft;
    const int top = page.frameTop;
    const int right = page.frameRight;
    const int bottom = page.frameBottom;
    ScoreGraph::DrawBox(dc, left, top, right, bottom);

    // Everything beside the box and the line inside it is drawn in the box's own scale, so
    // a game sits at its score on the axis.
    const int most = *std::max_element(table.bands.begin(), table.bands.end());
    const BarScale bars = ScaleBars(dc, right + kBandLabelEnd, most);
    for (int k = 0; k < kBands; ++k) {
        // Bands run from the highest score down, a step each. The top label for four players is 4
        // * 300 = 1200.
        const int y = top - k * kBandStep;
        DrawTick(dc, right, y);
        DrawTextRightAligned(dc, right + kBandLabelEnd, y + kBandLabelTop,
                             Number(page.players * (kTopScore - kBandWidth * k)));
        // `bands` counts up from the lowest scores while k goes down from the top, hence the
        // reversed index: k = 0 reads the last band.
        const int count = table.bands[static_cast<std::size_t>(kBands - 1 - k)];
        if (count == 0) continue;
        DrawTextRightAligned(dc, kReportRightEdge, y + kBandCountDrop, Number(count));
        DrawBar(dc, bars.base, y, count * bars.unit);
    }

    const int n = static_cast<int>(table.totals.size());
    // A single game makes no line, and n - 1 below would be a division by zero.
    if (n < 2) return;
    // Cut to whole twips, so the last point can fall a little short of the right edge but not
    // beyond it. Five games make four steps.
    const int step = static_cast<int>(static_cast<double>(kBoxWidth) / (n - 1));
    std::vector<QPoint> totals;
    std::vector<QPoint> average;
    long sum = 0;
    for (int i = 0; i < n; ++i) {
        // Whole pins a bowler: 923 by five players counts as 184. The average line is built from
        // these rounded figures, so 184 followed by 190 gives 374 / 2 = 187.
        const int perBowler = table.totals[static_cast<std::size_t>(i)] / page.players;
        sum += perBowler;
        const int x = left + i * step;
        // Added to the bottom of the box, because y grows upwards: a higher score lies further up.
        totals.emplace_back(x, bottom + (kTwipsPerPin * perBowler));
        average.emplace_back(x, bottom + (kTwipsPerPin * static_cast<int>(sum / (i + 1))));
    }
    DrawLines(dc, totals, average);
}
