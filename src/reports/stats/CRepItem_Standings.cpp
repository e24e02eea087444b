#include "reports/stats/CRepItem_Standings.h"

#include <QRect>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "evaluation/Standings.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/StandingsRule.h"
#include "platform/FixedDecimals.h"
#include "platform/MeasuringDc.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/SplitSeason.h"
#include "reports/stats/ColumnCell.h"
#include "reports/stats/LegacyTables.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_Standings::CRepItem_Standings() : CRepItem(RepItemKind::Standings) {}

namespace {

// Plain twips from the item's top.
constexpr int kTitleCentre = 5760;
constexpr int kCaptionOffset = -360;
constexpr int kRowHeight = 240;
constexpr int kRowStep = -kRowHeight;
constexpr int kHeightMargin = 72;
constexpr int kTitleAndCaptionRows = 2;
// The scratch tables stand this far right of the handicap ones, which have two more columns.
constexpr int kScratchShift = 1008;
constexpr int kNameRectRight = 2720;  // handicap tables; scratch ones are shifted too
constexpr int kPyramidNameX = 3800;
constexpr int kPyramidNameRectRight = 5800;

// What one cell of a table shows.
enum class Id {
    Team,
    Pos,
    Points,    // points won in the basis competition
    Won,       // the same, in the HTML's won column
    Lost,      // points lost in the basis competition
    WonBoth,   // points won in both competitions
    LostBoth,  // points lost in both competitions
    Pct,
    Pins,
    Avg,
    Gms,
    Hgs,
    Hss,
    Hgh,
    Hsh,
    PyramidPoints,
};

struct Column {
    Id id;
    int x = 0;                          // drawn tables: where the cell stands at the handicap basis
    const char16_t* caption = nullptr;  // when it differs from the cell's usual caption
};

// The tables in their drawn and written orders; the scratch basis leaves the handicap highs out.
const std::vector<Column> kPointsDrawn = {{Id::Team, 720},  {Id::Pos, 3600}, {Id::Points, 4464}, {Id::Pins, 5472},
                                          {Id::Avg, 6480},  {Id::Gms, 7344}, {Id::Hgs, 8496},    {Id::Hss, 9216},
                                          {Id::Hgh, 10080}, {Id::Hsh, 10800}};
const std::vector<Column> kCombinedDrawn = {
    {Id::Team, 720}, {Id::Pos, 3312}, {Id::WonBoth, 4032}, {Id::LostBoth, 4752}, {Id::Pct, 5472},  {Id::Pins, 6336},
    {Id::Avg, 7056}, {Id::Gms, 7632}, {Id::Hgs, 8496},     {Id::Hss, 9216},      {Id::Hgh, 10080}, {Id::Hsh, 10800}};
const std::vector<Column> kPyramidDrawn = {
    {Id::Pos, 5800}, {Id::Team, kPyramidNameX}, {Id::PyramidPoints, 6800, u"Points"}, {Id::Gms, 7800, u"Games"}};
const std::vector<Column> kPointsHtml = {{Id::Pos}, {Id::Team}, {Id::Won}, {Id::Lost}, {Id::Pins}, {Id::Gms},
                                         {Id::Avg}, {Id::Hgs},  {Id::Hss}, {Id::Hgh},  {Id::Hsh}};
const std::vector<Column> kCombinedHtml = {{Id::Pos}, {Id::Team}, {Id::WonBoth}, {Id::LostBoth}, {Id::Pct}, {Id::Pins},
                                           {Id::Gms}, {Id::Avg},  {Id::Hgs},     {Id::Hss},      {Id::Hgh}, {Id::Hsh}};
const std::vector<Column> kPyramidHtml = {{Id::Pos}, {Id::Team}, {Id::PyramidPoints, 0, u"Pts"}, {Id::Gms}};

bool IsHandicapPair(Id id) {
    return id == Id::Hgh || id == Id::Hsh;
}

QString BasisWord(bool handicap) {
    return handicap ? QStringLiteral("Handicap") : QStringLiteral("Scratch");
}

// The title of the points and combined tables. The HTML of the points table has always written its
// round and final split a little differently.
QString StandingsTitle(const CRepItem_Standings::Stage& stage, const QString& word, bool pointsHtml) {
    const int round = stage.round;
    const int rounds = stage.rounds;
    if (!stage.splitsActive) {
        if (stage.seasonComplete && round == rounds) return QStringLiteral("Final %1 Standings.").arg(word);
        return (pointsHtml ? QStringLiteral("%1 Standings - Round %2/%3 ")
                           : QStringLiteral("%1 Standings - Round %2 / %3"))
            .arg(word)
            .arg(round)
            .arg(rounds);
    }
    const int split = stage.split;
    if (stage.splitFinal)
        return (pointsHtml ? QStringLiteral("Final %1 Standings. Split %2 / %3 ")
                           : QStringLiteral("Final %1 Standings. Split %2 of %3"))
            .arg(word)
            .arg(split)
            .arg(stage.splits);
    return QStringLiteral("%1 Standings - Round %2 / %3. Split %4 / %5")
        .arg(word)
        .arg(round)
        .arg(rounds)
        .arg(split)
        .arg(stage.splits);
}

QString PyramidTitle(const CRepItem_Standings::Stage& stage, bool handicap) {
    if (stage.seasonComplete) return QStringLiteral("Final Pyramid %1 Standings").arg(BasisWord(handicap));
    return QStringLiteral("Pyramid %1 Standings - Round %2 / %3")
        .arg(BasisWord(handicap))
        .arg(stage.round)
        .arg(stage.rounds);
}

// One table as the item shows it: its basis, the order it follows and the texts of its cells.
class Table {
public:
    Table(CRepItem_Standings& item, ShownLeague& shown)
        : m_Item(item),
          m_Shown(shown),
          m_Handicap(item.ShownBasis() != 0),
          m_HandicapPins(m_Handicap && HasHandicapPinfallRule()) {}

