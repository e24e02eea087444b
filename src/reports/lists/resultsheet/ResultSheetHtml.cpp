/*
 * Turns the figures worked out for one match into rows of table cells, which
 * CRepItem_Result::WriteHTML then writes out as markup. HtmlTable picks the rows and their order,
 * and one builder per kind of row appends cells from left to right. A full row is 15 cells wide:
 * seven for side A, one between the sides and seven for side B. The cells have no column number,
 * so a builder must put an empty cell wherever it has nothing to show, or everything after it
 * slides left. The figures are only read here, and no state is kept between rows.
 */
#include "reports/lists/resultsheet/ResultSheetHtml.h"

#include "league/CTeam.h"
#include "reports/lists/resultsheet/CRepItem_Result.h"
#include "shown/ShownLeague.h"

namespace ResultSheet {

namespace {

using Kind = HtmlCell::Kind;

void Empty(HtmlRow& row, int count = 1) {
    for (int i = 0; i < count; ++i) row.cells.push_back({});
}

// Takes up one column just as Empty does; only the markup written for it differs, so the two can
// stand in for each other without moving later cells.
void Spacer(HtmlRow& row) {
    row.cells.push_back({Kind::Spacer, HtmlFont::Row, {}});
}

void Left(HtmlRow& row, HtmlFont font, const QString& text) {
    row.cells.push_back({Kind::Left, font, text});
}

void Right(HtmlRow& row, HtmlFont font, const QString& text) {
    row.cells.push_back({Kind::Right, font, text});
}

// Names, withdrawn marks, round and date.
HtmlRow HeaderRow(const ResultRows& rows) {
    // The opening and closing markup are held as views, so they must point at text that outlives
    // the row, as string literals do.
    HtmlRow row{u"<TR>", {}, u"</TR>\n"};
    for (int side = 0; side < CFixture::kSides; ++side) {
        const bool a = side == CFixture::kSideA;
        const SideFigures& s = rows.sides[At(side)];
        QString name = s.team ? s.team->m_Name : QString();
        if (s.withdrawn) name += a ? QStringLiteral(" [Out]") : QStringLiteral(" [Withdrawn]");
        Left(row, HtmlFont::Name, name);
        // Both branches add six cells after the name, which keeps side B in its columns when side
        // A has no date to show.
        if (s.bowled) {
            Left(row, HtmlFont::Title, QStringLiteral("Rnd %1").arg(rows.round));
            Empty(row, 3);
            // With several bowlers a side, the day and the month go into the two series columns,
            // one in each; with a single bowler both stand in the first of them and the second
            // stays empty.
            if (rows.players > 1) {
                Right(row, HtmlFont::Title, s.played.Format(QStringLiteral("%d ")));
                Left(row, HtmlFont::Title, s.played.Format(QStringLiteral("%b")));
            } else {
                Right(row, HtmlFont::Title, s.played.Format(QStringLiteral("%d %b ")));
                Empty(row);
            }
        } else {
            Empty(row, 6);
        }
        if (a) Spacer(row);
    }
    return row;
}

// The seven cells of one line of a position on one side: the name, the games on the line and, on the
// position's last line, the series. An empty text is an empty cell.
void BowlerCells(HtmlRow& row, const ShownLeague& shown, const ResultRows& rows, int side, int position, int line) {
    // The index is the column within the side: 0 the name, 1 to 4 the games, 5 and 6 the series.
    // Whatever is not filled below, including the whole block of a side that has not bowled, comes
    // out as empty cells.
    std::array<QString, 7> cells;
    if (rows.Bowled(side)) {
        const BowlerFigures& place = rows.sides[At(side)].positions[At(position)];
        // The caller counts lines by RowsOfPosition, so a line may lie past this side's own
        // bowlers; its name then stays blank.
        if (line < static_cast<int>(place.lines.size())) {
            const BowlerLine& bowler = place.lines[At(line)];
            cells[0] = PlayerName(shown, bowler.id);
            if (rows.playerHandicaps) cells[0] += QStringLiteral(" (%1)").arg(bowler.handicap);
        }
        for (int g = 0; g < rows.games; ++g) {
            const GameFigures& game = place.games[At(g)];
            if (game.line == line)
                cells[At(g + 1)] =
                    QStringLiteral("%1%2").arg(game.marked ? QLatin1Char('*') : QLatin1Char(' ')).arg(game.score, 3);
        }
        if (line == place.LastLine()) {
            if (rows.players > 1) {
                cells[5] = QStringLiteral("%1").arg(place.series, 3);
                if (rows.playerHandicaps) cells[6] = QStringLiteral("[%1]").arg(place.series + place.handicaps, 3);
            } else {
                cells[6] = QStringLiteral("%1").arg(place.series, 3);
            }
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].isEmpty())
            Empty(row);
        else if (i > 0)
            Right(row, HtmlFont::Row, cells[i]);
        else
            Left(row, HtmlFont::Row, cells[i]);
    }
}

// A side's figures by game in its four game cells, each the game's value; returns their sum.
int GameCells(HtmlRow& row, HtmlFont font, const ResultRows& rows, const SideFigures& s, auto&& value) {
    // The callback is asked only for games below rows.games, and the sum is taken from the figures
    // just written. With three games of 450, 480 and 500 the row gets those three cells and one
    // empty one, and 1430 is returned.
    int sum = 0;
    for (int g = 0; g < CFixture::kMaxGames; ++g) {
        if (g >= rows.games) {
            Empty(row);
            continue;
        }
        const int figure = value(s, g);
        sum += figure;
        Right(row, font, QString::number(figure));
    }
    return sum;
}

// The scratch totals of the bowlers' scores shown.
HtmlRow ScratchTotalsRow(const ResultRows& rows) {
    HtmlRow row{u"<TR>\n", {}, u"</TR>\n"};
    Left(row, HtmlFont::Totals, QStringLiteral("Scratch Totals"));
    for (int side = 0; side < CFixture::kSides; ++side) {
        // Side A's label was added before the loop; side B needs two cells here, the separator and
        // then its label column, which holds the legend or a blank.
        if (side == CFixture::kSideB) {
            Spacer(row);
            if (rows.anyMarked)
                Left(row, HtmlFont::Row, QStringLiteral("* = Non qualifying"));
            else
                Spacer(row);
        }
        if (!rows.Bowled(side)) {
            Empty(row, 6);
            continue;
        }
        const int sum = GameCells(row, HtmlFont::Totals, rows, rows.sides[At(side)],
                                  [](const SideFigures& s, int g) { return s.pins[At(g)]; });
        Right(row, HtmlFont::Totals, QString::number(sum));
        Empty(row);
    }
    return row;
}

// The handicaps, or the totals with handicap.
HtmlRow HandicapRow(const ResultRows& rows, bool totals) {
    HtmlRow row{u"<TR>\n", {}, u"</TR>\n"};
    for (int side = 0; side < CFixture::kSides; ++side) {
        const bool a = side == CFixture::kSideA;
        if (!a) Empty(row);
        if (!rows.Bowled(side)) {
            // Side A's handicap row keeps its label; every other block of a side not bowled is empty.
            if (a && !totals) Left(row, HtmlFont::Row, QStringLiteral("Handicap"));
            Empty(row, a && !totals ? 6 : 7);
            continue;
        }
        if (a)
            Left(row, HtmlFont::Row, totals ? QStringLiteral("Totals") : QStringLiteral("Handicap"));
        else
            Empty(row);
        // One callback serves both rows: with 450 pins and a handicap of 60 the handicap row shows
        // 60 and the totals row 510.
        const int sum = GameCells(
            row, HtmlFont::Row, rows, rows.sides[At(side)],
            [totals](const SideFigures& s, int g) { return s.handicap[At(g)] + (totals ? s.pins[At(g)] : 0); });
        // The sum takes one of the two series columns and an empty cell the other. With several
        // bowlers it goes in the last, under the series with handicap that BowlerCells puts there.
        if (rows.players == 1) {
            Right(row, HtmlFont::Row, QString::number(sum));
            Empty(row);
        } else {
            Empty(row);
            if (totals)
                Right(row, HtmlFont::Row, QString::number(sum));
            else
                Left(row, HtmlFont::Row, QString::number(sum));
        }
    }
    return row;
}

// The points of one competition.
HtmlRow PointsRow(const CRepItem_Result& item, const ResultRows& rows, int competition) {
    HtmlRow row{u"<TR>\n", {}, u"</TR>"};
    const bool handicap = competition == kHandicapPoints;
    auto format = [&](int v) { return handicap ? item.FormatHandicapPoints(v) : item.FormatScratchPoints(v); };
    for (int side = 0; side < CFixture::kSides; ++side) {
        if (side == CFixture::kSideB) Empty(row);
        const PointsFigures& points = rows.sides[At(side)].points[At(competition)];
        Left(row, HtmlFont::Row,
             QStringLiteral("%1 %2").arg(handicap ? QStringLiteral("Points (Hcp)") : QStringLiteral("Points (Scr)"),
                                         format(points.match)));
        for (int g = 0; g < CFixture::kMaxGames; ++g) {
            if (g < rows.games)
                Right(row, HtmlFont::Row, format(points.cells[At(g)]));
            else
                Empty(row);
        }
        // A single game has no series; the handicap series of a team stands in the last cell.
        const bool lastCell = handicap && rows.players > 1;
        // Exactly one of this test and the one after the series adds an empty cell, so the series
        // moves between the last two columns while the side stays seven cells wide.
        if (lastCell) Empty(row);
        if (rows.games > 1)
            Right(row, HtmlFont::Row, format(points.cells[kSeriesIndex]));
        else
            Empty(row);
        if (!lastCell) Empty(row);
    }
    return row;
}

}  // namespace

