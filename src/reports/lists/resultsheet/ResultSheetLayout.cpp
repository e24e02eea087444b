#include "reports/lists/resultsheet/ResultSheetLayout.h"

#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/FixtureCounting.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "reports/text/TableGivesWay.h"
#include "shown/ShownLeague.h"

namespace ResultSheet {

namespace {

bool HasSubstitute(const CFixture& fixture, int side, int position, int game) {
    return (fixture.SlotFlags(side, position) & FixtureSlotFlags::ForGame(FixtureSlotFlags::Substitute, game)) != 0;
}

}  // namespace

namespace {

// A side's bowlers position by position, and each position's substitutes on one line of their own.
void AddBowlers(const CFixture& f, ResultRows& rows, int side) {
    SideFigures& s = rows.sides[At(side)];
    const bool a = side == CFixture::kSideA;
    int substitutes = 0;  // one row per different substitute of each position
    for (int p = 0; p < rows.players; ++p) {
        for (int g = 0; g < rows.games; ++g) {
            const int score = f.m_Score[At(g)][At(side)][At(p)];
            const int handicap = f.m_Handicap[At(g)][At(side)][At(p)];
            const bool marked = !CountsForBowler(f, side, p, g);
            s.positions[At(p)].Add(g, f.PlayerId(g, side, p), score, handicap, marked);
            rows.anyMarked = rows.anyMarked || (marked && s.bowled);
            s.pins[At(g)] += score;
            s.handicap[At(g)] += handicap;
        }
        substitutes += a ? f.CountSubstitutesA(p) : f.CountSubstitutesB(p);
    }
    for (int p = 0; p < rows.players && static_cast<int>(s.substitutes.size()) < substitutes; ++p) {
        int first = -1;
        for (int g = 0; g < rows.games && first < 0; ++g)
            if (HasSubstitute(f, side, p, g)) first = g;
        if (first < 0) continue;
        // Every substitute of the position stands on one line, under the name of the first.
        const WORD id = f.SubstituteId(first, side, p);
        BowlerFigures& line = s.substitutes.emplace_back();
        for (int g = first; g < rows.games; ++g)
            if (HasSubstitute(f, side, p, g))
                line.Add(g, id, f.m_SubstituteScore[At(g)][At(side)][At(p)],
                         f.m_SubstituteHandicap[At(g)][At(side)][At(p)], false);
    }
    rows.substituteRows = std::max(rows.substituteRows, substitutes);
}

// A side's game totals as the fixture counted them, its bonus and its points.
void AddTeamFigures(const ShownLeague& shown, const CFixture& f, int games, SideFigures& s, int side) {
    const bool a = side == CFixture::kSideA;
    for (int g = 0; g < games; ++g) {
        s.counted[At(g)] = f.GameTotal(side, g, FALSE);
        s.countedHcp[At(g)] = f.GameTotal(side, g, TRUE);
        if (shown.m_TeamHandicap) s.handicap[At(g)] = a ? f.m_TeamHandicapA[At(g)] : f.m_TeamHandicapB[At(g)];
    }
    s.countedSeries = a ? f.GetMatchTotalA(FALSE) : f.GetMatchTotalB(FALSE);
    const auto& bonus = a ? f.m_BonusA : f.m_BonusB;
    for (int index = 0; index <= kSeriesIndex; ++index) s.bonus[At(index)] = bonus[At(kBonusTotals + index)];
    auto points = [&](int competition, int match, int pyramid, const std::array<int, kSeriesIndex + 1>& cells) {
        PointsFigures& figures = s.points[At(competition)];
        figures.match = match;
        figures.pyramid = pyramid;
        // The scratch points carry the bonus points won with them.
        for (int index = 0; index <= kSeriesIndex; ++index)
            figures.cells[At(index)] = cells[At(index)] + (competition == kScratchPoints ? s.bonus[At(index)] : 0);
    };
    points(kHandicapPoints, a ? f.m_HandicapPointsA : f.m_HandicapPointsB,
           a ? f.m_HandicapPyramidA : f.m_HandicapPyramidB, a ? f.m_HandicapGamePointsA : f.m_HandicapGamePointsB);
    points(kScratchPoints, a ? f.m_ScratchPointsA : f.m_ScratchPointsB, a ? f.m_ScratchPyramidA : f.m_ScratchPyramidB,
           a ? f.m_ScratchGamePointsA : f.m_ScratchGamePointsB);
}

}  // namespace

ResultRows MakeRows(const CRepItem_Result& item) {
    ResultRows rows;
    const ShownLeague& shown = *item.m_Shown;
    const CFixture& f = *item.m_pFixture;
    rows.handicapLeague = shown.m_HandicapLeague != FALSE;
    rows.round = f.m_Round;
    rows.players = std::clamp(static_cast<int>(f.m_PlayersPerTeam), 1, CFixture::kMaxPlayersPerTeam);
    rows.games = std::clamp(static_cast<int>(shown.m_GamesPerMatch), 1, CFixture::kMaxGames);
    const bool scratchPositionRound = f.m_PositionRound && f.m_PositionRoundScratch;
    rows.showHandicap = shown.m_HandicapLeague && !(scratchPositionRound && !shown.m_PositionGamesBoth);
    rows.playerHandicaps = rows.showHandicap && !shown.m_TeamHandicap;
    rows.twoCompetitions =
        shown.m_HandicapLeague && shown.m_ScratchLeague && (!f.m_PositionRound || shown.m_PositionGamesBoth);
    rows.bonus = !shown.m_BonusRules.IsEmpty();
    for (int side = 0; side < CFixture::kSides; ++side) {
        SideFigures& s = rows.sides[At(side)];
        const bool a = side == CFixture::kSideA;
        s.bowled = f.HasBowled(side);
        s.team = shown.FindTeam(a ? f.m_TeamA : f.m_TeamB);
        s.played = a ? f.m_DatePlayedA : f.m_DatePlayedB;
        s.withdrawn = s.team && s.team->m_Folded && s.team->m_ScoreToRound < f.m_Round;
        AddBowlers(f, rows, side);
        AddTeamFigures(shown, f, rows.games, s, side);
    }
    const CFontData& font = item.m_Font;
    rows.row = (kRowPercent + (font.m_Bold ? 2 : 0) + (font.m_Underline ? 2 : 0)) * font.m_Height / kPercent;
    // A cell an eighth of the letters' size deeper than the row: the frame takes what it passes the row by.
    constexpr int kTallCellShare = 8;
    const int cell = -std::min(font.m_TextHeight, item.m_BoldFont.m_TextHeight);
    const int excess = cell + rows.row;
    if (font.m_Height < 0 && excess > -font.m_Height / kTallCellShare) rows.tail = excess;
    rows.gap = kGap;
    return rows;
}

void SelectFigures(ReportDc& dc, const CFontData& font, const ResultRows& rows) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
    CondenseSelectedFont(dc, rows.figureStretch);
}