    bool Handicap() const { return m_Handicap; }

    // Orders the teams for the table and says which position field holds the order.
    void Order() {
        switch (m_Item.m_StandingsKind) {
            case CRepItem_Standings::kPointsTable:
                OrderStandings(m_Shown, CompetitionOf(m_Handicap));
                m_Position = m_Handicap ? &CTeam::m_OrderA : &CTeam::m_OrderB;
                return;
            case CRepItem_Standings::kWonLost:
                OrderStandingsCombined(m_Shown, std::nullopt, ShownCompetition(m_Shown));
                break;
            default:
                OrderPyramidStandings(m_Shown, CompetitionOf(m_Handicap), ShownCompetition(m_Shown));
                break;
        }
        m_Position = &CTeam::m_ReportPosition;
    }

    // Calls row(position, team) for every standings position; a position no team holds is left out and
    // said once, as the order should number every team.
    template <typename Row>
    void ForEachPosition(Row&& row) const {
        for (const auto& [position, team] : Rows(true)) row(position, *team);
    }

    // The positions and their teams, in order; a position no team holds is left out, and said when `say`.
    std::vector<std::pair<int, CTeam*>> Rows(bool say) const {
        std::vector<std::pair<int, CTeam*>> rows;
        const int positions = m_Shown.m_Teams.GetCount() - m_Shown.m_NumByeTeams;
        for (int position = 1; position <= positions; ++position) {
            CTeam* team = TeamAt(position);
            if (team)
                rows.emplace_back(position, team);
            else if (say)
                PostInternalErrorNotice(m_Handicap
                                            ? QStringLiteral("Internal Error. Incomplete Handicap team sequence")
                                            : QStringLiteral("Internal Error. Incomplete Scratch team sequence"));
        }
        return rows;
    }

    // The columns of a layout that the basis shows.
    std::vector<Column> Shown(const std::vector<Column>& layout) const {
        std::vector<Column> shown;
        for (const Column& c : layout)
            if (m_Handicap || !IsHandicapPair(c.id)) shown.push_back(c);
        return shown;
    }

    QString Caption(const Column& column) const {
        if (column.caption) return QString::fromUtf16(column.caption);
        switch (column.id) {
            case Id::Team:
                return QStringLiteral("Team");
            case Id::Pos:
                return QStringLiteral("Pos");
            case Id::Points:
            case Id::PyramidPoints:
                return QStringLiteral("Points");
            case Id::Won:
            case Id::WonBoth:
                return QStringLiteral("Won");
            case Id::Lost:
            case Id::LostBoth:
                return QStringLiteral("Lost");
            case Id::Pct:
                return QStringLiteral("Pct");
            case Id::Pins:
                return m_HandicapPins ? QStringLiteral("Pins(H)") : QStringLiteral("Pins(S)");
            case Id::Avg:
                return m_HandicapPins ? QStringLiteral("Avg(H)") : QStringLiteral("Avg(S)");
            case Id::Gms:
                return QStringLiteral("Gms");
            case Id::Hgs:
                return QStringLiteral("Hgs");
            case Id::Hss:
                return QStringLiteral("Hss");
            case Id::Hgh:
                return QStringLiteral("Hgh");
            case Id::Hsh:
                return QStringLiteral("Hsh");
        }
        return QString();
    }

