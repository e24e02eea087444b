#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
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

// How an item gives way, in two spellings and nothing else: a line's forms to FirstFormThatHolds, a table's
// ways, as data, to FirstWayThatHolds; each takes the first that holds, else the last, the most giving, which
// always prints, and hands back what it took. A test of whether a form or a way holds only answers: the line or
// the table is laid out from what the call hands back, never from what a test left behind, so that a way
// offered after the one taken, or the tests asked in another order, cannot move the page. The stretches a
// table's figures may take are ways too: AtEachStretch makes them one step at a time, and AtWidestStretch
// finds the widest of one way by halving. No chooser may choose nothing (the ctest `choosers` fails on an item
// that tests what a chooser handed back, or that chooses between forms by an `if` of its own).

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

namespace table_gives_way_steps {

// A table of ways offers one at least: its last, the most giving, is the way that always prints. A table whose
// size the compiler knows (an array, a fixed span) is refused at compile time where it is empty; one made as
// the item runs (a vector) that came out empty takes the way its type makes by default, unasked, rather than
// read before the table's beginning.
template <typename Ways>
constexpr void RequireAWay() {
    if constexpr (requires { std::tuple_size<Ways>::value; })
        static_assert(std::tuple_size<Ways>::value > 0, "a table of ways offers one at least: the last always prints");
    else if constexpr (requires { Ways::extent; })
        static_assert(Ways::extent != 0, "a table of ways offers one at least: the last always prints");
}

}  // namespace table_gives_way_steps

// The way a table takes of those it offers in `ways`, a table of data in the order it would rather print
// them: the first for which `holds(way)` says every name and figure keeps its form, else the last, the most
// giving, which the table prints whether it holds or not and is not asked. The table is laid out from the way
// handed back.
template <typename Ways, typename Holds>
auto FirstWayThatHolds(const Ways& ways, Holds&& holds) {
    table_gives_way_steps::RequireAWay<Ways>();
    using Way = std::decay_t<decltype(*std::begin(ways))>;
    auto way = std::begin(ways);
    if (way == std::end(ways)) return Way{};
    const auto last = std::prev(std::end(ways));
    while (way != last && !holds(*way)) ++way;
    return Way(*way);
}

// The same for a table whose every way is laid out before it is known to hold: the table laid out in the first
// of `ways` for which `holds(way, laid)` says it holds laid out so (`layOut(way)`, `laid`), else laid out in
// the last, the most giving, which the table prints whether it holds or not. Each way is laid out once, the
// last only where it is taken, and the way taken is the layout given: nothing is laid out again after it.
template <typename Ways, typename LayOut, typename Holds>
auto FirstWayThatHolds(const Ways& ways, LayOut&& layOut, Holds&& holds) {
    table_gives_way_steps::RequireAWay<Ways>();
    using Way = std::decay_t<decltype(*std::begin(ways))>;
    auto way = std::begin(ways);
    if (way == std::end(ways)) return layOut(Way{});
    const auto last = std::prev(std::end(ways));
    for (; way != last; ++way) {
        auto laid = layOut(*way);
        if (holds(*way, laid)) return laid;
    }
    return layOut(*last);
}

// The ways a table's figures may take one step at a time, from full width down to the narrowest a name is
// condensed to, in that order: `atStretch(stretch)` for each, for a table of ways (the narrowest last, where
// it is the most giving; a table that gives way further offers more ways after them).
template <typename AtStretch>
auto AtEachStretch(AtStretch&& atStretch) {
    std::vector<std::decay_t<std::invoke_result_t<AtStretch, int>>> ways;
    for (int stretch = kFontStretchNormal; stretch >= CRepItem::kNarrowestStretch; stretch -= kStretchStep)
        ways.push_back(atStretch(stretch));
    return ways;
}

// The widest stretch of a way's figures, from `full` down to `narrowest`, at which `holdsAt(stretch)` says it
// holds: full where it holds there, else found by halving to the per cent (what holds at a stretch holds at
// any narrower one); the narrowest where not even that holds. For a table that condenses its figures no
// further than its names need: a way of it holds where it holds at full stretch or at the narrowest, and is
// laid out at the stretch this gives. The test only answers: nothing is left laid out at the stretch found.
template <typename HoldsAt>
int AtWidestStretch(int full, int narrowest, HoldsAt&& holdsAt) {
    if (holdsAt(full)) return full;
    if (!holdsAt(narrowest)) return narrowest;
    int fits = narrowest;
    int tooWide = full;
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        if (holdsAt(middle))
            fits = middle;
        else
            tooWide = middle;
    }
    return fits;
}

// The least size, in twips, column captions that head every page a table runs on to are drawn at where a large
// header font would fill the page with them: ten points, whatever the rows.
inline constexpr int kLeastCaptionSize = 200;

// Whether captions `captions` high leave a page `page` high (the room below its heading) room for a row of the
// table `row` high below them: for half the page where a row is taller than that, and for a line of it `line`
// high where a line is taller still. Heights negative, as heights run.
inline bool CaptionsLeaveRoom(int captions, int row, int line, int page) {
    return captions + std::max(row, std::min(page / 2, line)) >= page;
}

// The captions of a table laid out at the size its header font is set to (`asSet`, twips) where they leave the
// room `leavesRoom(laid)` asks for below them (CaptionsLeaveRoom); else laid out as large as they still leave
// it, and never smaller than kLeastCaptionSize. `layOutAt(size)` lays the captions (or the table under them)
// out at a size; what it gives for the size taken is the layout handed back.
template <typename LayOutAt, typename LeavesRoom>
auto CaptionsThatLeaveRoom(int asSet, LayOutAt&& layOutAt, LeavesRoom&& leavesRoom) {
    using Laid = std::decay_t<std::invoke_result_t<LayOutAt, int>>;
    return FirstFormThatHolds(
        [&]() -> std::optional<Laid> {
            Laid laid = layOutAt(asSet);
            if (asSet > kLeastCaptionSize && !leavesRoom(laid)) return std::nullopt;
            return laid;
        },
        [&] {
            return layOutAt(
                AtWidestStretch(asSet, kLeastCaptionSize, [&](int size) { return leavesRoom(layOutAt(size)); }));
        });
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
// as far as they need to keep within the line (`figuresFit`), at the narrowest where even that is too wide.
// `holds(way)` says whether every name of the table keeps its told-apart form that way.
template <typename Holds, typename FiguresFit>
TableWay ChooseTableWay(int set, Holds&& holds, FiguresFit&& figuresFit, int fewest = 1) {
    fewest = std::clamp(fewest, 1, std::max(set, 1));
    std::vector<TableWay> ways;
    for (int across = set; across >= fewest; --across) ways.push_back(TableWay{across, 0, false});
    for (const bool secondLine : {false, true})
        for (const TableWay& way : AtEachStretch([&](int stretch) { return TableWay{fewest, stretch, secondLine}; }))
            ways.push_back(way);
    return FirstWayThatHolds(ways, [&](const TableWay& way) { return way.secondLine ? figuresFit(way) : holds(way); });
}
