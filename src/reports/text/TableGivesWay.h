#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/MeasuringDc.h"
#include "reports/CRepItem.h"
#include "reports/ReportFontUse.h"
#include "reports/text/BowlerNames.h"

class CPlayer;
class CTeam;
class League;
class QString;
class ReportDc;

// How a table gives way where its names cannot keep their told-apart form at its fonts. An item offers the
// layouts it may take (so many across, its figures' stretch, side by side or stacked), as it would rather
// print them, and says how it measures a name's slot in each; this unit decides whether the names hold and
// which layout the table takes, for bowlers and teams alike.

// The context a table's layout is chosen in, set once for the whole choice: a context that measures as the
// one the report is laid out for and paints nothing (its font and colour put back after), with the
// league's bowlers indexed for telling them apart. Every layout tried is measured through Dc().
class LayoutMeasuring {
public:
    LayoutMeasuring(ReportDc& layingOutFor, const League& league)
        : m_Measuring(layingOutFor), m_Keep(m_Measuring), m_Rivals(league), m_League(league) {}
    LayoutMeasuring(const LayoutMeasuring&) = delete;
    LayoutMeasuring& operator=(const LayoutMeasuring&) = delete;

    ReportDc& Dc() { return m_Measuring; }
    const League& OfLeague() const { return m_League; }

private:
    MeasuringDc m_Measuring;
    KeepFontAndColour m_Keep;
    BowlerRivalsScope m_Rivals;
    const League& m_League;
};

// Whether a bowler's name (in `text`, with the item's marks) fitted into the slot by the bowler rule keeps
// the form that tells him from every other bowler of the league. In the context's selected font.
bool BowlerNameHolds(ReportDc& dc, const League& league, const CPlayer& player, const QString& text, int slot);

// Whether a bowler's name drawn after a figure in a slot keeps that form: the figure and the name whole
// where they fit the slot, else the name fitted to the room the figure leaves. A cell of no bowler, or of a
// bowler without a forename or a surname, holds. In the context's selected font.
bool BowlerAfterFigureHolds(ReportDc& dc, const League& league, const CPlayer* player, const QString& figure,
                            const QString& text, int slot);

// Whether a team's name (in `text`) fitted into the slot by the team rule keeps the form that tells the team
// from every other team of its league. In the context's selected font.
bool TeamNameHolds(ReportDc& dc, const CTeam& team, const QString& text, int slot);

// The room a team's name (in `text`) needs to keep its told-apart form as the team rule gives it
// (TeamToldApartForm): whole, condensed at the most, or that form with a blank's room after it where that is
// less (TeamToldApartRoom). A side of no team needs its text whole, condensed at the most. In the context's
// selected font.
int TeamToldApartFormRoom(ReportDc& dc, const CTeam* team, const QString& text);

// Whether the slot holds a team's name (in `text`) in its told-apart form: the room TeamToldApartFormRoom says,
// and what the rule prints in the slot tells the team (so a slot this takes never prints two teams alike).
// For a table that shares its names' room out by their told-apart forms: TeamNameHolds takes any cut the
// rule makes that reads as no other team, down to an end cut inside its last word ("Harbourside…es" where
// the told-apart form is "Harbourside…Blues"). In the context's selected font.
bool TeamToldApartFormHolds(ReportDc& dc, const CTeam* team, const QString& text, int slot);

// Whether a name (in `text`) prints whole in the slot, condensed at the most, as the name rules print it before
// they cut it. In the context's selected font.
bool NameHoldsWhole(ReportDc& dc, const QString& text, int slot);

// Whether a type is some std::optional: what a form that may not hold gives.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The step, in per cent, by which a table's figures condense one stretch at a time.
constexpr int kStretchStep = 5;

// The unit's own step, from which it builds the choosers below that find a stretch by halving, once they have
// tried the widest and the narrowest. Not for items: each takes a chooser below, which ends in a way that
// always prints. No chooser of the unit may choose nothing (the ctest `choosers` fails on an item that tests
// and catches a chooser's optional result).
namespace table_gives_way_steps {

// Where `holds(narrowest)` says the names hold and `holds(full)` says they do not: the widest stretch between
// at which they hold, found by halving (what holds at a stretch holds at any narrower one). The last stretch
// tried is the one returned, so an item that lays itself out as it tries is left laid out at it.
template <typename Holds>
int WidestStretchBetween(int full, int narrowest, Holds&& holds) {
    int fits = narrowest;
    int tooWide = full;
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        if (holds(middle))
            fits = middle;
        else
            tooWide = middle;
    }
    holds(fits);
    return fits;
}

}  // namespace table_gives_way_steps