    QString Text(Id id, const CTeam& team, int position) const {
        switch (id) {
            case Id::Team:
                return team.m_Name;
            case Id::Pos:
                return QString::number(position);
            case Id::Points:
            case Id::Won:
                return m_Item.FormatPoints(m_Handicap ? team.m_WonH : team.m_WonS);
            case Id::Lost:
                return m_Item.FormatPoints(m_Handicap ? team.m_LostH : team.m_LostS);
            case Id::WonBoth:
                return m_Item.FormatPoints(team.m_WonH + team.m_WonS);
            case Id::LostBoth:
                return m_Item.FormatPoints(team.m_LostH + team.m_LostS);
            case Id::Pct: {
                const int won = team.m_WonH + team.m_WonS;
                const int played = won + team.m_LostH + team.m_LostS;
                return FixedDecimals(played == 0 ? 0.0 : won * 100.0 / played, 4, 1);
            }
            case Id::Pins:
                return QString::number(Pins(team));
            case Id::Avg: {
                const long long games = Games(team);
                return QString::number(games == 0 ? 0 : static_cast<WORD>(Pins(team) / games));
            }
            case Id::Gms:
                return QString::number(Games(team));
            case Id::Hgs:
                return QString::number(team.m_TeamHighs[0]);
            case Id::Hgh:
                return QString::number(team.m_TeamHighs[1]);
            case Id::Hss:
                return QString::number(team.m_TeamHighs[2]);
            case Id::Hsh:
                return QString::number(team.m_TeamHighs[3]);
            case Id::PyramidPoints:
                return m_Item.FormatPoints(m_Handicap ? team.m_PyramidWonH : team.m_PyramidWonS);
        }
        return QString();
    }

private:
    bool HasHandicapPinfallRule() const {
        for (const int shift : StandingsRule::kHcapShift)
            if (((m_Shown.m_StandingsRules >> shift) & StandingsRule::kMask) == StandingsRule::HandicapPinfall)
                return true;
        return false;
    }

    long long Pins(const CTeam& team) const {
        if (m_HandicapPins) return team.m_PinsH;
        if (!m_Shown.m_ScratchLeague || m_Handicap) return team.m_HandicapPinsH;
        return team.m_PinsS;
    }

    long long Games(const CTeam& team) const { return m_Handicap ? team.m_GamesH : team.m_GamesS; }

    CTeam* TeamAt(int position) const {
        for (CTeam* team : m_Shown.m_Teams)
            if (team->*m_Position == position) return team;
        return nullptr;
    }

    CRepItem_Standings& m_Item;
    ShownLeague& m_Shown;
    bool m_Handicap;
    bool m_HandicapPins;
    WORD CTeam::*m_Position = &CTeam::m_ReportPosition;
};

void AddNameRect(CTeam& team, int left, int right, int y, int step) {
    team.m_Rects.append(QRect(QPoint(left, y), QPoint(right, y + step)));
}

// The drawn layout of a table: its columns as the basis shows them and where they stand.
const std::vector<Column>& DrawnLayout(BYTE kind) {
    switch (kind) {
        case CRepItem_Standings::kPointsTable:
            return kPointsDrawn;
        case CRepItem_Standings::kWonLost:
            return kCombinedDrawn;
        default:
            return kPyramidDrawn;
    }
}

// Where a table's columns stand on its lines at the context's font: the name's left, each figure's right
// end; the figures' stretch, and whether each name has a line of its own above its figures.
struct TableLines {
    std::vector<int> x;     // by column
    std::vector<int> line;  // by column: 0 the name's line, 1 the line below it, 2 the one below that
    int stretch = kFontStretchNormal;
    bool second = false;
    bool fits = true;  // every figure a blank clear of the next, inside the line
};

// How a table sets out its lines at the context's font, in the ways it may give its names room: as it was
// set out, the figures moved only as far as their widths need; the figures condensed and side by side at
// the end of the line; each name on a line of its own.
class TableSetOut {
public:
    // The widest texts of the columns are those given (a row of a table measured at preparation), else
    // measured over the rows.
    TableSetOut(const Table& table, std::vector<Column> columns, int shift, bool pyramid,
                std::vector<std::pair<int, CTeam*>> rows, const std::vector<QString>* widest = nullptr)
        : m_Table(table), m_Columns(std::move(columns)), m_Shift(shift), m_Pyramid(pyramid), m_Rows(std::move(rows)) {
        if (widest && widest->size() == m_Columns.size()) m_Widest = *widest;
    }

    const std::vector<Column>& Columns() const { return m_Columns; }
    const std::vector<std::pair<int, CTeam*>>& Rows() const { return m_Rows; }
    // A name on a line of its own starts at the left margin rather than at its column.
    void NameAtMargin(bool atMargin) { m_NameAtMargin = atMargin; }
    int StoredX(const Column& c) const { return m_Pyramid ? c.x : c.x + m_Shift; }