std::vector<HtmlRow> HtmlTable(const CRepItem_Result& item, const ResultRows& rows) {
    std::vector<HtmlRow> table{HeaderRow(rows)};
    // One side having bowled is enough to go on; the bowler and total rows then leave the other
    // side's figures empty.
    if (!rows.Bowled(CFixture::kSideA) && !rows.Bowled(CFixture::kSideB)) return table;
    for (int p = 0; p < rows.players; ++p) {
        for (int line = 0; line < rows.RowsOfPosition(p); ++line) {
            // The reference stays valid only until the table grows again, so the row must be
            // completed before another is added.
            HtmlRow& row = table.emplace_back(HtmlRow{u"\n\n<TR>", {}, u"</TR>"});
            BowlerCells(row, *item.m_Shown, rows, CFixture::kSideA, p, line);
            Empty(row);
            BowlerCells(row, *item.m_Shown, rows, CFixture::kSideB, p, line);
        }
    }
    if (rows.players > 1) table.push_back(ScratchTotalsRow(rows));
    if (rows.showHandicap)
        for (const bool totals : {false, true}) table.push_back(HandicapRow(rows, totals));
    for (const int competition : {kHandicapPoints, kScratchPoints})
        if (rows.PointsWritten(competition)) table.push_back(PointsRow(item, rows, competition));
    for (int i = 0; i < 2; ++i) {
        HtmlRow& spacer = table.emplace_back(HtmlRow{u"\n<TR>\n", {}, u"\n</TR>\n"});
        // The full width of the table: 7 + 1 + 7 cells.
        Empty(spacer, 15);
    }
    return table;
}

}  // namespace ResultSheet
