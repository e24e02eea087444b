#include "reports/lists/resultsummary/ResultSummaryLayout.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <utility>

#include "league/CFontData.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"

std::vector<QString> SummarySide::Figures(bool sideA, int gameCount) const {
    std::vector<QString> texts(games.begin(), games.begin() + gameCount);
    if (sideA) {
        texts.insert(texts.end(), {total, pointsText});
    } else {
        texts.insert(texts.begin(), pointsText);
        texts.push_back(total);
    }
    return texts;
}

int SummaryLayout::Height(int first, int end) const {
    const int averages = end == Lines() ? (averagesApart ? header : 0) + averagesLast : 0;
    const int matchEnd = std::min(end, MatchLines());
    int rows = 0;
    if (matchEnd > first) {
        rows = LineTop(matchEnd - 1) - LineTop(first) + lastLineReach;
        // A part that ends with a whole match reaches down to the next match's top at the least.
        if (matchEnd % linesPerMatch == 0) rows = std::min(rows, LineTop(matchEnd) - LineTop(first));
    }
    return (first == 0 ? 1 + headingLines : headingLines) * header + rows + averages;
}

std::optional<int> SummaryLayout::Shift(const SummaryText& text, int first, int end) const {
    // A part after the first repeats the headings at its top, its first line on the line below them.
    const int rowsShift = first == 0 ? 0 : -header - LineTop(first);
    const int line = text.match * linesPerMatch + text.line;
    switch (text.part) {
        case SummaryPart::Title:
            if (first == 0) return 0;
            break;
        case SummaryPart::Headings:
            return first == 0 ? 0 : -header;
        case SummaryPart::Match:
            if (line >= first && line < end) return rowsShift;
            break;
        case SummaryPart::Averages:
            // Carried on alone, they stand right below the headings, without the room below a last match.
            if (end == Lines()) return first == MatchLines() && first > 0 ? rowsShift - lastMatchBelow : rowsShift;
            break;
    }
    return std::nullopt;
}

namespace {

constexpr int kHeaderPercent = 125;
constexpr int kRowPercent = 115;
constexpr int kTeamX = 720;
constexpr int kTeamBEnd = 10800;

// Right edges of the basic layout's columns by the league's games (3 or fewer, or 4).
struct BasicColumns {
    std::array<int, 4> gamesA;
    int totalA;
    int pointsA;
    int pointsB;
    std::array<int, 4> gamesB;
    int totalB;
};
constexpr BasicColumns kThreeGames{{3024, 3528, 4032, 4320}, 4752, 5472, 6624, {7344, 7848, 8352, 8640}, 9072};
constexpr BasicColumns kFourGames{{3024, 3456, 3888, 4320}, 4752, 5472, 6624, {7344, 7776, 8208, 8640}, 9072};

constexpr int kHighTotalA = 3600;
constexpr int kHighPointsA = 4032;
constexpr int kHighTeamB = 4464;
constexpr int kHighTotalB = 7344;
constexpr int kHighPointsB = 7776;
constexpr int kHighNameEnd = 10080;
constexpr int kHighSeriesX = 10368;

// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 144;

QString HighHeading() {
    return QStringLiteral("%1 %2 %3").arg(QStringLiteral("Match"), QStringLiteral("High"), QStringLiteral("Series"));
}

// Selects a summary font at its own height and colour.
void UseFont(ReportDc& dc, const CFontData& font) {
    SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
}

// A text drawn as it is in the selected font.
CRepItem::FittedText Whole(ReportDc& dc, const QString& text) {
    return {text, dc.Font().stretch, TextWidth(dc, text)};
}

// A text as it is, its right edge at x.
SummaryText RightAligned(ReportDc& dc, int x, int y, const QString& text) {
    const CRepItem::FittedText whole = Whole(dc, text);
    return {x - whole.width, y, whole};
}

// A text fitted to its slot, drawn from x, or to end at x.
SummaryText Fitted(int x, int y, const CRepItem::FittedText& fitted, bool rightAligned) {
    return {rightAligned ? x - fitted.width : x, y, fitted};
}

// A side's team name fitted to its slot by the team rule, drawn from x or to end at x.
SummaryText SideName(ReportDc& dc, int x, int y, const CTeam* team, const QString& name, int slot, bool rightAligned) {
    return Fitted(x, y, FitTeamName(dc, team, name, slot), rightAligned);
}

// The widest text of each column in the selected font condensed to the stretch given; the context keeps
// its font.
std::vector<int> WidestAt(ReportDc& dc, const std::vector<std::vector<QString>>& columns, int stretch) {
    const ReportFont base = dc.Font();
    ReportFont condensed = base;
    condensed.stretch = stretch;
    dc.SelectFont(condensed);
    std::vector<int> widest(columns.size(), 0);
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const QString& text : columns[i]) widest[i] = std::max(widest[i], dc.GetTextExtent(text).width());
    dc.SelectFont(base);
    return widest;
}

// A figure in the selected font condensed to the stretch given, its right edge at x.
SummaryText Figure(ReportDc& dc, int x, int y, const QString& text, int stretch) {
    if (stretch == dc.Font().stretch) return RightAligned(dc, x, y, text);
    ReportFont condensed = dc.Font();
    condensed.stretch = stretch;
    const ReportFont base = dc.SelectFont(condensed);
    const int width = dc.GetTextExtent(text).width();
    dc.SelectFont(base);
    return {x - width, y, {text, stretch, width}};
}

// What the teams' names of the rows that show figures need on each side, at least `least`: the room to
// print whole, condensed as far as fitting goes; the room to keep their told-apart form; their width as they
// stand. Each in the font its row draws it in. A line shares its room out by them; whether a line holds its
// names the team rule says (NamesHold).
struct NameNeeds {
    std::array<int, 2> whole{};
    std::array<int, 2> toldApart{};
    std::array<int, 2> natural{};
};

NameNeeds NameNeedsOf(ReportDc& dc, const SummaryContent& content, int least) {
    NameNeeds needs{{least, least}, {least, least}, {least, least}};
    for (const SummaryRow& match : content.rows) {
        if (!match.ShowsFigures()) continue;
        for (std::size_t s = 0; s < 2; ++s) {
            const QString& name = match.sides[s].name;
            UseFont(dc, match.Loses(static_cast<int>(s)) ? *content.lose : *content.win);
            needs.natural[s] = std::max(needs.natural[s], dc.GetTextExtent(name).width());
            needs.whole[s] = std::max(needs.whole[s], NarrowestWidth(dc, name));
            needs.toldApart[s] = std::max(needs.toldApart[s], TeamToldApartFormRoom(dc, match.sides[s].team, name));
        }
    }
    return needs;
}

// What a team's name must keep in the room a layout gives it.
enum class NameKeeps { AsTheyStand, Whole, ToldApart };