namespace {

// The sheet's figures as measured at one stretch: the widest of this sheet's, and of those any sheet may
// hold.
struct FigureWidths {
    int blank = 0;  // in the plain font
    int gap = 0;    // a blank of the wider of the two fonts
    int widestHcpSeries = 0;
    int widestHcpGame = 0;
    int widestSeries = 0;
    int anyHcpGame = 0;   // "000", plain
    int anyGame = 0;      // a game and its mark, "000*", bold
    int anyTotal = 0;     // a team's game, "0000", bold
    int anySeries = 0;    // a perfect series, bold
    int fourFigures = 0;  // bold
};

// Measures the sheet's figures at its figure stretch, the plain font and then the bold one selected once
// each; a sheet without its bowlers' handicaps has only its games and totals measured.
FigureWidths MeasureFigures(ReportDc& dc, const CRepItem_Result& item, const ResultRows& rows) {
    FigureWidths widths;
    auto eachPlace = [&rows](auto&& measure) {
        for (const SideFigures& side : rows.sides) {
            if (!side.bowled) continue;
            for (int p = 0; p < rows.players; ++p) measure(side.positions[At(p)]);
            for (const BowlerFigures& line : side.substitutes) measure(line);
        }
    };
    if (rows.playerHandicaps || rows.showHandicap) {
        SelectFigures(dc, item.m_Font, rows);
        widths.blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        widths.anyHcpGame = dc.GetTextExtent(QStringLiteral("000")).width();
    }
    if (rows.playerHandicaps)
        eachPlace([&](const BowlerFigures& place) {
            if (place.lines.empty()) return;
            const QString series = QStringLiteral("%1").arg(place.series + place.handicaps, 3);
            widths.widestHcpSeries = std::max(widths.widestHcpSeries, dc.GetTextExtent(series).width());
            for (const GameFigures& game : place.games)
                if (game.line >= 0)
                    widths.widestHcpGame = std::max(
                        widths.widestHcpGame, dc.GetTextExtent(QString::number(game.score + game.handicap)).width());
        });
    SelectFigures(dc, item.m_BoldFont, rows);
    widths.gap = std::max(widths.blank, dc.GetTextExtent(QStringLiteral(" ")).width());
    widths.anyGame = dc.GetTextExtent(QStringLiteral("000*")).width();
    widths.anyTotal = dc.GetTextExtent(QStringLiteral("0000")).width();
    if (!rows.playerHandicaps) return widths;
    eachPlace([&](const BowlerFigures& place) {
        if (!place.lines.empty())
            widths.widestSeries =
                std::max(widths.widestSeries, dc.GetTextExtent(QStringLiteral("%1").arg(place.series, 3)).width());
    });
    // The widest series a sheet of the league may hold: a perfect one, and four figures with handicap.
    constexpr int kPerfectGame = 300;
    widths.anySeries = dc.GetTextExtent(QString::number(rows.games * kPerfectGame)).width();
    widths.fourFigures = dc.GetTextExtent(QStringLiteral("0000")).width();
    return widths;
}

// How much wider than stored the game cells must stand for the figures measured: a bowler's game with its
// mark a blank clear of any game with handicap ending at the cell's right, and the team's totals, each kept
// clear of the cell's left rule. From the widest figures a sheet may hold, so that every sheet of a display
// has the same cells.
int CellWidening(const FigureWidths& widths, const ResultRows& rows) {
    const int cell = kGridLines[1] - kGridLines[0];
    const int right = kGridLines[1];
    const int hcpScoreEnd = std::min(kHcpScoreEnd[0], right - rows.ScreenRoom());
    const int gameEnd =
        rows.playerHandicaps ? std::min(kGameEnd[0], hcpScoreEnd - widths.anyHcpGame - widths.gap) : kGameEnd[0];
    int needed = right - gameEnd + widths.anyGame;
    if (rows.TotalsRow() && rows.players > 1) needed = std::max(needed, right - kGameEnd[0] + widths.anyTotal);
    if (rows.showHandicap) needed = std::max(needed, right - kTeamHcpEnd[0] + widths.anyHcpGame);
    return std::max(0, needed + rows.RuleClearance() - cell);
}

}  // namespace