    // The lines in `way`, measured in the context's selected font (the table's own), which it keeps.
    // A name on a line of its own puts its figures on `figureLines` lines below it, each from the left margin:
    // the first line the first share of them (in halves, the larger half), and so on.
    TableLines Lines(ReportDc& dc, const TableWay& way, int figureLines = 1) {
        TableLines lines;
        lines.stretch = way.figureStretch != 0 ? way.figureStretch : kFontStretchNormal;
        lines.second = way.secondLine;
        const ReportFont full = dc.Font();
        const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
        const std::vector<QString>& widest = Widest(dc);
        CondenseSelectedFont(dc, lines.stretch);
        std::vector<LegacyFigure> figures;
        int nameX = kReportLeftEdge;
        for (std::size_t k = 0; k < m_Columns.size(); ++k) {
            if (m_Columns[k].id == Id::Team)
                nameX = way.secondLine && m_NameAtMargin ? kReportLeftEdge : StoredX(m_Columns[k]);
            else
                figures.push_back({StoredX(m_Columns[k]), dc.GetTextExtent(widest[k]).width(), 0});
        }
        if (lines.stretch < kFontStretchNormal) dc.SelectFont(full);
        // A name on a line of its own leaves its figures the whole line below, or the two lines below.
        const int left = lines.second ? kReportLeftEdge : nameX;
        const std::size_t parts = lines.second ? static_cast<std::size_t>(std::max(1, figureLines)) : 1;
        // Where each line of figures starts, the first share of them the larger.
        auto start = [&](std::size_t part) { return (part * figures.size() + parts - 1) / parts; };
        std::vector<int> ends;
        auto place = [&](std::size_t first, std::size_t end) {
            const std::vector<LegacyFigure> part(figures.begin() + static_cast<std::ptrdiff_t>(first),
                                                 figures.begin() + static_cast<std::ptrdiff_t>(end));
            std::optional<std::vector<int>> placed =
                PlaceLegacyFigures(part, left, kReportRightEdge, gap, way.figureStretch != 0);
            if (!placed) {
                lines.fits = false;
                placed = PlaceLegacyFigures(part, std::numeric_limits<int>::min() / 2, kReportRightEdge, gap, true);
            }
            ends.insert(ends.end(), placed->begin(), placed->end());
        };
        std::vector<int> lineOf(figures.size(), 0);
        for (std::size_t part = 0; part < parts; ++part) {
            const std::size_t first = start(part);
            const std::size_t end = start(part + 1);
            if (first >= end) continue;
            place(first, end);
            for (std::size_t f = first; f < end; ++f) lineOf[f] = static_cast<int>(part) + 1;
        }
        std::size_t f = 0;
        for (const Column& c : m_Columns) {
            if (c.id == Id::Team) {
                lines.x.push_back(nameX);
                lines.line.push_back(0);
                continue;
            }
            lines.line.push_back(!lines.second ? 0 : lineOf[f]);
            lines.x.push_back(ends[f++]);
        }
        return lines;
    }

    // The room the name has on a line of the texts given (by column): up to the nearest text that starts
    // after it does, a blank short of it, wherever it stands in the drawing order; a name on a line of its
    // own, up to the margin. In the table's own font, which the context keeps.
    int RoomToNearestText(ReportDc& dc, const TableLines& lines,
                          const std::function<QString(const Column&)>& textOf) const {
        std::size_t name = 0;
        while (name < m_Columns.size() && m_Columns[name].id != Id::Team) ++name;
        if (name == m_Columns.size()) return 0;
        const int nameX = lines.x[name];
        if (lines.second) return std::max(1, kReportRightEdge - nameX);
        const ReportFont full = dc.Font();
        const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        CondenseSelectedFont(dc, lines.stretch);
        int end = kReportRightEdge;
        for (std::size_t k = 0; k < m_Columns.size(); ++k) {
            if (k == name) continue;
            const int left = lines.x[k] - dc.GetTextExtent(textOf(m_Columns[k])).width();
            if (left > nameX) end = std::min(end, left - blank);
        }
        if (lines.stretch < kFontStretchNormal) dc.SelectFont(full);
        return std::max(1, end - nameX);
    }

    // Whether every team's name keeps the form that tells it from the others in `way`.
    bool NamesHold(ReportDc& dc, const TableWay& way, int figureLines = 1) {
        const TableLines lines = Lines(dc, way, figureLines);
        if (!lines.fits) return false;
        for (const auto& [position, team] : m_Rows) {
            const int room = RoomToNearestText(
                dc, lines, [&, p = position, t = team](const Column& c) { return m_Table.Text(c.id, *t, p); });
            if (!TeamNameHolds(dc, *team, team->m_Name, room)) return false;
        }
        return true;
    }

    // Each column's widest text, its caption among them, in the table's own font.
    const std::vector<QString>& Widest(ReportDc& dc) {
        if (!m_Widest.empty()) return m_Widest;
        for (const Column& c : m_Columns) {
            QString widest = m_Table.Caption(c);
            int width = dc.GetTextExtent(widest).width();
            if (c.id != Id::Team)
                for (const auto& [position, team] : m_Rows) {
                    const QString text = m_Table.Text(c.id, *team, position);
                    const int w = dc.GetTextExtent(text).width();
                    if (w > width) {
                        width = w;
                        widest = text;
                    }
                }
            m_Widest.push_back(widest);
        }
        return m_Widest;
    }

private:
    const Table& m_Table;
    std::vector<Column> m_Columns;
    int m_Shift;
    bool m_Pyramid;
    std::vector<std::pair<int, CTeam*>> m_Rows;
    std::vector<QString> m_Widest;
    bool m_NameAtMargin = false;
};

// The lines of a team's entry (or of the captions) a line of a table draws: [first, end), the name's line 0.
struct LinesDrawn {
    int first = 0;
    int end = std::numeric_limits<int>::max();
};

// A line of a table, `step` from one of its lines to the next: the figures end at their columns, and the team's
// name has the room up to the next text on the line, a blank short of it; a name on a line of its own has its
// figures below it. Only the lines `drawn` gives, the first of them at y.
void DrawLine(ReportDc& dc, int step, const TableSetOut& setOut, const TableLines& lines, int y, const CTeam* team,
              const std::function<QString(const Column&)>& textOf, LinesDrawn drawn = {}) {
    const int room = setOut.RoomToNearestText(dc, lines, textOf);
    const bool condensed = lines.stretch < kFontStretchNormal;
    const ReportFont full = dc.Font();
    const std::vector<Column>& columns = setOut.Columns();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Column& c = columns[k];
        if (lines.line[k] < drawn.first || lines.line[k] >= drawn.end) continue;
        const int at = y + (lines.line[k] - drawn.first) * step;
        if (c.id == Id::Team) {
            DrawTeamName(dc, lines.x[k], at, team, textOf(c), room);
            continue;
        }
        if (condensed) CondenseSelectedFont(dc, lines.stretch);
        CRepItem::DrawTextRightAligned(dc, lines.x[k], at, textOf(c));
        if (condensed) dc.SelectFont(full);
    }
}