// Whether a layout holds its teams' names: the names' heading, `heading` wide, stands whole over each side's
// room, and its side's room (`roomOf(side)`) holds every name of the rows that show figures as `keeps` asks,
// by the team rule, in the font its row draws it in. The context keeps its font.
template <typename RoomOf>
bool NamesHold(ReportDc& dc, const SummaryContent& content, NameKeeps keeps, int heading, RoomOf&& roomOf) {
    if (roomOf(std::size_t{0}) < heading || roomOf(std::size_t{1}) < heading) return false;
    const ReportFont base = dc.Font();
    bool hold = true;
    for (const SummaryRow& match : content.rows) {
        if (!match.ShowsFigures()) continue;
        for (std::size_t s = 0; s < 2 && hold; ++s) {
            const SummarySide& side = match.sides[s];
            UseFont(dc, match.Loses(static_cast<int>(s)) ? *content.lose : *content.win);
            switch (keeps) {
                case NameKeeps::AsTheyStand:
                    hold = dc.GetTextExtent(side.name).width() <= roomOf(s);
                    break;
                case NameKeeps::Whole:
                    hold = NameHoldsWhole(dc, side.name, roomOf(s));
                    break;
                case NameKeeps::ToldApart:
                    hold = TeamToldApartFormHolds(dc, side.team, side.name, roomOf(s));
                    break;
            }
        }
        if (!hold) break;
    }
    dc.SelectFont(base);
    return hold;
}

// The figure columns of the basic layout in the order they stand on the line, each ending where the
// stored layout puts it unless the widest figure of its column (or its heading) needs more room: then the
// columns after it move right.
std::vector<int> PushedColumns(const std::vector<int>& stored, const std::vector<int>& widths, int first, int gap) {
    std::vector<int> ends(stored.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const int after = i == 0 ? first : ends[i - 1] + gap;
        ends[i] = std::max(stored[i], after + widths[i]);
    }
    return ends;
}

// The figure columns of the basic layout and the room of the names either side of them, worked out once
// for the item from its widest figures, its headings and its names. The stored layout stands wherever it
// holds every figure whole, every heading and every name down to its told-apart form. Where it cannot, the
// columns close up to a word space apart and the line is shared out again: a heading condenses over its
// column before the column widens for it; the names keep room to print whole (condensed as names are), the
// figure columns condensing alike, down to the narrowest stretch, to give it them; where whole names cannot
// be had, each name keeps at least its told-apart form, the figures condensing only as far as that needs; what
// is over goes to the names, then to the gaps between the columns.
// How the basic table prints a match: both sides on one line; each side on a line of its own (fewer
// across), its figures under one set of headings; or each side's name on a line of its own above its
// figures (a second line); or, where even those figures pass the line's end, the name on a line of its own,
// its total and points on the line below it and its games across the whole of a third (over as many lines as
// they need, at the largest sizes), under headings on as many lines in the same order.
enum class BasicForm { SideBySide, Stacked, SecondLine, FiguresSplit };

struct BasicLine {
    BasicForm form = BasicForm::SideBySide;
    std::vector<QString> headings;
    std::vector<int> ends;          // the right edge of each figure column, in line order
    std::vector<int> widths;        // of each column, its heading fitted to it
    int stretch = 100;              // of the detail font, the figures' stretch
    std::array<int, 2> nameRoom{};  // side by side each side's; else both sides', beside the figures
    // Where a side's figures split over lines: its first column after the games (its total), the columns from
    // which stand on the first line, the games on the lines below, so many to a line; else none.
    std::size_t splitAt = 0;
    std::size_t gamesPerLine = 1;

    bool NameALine() const { return form == BasicForm::SecondLine || form == BasicForm::FiguresSplit; }
    // The lines a split puts the games on.
    int GameLines() const { return splitAt == 0 ? 0 : static_cast<int>((splitAt + gamesPerLine - 1) / gamesPerLine); }
    // The lines of one side where a side takes a line (or more) of its own.
    int LinesPerSide() const { return form == BasicForm::FiguresSplit ? 2 + GameLines() : NameALine() ? 2 : 1; }
    int LinesPerMatch() const { return form == BasicForm::SideBySide ? 1 : 2 * LinesPerSide(); }
    // The line of a side's figures a column stands on: 0, or for the games a split puts below, theirs from 1.
    int FigureLine(std::size_t column) const {
        return splitAt != 0 && column < splitAt ? 1 + static_cast<int>(column / gamesPerLine) : 0;
    }
    // The room of a team's name on the lines of the matches that show figures.
    int NameSlot(std::size_t side) const { return NameALine() ? kTeamBEnd - kTeamX : std::max(1, nameRoom[side]); }
};

// The columns of the basic layout in line order (side by side: side A's games, total and points, side B's
// points, games and total; a side a line: games, total and points, both sides' figures in them): their
// headings, where the stored layout ends them, and the figures of each, four figures at least in the
// totals' columns.
struct BasicColumnTexts {
    std::vector<QString> headings;
    std::vector<int> storedEnds;
    std::vector<std::vector<QString>> figures;
};

BasicColumnTexts BasicColumnsOf(const SummaryContent& content, bool sideALine) {
    const int games = content.games;
    const BasicColumns& stored = games == CFixture::kMaxGames ? kFourGames : kThreeGames;
    BasicColumnTexts columns;
    if (sideALine) {
        for (int g = 0; g < games; ++g) columns.headings.push_back(QStringLiteral("G%1").arg(g + 1));
        columns.headings.insert(columns.headings.end(), {QStringLiteral("Tot"), QStringLiteral("Pts")});
        columns.figures.resize(columns.headings.size());
        columns.figures[static_cast<std::size_t>(games)].push_back(QStringLiteral("0000"));
        for (const SummaryRow& match : content.rows) {
            if (!match.ShowsFigures()) continue;
            for (const SummarySide& side : match.sides) {
                if (!side.bowled) continue;
                const std::vector<QString> texts = side.Figures(true, games);
                for (std::size_t i = 0; i < texts.size(); ++i) columns.figures[i].push_back(texts[i]);
            }
        }
        return columns;
    }
    for (int g = 0; g < games; ++g) {
        columns.headings.push_back(QStringLiteral("G%1").arg(g + 1));
        columns.storedEnds.push_back(stored.gamesA[static_cast<std::size_t>(g)]);
    }
    columns.headings.insert(columns.headings.end(),
                            {QStringLiteral("Tot"), QStringLiteral("Pts"), QStringLiteral("Pts")});
    columns.storedEnds.insert(columns.storedEnds.end(), {stored.totalA, stored.pointsA, stored.pointsB});
    for (int g = 0; g < games; ++g) {
        columns.headings.push_back(QStringLiteral("G%1").arg(g + 1));
        columns.storedEnds.push_back(stored.gamesB[static_cast<std::size_t>(g)]);
    }
    columns.headings.push_back(QStringLiteral("Tot"));
    columns.storedEnds.push_back(stored.totalB);

    columns.figures.resize(columns.headings.size());
    columns.figures[static_cast<std::size_t>(games)].push_back(QStringLiteral("0000"));
    columns.figures.back().push_back(QStringLiteral("0000"));
    for (const SummaryRow& match : content.rows) {
        if (!match.ShowsFigures()) continue;
        for (int s = 0; s < CFixture::kSides; ++s) {
            const SummarySide& side = match.sides[static_cast<std::size_t>(s)];
            if (!side.bowled) continue;
            const std::vector<QString> texts = side.Figures(s == CFixture::kSideA, games);
            const std::size_t from = s == CFixture::kSideA ? 0 : static_cast<std::size_t>(games) + 2;
            for (std::size_t i = 0; i < texts.size(); ++i) columns.figures[from + i].push_back(texts[i]);
        }
    }
    return columns;
}