ResultRows PlaceFigures(ReportDc& dc, const CRepItem_Result& item, ResultRows rows) {
    // The figures condensed as far as they need to fit the stored cells, else at the narrowest with the cells
    // widened to hold them. Each stretch is measured once; the rows and widths are those of the stretch the
    // chooser hands back.
    struct Measured {
        int stretch = CRepItem::kNarrowestStretch;
        FigureWidths widths;
        int widen = 0;
    };
    auto measuredAt = [&](int stretch) {
        ResultRows at = rows;
        at.figureStretch = stretch;
        Measured measured{stretch, MeasureFigures(dc, item, at)};
        measured.widen = CellWidening(measured.widths, at);
        return measured;
    };
    const Measured taken = FirstWayThatHolds(AtEachStretch([](int stretch) { return stretch; }), measuredAt,
                                             [](int, const Measured& measured) { return measured.widen == 0; });
    rows.figureStretch = taken.stretch;
    rows.widen = taken.widen;
    const FigureWidths& widths = taken.widths;
    for (std::size_t g = 0; g < rows.gameEnd.size(); ++g) rows.gameEnd[g] = rows.Left(kGameEnd[g]);
    if (!rows.playerHandicaps) return rows;
    const int gap = widths.gap;
    const int lastRule = kGridLines.back();
    const int needed = gap + widths.widestSeries + gap + widths.widestHcpSeries + (kHalf - rows.hcpSeriesEnd);
    rows.shift = std::max(0, needed - (kHalf - lastRule));
    rows.nameShift = std::max(
        rows.shift, 2 * gap + widths.anySeries + widths.fourFigures + (kHalf - rows.hcpSeriesEnd) - (kHalf - lastRule));
    rows.seriesEnd = std::min(kSeriesEnd, rows.hcpSeriesEnd - widths.widestHcpSeries - gap);
    for (std::size_t g = 0; g < rows.gameEnd.size(); ++g)
        rows.gameEnd[g] =
            std::min(rows.Left(kGameEnd[g]), rows.HcpScoreEnd(static_cast<int>(g)) - widths.widestHcpGame - gap);
    return rows;
}

QString PlayerName(const ShownLeague& shown, WORD id) {
    const CPlayer* player = shown.FindPlayer(id);
    return player ? player->m_FullName : QStringLiteral("???");
}

