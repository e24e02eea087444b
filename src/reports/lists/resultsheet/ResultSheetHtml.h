#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "reports/lists/resultsheet/ResultSheetLayout.h"

namespace ResultSheet {

// The report font slot a cell of the HTML table is written in.
enum class HtmlFont { Title, Name, Row, Totals };

// One cell of the HTML table: an empty cell, an empty cell on lines of its own, or a text to the left or
// right in one of the sheet's slot fonts.
struct HtmlCell {
    enum class Kind { Empty, Spacer, Left, Right };
    Kind kind = Kind::Empty;
    HtmlFont font = HtmlFont::Row;
    QString text;
};

// One row of the HTML table, with the markup that opens and closes it.
struct HtmlRow {
    QStringView open;
    std::vector<HtmlCell> cells;
    QStringView close;
};

// The sheet as the HTML page gives it, a row of cells at a time: the header, the bowlers' lines, the
// scratch totals, the handicaps and totals with them, the points, and two spacer rows. A sheet of a
// match nobody has bowled is its header alone.
std::vector<HtmlRow> HtmlTable(const CRepItem_Result& item, const ResultRows& rows);

}  // namespace ResultSheet