// Shares the room over after the columns and the names' needs: to the names up to their width as they
// stand, then to the gaps, the gap between the two sides three shares, each other one; sets the columns'
// ends and the names' room.
void ShareOutBasicLine(BasicLine& line, int room, const std::array<int, 2>& need, const std::array<int, 2>& natural,
                       int games, int gap, int sidesGap) {
    const std::size_t count = line.widths.size();
    int over = std::max(0, room - std::accumulate(line.widths.begin(), line.widths.end(), 0) - need[0] - need[1]);
    const std::array<int, 2> want{std::max(0, natural[0] - need[0]), std::max(0, natural[1] - need[1])};
    std::array<int, 2> given = want;
    if (want[0] + want[1] > over) {
        given[0] = static_cast<int>(static_cast<long long>(over) * want[0] / (want[0] + want[1]));
        given[1] = over - given[0];
    }
    over -= given[0] + given[1];
    line.nameRoom = {need[0] + given[0], need[1] + given[1]};
    const std::size_t sideB = static_cast<std::size_t>(games) + 2;
    const int share = count > 1 ? over / static_cast<int>(count + 1) : 0;
    int x = kTeamX + line.nameRoom[0] + kSlotGap;
    line.ends.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) x += i == sideB ? sidesGap + 3 * share : gap + share;
        x += line.widths[i];
        line.ends[i] = x;
    }
    line.nameRoom[1] = kTeamBEnd - line.ends.back() - kSlotGap;
}

// A side a line: the name keeps what it needs and gets what is over up to its width as it stands; the rest
// goes to the gaps between the columns, which end at the right margin or before it.
void ShareOutSideALine(BasicLine& line, int room, int need, int natural, int gap) {
    const std::size_t count = line.widths.size();
    int over = std::max(0, room - std::accumulate(line.widths.begin(), line.widths.end(), 0) - need);
    const int given = std::min(over, std::max(0, natural - need));
    over -= given;
    line.nameRoom = {need + given, need + given};
    const int share = over / static_cast<int>(count + 1);
    int x = kTeamX + line.nameRoom[0] + kSlotGap + share;
    line.ends.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) x += gap + share;
        x += line.widths[i];
        line.ends[i] = x;
    }
}

// Figures split over lines: the total and points on the line below the name, after the "Team" heading; the
// games from the left margin on the lines below, as many to a line as keep within it (all on one where they
// fit, one to a line at the least). Each line shares out its own room as a side a line does.
void ShareOutFiguresSplit(BasicLine& line, std::size_t games, int teamHeading, int gap) {
    line.splitAt = games;
    auto sharedOut = [&](std::size_t from, std::size_t to, int before) {
        BasicLine part;
        part.widths.assign(line.widths.begin() + static_cast<std::ptrdiff_t>(from),
                           line.widths.begin() + static_cast<std::ptrdiff_t>(to));
        ShareOutSideALine(part, kTeamBEnd - kTeamX - kSlotGap - gap * static_cast<int>(part.widths.size() - 1), before,
                          before, gap);
        return part;
    };
    for (line.gamesPerLine = games;; --line.gamesPerLine) {
        line.ends.clear();
        for (std::size_t g = 0; g < games; g += line.gamesPerLine) {
            const BasicLine part = sharedOut(g, std::min(games, g + line.gamesPerLine), 0);
            line.ends.insert(line.ends.end(), part.ends.begin(), part.ends.end());
        }
        if (line.gamesPerLine == 1 || *std::max_element(line.ends.begin(), line.ends.end()) <= kTeamBEnd) break;
    }
    const BasicLine figures = sharedOut(games, line.widths.size(), teamHeading);
    line.ends.insert(line.ends.end(), figures.ends.begin(), figures.ends.end());
    line.nameRoom = figures.nameRoom;
}

// Where the layout with the match high puts its columns, worked out once for the item from its widest
// figures and its headings: each figure column as wide as the widest of its figures and its heading, a
// gap of at least a blank before the next, the series inside the right margin. Where the match high's
// heading cannot stand between team B's points and the series even condensed, the team names give way.
struct HighColumns {
    bool sideALine = false;  // each side on a line of its own, the match high on side A's
    bool highALine = false;  // the match high on a line of its own below side B's, its heading below the others
    std::array<int, 2> teamStart{};
    std::array<int, 2> totalEnd{};
    std::array<int, 2> totalWidth{};
    std::array<int, 2> pointsEnd{};
    int nameEnd = 0;  // of the match high's bowler and its heading
    int seriesX = 0;

    // A name runs up to the widest total of the item, so that a team prints alike on every row.
    int NameRoom(std::size_t side) const { return totalEnd[side] - totalWidth[side] - kSlotGap - teamStart[side]; }
};

// What the columns of the layout with the match high are measured by, in its fonts.
struct HighMeasures {
    int teamHeading = 0;
    int highNarrowest = 0;  // the match high's heading condensed
    int gap = 0;
    int headingGap = 0;
    int totalWidth = 0;
    int pointsWidth = 0;
    int seriesWidth = 0;
};

// What the basic table's line is measured by: the gaps of its fonts, the names' heading and the stretches its
// figures may take.
struct BasicMeasures {
    int gap = 0;
    int sidesGap = 0;
    int teamHeading = 0;
    int fullStretch = 100;
    int narrowest = CRepItem::kNarrowestStretch;
};

// A way the basic table may take: how it prints a match, what its teams' names keep in the room it gives them,
// and whether it keeps the size the secretary chose (its figures at full stretch) or condenses its figures as
// far as its names need. The stored columns keep the room of side B's heading before the margin too.
struct BasicWay {
    BasicForm form = BasicForm::SideBySide;
    NameKeeps namesKeep = NameKeeps::ToldApart;
    bool keepsSize = false;
    bool storedColumns = false;
};