// How a line gives way: the forms it may print in (a number below its label, a venue below its text, a
// title's team on a line of its own, an officer a line) are offered in the order the item would rather print
// them, each a small function of its own. Each but the last lays the line out in its form, or gives nothing
// where the form does not hold; the last is the most giving form, which always prints, and gives the line
// itself. The first that holds is taken, the last where none does: the call reads as the line's forms in
// order, with nothing after it. Forms are tried one at a time and no further than the first that holds.
template <typename... Forms>
auto FirstFormThatHolds(Forms&&... forms) {
    constexpr std::size_t kLast = sizeof...(Forms) - 1;
    static_assert(sizeof...(Forms) >= 2, "a line offers a form that may not hold, then the one that always prints");
    using Line = std::decay_t<std::invoke_result_t<std::tuple_element_t<kLast, std::tuple<Forms...>>>>;
    static_assert(!IsOptional<Line>::value, "the last form always prints: it gives the line, not perhaps a line");
    auto offered = std::forward_as_tuple(forms...);
    std::optional<Line> laid;
    [&]<std::size_t... k>(std::index_sequence<k...>) {
        static_cast<void>(((laid = std::get<k>(offered)()).has_value() || ...));
    }
    (std::make_index_sequence<kLast>{});
    if (laid) return Line(std::move(*laid));
    return Line(std::get<kLast>(offered)());
}

// The layout a table takes of the `count` it offers, in the order it offers them: the first in which
// `holds(layout)` says every name keeps its form, else the last, the most giving, which the table prints
// whether it holds or not.
template <typename Holds>
int FirstLayoutThatHoldsElseLast(int count, Holds&& holds) {
    int layout = 0;
    while (layout < count - 1 && !holds(layout)) ++layout;
    return layout;
}

// A line laid out at the first stretch, one step at a time from full width down to the narrowest, at which
// `holds(stretch)` says it fits: `atStretch(stretch)`; where none does, `mostGiving()`, its most giving form,
// which always prints.
template <typename Holds, typename AtStretch, typename MostGiving>
auto FirstStretchThatHoldsElse(Holds&& holds, AtStretch&& atStretch, MostGiving&& mostGiving) {
    for (int stretch = kFontStretchNormal; stretch >= CRepItem::kNarrowestStretch; stretch -= kStretchStep)
        if (holds(stretch)) return atStretch(stretch);
    return mostGiving();
}

namespace table_gives_way_steps {

// A table of ways offers one at least: its last, the most giving, is the way that always prints, and there is
// no other answer to give. A table whose size the compiler knows (an array) is refused at compile time where
// it is empty; one made as the item runs (a vector) stops the drawing with a logic error, rather than take
// the way before its beginning.
template <typename Ways>
void RequireAWay(const Ways& ways) {
    if constexpr (requires { std::tuple_size<Ways>::value; })
        static_assert(std::tuple_size<Ways>::value > 0, "a table of ways offers one at least: the last always prints");
    else if constexpr (requires { Ways::extent; })
        static_assert(Ways::extent != 0, "a table of ways offers one at least: the last always prints");
    if (std::begin(ways) == std::end(ways))
        throw std::logic_error("a table of ways offers one at least: the last always prints");
}

}  // namespace table_gives_way_steps

// The way a table takes of those it offers in `ways`, a table of data in the order it would rather print
// them: the first for which `holds(way)` says every name and figure keeps its form, else the last, the most
// giving, which the table prints whether it holds or not.
template <typename Ways, typename Holds>
auto FirstWayThatHolds(const Ways& ways, Holds&& holds) {
    table_gives_way_steps::RequireAWay(ways);
    auto way = std::begin(ways);
    const auto last = std::prev(std::end(ways));
    while (way != last && !holds(*way)) ++way;
    return *way;
}

// The same for a table whose every way is laid out before it is known to hold: the table laid out in the first
// of `ways` for which `holds(way, laid)` says it holds laid out so (`layOut(way)`, `laid`), else laid out in
// the last, the most giving, which the table prints whether it holds or not. Each way is laid out once, the
// last only where it is taken, and the way taken is the layout given: nothing is laid out again after it.
template <typename Ways, typename LayOut, typename Holds>
auto FirstWayThatHolds(const Ways& ways, LayOut&& layOut, Holds&& holds) {
    table_gives_way_steps::RequireAWay(ways);
    auto way = std::begin(ways);
    const auto last = std::prev(std::end(ways));
    for (; way != last; ++way) {
        auto laid = layOut(*way);
        if (holds(*way, laid)) return laid;
    }
    return layOut(*last);
}

// The table laid out in the first of the `count` ways it offers, in the order it offers them, that holds at
// some stretch of its figures from `full` down to `narrowest`, at the widest that does: `layOut(way, stretch)`
// gives the table laid out so, or nothing where it does not hold, tried at full stretch first, then by halving
// (what holds at a stretch holds at any narrower one). Where no way holds, the table is laid out in its most
// giving way, `mostGiving()`, which always prints.
template <typename LayOut, typename MostGiving>
auto FirstLaidOutAtWidestStretch(int count, int full, int narrowest, LayOut&& layOut, MostGiving&& mostGiving) {
    using Laid = std::decay_t<std::invoke_result_t<MostGiving>>;
    static_assert(!IsOptional<Laid>::value, "the most giving way always prints: it gives the table laid out");
    std::optional<Laid> laid;
    for (int way = 0; way < count; ++way) {
        auto holds = [&](int stretch) { return (laid = layOut(way, stretch)).has_value(); };
        // The last stretch tried is the one that holds, and `laid` the table laid out at it.
        if (holds(full)) return Laid(std::move(*laid));
        if (holds(narrowest)) {
            table_gives_way_steps::WidestStretchBetween(full, narrowest, holds);
            return Laid(std::move(*laid));
        }
    }
    return Laid(mostGiving());
}

