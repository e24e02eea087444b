#include "reports/lists/ResultSummaryLayout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "league/CFontData.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/BowlerNames.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TableGivesWay.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"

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

// The room a team's name needs in the selected font: drawn whole, condensed as far as fitting goes, or,
// with `toldApart`, cut no shorter than the form that tells the team from every other team of the league.
int NameRoom(ReportDc& dc, const CTeam* team, const QString& name, bool toldApart) {
    if (!toldApart || !team) return NarrowestWidth(dc, name);
    return TeamToldApartRoom(dc, *team, name);
}

// What the teams' names of the rows that show figures need on each side, at least `least`: the room to
// print whole, condensed as far as fitting goes; the room to keep their told-apart form; their width as they
// stand. Each in the font its row draws it in. Without `narrowed`, only the width as they stand is
// measured, and stands for the other two: what is enough for it is enough for them.
struct NameNeeds {
    std::array<int, 2> whole{};
    std::array<int, 2> toldApart{};
    std::array<int, 2> natural{};
};

NameNeeds NameNeedsOf(ReportDc& dc, const SummaryContent& content, int least, bool narrowed) {
    NameNeeds needs{{least, least}, {least, least}, {least, least}};
    for (const SummaryRow& match : content.rows) {
        if (!match.ShowsFigures()) continue;
        for (std::size_t s = 0; s < 2; ++s) {
            const QString& name = match.sides[s].name;
            UseFont(dc, match.Loses(static_cast<int>(s)) ? *content.lose : *content.win);
            needs.natural[s] = std::max(needs.natural[s], dc.GetTextExtent(name).width());
            if (!narrowed) continue;
            needs.whole[s] = std::max(needs.whole[s], NameRoom(dc, match.sides[s].team, name, false));
            needs.toldApart[s] = std::max(needs.toldApart[s], NameRoom(dc, match.sides[s].team, name, true));
        }
    }
    if (!narrowed) needs.whole = needs.toldApart = needs.natural;
    return needs;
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
struct BasicLine {
    std::vector<QString> headings;
    std::vector<int> ends;    // the right edge of each figure column, in line order
    std::vector<int> widths;  // of each column, its heading fitted to it
    int stretch = 100;        // of the detail font, the figures' stretch
    std::array<int, 2> nameRoom{};
};

// The columns of the basic layout in line order (side A's games, total and points, side B's points, games
// and total): their headings, where the stored layout ends them, and the figures of each, four figures at
// least in the totals' columns.
struct BasicColumnTexts {
    std::vector<QString> headings;
    std::vector<int> storedEnds;
    std::vector<std::vector<QString>> figures;
};

BasicColumnTexts BasicColumnsOf(const SummaryContent& content) {
    const int games = content.games;
    const BasicColumns& stored = games == CFixture::kMaxGames ? kFourGames : kThreeGames;
    BasicColumnTexts columns;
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

// Where the layout with the match high puts its columns, worked out once for the item from its widest
// figures and its headings: each figure column as wide as the widest of its figures and its heading, a
// gap of at least a blank before the next, the series inside the right margin. Where the match high's
// heading cannot stand between team B's points and the series even condensed, the team names give way.
struct HighColumns {
    std::array<int, 2> teamStart{};
    std::array<int, 2> totalEnd{};
    std::array<int, 2> totalWidth{};
    std::array<int, 2> pointsEnd{};
    int nameEnd = 0;  // of the match high's bowler and its heading
    int seriesX = 0;
};

// Lays the summary out: the title and averages, then the table of the layout asked for.
class SummaryLayOut {
public:
    SummaryLayOut(ReportDc& dc, const SummaryContent& content) : m_Dc(dc), m_Content(content) {}

    SummaryLayout Run() {
        m_Layout.laidOut = true;
        m_Layout.round = m_Content.round;
        m_Layout.header = ReportLineStep(kHeaderPercent, *m_Content.header);
        m_Layout.row =
            std::min({ReportLineStep(kRowPercent, *m_Content.detail), ReportLineStep(kRowPercent, *m_Content.win),
                      ReportLineStep(kRowPercent, *m_Content.lose)});
        // The table's form is chosen first: the lines it takes place the averages below it.
        if (m_Content.matchHigh) {
            const HighColumns columns = HighColumnsFor();
            TitleAndAverages();
            WithMatchHigh(columns);
        } else {
            const BasicLine line = BasicLineFor();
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
    int RowsY() const { return 2 * m_Layout.header; }

    void TitleAndAverages();
    BasicLine BasicLineFor();
    void Basic(const BasicLine& line);
    void BasicRow(const SummaryRow& match, const BasicLine& line, int y);
    HighColumns HighColumnsFor();
    void WithMatchHigh(const HighColumns& columns);
    void HighRow(const SummaryRow& match, const HighColumns& columns, int y);

    ReportDc& m_Dc;
    const SummaryContent& m_Content;
    SummaryLayout m_Layout;
};

void SummaryLayOut::TitleAndAverages() {
    SummaryRun& run = Runs(SummaryFont::Header);
    const CRepItem::FittedText title = Whole(m_Dc, m_Content.title);
    run.texts.push_back({kReportCentreLine - title.width / 2, 0, title});
    const int y = RowsY() + static_cast<int>(m_Content.rows.size()) * m_Layout.row;
    // The league's average and the round's share a line where both stand whole an em apart; else the
    // round's takes the line below.
    const CRepItem::FittedText league = Whole(m_Dc, m_Content.leagueAverage);
    const CRepItem::FittedText round = Whole(m_Dc, m_Content.roundAverage);
    m_Layout.averagesApart = league.width + EmWidth(m_Dc) + round.width > kTeamBEnd - kTeamX;
    run.texts.push_back({kTeamX, y, league});
    run.texts.push_back({kTeamBEnd - round.width, m_Layout.averagesApart ? y + m_Layout.header : y, round});
}

BasicLine SummaryLayOut::BasicLineFor() {
    ReportDc& dc = m_Dc;
    const BasicColumnTexts columns = BasicColumnsOf(m_Content);
    BasicLine line;
    line.headings = columns.headings;
    const std::size_t count = line.headings.size();

    UseFont(dc, *m_Content.header);
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures.
    int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    // The two sides stand an em apart at the least, further than the figures of one side.
    int sidesGap = EmWidth(dc);
    std::vector<int> headingWhole;
    for (const QString& heading : line.headings) headingWhole.push_back(dc.GetTextExtent(heading).width());
    std::vector<int> headingNarrowest = headingWhole;
    // Most lines hold their names whole at the stored columns: the narrower forms are measured only where not.
    NameNeeds names = NameNeedsOf(dc, m_Content, teamHeading, false);
    UseFont(dc, *m_Content.detail);
    gap = std::max(gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    sidesGap = std::max({sidesGap, EmWidth(dc), gap});
    const int fullStretch = dc.Font().stretch;
    const int narrowest = std::min(fullStretch, CRepItem::kNarrowestStretch);
    auto widthsAt = [&](int stretch, bool wholeHeadings) {
        std::vector<int> widths = WidestAt(dc, columns.figures, stretch);
        for (std::size_t i = 0; i < count; ++i)
            widths[i] = std::max(widths[i], wholeHeadings ? headingWhole[i] : headingNarrowest[i]);
        return widths;
    };

    line.stretch = fullStretch;
    line.widths = widthsAt(fullStretch, true);
    line.ends = PushedColumns(columns.storedEnds, line.widths, kTeamX + teamHeading + gap, gap);
    line.nameRoom = {line.ends.front() - line.widths.front() - kSlotGap - kTeamX,
                     kTeamBEnd - line.ends.back() - kSlotGap};
    auto storedHolds = [&] {
        return line.nameRoom[0] >= names.toldApart[0] && line.nameRoom[1] >= names.toldApart[1] &&
               line.ends.back() <= kTeamBEnd - teamHeading - gap;
    };
    if (storedHolds()) return line;
    names = NameNeedsOf(dc, m_Content, teamHeading, true);
    if (storedHolds()) return line;
    UseFont(dc, *m_Content.header);
    for (std::size_t i = 0; i < count; ++i) headingNarrowest[i] = NarrowestWidth(dc, line.headings[i]);
    UseFont(dc, *m_Content.detail);
    const auto& [whole, toldApart, natural] = names;

    // The columns closed up; the names' slot gaps, the columns' word spaces and the em between the sides
    // are the least the line holds.
    const int room = kTeamBEnd - kTeamX - 2 * kSlotGap - gap * static_cast<int>(count - 2) - sidesGap;
    auto span = [](const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    auto holds = [&](const std::array<int, 2>& need, int stretch, bool wholeHeadings) {
        line.stretch = stretch;
        line.widths = widthsAt(stretch, wholeHeadings);
        return span(line.widths) + need[0] + need[1] <= room;
    };
    // The widest stretch at which the names have what they need, if any.
    auto fitFor = [&](const std::array<int, 2>& need) {
        if (holds(need, fullStretch, true) || holds(need, fullStretch, false)) return true;
        return WidestStretchThatHolds(fullStretch, narrowest, [&](int stretch) { return holds(need, stretch, false); })
            .has_value();
    };
    std::array<int, 2> need = whole;
    if (!fitFor(whole)) {
        need = toldApart;
        if (!fitFor(toldApart)) {
            // Not even the told-apart forms: the figures at their narrowest, the names sharing what is left.
            holds(toldApart, narrowest, false);
            const int left = std::max(0, room - span(line.widths));
            const int shareA = static_cast<int>(static_cast<long long>(left) * toldApart[0] /
                                                std::max(1, toldApart[0] + toldApart[1]));
            need = {shareA, left - shareA};
        }
    }
    ShareOutBasicLine(line, room, need, natural, m_Content.games, gap, sidesGap);
    return line;
}

void SummaryLayOut::Basic(const BasicLine& line) {
    int y = m_Layout.header;
    SummaryRun& headings = Runs(SummaryFont::Header);
    headings.texts.push_back(
        Fitted(kTeamX, y, CRepItem::FitText(m_Dc, QStringLiteral("Team"), std::max(1, line.nameRoom[0])), false));
    for (std::size_t i = 0; i < line.ends.size(); ++i)
        headings.texts.push_back(
            Fitted(line.ends[i], y, CRepItem::FitText(m_Dc, line.headings[i], line.widths[i]), true));
    headings.texts.push_back(
        Fitted(kTeamBEnd, y, CRepItem::FitText(m_Dc, QStringLiteral("Team"), std::max(1, line.nameRoom[1])), true));
    y += m_Layout.header;
    for (const SummaryRow& match : m_Content.rows) {
        BasicRow(match, line, y);
        y += m_Layout.row;
    }
}

void SummaryLayOut::BasicRow(const SummaryRow& match, const BasicLine& line, int y) {
    const SummarySide& a = match.sides[0];
    const SummarySide& b = match.sides[1];
    if (!match.ShowsFigures()) {
        // The two names take the room either side of the note in the middle.
        SummaryRun& run = Runs(SummaryFont::Detail);
        const QString note = !match.Bowled() ? QStringLiteral("No Result yet.")
                             : m_Content.hcp ? QStringLiteral("%1 %2").arg(QStringLiteral("Hcp"), QStringLiteral("N/A"))
                                             : QStringLiteral("N/A");
        const CRepItem::FittedText noted = Whole(m_Dc, note);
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
    for (std::size_t s = 0; s < 2; ++s) {
        const SummarySide& side = match.sides[s];
        SummaryText name = SideName(m_Dc, s == 0 ? kTeamX : kTeamBEnd, y, side.team, side.name, room[s], s == 1);
        name.team = side.team;
        Runs(NameFont(match, s)).texts.push_back(name);
    }
    SummaryRun& figures = Runs(SummaryFont::Detail);
    for (int s = 0; s < CFixture::kSides; ++s) {
        const SummarySide& side = match.sides[static_cast<std::size_t>(s)];
        if (!side.bowled) continue;
        const std::vector<QString> texts = side.Figures(s == CFixture::kSideA, m_Content.games);
        const std::size_t from = s == CFixture::kSideA ? 0 : static_cast<std::size_t>(m_Content.games) + 2;
        for (std::size_t i = 0; i < texts.size(); ++i)
            figures.texts.push_back(Figure(m_Dc, line.ends[from + i], y, texts[i], line.stretch));
    }
}

HighColumns SummaryLayOut::HighColumnsFor() {
    ReportDc& dc = m_Dc;
    const QString highHeading = HighHeading();
    UseFont(dc, *m_Content.header);
    const int teamHeading = dc.GetTextExtent(QStringLiteral("Team")).width();
    const int highNarrowest = NarrowestWidth(dc, highHeading);
    // Figures stand a word space apart; a name keeps the wider slot gap before its figures, and the match
    // high's heading before it.
    int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int headingGap = std::max(kSlotGap, gap);
    int totalWidth = dc.GetTextExtent(QStringLiteral("Total")).width();
    int pointsWidth = dc.GetTextExtent(QStringLiteral("Pts")).width();
    int seriesWidth = dc.GetTextExtent(m_Content.hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr")).width();
    UseFont(dc, *m_Content.detail);
    gap = std::max(gap, dc.GetTextExtent(QStringLiteral(" ")).width());
    totalWidth = std::max(totalWidth, dc.GetTextExtent(QStringLiteral("0000")).width());
    for (const SummaryRow& match : m_Content.rows) {
        if (!match.ShowsFigures()) continue;
        for (const SummarySide& side : match.sides) {
            if (!side.bowled) continue;
            totalWidth = std::max(totalWidth, dc.GetTextExtent(side.total).width());
            pointsWidth = std::max(pointsWidth, dc.GetTextExtent(side.pointsText).width());
        }
        if (match.highSeries > 0)
            seriesWidth = std::max(seriesWidth, dc.GetTextExtent(QString::number(match.highSeries)).width());
    }

    HighColumns columns;
    columns.seriesX = std::min(kHighSeriesX, kReportRightEdge - seriesWidth);
    columns.nameEnd = std::min(kHighNameEnd, columns.seriesX - gap);
    const int storedTeamStart[2] = {kTeamX, kHighTeamB};
    const int storedTotalEnd[2] = {kHighTotalA, kHighTotalB};
    const int storedPointsEnd[2] = {kHighPointsA, kHighPointsB};
    int shift = 0;  // how far side A's figures pushed side B's columns to the right
    for (std::size_t s = 0; s < 2; ++s) {
        columns.teamStart[s] = std::max(storedTeamStart[s] + shift, s == 0 ? kTeamX : columns.pointsEnd[0] + gap);
        shift = columns.teamStart[s] - storedTeamStart[s];
        columns.totalEnd[s] =
            std::max(storedTotalEnd[s] + shift, columns.teamStart[s] + teamHeading + gap + totalWidth);
        columns.pointsEnd[s] = std::max(storedPointsEnd[s] + shift, columns.totalEnd[s] + gap + pointsWidth);
        columns.totalWidth[s] = totalWidth;
        shift = columns.pointsEnd[s] - storedPointsEnd[s];
    }
    // Room for the match high's heading, condensed, taken from the names, team B's then team A's: first
    // down to the room to print them whole, then down to their told-apart forms.
    int missing = columns.pointsEnd[1] + headingGap + highNarrowest - columns.nameEnd;
    if (missing <= 0) return columns;
    const NameNeeds names = NameNeedsOf(dc, m_Content, teamHeading, true);
    for (const std::array<int, 2>& keep : {names.whole, names.toldApart})
        for (std::size_t s = 2; s-- > 0 && missing > 0;) {
            const int nameRoom = columns.totalEnd[s] - totalWidth - kSlotGap - columns.teamStart[s];
            const int given = std::clamp(nameRoom - keep[s], 0, missing);
            for (std::size_t t = s; t < 2; ++t) {
                if (t > s) columns.teamStart[t] -= given;
                columns.totalEnd[t] -= given;
                columns.pointsEnd[t] -= given;
            }
            missing -= given;
        }
    return columns;
}

void SummaryLayOut::WithMatchHigh(const HighColumns& columns) {
    SummaryRun& headings = Runs(SummaryFont::Header);
    const int gap = std::max(kSlotGap, m_Dc.GetTextExtent(QStringLiteral(" ")).width());
    int y = m_Layout.header;
    for (std::size_t s = 0; s < 2; ++s) {
        headings.texts.push_back({columns.teamStart[s], y, Whole(m_Dc, QStringLiteral("Team"))});
        headings.texts.push_back(RightAligned(m_Dc, columns.totalEnd[s], y, QStringLiteral("Total")));
        headings.texts.push_back(RightAligned(m_Dc, columns.pointsEnd[s], y, QStringLiteral("Pts")));
    }
    const int highSlot = std::max(1, columns.nameEnd - columns.pointsEnd[1] - gap);
    headings.texts.push_back(Fitted(columns.nameEnd, y, CRepItem::FitText(m_Dc, HighHeading(), highSlot), true));
    headings.texts.push_back(
        {columns.seriesX, y, Whole(m_Dc, m_Content.hcp ? QStringLiteral("Hcp") : QStringLiteral("Scr"))});
    y += m_Layout.header;
    for (const SummaryRow& match : m_Content.rows) {
        HighRow(match, columns, y);
        y += m_Layout.row;
    }
}

void SummaryLayOut::HighRow(const SummaryRow& match, const HighColumns& columns, int y) {
    if (!match.ShowsFigures()) {
        // Only the names: side A's up to side B's, side B's to the edge.
        SummaryRun& run = Runs(SummaryFont::Detail);
        const SummarySide& a = match.sides[0];
        const SummarySide& b = match.sides[1];
        run.texts.push_back(SideName(m_Dc, kTeamX, y, a.team, a.name, columns.teamStart[1] - kSlotGap - kTeamX, false));
        run.texts.push_back(
            SideName(m_Dc, columns.teamStart[1], y, b.team, b.name, kReportRightEdge - columns.teamStart[1], false));
        return;
    }
    for (std::size_t s = 0; s < 2; ++s) {
        const SummarySide& side = match.sides[s];
        // A name runs up to the widest total of the item, so that a team prints alike on every row.
        const int room = std::max(1, columns.totalEnd[s] - columns.totalWidth[s] - kSlotGap - columns.teamStart[s]);
        SummaryText name = SideName(m_Dc, columns.teamStart[s], y, side.team, side.name, room, false);
        name.team = side.team;
        Runs(NameFont(match, s)).texts.push_back(name);
        if (!side.bowled) continue;
        SummaryRun& figures = Runs(SummaryFont::Detail);
        figures.texts.push_back(RightAligned(m_Dc, columns.totalEnd[s], y, side.total));
        figures.texts.push_back(RightAligned(m_Dc, columns.pointsEnd[s], y, side.pointsText));
    }
    if (match.highSeries <= 0) return;
    SummaryRun& high = Runs(SummaryFont::Detail);
    // The bowler's name takes the room between team B's points and the series.
    const int slot = std::max(1, columns.nameEnd - columns.pointsEnd[1] - kSlotGap);
    high.texts.push_back(Fitted(columns.nameEnd, y, FitBowlerName(m_Dc, match.highBowler, match.highName, slot), true));
    high.texts.push_back({columns.seriesX, y, Whole(m_Dc, QString::number(match.highSeries))});
}

}  // namespace

SummaryLayout LayOutSummary(ReportDc& dc, const SummaryContent& content) {
    KeepFontAndColour keep(dc);
    return SummaryLayOut(dc, content).Run();
}