// The ways the basic table may take, as it would rather print them: the stored columns, pushed right only as
// far as their figures and headings need, where every name keeps its told-apart form there; then those that
// keep the size the secretary chose, the names as they stand and the figures at full stretch, side by side
// and then a side a line; then side by side with the names whole, then in their told-apart forms; a side a
// line, likewise; each name on a line of its own, which always prints. A match takes a second line, a side a
// line, before its figures condense.
constexpr std::array<BasicWay, 9> kBasicWays = {{
    {BasicForm::SideBySide, NameKeeps::ToldApart, true, true},
    {BasicForm::SideBySide, NameKeeps::AsTheyStand, true},
    {BasicForm::Stacked, NameKeeps::AsTheyStand, true},
    {BasicForm::SideBySide, NameKeeps::Whole, false},
    {BasicForm::SideBySide, NameKeeps::ToldApart, false},
    {BasicForm::Stacked, NameKeeps::Whole, false},
    {BasicForm::Stacked, NameKeeps::ToldApart, false},
    {BasicForm::SecondLine, NameKeeps::ToldApart, false},
    {BasicForm::FiguresSplit, NameKeeps::ToldApart, false},
}};

// What a match that shows no figures says in their place.
QString NoteOf(const SummaryRow& match, bool hcp) {
    if (!match.Bowled()) return QStringLiteral("No Result yet.");
    return hcp ? QStringLiteral("%1 %2").arg(QStringLiteral("Hcp"), QStringLiteral("N/A")) : QStringLiteral("N/A");
}

// Lays the summary out: the title and averages, then the table of the layout asked for.
class SummaryLayOut {
public:
    SummaryLayOut(ReportDc& dc, const SummaryContent& content) : m_Dc(dc), m_Content(content) {}

    SummaryLayout Run() {
        for (const SummaryFont font : {SummaryFont::Detail, SummaryFont::Win, SummaryFont::Lose}) {
            UseFont(m_Dc, FontOf(font));
            const ReportTextMetrics metrics = m_Dc.GetTextMetrics();
            m_Ascents[static_cast<std::size_t>(font)] = metrics.ascent;
            m_Descents[static_cast<std::size_t>(font)] = metrics.descent;
        }
        m_Layout.matches = static_cast<int>(m_Content.rows.size());
        m_Layout.header = ReportLineStep(kHeaderPercent, *m_Content.header);
        m_Layout.row =
            std::min({ReportLineStep(kRowPercent, *m_Content.detail), ReportLineStep(kRowPercent, *m_Content.win),
                      ReportLineStep(kRowPercent, *m_Content.lose)});
        // The table's form is chosen first: the lines it takes place the averages below it.
        if (m_Content.matchHigh) {
            const HighColumns columns = HighColumnsFor();
            m_Layout.headingLines = columns.highALine ? 2 : 1;
            SetMatchSteps(columns.highALine ? 3 : columns.sideALine ? 2 : 1, false);
            TitleAndAverages();
            WithMatchHigh(columns);
        } else {
            const BasicLine line = BasicLineFor();
            m_Layout.headingLines = 1 + line.GameLines();
            m_Layout.gamesOverLines = line.GameLines() > 1;
            SetMatchSteps(line.LinesPerMatch(), true);
            TitleAndAverages();
            Basic(line);
        }
        return std::move(m_Layout);
    }

private:
    SummaryRun& Runs(SummaryFont font) {
        UseFont(m_Dc, FontOf(font));
        m_Layout.runs.push_back(SummaryRun{font, {}});
        return m_Layout.runs.back();
    }
    static void Tag(SummaryRun& run, SummaryPart part, int match = 0) {
        for (SummaryText& text : run.texts) {
            text.part = part;
            text.match = match;
        }
    }
    // The texts of the runs from `from` on are the match's, for a page that breaks the table between matches.
    void TagMatch(std::size_t from, const SummaryRow& match) {
        const int index = static_cast<int>(&match - m_Content.rows.data());
        for (std::size_t k = from; k < m_Layout.runs.size(); ++k) Tag(m_Layout.runs[k], SummaryPart::Match, index);
    }
    const CFontData& FontOf(SummaryFont font) const {
        switch (font) {
            case SummaryFont::Header:
                return *m_Content.header;
            case SummaryFont::Detail:
                return *m_Content.detail;
            case SummaryFont::Win:
                return *m_Content.win;
            case SummaryFont::Lose:
                return *m_Content.lose;
        }
        return *m_Content.detail;
    }
    SummaryFont NameFont(const SummaryRow& match, std::size_t side) const {
        return match.Loses(static_cast<int>(side)) ? SummaryFont::Lose : SummaryFont::Win;
    }
    // The texts of a match's line stand on one baseline, the names and the figures beside them, whatever the
    // sizes of their fonts: the tallest keeps the line's top, the others move down to its baseline.
    int Ascent(SummaryFont font) const { return m_Ascents[static_cast<std::size_t>(font)]; }
    int LineAscent(std::initializer_list<SummaryFont> fonts) const {
        int ascent = 0;
        for (const SummaryFont font : fonts) ascent = std::max(ascent, Ascent(font));
        return ascent;
    }
    static int TopOn(int y, int lineAscent, int ascent) { return y - (lineAscent - ascent); }
    int RowsY() const { return (1 + m_Layout.headingLines) * m_Layout.header; }
    int MatchStep(int lines) const { return lines == 1 ? m_Layout.row : lines * m_Layout.row + m_Layout.row / 3; }
    // The step of a match of so many lines, and how much further the last match's last line reaches: its
    // texts stand on one baseline, and where their cells reach lower than a row (a face whose cell is tall
    // for its size) the averages below move down clear of them. A page may break the basic table between the
    // lines of a match, which at the largest sizes is taller than a page; the layout with the match high takes
    // three lines at the most, and keeps each match whole.
    void SetMatchSteps(int lines, bool breaksBetweenLines) {
        m_Layout.matchStep = MatchStep(lines);
        int ascent = 0;
        int descent = 0;
        for (const SummaryFont font : {SummaryFont::Detail, SummaryFont::Win, SummaryFont::Lose}) {
            ascent = std::max(ascent, Ascent(font));
            descent = std::max(descent, m_Descents[static_cast<std::size_t>(font)]);
        }
        const int lastLine = StepClearingCell(m_Layout.row, -(ascent + descent), FontLeading(*m_Content.header));
        m_Layout.lastMatchBelow = std::min(0, (lines - 1) * m_Layout.row + lastLine - m_Layout.matchStep);
        m_Layout.linesPerMatch = breaksBetweenLines ? lines : 1;
        m_Layout.lastLineReach = breaksBetweenLines ? lastLine : (lines - 1) * m_Layout.row + lastLine;
    }

    void TitleAndAverages();
    CRepItem::FittedText AverageLine(const QString& text, int slot);
    BasicLine BasicLineFor();
    void Basic(const BasicLine& line);
    void BasicRow(const SummaryRow& match, const BasicLine& line, int y);
    void SideALineRows(const SummaryRow& match, const BasicLine& line, int y);
    HighMeasures MeasureHigh();
    HighColumns HighColumnsRight(const HighMeasures& measures) const;
    HighColumns HighSideBySide(const HighMeasures& measures);
    HighColumns HighSideALine(const HighMeasures& measures, const NameNeeds& names, bool highALine);
    HighColumns HighColumnsFor();
    void WithMatchHigh(const HighColumns& columns);
    void HighRow(const SummaryRow& match, const HighColumns& columns, int y);