// A team's line of a table, or the lines of it `drawn` gives, with the rectangle a click on its name finds it by.
void DrawTeamLine(ReportDc& dc, const CRepItem_Standings& item, const Table& table, const TableSetOut& setOut,
                  const TableLines& lines, int y, int position, CTeam& team, LinesDrawn drawn = {}) {
    const int step = LegacyLineStep(item.m_Shown, kRowStep);
    const int shift = table.Handicap() ? 0 : kScratchShift;
    if (drawn.first > 0) {
        // The name stands on the page before.
    } else if (item.m_StandingsKind == CRepItem_Standings::kPyramid) {
        AddNameRect(team, kPyramidNameX, kPyramidNameRectRight, y, step);
    } else {
        AddNameRect(team, kPointsDrawn.front().x + shift, kNameRectRight + shift, y, step);
    }
    DrawLine(
        dc, step, setOut, lines, y, &team, [&](const Column& c) { return table.Text(c.id, team, position); }, drawn);
}

// The font a table's captions are drawn in: the table's own, at the size its preparation chose for them.
CFontData CaptionFont(const CRepItem_Standings& item) {
    const CFontData font = LegacyItemFont(item.m_Shown);
    return item.m_CaptionSize == 0 ? font : FontAtSize(font, item.m_CaptionSize);
}

// The step from one line of a table's captions to the next.
int CaptionStep(const CRepItem_Standings& item) {
    return LegacyLineStep(CaptionFont(item), kRowStep);
}

// A table's captions from y, in their own font where they have one.
void DrawCaptions(ReportDc& dc, const CRepItem_Standings& item, const Table& table, const TableSetOut& setOut,
                  const TableLines& lines, int y) {
    KeepFontAndColour keep(dc);
    if (item.m_CaptionSize != 0) {
        const CFontData font = CaptionFont(item);
        SelectReportFont(dc, font, font.m_Height, QString());
        dc.SetTextColour(0);
    }
    DrawLine(dc, CaptionStep(item), setOut, lines, y, nullptr, [&](const Column& c) { return table.Caption(c); });
}

// Which rows start a division other than the first, with an empty row above them: in a points table of a
// league in divisions.
std::vector<bool> DivisionStarts(const CRepItem_Standings& item, const std::vector<std::pair<int, CTeam*>>& rows) {
    std::vector<bool> starts(rows.size(), false);
    if (item.m_StandingsKind != CRepItem_Standings::kPointsTable || !item.m_Shown || !item.m_Shown->m_Divisions)
        return starts;
    std::optional<BYTE> division;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CTeam& team = *rows[k].second;
        // The first division needs no gap above it.
        starts[k] = team.m_Division != division.value_or(1);
        division = team.m_Division;
    }
    return starts;
}

// Down to where the first row of a table stands: its title (`step` a line) and captions (`captionStep` a line),
// a second line's among them.
int CaptionsHeight(int step, int captionStep, int lines) {
    return kCaptionOffset + (step - kRowStep) + lines * captionStep;
}

// A row's height: its lines, and the empty one above it where a division starts.
int RowHeight(int step, int lines, bool newDivision) {
    return step * (lines + (newDivision ? 1 : 0));
}

// The height the table was set out with: a line for every team, two for the title and captions, a line a
// division (one at the least), less a margin. Room to spare below the last row, which the items after the
// table have always stood by.
int SetOutHeight(const ShownLeague& shown, int step, int lines) {
    const int divisionRows = shown.m_DivisionBase >= 1 ? shown.m_DivisionBase : 1;
    const int rows = lines * shown.m_NumTeams + lines - 1;
    return step * (rows + kTitleAndCaptionRows + divisionRows) - kHeightMargin;
}

// A table whose rows are drawn at the step it was set out with, a line a team, and fit the height it was set
// out with keeps that height; none where its rows give way (a taller step, a name on a line of its own) or
// take more than it.
std::optional<int> HeightAsSetOut(const ShownLeague& shown, int step, int lines, int drawn) {
    const int setOut = SetOutHeight(shown, step, lines);
    const bool kept = step == kRowStep && lines == 1 && drawn >= setOut;
    return kept ? std::optional<int>(setOut) : std::nullopt;
}

