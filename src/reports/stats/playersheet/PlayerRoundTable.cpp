#include "reports/stats/playersheet/PlayerRoundTable.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/CTime.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/ScoreGraph.h"
#include "reports/text/TableGivesWay.h"

namespace PlayerRoundTable {

namespace {

using namespace ScoreGraph;

constexpr int kOpponentsX = 9220;
constexpr int kGames = static_cast<int>(kGameColumns.size());

// The most figures each figure field prints: a handicap "(%d)" of three, a game of three (a five-pin game
// with its handicap too), a series of four, and the running pins of a long season of six.
constexpr int kGameDigits = 3;
constexpr int kSeriesDigits = 4;
constexpr int kPinsDigits = 6;

// What each field takes at one stretch of the figures: its caption and its widest text, and the blank each
// row of texts keeps between its fields.
struct Measures {
    std::array<int, kFieldCount> caption{};
    std::array<int, kFieldCount> value{};
    int captionBlank = 0;
    int valueBlank = 0;
    int captionHeight = 0;  // the captions' cells
    int valueLeading = 0;   // the room above the figures' letters in their cells
};

int Width(ReportDc& dc, const QString& text) {
    return dc.GetTextExtent(text).width();
}

// The width of the font's widest figure.
int WidestFigure(ReportDc& dc) {
    static const std::array<QString, 10> kFigures = [] {
        std::array<QString, 10> figures;
        for (std::size_t digit = 0; digit < figures.size(); ++digit) figures[digit] = QString::number(digit);
        return figures;
    }();
    int widest = 0;
    for (const QString& figure : kFigures) widest = std::max(widest, Width(dc, figure));
    return widest;
}

// The widest date a row prints: the widest month's, on the 28th.
int WidestDate(ReportDc& dc) {
    static const QStringList kDates = [] {
        QStringList dates;
        for (int month = 1; month <= 12; ++month)
            dates << CTime(2028, month, 28, 12, 0, 0).Format(QString::fromUtf16(kRowDateFormat));
        return dates;
    }();
    int widest = 0;
    for (const QString& date : kDates) widest = std::max(widest, Width(dc, date));
    return widest;
}

// The captions' widths, each caption measured once: the game's handicap columns share one.
void MeasureCaptions(ReportDc& dc, const Shape& shape, bool figures, Measures& m) {
    static const std::array<QString, kFieldCount> kCaptions = [] {
        std::array<QString, kFieldCount> captions;
        for (int field = 0; field < kFieldCount; ++field)
            captions[static_cast<std::size_t>(field)] = QString::fromUtf16(Caption(field));
        return captions;
    }();
    int handicap = -1;
    for (int field = 0; field < kFieldCount; ++field) {
        if (IsFigure(field) != figures || !IsShown(shape, field)) continue;
        const QString& caption = kCaptions[static_cast<std::size_t>(field)];
        const bool isHandicap = caption == kCaptions[kRowHandicap];
        if (isHandicap && handicap < 0) handicap = Width(dc, caption);
        m.caption[static_cast<std::size_t>(field)] = isHandicap ? handicap : Width(dc, caption);
    }
    if (figures) m.captionBlank = Width(dc, QStringLiteral(" "));
}

// The figures' widest texts.
void MeasureFigures(ReportDc& dc, Measures& m) {
    m.valueBlank = Width(dc, QStringLiteral(" "));
    const int figure = WidestFigure(dc);
    m.value[kRowHandicap] = Width(dc, QStringLiteral("()")) + figure * kGameDigits;
    const int game = std::max(figure * kGameDigits, Width(dc, QStringLiteral("n/s")));
    for (int g = 0; g < kGames; ++g) {
        m.value[static_cast<std::size_t>(ScoreField(g))] = game;
        m.value[static_cast<std::size_t>(WithHandicapField(g))] = figure * kGameDigits;
    }
    m.value[kSeries] = figure * kSeriesDigits;
    m.value[kSeriesHandicap] = m.value[kSeries];
    m.value[kPins] = figure * kPinsDigits;
}

// Each font selected once where the figures are full width, and their condensed face beside it where not.
Measures Measure(ReportDc& dc, const ReportFont& captions, const ReportFont& values, const Shape& shape, int stretch) {
    Measures m;
    const bool condensed = stretch < kFontStretchNormal;
    dc.SelectFont(captions);
    m.captionHeight = dc.GetTextMetrics().height;
    MeasureCaptions(dc, shape, false, m);
    if (condensed) CondenseSelectedFont(dc, stretch);
    MeasureCaptions(dc, shape, true, m);
    dc.SelectFont(values);
    m.valueLeading = dc.GetTextMetrics().internalLeading;
    m.value[kRound] = WidestFigure(dc) * shape.roundDigits;
    m.value[kDate] = WidestDate(dc);
    if (condensed) CondenseSelectedFont(dc, stretch);
    MeasureFigures(dc, m);
    return m;
}

// Where a field's text spans on its line, from x, its width given.
std::pair<int, int> Span(int field, int x, int width) {
    return IsFigure(field) ? std::pair{x - width, x} : std::pair{x, x + width};
}

// The sheet's fixed columns, one line a row.
Layout FixedLayout() {
    Layout layout;
    layout.places[kRound] = {0, kRoundX};
    layout.places[kDate] = {0, kDateX};
    layout.places[kRowHandicap] = {0, kFirstCellEnd};
    for (int g = 0; g < kGames; ++g) {
        layout.places[ScoreField(g)] = {0, kGameColumns[static_cast<std::size_t>(g)].score};
        layout.places[WithHandicapField(g)] = {0, kGameColumns[static_cast<std::size_t>(g)].withHandicap};
    }
    layout.places[kSeries] = {0, kSeriesEnd};
    layout.places[kSeriesHandicap] = {0, kSeriesHandicapEnd};
    layout.places[kPins] = {0, kPinsEnd};
    layout.places[kOpponents] = {0, kOpponentsX};
    layout.opponentsEnd = kReportRightEdge;
    return layout;
}

// Whether a row of texts of the widths given stands a blank apart at the places given, within the line.
bool StandsApart(const Layout& layout, const Shape& shape, const std::array<int, kFieldCount>& widths, int blank) {
    int end = kReportLeftEdge - blank;
    for (int field = 0; field < kFieldCount; ++field) {
        if (!IsShown(shape, field)) continue;
        const auto [from, to] = Span(field, layout.places[field].x, widths[field]);
        if (from < end + blank || to > kReportRightEdge) return false;
        end = to;
    }
    return true;
}

// From three lines a row, the games of a match each line of their figures holds: as evenly as they go.
int GamesPerLine(int lines, int games) {
    const int gameLines = lines - 2;
    return (std::max(games, 1) + gameLines - 1) / gameLines;
}

// The fields of each line of a row, as the table takes one, two, three or more lines: the figures go to a
// line of their own below the round, its date and the opponents, then the series and pins to a line of
// their own, and then the games of a match share out further lines, as many games to each as evenly as
// they go, the row's handicap before the first.
std::vector<std::vector<int>> LinesOf(int lines, int games) {
    std::vector<int> scores;
    for (int field = kRowHandicap; field < kSeries; ++field) scores.push_back(field);
    const std::vector<int> totals = {kSeries, kSeriesHandicap, kPins};
    if (lines == 1) {
        std::vector<int> all = {kRound, kDate};
        all.insert(all.end(), scores.begin(), scores.end());
        all.insert(all.end(), totals.begin(), totals.end());
        all.push_back(kOpponents);
        return {all};
    }
    if (lines == 2) {
        std::vector<int> figures = scores;
        figures.insert(figures.end(), totals.begin(), totals.end());
        return {{kRound, kDate, kOpponents}, figures};
    }
    std::vector<std::vector<int>> fields = {{kRound, kDate, kOpponents}};
    const int gameLines = lines - 2;
    const int perLine = GamesPerLine(lines, games);
    for (int line = 0; line < gameLines; ++line) {
        std::vector<int> these;
        if (line == 0) these.push_back(kRowHandicap);
        for (int game = line * perLine; game < std::min((line + 1) * perLine, kGames); ++game) {
            these.push_back(ScoreField(game));
            these.push_back(WithHandicapField(game));
        }
        fields.push_back(these);
    }
    fields.push_back(totals);
    return fields;
}

// The table laid out in one way at one stretch, and whether it holds so.
struct Laid {
    Layout layout;
    bool holds = false;
};

// The fields packed from the left of each line, each as wide as its caption or its widest text and a
// blank from the next; a line below the first starts under the date. Laid out whether it holds or not: it
// does not hold where a line runs past the right edge or leaves the opponents less than they need.
Laid Packed(int lines, int stretch, const Measures& m, const Shape& shape, int opponentsNeed) {
    Laid laid{{}, true};
    Layout& layout = laid.layout;
    layout.way = TableWay::kPacked;
    layout.lines = lines;
    layout.stretch = stretch;
    const int gap = std::max(m.captionBlank, m.valueBlank);
    const std::vector<std::vector<int>> fields = LinesOf(lines, shape.games);
    int dateX = kReportLeftEdge;
    for (std::size_t line = 0; line < fields.size(); ++line) {
        int x = line == 0 ? kReportLeftEdge : dateX;
        for (const int field : fields[line]) {
            if (!IsShown(shape, field)) continue;
            if (field == kOpponents) {
                layout.places[field] = {static_cast<int>(line), x};
                layout.opponentsEnd = kReportRightEdge;
                if (kReportRightEdge - x < opponentsNeed) laid.holds = false;
                continue;
            }
            const int width = std::max(m.caption[field], m.value[field]);
            if (field == kDate) dateX = x;
            layout.places[field] = {static_cast<int>(line), IsFigure(field) ? x + width : x};
            x += width + gap;
        }
        if (x - gap > kReportRightEdge) laid.holds = false;
    }
    return laid;
}

// The fields flowed over the lines in their order, each from the start of its line or a blank after the
// field before it: a field goes on the line where it fits whole, else starts the next. The round and its
// date come first, from the left edge; the opponents take the rest of their line where it gives them
// `opponentsNeed`, else a line of their own from the left edge; the figures start on the line below them,
// their lines a blank in. A field wider than a whole line has one to itself, cut to it. Laid out whether it
// holds or not: it does not hold where a field is cut or the opponents have less than they need.
Laid Flowed(int stretch, const Measures& m, const Shape& shape, int opponentsNeed) {
    Laid laid{{}, true};
    Layout& layout = laid.layout;
    layout.way = TableWay::kFlowed;
    layout.stretch = stretch;
    layout.opponentsEnd = kReportRightEdge;
    const int gap = std::max(m.captionBlank, m.valueBlank);
    int line = 0;
    int lineStart = kReportLeftEdge;
    int x = lineStart;
    bool lineStarted = false;
    auto newLine = [&] {
        ++line;
        x = lineStart;
        lineStarted = false;
    };
    auto place = [&](int field) {
        int width = std::max(m.caption[field], m.value[field]);
        if (lineStarted && x + width > kReportRightEdge) newLine();
        if (x + width > kReportRightEdge) {
            width = kReportRightEdge - x;
            layout.room[field] = width;
            laid.holds = false;
        }
        layout.places[field] = {line, IsFigure(field) ? x + width : x};
        x += width + gap;
        lineStarted = true;
    };
    place(kRound);
    place(kDate);
    if (kReportRightEdge - x < opponentsNeed) newLine();
    if (kReportRightEdge - x < opponentsNeed) laid.holds = false;
    layout.places[kOpponents] = {line, x};
    // The figures' lines stand a blank in, below the round that starts the row.
    lineStart = kReportLeftEdge + gap;
    newLine();
    for (int field = kRowHandicap; field <= kPins; ++field)
        if (IsShown(shape, field)) place(field);
    layout.lines = lineStarted ? line + 1 : line;
    return laid;
}

}  // namespace

bool IsShown(const Shape& shape, int field) {
    if (field == kRowHandicap || field == kSeriesHandicap) return shape.handicapColumns;
    if (field >= kFirstGame && field < kSeries) {
        const int game = (field - kFirstGame) / 2;
        return game < shape.games && ((field - kFirstGame) % 2 == 0 || shape.handicapColumns);
    }
    return true;
}

const char16_t* Caption(int field) {
    switch (field) {
        case kRound:
            return u"Rnd";
        case kDate:
            return u"Date";
        case kSeries:
            return u"Ser";
        case kPins:
            return u"Pins";
        case kOpponents:
            return u"Opponents";
        case kRowHandicap:
        case kSeriesHandicap:
            return u"Hcp";
        default:
            break;
    }
    static constexpr const char16_t* kGameCaptions[] = {u"G1", u"G2", u"G3", u"G4"};
    const int game = (field - kFirstGame) / 2;
    return (field - kFirstGame) % 2 == 0 ? kGameCaptions[game] : u"Hcp";
}

Layout LayOut(ReportDc& dc, const ReportFont& captions, const ReportFont& values, const Shape& shape,
              const std::function<int(ReportDc&)>& opponentsRoom) {
    const ReportFont kept = dc.Font();
    std::optional<int> opponentsNeed;
    auto need = [&](const Measures& m) {
        if (!opponentsNeed) {
            dc.SelectFont(values);
            opponentsNeed = std::max(opponentsRoom(dc), m.caption[kOpponents]);
        }
        return *opponentsNeed;
    };
    // The table measured at each stretch a way is tried at, once each whatever the ways that ask.
    std::map<int, Measures> measured;
    auto measuresAt = [&](int stretch) -> const Measures& {
        const auto [at, added] = measured.try_emplace(stretch);
        if (added) at->second = Measure(dc, captions, values, shape, stretch);
        return at->second;
    };
    // The captions' clearance above the values, at full stretch whichever way the table takes.
    const Measures& atFull = measuresAt(kFontStretchNormal);
    const int clearance = atFull.captionHeight - atFull.valueLeading + 1;
    // Three lines a row, and then a line of each game's figures of their own at the most.
    constexpr int kThreeLines = 3;
    const int mostLines = kThreeLines - 1 + std::clamp(shape.games, 1, kGames);
    using Way = std::function<Laid(int stretch)>;
    // At their fixed places, at full stretch, where every caption and value stands apart there.
    const Way fixed = [&](int stretch) -> Laid {
        if (stretch != kFontStretchNormal) return {};
        const Measures& m = measuresAt(stretch);
        const Layout at = FixedLayout();
        return {at, StandsApart(at, shape, m.caption, m.captionBlank) && StandsApart(at, shape, m.value, m.valueBlank)};
    };
    // Packed on so many lines, the opponents given the room they need.
    auto packedOn = [&](int lines) -> Way {
        return [&, lines](int stretch) {
            const Measures& m = measuresAt(stretch);
            return Packed(lines, stretch, m, shape, need(m));
        };
    };
    // On so many lines with the figures at their narrowest, the opponents in what room is left.
    auto opponentsInWhatIsLeftOn = [&](int lines) -> Way {
        return [&, lines](int stretch) -> Laid {
            if (stretch != CRepItem::kNarrowestStretch) return {};
            Laid laid = Packed(lines, stretch, measuresAt(stretch), shape, 0);
            laid.layout.way = TableWay::kOpponentsInWhatIsLeft;
            return laid;
        };
    };
    // Flowed over as many lines as the fields need, the opponents given the room they need.
    const Way flowed = [&](int stretch) {
        const Measures& m = measuresAt(stretch);
        return Flowed(stretch, m, shape, need(m));
    };
    // Where none holds, flowed at the narrowest all the same: the opponents in what room is left, and a field
    // wider than the paper cut to it, so that nothing runs past the right edge at any size.
    const Way flowedAllTheSame = [&](int) {
        Laid laid = Flowed(CRepItem::kNarrowestStretch, measuresAt(CRepItem::kNarrowestStretch), shape, 0);
        laid.layout.way = TableWay::kFlowedAllTheSame;
        laid.holds = true;
        return laid;
    };
    // The fixed places, then one to three lines; then the games of a match spread over more lines, down to a
    // game a line; then the fields flowed from the left edge, the opponents on a line of their own where the
    // date leaves them too little. Only where not even a line of their own gives the opponents the room that
    // tells them apart are they packed in what room is left, before a field is cut to the paper.
    std::vector<int> lineCounts = {kThreeLines};
    for (int lines = kThreeLines + 1; lines <= mostLines; ++lines) {
        // A line more that shares the games out as the lines before it did (five lines of four games, as
        // four) would only leave a line empty, and hold where they hold: it is not offered.
        if (GamesPerLine(lines, shape.games) == GamesPerLine(lines - 1, shape.games)) continue;
        lineCounts.push_back(lines);
    }
    std::vector<Way> ways = {fixed, packedOn(1), packedOn(2)};
    for (const int lines : lineCounts) ways.push_back(packedOn(lines));
    ways.push_back(flowed);
    for (const int lines : lineCounts) ways.push_back(opponentsInWhatIsLeftOn(lines));
    ways.push_back(flowedAllTheSame);
    // Each way laid out at the widest stretch of its figures at which it holds, tried at full stretch first.
    auto atItsWidest = [](const Way& way) {
        return way(AtWidestStretch(kFontStretchNormal, CRepItem::kNarrowestStretch,
                                   [&](int stretch) { return way(stretch).holds; }));
    };
    Layout laid =
        FirstWayThatHolds(ways, atItsWidest, [](const Way&, const Laid& tried) { return tried.holds; }).layout;
    dc.SelectFont(kept);
    laid.captionsClearance = clearance;
    return laid;
}

}  // namespace PlayerRoundTable