    ReportDc& m_Dc;
    const SummaryContent& m_Content;
    SummaryLayout m_Layout;
    std::array<int, 4> m_Ascents{};   // by SummaryFont, of the fonts a match's line is drawn in
    std::array<int, 4> m_Descents{};  // likewise
};

// An average on its line: whole where it fits the line, else condensed, else its words cut with "…" before its
// figure, which stays whole: at a large size "Round 49 Average Game 162.58" is wider than the page.
CRepItem::FittedText SummaryLayOut::AverageLine(const QString& text, int slot) {
    return FirstFormThatHolds(
        [&]() -> std::optional<CRepItem::FittedText> {
            CRepItem::FittedText whole = Whole(m_Dc, text);
            if (whole.width > slot) return std::nullopt;
            return whole;
        },
        [&] {
            const qsizetype figure = text.lastIndexOf(u' ');
            return FitTextWithMark(m_Dc, text.left(figure), text.mid(figure), slot);
        });
}

void SummaryLayOut::TitleAndAverages() {
    SummaryRun& run = Runs(SummaryFont::Header);
    // The title keeps within the margins, condensed where it must be; where it cannot stand whole, its time
    // is left out whole, then its date, before what is left is cut.
    const int titleSlot = kTeamBEnd - kTeamX;
    std::vector<QString> titles{m_Content.title};
    titles.insert(titles.end(), m_Content.shorterTitles.begin(), m_Content.shorterTitles.end());
    const CRepItem::FittedText title = FirstWayThatHolds(
        titles, [&](const QString& form) { return CRepItem::FitText(m_Dc, form, titleSlot); },
        [](const QString& form, const CRepItem::FittedText& fitted) { return fitted.text == form; });
    run.texts.push_back({kReportCentreLine - title.width / 2, 0, title, nullptr, SummaryPart::Title});
    const int y = RowsY() + static_cast<int>(m_Content.rows.size()) * m_Layout.matchStep +
                  (m_Content.rows.empty() ? 0 : m_Layout.lastMatchBelow);
    // The league's average and the round's share a line where both stand whole an em apart; else the
    // round's takes the line below.
    const int slot = kTeamBEnd - kTeamX;
    m_Layout.averagesApart =
        TextWidth(m_Dc, m_Content.leagueAverage) + EmWidth(m_Dc) + TextWidth(m_Dc, m_Content.roundAverage) > slot;
    // The last line of the averages ends the item: where its cell reaches lower than its step (a face whose
    // cell is tall for its size), the item ends below the cell.
    const ReportTextMetrics metrics = m_Dc.GetTextMetrics();
    m_Layout.averagesLast = StepClearingCell(m_Layout.header, -(metrics.ascent + metrics.descent), 0);
    const CRepItem::FittedText league = AverageLine(m_Content.leagueAverage, slot);
    const CRepItem::FittedText round = AverageLine(m_Content.roundAverage, slot);
    run.texts.push_back({kTeamX, y, league, nullptr, SummaryPart::Averages});
    run.texts.push_back({kTeamBEnd - round.width, m_Layout.averagesApart ? y + m_Layout.header : y, round, nullptr,
                         SummaryPart::Averages});
}