const CFontData& SlotFont(const ShownLeague& shown, int slot, const CFontData& fallback) {
    const CFontData* font = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get();
    return font ? *font : fallback;
}

}  // namespace

CRepItem_Standings::Stage CRepItem_Standings::Stage::Of(const ShownLeague& shown) {
    Stage stage;
    stage.round = shown.m_CurrentRound;
    stage.rounds = shown.m_NumRounds;
    stage.splitsActive = shown.m_SplitsActive != FALSE;
    stage.split = shown.m_CurrentSplitIndex;
    stage.splits = shown.m_NumSplits;
    stage.splitFinal = CurrentSplitIsFinal(shown);
    stage.seasonComplete = shown.m_SeasonComplete != FALSE;
    return stage;
}

QString CRepItem_Standings::Title(BYTE kind, bool handicap, const Stage& stage) {
    switch (kind) {
        case kPointsTable:
            return StandingsTitle(stage, BasisWord(handicap), false);
        case kWonLost:
            return StandingsTitle(stage, QStringLiteral("Combined"), false);
        default:
            return PyramidTitle(stage, handicap);
    }
}

void CRepItem_Standings::Serialize(Archive& ar) {
    SerializeKind(ar);
    ar.Io(m_StandingsKind).Io(m_Basis);
}

void CRepItem_Standings::CopyFrom(const CRepItem_Standings& other) {
    CopySettings(*this, other);
}

BYTE CRepItem_Standings::ShownBasis() const {
    if (!m_Shown) return m_Basis;
    BYTE basis = m_Basis != 0 && !m_Shown->m_HandicapLeague ? 0 : m_Basis;
    if (basis == 0 && !m_Shown->m_ScratchLeague) basis = 1;
    return basis;
}

bool CRepItem_Standings::CarryCaptions(bool opensPage) {
    *m_RowCarriesCaptions = opensPage && m_Generated;
    return *m_RowCarriesCaptions;
}

int CRepItem_Standings::GetHeight(ReportDc&) {
    if (!m_Shown) return 0;
    const int step = LegacyLineStep(m_Shown, kRowStep);
    // A name on a line of its own takes two lines a team (three with its figures in halves), and its caption
    // as many more.
    const int lines = LinesATeam();
    if (m_Generated) return PartHeight(m_RowLinesDrawn->first, m_RowLinesDrawn->end.value_or(lines));
    if (m_RowsApart) return CaptionsHeight(step, CaptionStep(*this), lines);
    // Where the table was prepared: the height it was set out with where its rows keep to it, else as its
    // rows are drawn. Where it was not, room for every team and the gaps of the divisions.
    if (const std::optional<int>& rowLines = m_RowLines; rowLines) {
        const int drawn = CaptionsHeight(step, step, lines) + step * *rowLines;
        return FirstFormThatHolds([&] { return HeightAsSetOut(*m_Shown, step, lines, drawn); }, [&] { return drawn; });
    }
    return SetOutHeight(*m_Shown, step, lines);
}

int CRepItem_Standings::PartHeight(int first, int end) const {
    const int step = LegacyLineStep(m_Shown, kRowStep);
    // The empty line above a row that starts a division goes with its first line.
    const int lines = RowHeight(step, end - first, first == 0 && m_RowNewDivision != FALSE);
    return lines + (*m_RowCarriesCaptions ? LinesATeam() * CaptionStep(*this) : 0);
}

std::unique_ptr<CRepItem> CRepItem_Standings::BreakOff(ReportDc&, int room) {
    if (!m_Shown || !m_Generated) return nullptr;
    const std::optional<int> fits = RowsThatFit(*m_RowLinesDrawn, m_RowLinesDrawn->end.value_or(LinesATeam()), room,
                                                [&](int first, int end) { return PartHeight(first, end); });
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_Standings& item) -> RowRange& { return *item.m_RowLinesDrawn; });
}

int CRepItem_Standings::LinesATeam() const {
    if (!m_SecondLine) return 1;
    return 1 + std::max<int>(1, m_FigureLines);
}

bool CRepItem_Standings::KeepsSetOutHeight() const {
    if (!m_Shown || m_Generated || m_RowsApart || !*m_RowLines) return false;
    const int step = LegacyLineStep(m_Shown, kRowStep);
    const int lines = LinesATeam();
    return HeightAsSetOut(*m_Shown, step, lines, CaptionsHeight(step, step, lines) + step * **m_RowLines).has_value();
}

void CRepItem_Standings::Edit() {
    MessageBox(
        QStringLiteral("%1 %2").arg(QStringLiteral("Unsupported! Replaced by"), QStringLiteral("Custom Standings")),
        MB_OK);
}