// For a table whose columns print in blocks of fewer where a line cannot hold its names: the first count
// of columns a line, of those the item offers in `across` (as many as it shows, then fewer), at which
// `holds(dc, count)` says every name keeps its form, measured on a context that measures as the one the
// table is laid out for; one a line where none does.
template <typename Holds>
int ColumnsThatHoldNames(ReportDc& layingOutFor, const League& league, const std::vector<int>& across, Holds&& holds) {
    LayoutMeasuring measuring(layingOutFor, league);
    for (const int count : across)
        if (holds(measuring.Dc(), count)) return count;
    return 1;
}

// A layout an item offers and the stretch its figures take in it.
struct LayoutAtStretch {
    int layout = 0;
    int stretch = 0;
};

// For a table whose figures condense as its names do before it takes a more giving layout (fewer across, a
// second line): the first of `count` layouts, in the order the item offers them, in which
// `holds(layout, stretch)` says the names hold with the figures at some stretch from `full` down to
// `narrowest`; in it the figures at full stretch where that holds, else at the widest stretch that does.
// Where no layout holds even at the narrowest, the last, the most giving, at the narrowest stretch.
template <typename Holds>
LayoutAtStretch FirstLayoutAtWidestStretchElseLast(int count, int full, int narrowest, Holds&& holds) {
    for (int layout = 0; layout < count; ++layout) {
        auto holdsAt = [&](int stretch) { return holds(layout, stretch); };
        if (holdsAt(full)) return LayoutAtStretch{layout, full};
        if (holdsAt(narrowest))
            return LayoutAtStretch{layout, table_gives_way_steps::WidestStretchBetween(full, narrowest, holdsAt)};
    }
    return LayoutAtStretch{count - 1, narrowest};
}

// For a table that offers first the `keeping` layouts that keep the size the secretary chose (its names as
// they stand, its figures at full stretch), then those that give way: the first of the keeping layouts that
// holds at full stretch; only where none does, the first of the others at the widest stretch its figures
// condense to (FirstLayoutAtWidestStretchElseLast). A table takes another line before anything of it shrinks.
template <typename Holds>
LayoutAtStretch FirstLayoutKeepingSizeElseWidest(int keeping, int count, int full, int narrowest, Holds&& holds) {
    for (int layout = 0; layout < keeping; ++layout)
        if (holds(layout, full)) return LayoutAtStretch{layout, full};
    const LayoutAtStretch taken = FirstLayoutAtWidestStretchElseLast(
        count - keeping, full, narrowest, [&](int k, int stretch) { return holds(k + keeping, stretch); });
    return LayoutAtStretch{taken.layout + keeping, taken.stretch};
}

// One way a table of one entry a line may print: so many entries across, its figures as wide as their
// stored columns (stretch 0, the names giving up room) or condensed to a stretch with the names taking the
// rest of the line, and each entry's name on a line of its own above its figures.
struct TableWay {
    int across = 1;
    int figureStretch = 0;
    bool secondLine = false;
};

// The way a table takes, in the order it gives way: as many across as it is set to, then fewer down to
// `fewest` (one, unless its entries must stand side by side, as a recap sheet's two teams do); that many
// across with its figures condensed a step at a time; and where not even the narrowest figures leave the
// names their told-apart room, each name on a line of its own, its figures on the line below condensed only
// as far as they need to keep within the line (`figuresFit`). `holds(way)` says whether every name of the
// table keeps its told-apart form that way.
template <typename Holds, typename FiguresFit>
TableWay ChooseTableWay(int set, Holds&& holds, FiguresFit&& figuresFit, int fewest = 1) {
    fewest = std::clamp(fewest, 1, std::max(set, 1));
    for (int across = set; across >= fewest; --across)
        if (holds(TableWay{across, 0, false})) return TableWay{across, 0, false};
    auto onOneLine = [&](int stretch) { return TableWay{fewest, stretch, false}; };
    auto onTwoLines = [&](int stretch) { return TableWay{fewest, stretch, true}; };
    auto namesOnLinesOfTheirOwn = [&] {
        return FirstStretchThatHoldsElse([&](int stretch) { return figuresFit(onTwoLines(stretch)); }, onTwoLines,
                                         [&] { return onTwoLines(CRepItem::kNarrowestStretch); });
    };
    return FirstStretchThatHoldsElse([&](int stretch) { return holds(onOneLine(stretch)); }, onOneLine,
                                     namesOnLinesOfTheirOwn);
}