BasicLine SummaryLayOut::BasicLineFor() {
    ReportDc& dc = m_Dc;
    // The columns side by side, and a side's alone.
    const std::array<BasicColumnTexts, 2> sets{BasicColumnsOf(m_Content, false), BasicColumnsOf(m_Content, true)};
    UseFont(dc, *m_Content.header);
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures.
    BasicMeasures m;
    m.gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    m.teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    // The two sides stand an em apart at the least, further than the figures of one side.
    m.sidesGap = EmWidth(dc);
    std::array<std::vector<int>, 2> headingWhole;
    std::array<std::vector<int>, 2> headingNarrowest;
    for (std::size_t set = 0; set < 2; ++set)
        for (const QString& heading : sets[set].headings) {
            headingWhole[set].push_back(dc.GetTextExtent(heading).width());
            headingNarrowest[set].push_back(NarrowestWidth(dc, heading));
        }
    UseFont(dc, *m_Content.detail);
    m.gap = std::max(m.gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    m.sidesGap = std::max({m.sidesGap, EmWidth(dc), m.gap});
    m.fullStretch = dc.Font().stretch;
    m.narrowest = std::min(m.fullStretch, CRepItem::kNarrowestStretch);
    // The names' needs are measured only where a way after the stored columns is tried: most summaries hold
    // their names whole there.
    std::optional<NameNeeds> needs;
    auto needOf = [&](NameKeeps keeps) -> const std::array<int, 2>& {
        if (!needs) needs = NameNeedsOf(dc, m_Content, m.teamHeading);
        return keeps == NameKeeps::AsTheyStand ? needs->natural
               : keeps == NameKeeps::Whole     ? needs->whole
                                               : needs->toldApart;
    };
    auto most = [](const std::array<int, 2>& need) { return std::max(need[0], need[1]); };
    // The columns closed up; the names' slot gaps, the columns' word spaces and the em between the sides are
    // the least a line holds.
    const int pairRoom =
        kTeamBEnd - kTeamX - 2 * kSlotGap - m.gap * (static_cast<int>(sets[0].headings.size()) - 2) - m.sidesGap;
    const int sideRoom = kTeamBEnd - kTeamX - kSlotGap - m.gap * (static_cast<int>(sets[1].headings.size()) - 1);
    // The line a way takes with its figures at a stretch, its headings whole over their columns or condensed:
    // the stored columns pushed right as far as their figures and headings need, else the room over after the
    // columns and the names' needs shared out as the way shares it.
    auto lineAt = [&](const BasicWay& way, int stretch, bool wholeHeadings) {
        const std::size_t set = way.form == BasicForm::SideBySide ? 0 : 1;
        BasicLine line;
        line.form = way.form;
        line.headings = sets[set].headings;
        line.stretch = stretch;
        UseFont(dc, *m_Content.detail);
        line.widths = WidestAt(dc, sets[set].figures, stretch);
        for (std::size_t i = 0; i < line.widths.size(); ++i)
            line.widths[i] = std::max(line.widths[i], wholeHeadings ? headingWhole[set][i] : headingNarrowest[set][i]);
        if (way.storedColumns) {
            line.ends = PushedColumns(sets[set].storedEnds, line.widths, kTeamX + m.teamHeading + m.gap, m.gap);
            line.nameRoom = {line.ends.front() - line.widths.front() - kSlotGap - kTeamX,
                             kTeamBEnd - line.ends.back() - kSlotGap};
        } else if (way.form == BasicForm::SideBySide) {
            ShareOutBasicLine(line, pairRoom, needOf(way.namesKeep), needOf(NameKeeps::AsTheyStand), m_Content.games,
                              m.gap, m.sidesGap);
        } else if (way.form == BasicForm::FiguresSplit) {
            ShareOutFiguresSplit(line, static_cast<std::size_t>(m_Content.games), m.teamHeading, m.gap);
        } else {
            // A name on a line of its own needs beside the figures no more than the heading over it.
            const bool ownLine = way.form == BasicForm::SecondLine;
            ShareOutSideALine(line, sideRoom, ownLine ? m.teamHeading : most(needOf(way.namesKeep)),
                              ownLine ? m.teamHeading : most(needOf(NameKeeps::AsTheyStand)), m.gap);
        }
        return line;
    };
    // A way holds where its figures keep within the line (the stored columns before side B's heading too) and
    // every name keeps, by the team rule, what the way offers it: as it stands, whole, or its told-apart form (a
    // name on a line of its own, across the line).
    auto fits = [&](const BasicWay& way, const BasicLine& line) {
        const int edge = way.storedColumns ? kTeamBEnd - m.teamHeading - m.gap : kTeamBEnd;
        return *std::max_element(line.ends.begin(), line.ends.end()) <= edge &&
               NamesHold(dc, m_Content, way.namesKeep, m.teamHeading,
                         [&](std::size_t side) { return line.NameSlot(side); });
    };
    // A heading condenses over its column before the column widens for it; the stored columns keep theirs whole.
    auto holdsAt = [&](const BasicWay& way, int stretch) {
        const bool whole = way.storedColumns || stretch == m.fullStretch;
        return fits(way, lineAt(way, stretch, whole)) ||
               (!way.storedColumns && stretch == m.fullStretch && fits(way, lineAt(way, stretch, false)));
    };
    // Each way at full stretch where it keeps the size, else at the widest stretch at which it holds.
    auto laidOut = [&](const BasicWay& way) {
        const int stretch =
            way.keepsSize ? m.fullStretch
                          : AtWidestStretch(m.fullStretch, m.narrowest, [&](int tried) { return holdsAt(way, tried); });
        const bool whole = stretch == m.fullStretch && (way.storedColumns || fits(way, lineAt(way, stretch, true)));
        return lineAt(way, stretch, whole);
    };
    return FirstWayThatHolds(kBasicWays, laidOut, fits);
}

void SummaryLayOut::Basic(const BasicLine& line) {
    int y = m_Layout.header;
    SummaryRun& headings = Runs(SummaryFont::Header);
    headings.texts.push_back(
        Fitted(kTeamX, y, CRepItem::FitText(m_Dc, QStringLiteral("Team"), std::max(1, line.nameRoom[0])), false));
    for (std::size_t i = 0; i < line.ends.size(); ++i)
        headings.texts.push_back(Fitted(line.ends[i], y + line.FigureLine(i) * m_Layout.header,
                                        CRepItem::FitText(m_Dc, line.headings[i], line.widths[i]), true));
    if (line.form == BasicForm::SideBySide)
        headings.texts.push_back(
            Fitted(kTeamBEnd, y, CRepItem::FitText(m_Dc, QStringLiteral("Team"), std::max(1, line.nameRoom[1])), true));
    Tag(headings, SummaryPart::Headings);
    y += m_Layout.headingLines * m_Layout.header;
    for (const SummaryRow& match : m_Content.rows) {
        const std::size_t from = m_Layout.runs.size();
        if (line.form == BasicForm::SideBySide)
            BasicRow(match, line, y);
        else
            SideALineRows(match, line, y);
        TagMatch(from, match);
        y += m_Layout.matchStep;
    }
}

void SummaryLayOut::BasicRow(const SummaryRow& match, const BasicLine& line, int y) {
    const SummarySide& a = match.sides[0];
    const SummarySide& b = match.sides[1];
    if (!match.ShowsFigures()) {
        // The two names take the room either side of the note in the middle.
        SummaryRun& run = Runs(SummaryFont::Detail);
        const CRepItem::FittedText noted = Whole(m_Dc, NoteOf(match, m_Content.hcp));
        const int noteLeft = kReportCentreLine - noted.width / 2;
        const int noteRight = noteLeft + noted.width;
        run.texts.push_back(
            SideName(m_Dc, kTeamX, y, a.team, a.name, std::max(1, noteLeft - kSlotGap - kTeamX), false));
        run.texts.push_back(
            SideName(m_Dc, kTeamBEnd, y, b.team, b.name, std::max(1, kTeamBEnd - noteRight - kSlotGap), true));
        run.texts.push_back({noteLeft, y, noted});
        return;
    }
    // A team's name has the room up to its side's first figure column, the same on every row.
    const std::array<int, 2> room{std::max(1, line.nameRoom[0]), std::max(1, line.nameRoom[1])};
    const int lineAscent = LineAscent({NameFont(match, 0), NameFont(match, 1), SummaryFont::Detail});
    for (std::size_t s = 0; s < 2; ++s) {
        const SummarySide& side = match.sides[s];
        // Fitted in the font it is drawn in: its run's.
        SummaryRun& run = Runs(NameFont(match, s));
        SummaryText name = SideName(m_Dc, s == 0 ? kTeamX : kTeamBEnd, TopOn(y, lineAscent, Ascent(NameFont(match, s))),
                                    side.team, side.name, room[s], s == 1);
        name.team = side.team;
        run.texts.push_back(name);
    }
    SummaryRun& figures = Runs(SummaryFont::Detail);
    const int figuresY = TopOn(y, lineAscent, Ascent(SummaryFont::Detail));
    for (int s = 0; s < CFixture::kSides; ++s) {
        const SummarySide& side = match.sides[static_cast<std::size_t>(s)];
        if (!side.bowled) continue;
        const std::vector<QString> texts = side.Figures(s == CFixture::kSideA, m_Content.games);
        const std::size_t from = s == CFixture::kSideA ? 0 : static_cast<std::size_t>(m_Content.games) + 2;
        for (std::size_t i = 0; i < texts.size(); ++i)
            figures.texts.push_back(Figure(m_Dc, line.ends[from + i], figuresY, texts[i], line.stretch));
    }
}

void SummaryLayOut::SideALineRows(const SummaryRow& match, const BasicLine& line, int y) {
    const bool nameALine = line.NameALine();
    // Each text knows the line of the match it stands on, where a page breaks a match between its lines.
    auto onLine = [](SummaryText text, int matchLine) {
        text.line = matchLine;
        return text;
    };
    for (std::size_t s = 0; s < 2; ++s) {
        const SummarySide& side = match.sides[s];
        const int nameLine = static_cast<int>(s) * line.LinesPerSide();
        const int figuresLine = nameALine ? nameLine + 1 : nameLine;
        const int nameY = y + nameLine * m_Layout.row;
        const int figuresY = y + figuresLine * m_Layout.row;
        if (!match.ShowsFigures()) {
            // The note stands at the end of side A's figures' line; each name has its line to itself.
            SummaryRun& run = Runs(SummaryFont::Detail);
            const SummaryText note = RightAligned(m_Dc, kTeamBEnd, figuresY, NoteOf(match, m_Content.hcp));
            const int slot = s == 0 && !nameALine ? std::max(1, note.x - kSlotGap - kTeamX) : kTeamBEnd - kTeamX;
            run.texts.push_back(onLine(SideName(m_Dc, kTeamX, nameY, side.team, side.name, slot, false), nameLine));
            if (s == 0) run.texts.push_back(onLine(note, figuresLine));
            continue;
        }
        // Beside the name, the figures stand on its baseline; on a line of their own, at its top.
        const int lineAscent = LineAscent({NameFont(match, s), SummaryFont::Detail});
        const int nameTop = nameALine ? nameY : TopOn(nameY, lineAscent, Ascent(NameFont(match, s)));
        const int figuresTop = nameALine ? figuresY : TopOn(nameY, lineAscent, Ascent(SummaryFont::Detail));
        SummaryRun& run = Runs(NameFont(match, s));
        SummaryText name = SideName(m_Dc, kTeamX, nameTop, side.team, side.name, line.NameSlot(s), false);
        name.team = side.team;
        run.texts.push_back(onLine(name, nameLine));
        if (!side.bowled) continue;
        SummaryRun& figures = Runs(SummaryFont::Detail);
        const std::vector<QString> texts = side.Figures(true, m_Content.games);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int figureLine = figuresLine + line.FigureLine(i);
            figures.texts.push_back(onLine(
                Figure(m_Dc, line.ends[i], figuresTop + line.FigureLine(i) * m_Layout.row, texts[i], line.stretch),
                figureLine));
        }
    }
}