void CRepItem_Standings::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    m_FigureStretch = 0;
    m_SecondLine = FALSE;
    m_FigureLines = 1;
    m_RowsApart = FALSE;
    m_RowLines = std::nullopt;
    m_CaptionSize = 0;
    m_RowsBreak = FALSE;
    m_NameAtMargin = FALSE;
    m_Widest.reset();
    if (m_Generated || !layingOutFor || m_StandingsKind > kWonLost) return;
    ShowCompetition(shown, ShownBasis() != 0);
    const KeepStoredStandingsOrder keepOrder(shown);
    LayoutMeasuring measuring(*layingOutFor, shown);
    ReportDc& dc = measuring.Dc();
    SelectLegacyItemFont(dc, &shown);
    Table table(*this, shown);
    table.Order();
    TableSetOut setOut(table, table.Shown(DrawnLayout(m_StandingsKind)), table.Handicap() ? 0 : kScratchShift,
                       m_StandingsKind == kPyramid, table.Rows(false));
    // The figures below a name on one line; only where not even the narrowest keep inside it, in two halves;
    // then on as many lines as they need (a large size), down to one figure a line, which always prints.
    struct Stacking {
        TableWay way;
        int figureLines = 1;
    };
    std::vector<int> figureLines;
    for (int count = 1; count <= std::max<int>(1, static_cast<int>(setOut.Columns().size()) - 1); ++count)
        figureLines.push_back(count);
    const Stacking taken = FirstWayThatHolds(
        figureLines,
        [&](int lines) {
            const TableWay way = ChooseTableWay(
                1, [&](const TableWay& tried) { return setOut.NamesHold(dc, tried, lines); },
                [&](const TableWay& tried) { return setOut.Lines(dc, tried, lines).fits; });
            return Stacking{way, lines};
        },
        [&](int, const Stacking& stacking) { return setOut.Lines(dc, stacking.way, stacking.figureLines).fits; });
    const TableWay& way = taken.way;
    m_FigureStretch = static_cast<BYTE>(way.figureStretch);
    m_SecondLine = way.secondLine ? TRUE : FALSE;
    m_FigureLines = static_cast<BYTE>(way.secondLine ? taken.figureLines : 1);
    // A name on a line of its own that cannot keep its told-apart form from its column (the pyramid's, right of
    // the middle) takes the line from the left margin.
    m_NameAtMargin = FirstFormThatHolds(
        [&]() -> std::optional<BOOL> {
            if (way.secondLine && !setOut.NamesHold(dc, way, m_FigureLines)) return std::nullopt;
            return FALSE;
        },
        [] { return TRUE; });
    setOut.NameAtMargin(m_NameAtMargin != FALSE);
    m_Widest = std::make_shared<const std::vector<QString>>(setOut.Widest(dc));
    const std::vector<std::pair<int, CTeam*>>& rows = setOut.Rows();
    const std::vector<bool> divisionStarts = DivisionStarts(*this, rows);
    const int lines = LinesATeam();
    int rowLines = 0;
    for (const bool starts : divisionStarts) rowLines += RowHeight(1, lines, starts);
    m_RowLines = rowLines;
    // A table taller than the room a page leaves below its heading runs on over the pages, row by row.
    const int page = CRepItem_Heading::PageRoomBelow(dc, shown);
    if (GetHeight(dc) >= page) return;
    m_RowsApart = TRUE;
    // Its captions stand again on every page it runs on to: as large as still leaves a page room below them
    // for a row, where the table's font would not. A row taller than what they leave breaks between its lines.
    // On the table's first page they stand below its title.
    const CFontData font = LegacyItemFont(&shown);
    const int step = LegacyLineStep(font, kRowStep);
    const int title = CaptionsHeight(step, 0, 0);
    const int size = CaptionSizeLeavingRoom(-font.m_Height, [&](int tried) {
        return CaptionsHeight(step, LegacyLineStep(FontAtSize(font, tried), kRowStep), lines) +
                   RoomBelowCaptions(page - title, lines * step, step) >=
               page;
    });
    m_CaptionSize = size == -font.m_Height ? 0 : size;
    m_RowsBreak = lines * CaptionStep(*this) + lines * step < page ? TRUE : FALSE;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto* row = items.Emplace<CRepItem_Standings>();
        row->CopyFrom(*this);
        row->m_Shown = &shown;
        row->m_Generated = TRUE;
        row->m_RowsApart = FALSE;
        row->m_RowPosition = rows[k].first;
        row->m_RowTeam = rows[k].second->m_Number;
        row->m_RowNewDivision = divisionStarts[k] ? TRUE : FALSE;
    }
}