namespace {

// The team rows under the bowlers: the scratch totals as the fixture counted them, then with handicap
// the handicap and the totals with it, each summed over the games for its series.
std::vector<TeamFiguresRow> TeamRows(const ResultRows& rows) {
    std::vector<TeamFiguresRow> lines;
    auto add = [&](bool bold, const std::array<int, CFixture::kMaxGames>& ends, int seriesEnd, auto&& figure,
                   auto&& series) {
        TeamFiguresRow& line = lines.emplace_back();
        line.figures = true;
        line.bold = bold;
        line.ends = ends;
        line.seriesEnd = seriesEnd;
        for (int side = 0; side < CFixture::kSides; ++side) {
            const SideFigures& s = rows.sides[At(side)];
            int sum = 0;
            for (int g = 0; g < rows.games; ++g) {
                const int value = figure(s, g);
                sum += value;
                line.games[At(side)][At(g)] = QString::number(value);
            }
            line.series[At(side)] = QString::number(series(s, sum));
        }
    };
    auto sumOf = [](const SideFigures&, int sum) { return sum; };
    if (rows.TotalsRow()) {
        if (rows.players > 1)
            add(
                true, rows.Left(kGameEnd), kMatchTotalEnd, [](const SideFigures& s, int g) { return s.counted[At(g)]; },
                [](const SideFigures& s, int) { return s.countedSeries; });
        else
            lines.emplace_back();
    }
    if (rows.showHandicap) {
        add(
            false, rows.Left(kTeamHcpEnd), kTeamHcpSumEnd,
            [](const SideFigures& s, int g) { return s.countedHcp[At(g)] - s.counted[At(g)]; }, sumOf);
        add(
            true, rows.HcpScoreEnds(), rows.hcpSeriesEnd,
            [](const SideFigures& s, int g) { return s.countedHcp[At(g)]; }, sumOf);
    }
    return lines;
}

// A text a game cell and the series cell's, from a side's points or bonus by game and series.
std::vector<QString> CellTexts(const ResultRows& rows, const std::array<int, kSeriesIndex + 1>& cells, auto&& format) {
    std::vector<QString> texts;
    for (int g = 0; g <= rows.games; ++g) texts.push_back(format(cells[At(g == rows.games ? kSeriesIndex : g)]));
    return texts;
}

// The points rows of the competitions the sheet shows, handicap first.
std::vector<PointsLine> PointsLines(const CRepItem_Result& item, const ResultRows& rows) {
    std::vector<PointsLine> lines;
    for (const int competition : {kHandicapPoints, kScratchPoints}) {
        if (!rows.PointsRow(competition)) continue;
        const bool handicap = competition == kHandicapPoints;
        auto format = [&](int v) { return handicap ? item.FormatHandicapPoints(v) : item.FormatScratchPoints(v); };
        PointsLine& line = lines.emplace_back();
        line.label = handicap ? QStringLiteral("Handicap") : QStringLiteral("Scratch");
        line.figures = rows.BothBowled();
        for (int side = 0; side < CFixture::kSides && line.figures; ++side) {
            const PointsFigures& points = rows.sides[At(side)].points[At(competition)];
            line.total[At(side)] = format(points.match + points.pyramid);
            line.cells[At(side)] = CellTexts(rows, points.cells, format);
        }
    }
    return lines;
}

}  // namespace

DrawnSheet LayOutSheet(ReportDc& dc, const CRepItem_Result& item) {
    DrawnSheet sheet;
    ResultRows made = MakeRows(item);
    // The pixel where the screen shows the page smallest, so that switching the zoom only scales the sheet.
    made.pixel = dc.ScreenPixel(item.m_Shown->CoarsestScreenScale());
    made.hcpSeriesEnd = std::min(kHcpSeriesEnd, kHalf - made.ScreenRoom());
    sheet.rows = PlaceFigures(dc, item, made);
    const ResultRows& rows = sheet.rows;
    for (int side = 0; side < CFixture::kSides; ++side)
        sheet.bowledOn[At(side)] = QStringLiteral("R%1 %2")
                                       .arg(rows.round)
                                       .arg(rows.sides[At(side)].played.Format(QStringLiteral("%d %b %y %H:%M")));
    sheet.teamRows = TeamRows(rows);
    for (int g = 0; g <= rows.games; ++g)
        sheet.cellEnds.push_back(g == rows.games ? rows.hcpSeriesEnd : rows.HcpScoreEnd(g));
    sheet.points = PointsLines(item, rows);
    if (rows.bonus)
        for (int side = 0; side < CFixture::kSides; ++side)
            sheet.bonus[At(side)] =
                CellTexts(rows, rows.sides[At(side)].bonus, [&](int v) { return item.FormatScratchPoints(v); });
    return sheet;
}

}  // namespace ResultSheet