HighMeasures SummaryLayOut::MeasureHigh() {
    ReportDc& dc = m_Dc;
    HighMeasures m;
    UseFont(dc, *m_Content.header);
    m.teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    m.highNarrowest = NarrowestWidth(dc, HighHeading());
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures, and the match
    // high's heading before it.
    m.gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    m.headingGap = std::max(kSlotGap, m.gap);
    m.totalWidth = dc.GetTextExtent(QStringLiteral("Total")).width();
    m.pointsWidth = dc.GetTextExtent(QStringLiteral("Pts")).width();
    m.seriesWidth = dc.GetTextExtent(m_Content.hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr")).width();
    UseFont(dc, *m_Content.detail);
    m.gap = std::max(m.gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    m.totalWidth = std::max(m.totalWidth, dc.GetTextExtent(QStringLiteral("0000")).width());
    for (const SummaryRow& match : m_Content.rows) {
        if (!match.ShowsFigures()) continue;
        for (const SummarySide& side : match.sides) {
            if (!side.bowled) continue;
            m.totalWidth = std::max(m.totalWidth, dc.GetTextExtent(side.total).width());
            m.pointsWidth = std::max(m.pointsWidth, dc.GetTextExtent(side.pointsText).width());
        }
        if (match.highSeries > 0)
            m.seriesWidth = std::max(m.seriesWidth, dc.GetTextExtent(QString::number(match.highSeries)).width());
    }
    return m;
}

HighColumns SummaryLayOut::HighSideBySide(const HighMeasures& m) {
    HighColumns columns = HighColumnsRight(m);
    const int storedTeamStart[2] = {kTeamX, kHighTeamB};
    const int storedTotalEnd[2] = {kHighTotalA, kHighTotalB};
    const int storedPointsEnd[2] = {kHighPointsA, kHighPointsB};
    int shift = 0;  // how far side A's figures pushed side B's columns to the right
    for (std::size_t s = 0; s < 2; ++s) {
        columns.teamStart[s] = std::max(storedTeamStart[s] + shift, s == 0 ? kTeamX : columns.pointsEnd[0] + m.gap);
        shift = columns.teamStart[s] - storedTeamStart[s];
        columns.totalEnd[s] =
            std::max(storedTotalEnd[s] + shift, columns.teamStart[s] + m.teamHeading + m.gap + m.totalWidth);
        columns.pointsEnd[s] = std::max(storedPointsEnd[s] + shift, columns.totalEnd[s] + m.gap + m.pointsWidth);
        columns.totalWidth[s] = m.totalWidth;
        shift = columns.pointsEnd[s] - storedPointsEnd[s];
    }
    // Room for the match high's heading, condensed, taken from the names, team B's then team A's: first
    // down to the room to print them whole, then down to their told-apart forms.
    int missing = columns.pointsEnd[1] + m.headingGap + m.highNarrowest - columns.nameEnd;
    if (missing <= 0) return columns;
    const NameNeeds names = NameNeedsOf(m_Dc, m_Content, m.teamHeading);
    for (const std::array<int, 2>& keep : {names.whole, names.toldApart})
        for (std::size_t s = 2; s-- > 0 && missing > 0;) {
            const int given = std::clamp(columns.NameRoom(s) - keep[s], 0, missing);
            for (std::size_t t = s; t < 2; ++t) {
                if (t > s) columns.teamStart[t] -= given;
                columns.totalEnd[t] -= given;
                columns.pointsEnd[t] -= given;
            }
            missing -= given;
        }
    return columns;
}

HighColumns SummaryLayOut::HighSideALine(const HighMeasures& m, const NameNeeds& names, bool highALine) {
    HighColumns columns = HighColumnsRight(m);
    columns.sideALine = true;
    columns.highALine = highALine;
    const int need = std::max(names.toldApart[0], names.toldApart[1]);
    const int natural = std::max(names.natural[0], names.natural[1]);
    // The figures after the name and the match high's heading, condensed, after them; beyond its told-apart
    // form the name shares what is over with the match high's bowler. On a line of its own, the match high
    // leaves the name all the room its figures do not take.
    const int high = highALine ? 0 : m.headingGap + m.highNarrowest;
    const int least = kTeamX + need + kSlotGap + m.totalWidth + m.gap + m.pointsWidth + high;
    const int over = std::max(0, columns.nameEnd - least);
    // Where the figures leave less than the told-apart form, the name gives way and the figures stay on the line.
    const int figures = kSlotGap + m.totalWidth + m.gap + m.pointsWidth;
    const int lineEnd = highALine ? kReportRightEdge : columns.nameEnd - m.headingGap - m.highNarrowest;
    const int nameRoom = std::min(need + std::min(highALine ? over : over / 2, std::max(0, natural - need)),
                                  std::max(1, lineEnd - kTeamX - figures));
    for (std::size_t s = 0; s < 2; ++s) {
        columns.teamStart[s] = kTeamX;
        columns.totalWidth[s] = m.totalWidth;
        columns.totalEnd[s] = kTeamX + nameRoom + kSlotGap + m.totalWidth;
        columns.pointsEnd[s] = columns.totalEnd[s] + m.gap + m.pointsWidth;
    }
    return columns;
}

HighColumns SummaryLayOut::HighColumnsRight(const HighMeasures& m) const {
    HighColumns columns;
    columns.seriesX = std::min(kHighSeriesX, kReportRightEdge - m.seriesWidth);
    columns.nameEnd = std::min(kHighNameEnd, columns.seriesX - m.gap);
    return columns;
}

HighColumns SummaryLayOut::HighColumnsFor() {
    const HighMeasures m = MeasureHigh();
    // Side by side, a side a line, and a side a line with the match high on a line of its own below them,
    // each worked out only where the one before does not hold.
    enum class HighWay { SideBySide, SideALine, HighALine };
    constexpr std::array<HighWay, 3> kHighWays = {HighWay::SideBySide, HighWay::SideALine, HighWay::HighALine};
    auto laidOut = [&](HighWay way) {
        if (way == HighWay::SideBySide) return HighSideBySide(m);
        return HighSideALine(m, NameNeedsOf(m_Dc, m_Content, m.teamHeading), way == HighWay::HighALine);
    };
    // The names hold where each keeps its told-apart form by the team rule, the match high's heading stands
    // whole after the points, or on its line, and the figures keep within the line.
    auto holds = [&](HighWay, const HighColumns& columns) {
        const int highFrom = columns.highALine ? kTeamX : columns.pointsEnd[1] + m.headingGap;
        return highFrom + m.highNarrowest <= columns.nameEnd && columns.pointsEnd[1] <= columns.nameEnd &&
               NamesHold(m_Dc, m_Content, NameKeeps::ToldApart, m.teamHeading,
                         [&](std::size_t side) { return columns.NameRoom(side); });
    };
    return FirstWayThatHolds(kHighWays, laidOut, holds);
}

void SummaryLayOut::WithMatchHigh(const HighColumns& columns) {
    SummaryRun& headings = Runs(SummaryFont::Header);
    const int gap = std::max(kSlotGap, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    int y = m_Layout.header;
    for (std::size_t s = 0; s < (columns.sideALine ? 1 : 2); ++s) {
        headings.texts.push_back(
            Fitted(columns.teamStart[s], y,
                   CRepItem::FitText(m_Dc, QStringLiteral("Team"), std::max(1, columns.NameRoom(s))), false));
        headings.texts.push_back(RightAligned(m_Dc, columns.totalEnd[s], y, QStringLiteral("Total")));
        headings.texts.push_back(RightAligned(m_Dc, columns.pointsEnd[s], y, QStringLiteral("Pts")));
    }
    // On a line of its own, the match high's heading takes the line below the others.
    const int highY = columns.highALine ? y + m_Layout.header : y;
    const int highSlot = std::max(1, columns.nameEnd - (columns.highALine ? kTeamX : columns.pointsEnd[1] + gap));
    headings.texts.push_back(Fitted(columns.nameEnd, highY, CRepItem::FitText(m_Dc, HighHeading(), highSlot), true));
    headings.texts.push_back(
        {columns.seriesX, highY, Whole(m_Dc, m_Content.hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr"))});
    Tag(headings, SummaryPart::Headings);
    y += m_Layout.headingLines * m_Layout.header;
    for (const SummaryRow& match : m_Content.rows) {
        const std::size_t from = m_Layout.runs.size();
        HighRow(match, columns, y);
        TagMatch(from, match);
        y += m_Layout.matchStep;
    }
}

void SummaryLayOut::HighRow(const SummaryRow& match, const HighColumns& columns, int y) {
    // Side B's line: beside side A's, or below it.
    const int yB = columns.sideALine ? y + m_Layout.row : y;
    if (!match.ShowsFigures()) {
        // Only the names: side A's up to side B's, side B's to the edge.
        SummaryRun& run = Runs(SummaryFont::Detail);
        const SummarySide& a = match.sides[0];
        const SummarySide& b = match.sides[1];
        const int roomA = columns.sideALine ? kReportRightEdge - kTeamX : columns.teamStart[1] - kSlotGap - kTeamX;
        run.texts.push_back(SideName(m_Dc, kTeamX, y, a.team, a.name, roomA, false));
        run.texts.push_back(
            SideName(m_Dc, columns.teamStart[1], yB, b.team, b.name, kReportRightEdge - columns.teamStart[1], false));
        return;
    }
    // Side by side, both names share the line; a side a line, each its own.
    auto lineAscentOf = [&](std::size_t side) {
        return columns.sideALine ? LineAscent({NameFont(match, side), SummaryFont::Detail})
                                 : LineAscent({NameFont(match, 0), NameFont(match, 1), SummaryFont::Detail});
    };
    const int figuresAscent = Ascent(SummaryFont::Detail);
    for (std::size_t s = 0; s < 2; ++s) {
        const SummarySide& side = match.sides[s];
        const int lineY = s == 0 ? y : yB;
        const int lineAscent = lineAscentOf(s);
        const int nameTop = TopOn(lineY, lineAscent, Ascent(NameFont(match, s)));
        const int figuresTop = TopOn(lineY, lineAscent, figuresAscent);
        // A name runs up to the widest total of the item, so that a team prints alike on every row.
        SummaryRun& run = Runs(NameFont(match, s));
        SummaryText name = SideName(m_Dc, columns.teamStart[s], nameTop, side.team, side.name,
                                    std::max(1, columns.NameRoom(s)), false);
        name.team = side.team;
        run.texts.push_back(name);
        if (!side.bowled) continue;
        SummaryRun& figures = Runs(SummaryFont::Detail);
        figures.texts.push_back(RightAligned(m_Dc, columns.totalEnd[s], figuresTop, side.total));
        figures.texts.push_back(RightAligned(m_Dc, columns.pointsEnd[s], figuresTop, side.pointsText));
    }
    if (match.highSeries <= 0) return;
    SummaryRun& high = Runs(SummaryFont::Detail);
    // The bowler's name takes the room between team B's points and the series, on side A's line; on a line of
    // its own below side B's, the room up to the series.
    const int slot = std::max(1, columns.nameEnd - (columns.highALine ? kTeamX : columns.pointsEnd[1] + kSlotGap));
    const int highY = columns.highALine ? y + 2 * m_Layout.row : TopOn(y, lineAscentOf(0), figuresAscent);
    high.texts.push_back(
        Fitted(columns.nameEnd, highY, FitBowlerName(m_Dc, match.highBowler, match.highName, slot), true));
    high.texts.push_back({columns.seriesX, highY, Whole(m_Dc, QString::number(match.highSeries))});
}

}  // namespace

SummaryLayout LayOutSummary(ReportDc& dc, const SummaryContent& content) {
    KeepFontAndColour keep(dc);
    return SummaryLayOut(dc, content).Run();
}