void CRepItem_Standings::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    ShownLeague& shown = *m_Shown;
    ShowCompetition(shown, ShownBasis() != 0);
    if (m_StandingsKind > kWonLost) return;
    const KeepStoredStandingsOrder keepOrder(shown);
    KeepFontAndColour keep(dc);
    SelectLegacyItemFont(dc, m_Shown);
    Table table(*this, shown);
    if (m_Generated) {
        // One row of a table taller than a page.
        CTeam* team = shown.FindTeam(m_RowTeam);
        if (!team) return;
        TableSetOut setOut(table, table.Shown(DrawnLayout(m_StandingsKind)), table.Handicap() ? 0 : kScratchShift,
                           m_StandingsKind == kPyramid, {}, m_Widest.get());
        setOut.NameAtMargin(m_NameAtMargin != FALSE);
        const TableLines lines = setOut.Lines(dc, TableWay{1, m_FigureStretch, m_SecondLine != FALSE}, m_FigureLines);
        const int step = LegacyLineStep(m_Shown, kRowStep);
        int y = m_Y;
        if (*m_RowCarriesCaptions) {
            DrawCaptions(dc, *this, table, setOut, lines, y);
            y += LinesATeam() * CaptionStep(*this);
        }
        // A row a page broke draws only its own lines.
        const LinesDrawn drawn{m_RowLinesDrawn->first, m_RowLinesDrawn->end.value_or(LinesATeam())};
        if (m_RowNewDivision && drawn.first == 0) y += step;
        DrawTeamLine(dc, *this, table, setOut, lines, y, m_RowPosition, *team, drawn);
        return;
    }
    table.Order();
    const bool handicap = table.Handicap();
    const int shift = handicap ? 0 : kScratchShift;

    const QString title = Title(m_StandingsKind, handicap, Stage::Of(shown));
    DrawTitleCentred(dc, kTitleCentre, m_Y, title,
                     2 * std::min(kTitleCentre - kReportLeftEdge, kReportRightEdge - kTitleCentre));

    TableSetOut setOut(table, table.Shown(DrawnLayout(m_StandingsKind)), shift, m_StandingsKind == kPyramid,
                       m_RowsApart ? std::vector<std::pair<int, CTeam*>>{} : table.Rows(true), m_Widest.get());
    setOut.NameAtMargin(m_NameAtMargin != FALSE);
    const TableLines lines = setOut.Lines(dc, TableWay{1, m_FigureStretch, m_SecondLine != FALSE}, m_FigureLines);
    const int step = LegacyLineStep(m_Shown, kRowStep);
    const int captionY = m_Y + kCaptionOffset + (step - kRowStep);
    DrawCaptions(dc, *this, table, setOut, lines, captionY);

    int y = captionY + LinesATeam() * CaptionStep(*this);
    const std::vector<std::pair<int, CTeam*>>& rows = setOut.Rows();
    const std::vector<bool> divisionStarts = DivisionStarts(*this, rows);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (divisionStarts[k]) y += step;
        DrawTeamLine(dc, *this, table, setOut, lines, y, rows[k].first, *rows[k].second);
        y += LinesATeam() * step;
    }
}

void CRepItem_Standings::WriteHTML(HtmlWriter& html) {
    // A table's rows are written with its title, whichever item draws them.
    if (!m_Shown || m_Generated) return;
    ShownLeague& shown = *m_Shown;
    ShowCompetition(shown, ShownBasis() != 0);
    if (m_StandingsKind > kWonLost) return;
    const KeepStoredStandingsOrder keepOrder(shown);
    Table table(*this, shown);
    table.Order();
    const bool handicap = table.Handicap();
    const char16_t* width = handicap ? u"100%" : u"90%";

    if (m_StandingsKind == kPointsTable) {
        const CFontData plain;
        const CFontData& header = SlotFont(shown, FontSlot::GeneralHeader, plain);
        const CFontData& detail = SlotFont(shown, FontSlot::GeneralDetail, plain);
        WriteHtmlDivCentre(html, header, StandingsTitle(Stage::Of(shown), BasisWord(handicap), true));
        WriteLegacyTableStart(html, width);
        html.Markup(u"<TR>\n");
        const std::vector<Column> columns = table.Shown(kPointsHtml);
        // Position centred, name left, figures right.
        auto write = [&](const CFontData& font, const Column& c, const QString& text) {
            if (c.id == Id::Pos)
                WriteHtmlCellCentre(html, font, text);
            else if (c.id == Id::Team)
                WriteHtmlCellLeft(html, font, text);
            else
                WriteHtmlCellRight(html, font, text);
        };
        for (const Column& c : columns) write(header, c, table.Caption(c));
        html.Markup(u"</TR>\n");
        table.ForEachPosition([&](int position, CTeam& team) {
            html.Markup(u"<TR>\n");
            for (const Column& c : columns) write(detail, c, table.Text(c.id, team, position));
            html.Markup(u"</TR>\n");
        });
        html.Markup(u"</TABLE></CENTER>\n");
        return;
    }

    const bool pyramid = m_StandingsKind == kPyramid;
    html.Markup(u"<CENTER><H2>");
    html.Text(Title(m_StandingsKind, handicap, Stage::Of(shown)));
    html.Markup(u"</H2></CENTER>\n");
    WriteLegacyTableStart(html, pyramid ? u"70%" : width);
    html.Markup(u"<TR>\n");
    const std::vector<Column> columns = table.Shown(pyramid ? kPyramidHtml : kCombinedHtml);
    for (const Column& c : columns) WriteEnclosed(html, u"<TD>\n<B>\n", table.Caption(c), u"</B>\n</TD>\n");
    html.Markup(u"</TR>\n");
    table.ForEachPosition([&](int position, CTeam& team) {
        html.Markup(u"<TR>\n");
        for (const Column& c : columns) WriteEnclosed(html, u"<TD>\n", table.Text(c.id, team, position), u"</TD>\n");
        html.Markup(u"</TR>\n");
    });
    html.Markup(u"</TABLE></CENTER>\n");
}
