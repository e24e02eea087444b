#include "reports/lists/CRepItem_FixWeek.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/LayoutRounds.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/MatchLanes.h"
#include "reports/lists/VenueBeside.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_FixWeek::CRepItem_FixWeek() : CRepItem(RepItemKind::FixWeek) {}
CRepItem_FreeWeek::CRepItem_FreeWeek() : CRepItem(RepItemKind::FixWeek) {}

namespace {

// The item gained its fonts in this version.
constexpr int kVersionFonts = 42;

}  // namespace

void CRepItem_FixWeek::Serialize(Archive& ar) {
    if (ar.IsStoring()) m_StoredMarker = kStoredMarker;
    ar.Io(m_StoredMarker);
    if (!FieldPresent(ar, kVersionFonts)) return;
    m_DetailFont.Serialize(ar);
    m_HeaderFont.Serialize(ar);
}

void CRepItem_FixWeek::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::FixturesByWeekHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FixturesByWeekDets);
}

void CRepItem_FixWeek::TakeLayoutRound(LayoutRounds& rounds) {
    if (m_Generated) return;
    ShowWholeRound();
    m_Round = rounds.NextFixtures();
}

std::unique_ptr<CRepItem> CRepItem_FixWeek::BreakOff(ReportDc& dc, int room) {
    if (m_Round == 0 || !m_Shown) return nullptr;
    // The measure just before the break kept the round's layout: working it out again (every name fitted
    // to its slot, every round of the season walked) would double the cost of a page that breaks a list.
    if (!m_Layout.Kept()) GetHeight(dc);
    const RoundLayout* layout = m_Layout.Kept();
    if (!layout || layout->round == 0) return nullptr;
    const int first = m_Lines->first;
    const int end = m_Lines->end.value_or(LineCount(*layout));
    const auto fitsRoom = [&](int to) { return PartHeight(*layout, first, to) >= room; };
    if (fitsRoom(end)) return nullptr;
    // The most whole rows of matches that fit.
    const int rowLines = layout->MatchLines();
    const auto nextRow = [rowLines](int at) { return (at / rowLines + 1) * rowLines; };
    int fits = first;
    for (int at = nextRow(first); at < end && fitsRoom(at); at = nextRow(at)) fits = at;
    // A match no page holds whole below the heading the parts carried on repeat (each team and its date on lines of
    // their own, at a typed size past the largest) keeps the lines of it that fit; one a page holds moves to the next
    // page whole.
    const int rowEnd = std::min(end, nextRow(first));
    const int carried = static_cast<int>(layout->carriedHeadingLines.size());
    if (fits == first && ListHeight(*layout, carried, first, rowEnd) < CRepItem_Heading::PageRoomBelow(dc, *m_Shown))
        for (int at = first + 1; at < rowEnd && fitsRoom(at); ++at) fits = at;
    // The list's first part, whose heading leaves a page no room for a row under it, keeps the heading alone where
    // not even a line does: the parts carried on repeat a heading that leaves room.
    const bool headingAlone = !m_Generated && layout->headingLines != layout->carriedHeadingLines;
    if (fits == first && !(headingAlone && fitsRoom(first))) return nullptr;
    return CarryRowsOn(*this, fits, [](CRepItem_FixWeek& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_FixWeek::CopyFrom(const CRepItem_FixWeek& other) {
    // The marker is written as 1 whatever was read.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_FixWeek::m_StoredMarker);
}

namespace {

constexpr int kRowPercent = 115;
constexpr int kFreeDatePercent = 125;
constexpr int kNameGap = 360;
constexpr int kLaneGap = 72;
// In two and three columns: the lanes closer together, and at least this much room between a lane and a
// name; a word space wide at the least, so that lane numbers never read as part of a name.
constexpr int kNarrowLaneGap = 36;
constexpr int kLaneToName = 36;
// Room kept free between the date and the names of a one-column list; between two columns of a line an
// em of the font at the least, so that one column's last team never reads on into the next's first.
constexpr int kColumnGap = 72;
constexpr int kMaxColumns = 3;

int Columns(const ShownLeague& shown) {
    const int columns = shown.m_FixtureColumns;
    return columns >= 1 && columns <= 3 ? columns : 1;
}

// A position-round match still waiting for its teams.
bool UnsetPositionRound(const CFixture& fixture) {
    return fixture.m_PositionRound && (fixture.m_TeamA == 0 || fixture.m_TeamB == 0);
}

// A match the list prints: its teams set, neither a bye.
bool Listed(const CFixture& fixture) {
    return !UnsetPositionRound(fixture) && !fixture.IsByeMatch();
}

// A date the list prints, "Tue 03 Sep 24 at 07:30 PM": its day, and its time unless the list leaves it out.
const QString kDayFormat = QStringLiteral("%a %d %b %y");
const QString kTimeFormat = QStringLiteral("at %I:%M %p");

QString DateFormat(BOOL omitTime) {
    return omitTime ? kDayFormat : kDayFormat + QLatin1Char(' ') + kTimeFormat;
}

// A match's own date as a split session dates it, in its parts: the day, and its time unless the list leaves it out.
std::vector<QString> MatchDateParts(const CFixture& fixture, BOOL omitTime) {
    std::vector<QString> parts = {fixture.m_DateDue.Format(kDayFormat)};
    if (!omitTime) parts.push_back(fixture.m_DateDue.Format(kTimeFormat));
    return parts;
}

// Whether each line keeps within the room at the narrowest stretch.
bool LinesHold(ReportDc& dc, const std::vector<QString>& lines, int room) {
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return NarrowestWidth(dc, line) <= room; });
}

// Each part broken between its words into lines that fit the room; a word wider than it stands alone.
std::vector<QString> PartsByWords(ReportDc& dc, const std::vector<QString>& parts, int room) {
    std::vector<QString> lines;
    for (const QString& part : parts)
        for (const QString& words : WordLines(dc, part, room)) lines.push_back(words);
    return lines;
}

// The widest first and second team names at each column of a line, over every round of the league, in
// the selected font: every round's list sizes its columns by them, so that a column keeps its width from
// one round to the next down the page.
struct ColumnNames {
    std::array<int, kMaxColumns> first{};
    std::array<int, kMaxColumns> second{};
    std::array<int, kMaxColumns> pair{};  // the widest two names of one match
};
ColumnNames WidestNamesByColumn(ReportDc& dc, const ShownLeague& shown, int columns) {
    std::unordered_map<int, int> widths;
    auto width = [&](int team) {
        auto [known, added] = widths.try_emplace(team, 0);
        if (added) known->second = dc.GetTextExtent(TeamName(shown, team)).width();
        return known->second;
    };
    std::unordered_map<int, int> matchesOfRound;
    ColumnNames widest;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (!Listed(*fixture)) continue;
        const auto k = static_cast<std::size_t>(matchesOfRound[fixture->m_Round]++ % columns);
        widest.first[k] = std::max(widest.first[k], width(fixture->m_TeamA));
        widest.second[k] = std::max(widest.second[k], width(fixture->m_TeamB));
        widest.pair[k] = std::max(widest.pair[k], width(fixture->m_TeamA) + width(fixture->m_TeamB));
    }
    return widest;
}

// Where the lanes of each column of a line stand: each column spans its own part of the line, as wide as
// the widest pair of names it holds in any round needs, the room to spare shared out evenly (or, when the
// line is too short, the line shared in proportion to the need), so every round's columns stand where the
// others' do. The first column starts at the left margin and the last ends at the right one.
std::array<int, kMaxColumns> ColumnCentres(const ColumnNames& widest, int columns, int gap, int columnGap) {
    const int line = kReportRightEdge - kReportLeftEdge - (columns - 1) * columnGap;
    std::array<int, kMaxColumns> spans{};
    int needed = 0;
    for (int c = 0; c < columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        spans[k] = widest.pair[k] + 2 * gap;
        needed += spans[k];
    }
    for (int c = 0; c < columns; ++c) {
        int& span = spans[static_cast<std::size_t>(c)];
        span = needed <= line ? span + (line - needed) / columns
                              : static_cast<int>(static_cast<long long>(line) * span / needed);
    }
    std::array<int, kMaxColumns> centres{};
    int left = kReportLeftEdge;
    for (int c = 0; c < columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const int room = spans[k] - 2 * gap;
        const int first = widest.first[k];
        const int second = widest.second[k];
        // The pair centred in its column when it fits; else each side keeps at least half.
        const int firstRoom = first + second <= room ? first + (room - first - second) / 2
                                                     : std::min(first, std::max(room / 2, room - second));
        centres[k] = left + firstRoom + gap;
        left += spans[k] + columnGap;
    }
    return centres;
}

// The room the form of each team's name that tells it from the league's other teams needs, measured once
// for the whole choice of layout; none for a team whose name is not cut to tell it, as the team rule
// takes any form of such a name.
class ToldRooms {
public:
    ToldRooms(ReportDc& dc, const ShownLeague& shown) : m_Dc(dc), m_Shown(shown) {}
    int operator()(int number) {
        auto [known, added] = m_Rooms.try_emplace(number, 0);
        if (!added) return known->second;
        // A team no cut tells apart (another shares its name) needs no room of its own: any form of it is as
        // good as the rule can do.
        const CTeam* team = m_Shown.FindTeam(number);
        if (team && TeamToldApartForm(*team).cut) known->second = TeamToldApartRoom(m_Dc, *team, team->m_Name);
        return known->second;
    }

private:
    ReportDc& m_Dc;
    const ShownLeague& m_Shown;
    std::unordered_map<int, int> m_Rooms;
};

// Whether every match of every round of the league, laid out `across` to a line with its lanes at
// `centres`, leaves each team's name at least the room of its told-apart form: the first team of a line
// from the left margin, the last to the right margin, and between two columns the two names that share
// the space each their own.
bool EveryRoundHolds(const ShownLeague& shown, const std::array<int, kMaxColumns>& centres, int across, int gap,
                     int columnGap, ToldRooms& told) {
    std::unordered_map<int, std::vector<const CFixture*>> rounds;
    for (const CFixture* fixture : shown.m_Fixtures)
        if (Listed(*fixture)) rounds[fixture->m_Round].push_back(fixture);
    for (const auto& [round, matches] : rounds) {
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const auto column = i % static_cast<std::size_t>(across);
            if (column == 0 && told(matches[i]->m_TeamA) > centres[0] - gap - kReportLeftEdge) return false;
            const bool lastOnLine = static_cast<int>(column) == across - 1 || i + 1 == matches.size();
            const int room = lastOnLine ? kReportRightEdge - centres[column] - gap
                                        : centres[column + 1] - centres[column] - 2 * gap - columnGap;
            const int needed = told(matches[i]->m_TeamB) + (lastOnLine ? 0 : told(matches[i + 1]->m_TeamA));
            if (needed > room) return false;
        }
    }
    return true;
}

void RecordTeamRect(const ShownLeague& shown, int number, int left, int right, int y, int height) {
    if (CTeam* team = number > 0 ? shown.FindTeam(static_cast<WORD>(number)) : nullptr)
        team->m_Rects.append(QRect(QPoint(left, y), QPoint(right, y + height)));
}

}  // namespace

// The round's matches in list order, each with its lanes: a bye before a match moves it a lane pair down.
std::vector<CRepItem_FixWeek::PlacedMatch> CRepItem_FixWeek::ListedMatches(ShownLeague& shown) const {
    std::vector<PlacedMatch> matches;
    int byes = 0;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != m_Round || UnsetPositionRound(*fixture)) continue;
        if (fixture->IsByeMatch()) {
            ++byes;
            continue;
        }
        PlacedMatch& match = matches.emplace_back();
        match.fixture = fixture;
        if (m_OmitLanes) continue;
        match.laneA = LaneText(FirstLaneOfMatch(shown, *fixture, byes));
        match.laneB = LaneText(SecondLaneOfMatch(shown, *fixture, byes));
    }
    return matches;
}

// The round's heading and its venue share the line; the venue keeps at least half of it, or takes the
// line below when the heading needs more.
void CRepItem_FixWeek::LayOutHeading(ReportDc& dc, const CFixture& first, RoundLayout& layout) const {
    layout.heading = HeadingText(first);
    const int lineWidth = kReportRightEdge - kReportLeftEdge;
    layout.headingRoom = lineWidth;
    layout.venue.reset();
    layout.venueBelow = false;
    if (const auto venue = VenueNameOf(*m_Shown, first)) {
        const VenueBeside fitted = FitVenueBeside(dc, layout.heading, *venue, lineWidth, kColumnGap);
        layout.venue = fitted.venue;
        layout.venueBelow = fitted.below;
        layout.headingRoom = fitted.textRoom;
    }
}

// The heading in the first form whose every line keeps within its room at the narrowest stretch and that leaves the
// list's first row under it on a page: whole on one line; the round a line and its date and time the next; the
// round, the date and the time a line each; each broken between its words, a word wider than the line cut with "…"
// as it is drawn. In the heading's font, which it selects. Where not even that leaves a row room on a page (a split
// session's matches, each dated above it, at a typed size past the largest), the first part takes the first form
// that leaves a page room for the heading alone, above as much of the first match as fits under it: the round, its
// date and its time read whole once. The parts carried on keep to one line, cut at its end, over their rows: every
// match there carries its own date.
void CRepItem_FixWeek::LayOutHeadingLines(ReportDc& dc, const CFixture& first, RoundLayout& layout) const {
    const std::vector<QString> parts = HeadingParts(first);
    const int page = CRepItem_Heading::PageRoomBelow(dc, *m_Shown);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
    std::tie(layout.carriedHeadingWay, layout.carriedHeadingLines) =
        HeadingForm(dc, parts, layout, page, std::min(layout.MatchLines(), LineCount(layout)));
    // The forms stand in order of the lines they take: where one leaves a row room, the first part takes it too.
    std::tie(layout.headingWay, layout.headingLines) = HeadingForm(dc, parts, layout, page, 0);
}

std::pair<CRepItem_FixWeek::HeadingWay, std::vector<QString>> CRepItem_FixWeek::HeadingForm(
    ReportDc& dc, const std::vector<QString>& parts, const RoundLayout& layout, int page, int rows) const {
    using Lines = std::pair<HeadingWay, std::vector<QString>>;
    const int room = layout.headingRoom;
    const auto onAPage = [&](HeadingWay way, std::vector<QString> lines) -> std::optional<Lines> {
        if (ListHeight(layout, static_cast<int>(lines.size()), 0, rows) < page) return std::nullopt;
        return Lines{way, std::move(lines)};
    };
    const auto held = [&](HeadingWay way, std::vector<QString> lines) -> std::optional<Lines> {
        if (!LinesHold(dc, lines, room)) return std::nullopt;
        return onAPage(way, std::move(lines));
    };
    const auto oneLine = [&] { return held(HeadingWay::OneLine, {layout.heading}); };
    const auto dateBelow = [&] {
        std::vector<QString> lines = {parts[0], parts[1]};
        if (!m_OmitTime) lines[1] += QLatin1Char(' ') + parts[2];
        lines.insert(lines.end(), parts.begin() + (m_OmitTime ? 2 : 3), parts.end());
        return held(HeadingWay::DateBelow, std::move(lines));
    };
    const auto aLineEach = [&] { return held(HeadingWay::ALineEach, parts); };
    const auto byWords = [&] { return onAPage(HeadingWay::ByWords, PartsByWords(dc, parts, room)); };
    const auto cut = [&] { return Lines{HeadingWay::OneLine, {layout.heading}}; };
    return FirstFormThatHolds(oneLine, dateBelow, aLineEach, byWords, cut);
}

// From the middle of a match to the end of its wider lane number (or of the "v"), given room for two
// figures at least, so that rounds at venues of fewer lanes line up with the rest.
int CRepItem_FixWeek::WidestMiddle(ReportDc& dc, const std::vector<PlacedMatch>& matches, int laneGap) const {
    int widest = dc.GetTextExtent(QStringLiteral("v")).width() / 2;
    if (m_OmitLanes) return widest;
    widest = std::max(widest, laneGap + dc.GetTextExtent(QStringLiteral("00")).width());
    for (const PlacedMatch& match : matches)
        for (const QString& lane : {match.laneA, match.laneB})
            widest = std::max(widest, laneGap + dc.GetTextExtent(lane).width());
    return widest;
}

// With one column the lanes stay on the centre line and the names take the room beside them (after the
// widest date when split sessions print one), as far from the lanes as the widest lane number needs.
void CRepItem_FixWeek::LayOutOneColumn(ReportDc& dc, std::vector<PlacedMatch>& matches, bool datePerMatch,
                                       RoundLayout& layout) const {
    const QString format = DateFormat(m_OmitTime);
    int dateWidth = 0;
    for (PlacedMatch& match : matches)
        if (datePerMatch) {
            match.date = match.fixture->m_DateDue.Format(format);
            dateWidth = std::max(dateWidth, dc.GetTextExtent(match.date).width());
        }
    const int firstLeft = dateWidth > 0 ? kReportLeftEdge + dateWidth + kColumnGap : kReportLeftEdge;
    const int space = dc.GetTextExtent(QStringLiteral(" ")).width();
    // The two lanes a word space apart at the least, so that at a large size "13 14" never reads as "1314".
    layout.laneGap = std::max(kLaneGap, (space + 1) / 2);
    layout.nameGap = std::max(kNameGap, WidestMiddle(dc, matches, layout.laneGap) + std::max(kLaneToName, 2 * space));
    for (PlacedMatch& match : matches) {
        match.centre = kReportCentreLine;
        match.rooms = {kReportCentreLine - layout.nameGap - firstLeft,
                       kReportRightEdge - kReportCentreLine - layout.nameGap};
    }
}

// A team a line: each match on lines of its own, the first team's opening with its lane and the second's with
// its own (with "v" where the lanes are left out), the lanes ending at the widest of them and each name two word
// spaces after it with the rest of the line; with split sessions, each match's date on the lines above it. With the
// lanes above, each name has the whole line from the left margin, below the line of the match's lanes.
void CRepItem_FixWeek::LayOutTeamALine(ReportDc& dc, std::vector<PlacedMatch>& matches, bool datePerMatch,
                                       bool lanesAbove, RoundLayout& layout) const {
    const int space = TextWidth(dc, QStringLiteral(" "));
    int lanes = TextWidth(dc, QStringLiteral("v"));
    for (const PlacedMatch& match : matches)
        for (const QString& lane : {match.laneA, match.laneB}) lanes = std::max(lanes, TextWidth(dc, lane));
    layout.teamALine = true;
    layout.lanesAbove = lanesAbove;
    layout.laneEnd = kReportLeftEdge + lanes;
    layout.nameGap = std::max(kLaneToName, 2 * space);
    const int room = lanesAbove ? kReportContentWidth : kReportRightEdge - layout.laneEnd - layout.nameGap;
    for (PlacedMatch& match : matches) match.rooms = {room, room};
    if (datePerMatch) LayOutMatchDates(dc, matches, layout);
}

// Each match's own date above it, in the first form in which every match of the round keeps each line of its date
// within the margins at the narrowest stretch: whole on one line; else the day and its time a line each; else each
// broken between its words, a word wider than the line cut with "…" at its end as it is drawn, which always prints.
// Every match takes as many lines as the longest date, so that the matches stand alike down the page.
void CRepItem_FixWeek::LayOutMatchDates(ReportDc& dc, std::vector<PlacedMatch>& matches, RoundLayout& layout) const {
    using Dates = std::pair<DateWay, std::vector<std::vector<QString>>>;
    const auto laid = [&](DateWay way, const auto& linesOf) {
        Dates dates{way, {}};
        for (const PlacedMatch& match : matches)
            dates.second.push_back(linesOf(MatchDateParts(*match.fixture, m_OmitTime)));
        return dates;
    };
    const auto held = [&](Dates dates) -> std::optional<Dates> {
        for (const std::vector<QString>& lines : dates.second)
            if (!LinesHold(dc, lines, kReportContentWidth)) return std::nullopt;
        return dates;
    };
    const auto oneLine = [&] {
        return held(laid(DateWay::OneLine, [](const std::vector<QString>& parts) {
            return std::vector<QString>{parts.size() > 1 ? parts[0] + QLatin1Char(' ') + parts[1] : parts[0]};
        }));
    };
    const auto timeBelow = [&] {
        return held(laid(DateWay::TimeBelow, [](const std::vector<QString>& parts) { return parts; }));
    };
    const auto byWords = [&] {
        return laid(DateWay::ByWords,
                    [&](const std::vector<QString>& parts) { return PartsByWords(dc, parts, kReportContentWidth); });
    };
    Dates dates = FirstFormThatHolds(oneLine, timeBelow, byWords);
    layout.dateWay = dates.first;
    layout.dateLines = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        matches[i].dateLines = std::move(dates.second[i]);
        layout.dateLines = std::max(layout.dateLines, static_cast<int>(matches[i].dateLines.size()));
    }
}

// The round's matches laid out in the first of its ways in which every name keeps the form that tells its team
// apart: as many columns to a line as the list is set to, then fewer down to two, every round alike, so that
// the columns stand where the other rounds' do; then one column, every team of the league keeping that form
// beside its lanes; then a team a line, every team keeping that form after its lane; else a team a line below the
// match's lanes, each name with the whole line, which always prints. In columns the names
// come as close to the lanes as the widest lane number allows: the two lanes stand two word spaces apart,
// and a name two word spaces from its lane, a word space more than a name's own.
void CRepItem_FixWeek::LayOutMatches(ReportDc& dc, std::vector<PlacedMatch>& matches, int columns, bool datePerMatch,
                                     RoundLayout& layout) const {
    const int space = dc.GetTextExtent(QStringLiteral(" ")).width();
    const int laneGap = std::max(kNarrowLaneGap, space);
    const int nameGap = WidestMiddle(dc, matches, laneGap) + std::max(kLaneToName, 2 * space);
    const int columnGap = std::max(kColumnGap, EmWidth(dc));
    struct Way {
        int across = 1;
        std::array<int, kMaxColumns> centres{};
        bool teamALine = false;
        bool lanesAbove = false;
    };
    std::vector<Way> ways;
    for (int across = columns; across >= 2; --across)
        ways.push_back({across, ColumnCentres(WidestNamesByColumn(dc, *m_Shown, across), across, nameGap, columnGap)});
    ways.push_back({});
    ways.push_back({1, {}, true});
    ways.push_back({1, {}, true, true});
    ToldRooms told(dc, *m_Shown);
    // One column, or a team a line, holds where every team of the league keeps its told-apart form in the room
    // the way leaves its names.
    const auto everyTeamKeepsItsForm = [&](const std::vector<PlacedMatch>& placed) {
        if (placed.empty()) return true;
        const int room = std::min(placed.front().rooms.first, placed.front().rooms.second);
        return std::all_of(m_Shown->m_Fixtures.begin(), m_Shown->m_Fixtures.end(), [&](const CFixture* fixture) {
            return !Listed(*fixture) || (told(fixture->m_TeamA) <= room && told(fixture->m_TeamB) <= room);
        });
    };
    const Way way = FirstWayThatHolds(ways, [&](const Way& tried) {
        if (tried.across > 1) return EveryRoundHolds(*m_Shown, tried.centres, tried.across, nameGap, columnGap, told);
        std::vector<PlacedMatch> placed = matches;
        RoundLayout laid = layout;
        if (tried.teamALine) {
            LayOutTeamALine(dc, placed, datePerMatch, tried.lanesAbove, laid);
        } else {
            LayOutOneColumn(dc, placed, datePerMatch, laid);
        }
        return everyTeamKeepsItsForm(placed);
    });
    layout.across = way.across;
    if (way.teamALine) return LayOutTeamALine(dc, matches, datePerMatch, way.lanesAbove, layout);
    if (way.across == 1) return LayOutOneColumn(dc, matches, datePerMatch, layout);
    layout.laneGap = laneGap;
    layout.nameGap = nameGap;
    for (std::size_t i = 0; i < matches.size(); ++i)
        matches[i].centre = way.centres[i % static_cast<std::size_t>(way.across)];
    ShareNameRooms(dc, matches, way.across, columnGap, layout);
}

// A name's slot reaches to the next thing drawn on its line: between two columns the second team of one
// and the first team of the next share the space, each whole when both fit, else each keeps at least half
// of it; where both can print at least in the form that tells their teams apart, neither gets less.
void CRepItem_FixWeek::ShareNameRooms(ReportDc& dc, std::vector<PlacedMatch>& matches, int columns, int columnGap,
                                      const RoundLayout& layout) const {
    const ShownLeague& shown = *m_Shown;
    const int gap = layout.nameGap;
    auto width = [&](int team) { return dc.GetTextExtent(TeamName(shown, team)).width(); };
    // The least a team's name needs: the room of the form that tells it from the league's other teams.
    auto toldRoom = [&](int number) {
        const CTeam* team = shown.FindTeam(number);
        return team ? TeamToldApartRoom(dc, *team, team->m_Name) : width(number);
    };
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto column = i % static_cast<std::size_t>(columns);
        NameRooms& room = matches[i].rooms;
        if (column == 0) room.first = matches[i].centre - gap - kReportLeftEdge;
        const bool lastOnLine = static_cast<int>(column) == columns - 1 || i + 1 == matches.size();
        if (lastOnLine) {
            room.second = kReportRightEdge - matches[i].centre - gap;
            continue;
        }
        const int shared = matches[i + 1].centre - matches[i].centre - 2 * gap - columnGap;
        const int second = width(matches[i].fixture->m_TeamB);
        const int next = width(matches[i + 1].fixture->m_TeamA);
        room.second = std::max(shared / 2, shared - next);
        int& nextRoom = matches[i + 1].rooms.first;
        nextRoom = std::max(shared - shared / 2, shared - second);
        const int toldSecond = toldRoom(matches[i].fixture->m_TeamB);
        const int toldNext = toldRoom(matches[i + 1].fixture->m_TeamA);
        if (toldSecond + toldNext > shared) continue;
        if (room.second < toldSecond) {
            room.second = toldSecond;
            nextRoom = std::min(nextRoom, shared - toldSecond);
        }
        if (nextRoom < toldNext) {
            nextRoom = toldNext;
            room.second = std::min(room.second, shared - toldNext);
        }
    }
}

// The round's list worked out in the item's fonts: the heading, where each match's lanes stand and its
// names as they fit their slots, the lines they take.
CRepItem_FixWeek::RoundLayout CRepItem_FixWeek::LayOut(ReportDc& dc) {
    ShownLeague& shown = *m_Shown;
    RoundLayout layout;
    const CFixture* first = nullptr;
    for (const CFixture* fixture : shown.m_Fixtures)
        if (fixture->m_Round == m_Round) {
            first = fixture;
            break;
        }
    if (!first) return layout;
    layout.round = m_Round;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, QString());
    BuildLanesForVenueOf(shown, *first);
    LayOutHeading(dc, *first, layout);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    std::vector<PlacedMatch> matches = ListedMatches(shown);
    const int columns = Columns(shown);
    // Split sessions date each match of a list set to one column; a list that gives way to one keeps to the
    // round's date.
    LayOutMatches(dc, matches, columns, columns == 1 && shown.m_SplitSessions, layout);
    LayOutHeadingLines(dc, *first, layout);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, QString());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        PlacedMatch& match = matches[i];
        match.line = static_cast<int>(i) / layout.across;
        match.nameA = FitTeamName(dc, shown.FindTeam(match.fixture->m_TeamA), TeamName(shown, match.fixture->m_TeamA),
                                  match.rooms.first);
        match.nameB = FitTeamName(dc, shown.FindTeam(match.fixture->m_TeamB), TeamName(shown, match.fixture->m_TeamB),
                                  match.rooms.second);
    }
    layout.matches = std::move(matches);
    return layout;
}

std::vector<QString> CRepItem_FixWeek::HeadingParts(const CFixture& first) const {
    std::vector<QString> parts = {QStringLiteral("%1 %2").arg(QStringLiteral("Round")).arg(m_Round),
                                  first.m_DateDue.Format(kDayFormat)};
    if (!m_OmitTime) parts.push_back(first.m_DateDue.Format(kTimeFormat));
    if (first.m_PositionRound)
        parts.push_back(QStringLiteral("%1 %2 ").arg(QStringLiteral("Position"), QStringLiteral("Round")) +
                        (first.m_PositionRoundScratch ? QStringLiteral("Scratch") : QStringLiteral("Handicap")));
    return parts;
}

// The heading's parts on one line: the round three spaces before its date, the rest a space apart.
QString CRepItem_FixWeek::HeadingText(const CFixture& first) const {
    const std::vector<QString> parts = HeadingParts(first);
    QString text = parts[0] + QStringLiteral("   ") + parts[1];
    for (std::size_t i = 2; i < parts.size(); ++i) text += QLatin1Char(' ') + parts[i];
    return text;
}

int CRepItem_FixWeek::LineCount(const RoundLayout& layout) const {
    for (const CFixture* fixture : m_Shown->m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (fixture->m_TeamA == 0 || fixture->m_TeamB == 0) return 0;
        break;
    }
    const int across = layout.round != 0 ? layout.across : Columns(*m_Shown);
    return (m_Shown->m_FixturesPerRound[m_Round] + across - 1) / across * layout.MatchLines();
}

const std::vector<QString>& CRepItem_FixWeek::HeadingLinesOf(const RoundLayout& layout) const {
    return m_Generated ? layout.carriedHeadingLines : layout.headingLines;
}

int CRepItem_FixWeek::PartHeight(const RoundLayout& layout, int first, int end) const {
    return ListHeight(layout, static_cast<int>(HeadingLinesOf(layout).size()), first, end);
}

int CRepItem_FixWeek::ListHeight(const RoundLayout& layout, int headingLines, int first, int end) const {
    headingLines = std::max(1, headingLines);
    const int heading = ReportLineStep(kRowPercent, m_HeaderFont) * (headingLines + (layout.venueBelow ? 1 : 0));
    const int line = ReportLineStep(kRowPercent, m_DetailFont);
    const int lines = end - first;
    // The last line ends below the cell of a face tall for its size, so that its letters keep above what
    // follows, the page's foot included.
    return heading + (end > first ? (lines - 1) * line + StepBelowFont(line, m_DetailFont) : 0);
}

std::optional<int> CRepItem_FixWeek::KeptHeight() const {
    const RoundLayout* layout = m_Layout.Kept();
    if (m_Round == 0 || !m_Shown || !layout) return std::nullopt;
    return PartHeight(*layout, m_Lines->first, m_Lines->end.value_or(LineCount(*layout)));
}

int CRepItem_FixWeek::GetHeight(ReportDc& dc) {
    if (m_Round == 0 || !m_Shown) return 0;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const RoundLayout& layout = m_Layout.Keep(LayOut(dc));
    return PartHeight(layout, m_Lines->first, m_Lines->end.value_or(LineCount(layout)));
}

void CRepItem_FixWeek::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_Round == 0 || !m_Shown) return;
    const RoundLayout layout = m_Layout.Take([&] { return LayOut(dc); });
    if (layout.round == 0) return;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    const int headingStep = ReportLineStep(kRowPercent, m_HeaderFont);
    const std::vector<QString>& heading = HeadingLinesOf(layout);
    const int headingLines = static_cast<int>(heading.size());
    if (layout.venue)
        DrawFitted(dc, kReportRightEdge - layout.venue->width,
                   layout.venueBelow ? m_Y + headingStep * headingLines : m_Y, *layout.venue);
    for (int i = 0; i < headingLines; ++i)
        DrawTextClipped(dc, kReportLeftEdge, m_Y + i * headingStep, heading[static_cast<std::size_t>(i)],
                        layout.headingRoom);
    const int top = m_Y + headingStep * (headingLines + (layout.venueBelow ? 1 : 0));
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    // Hit rectangles are a row of text high, as the view tests them against the drawn page.
    const int line = ReportLineStep(kRowPercent, m_DetailFont);
    // A part of a list a page broke draws its own lines, its first on the line below the heading.
    const int first = m_Lines->first;
    const int end = m_Lines->end.value_or(std::numeric_limits<int>::max());
    *m_LanesSetApart = layout.across == 1 && !m_OmitLanes && layout.laneGap > kLaneGap;
    *m_TeamALine = layout.teamALine;
    *m_LanesAbove = layout.lanesAbove;
    *m_DateWay = layout.dateWay;
    *m_HeadingWay = m_Generated ? layout.carriedHeadingWay : layout.headingWay;
    *m_HeadingAlone = !m_Generated && layout.headingLines != layout.carriedHeadingLines;
    *m_MatchCarriedOn = first % layout.MatchLines() != 0;
    for (const PlacedMatch& match : layout.matches) {
        // The match's own lines, counted as the part counts them.
        const int from = match.line * layout.MatchLines();
        if (from + layout.MatchLines() <= first || from >= end) continue;
        const int y = top + (from - first) * line;
        if (layout.teamALine) {
            DrawTeamALine(dc, layout, match, y, line, RowRange{first - from, end - from});
            continue;
        }
        const int c = match.centre;
        const int endA = c - layout.nameGap;
        const int startB = c + layout.nameGap;
        DrawFitted(dc, endA - match.nameA.width, y, match.nameA);
        RecordTeamRect(shown, match.fixture->m_TeamA, endA - match.nameA.width, endA, y, line);
        if (m_OmitLanes) {
            DrawTextCentred(dc, c, y, QStringLiteral("v"));
        } else {
            DrawTextRightAligned(dc, c - layout.laneGap, y, match.laneA);
            DrawTextClipped(dc, c + layout.laneGap, y, match.laneB);
        }
        DrawFitted(dc, startB, y, match.nameB);
        RecordTeamRect(shown, match.fixture->m_TeamB, startB, startB + match.nameB.width, y, line);
        if (!match.date.isEmpty()) DrawTextClipped(dc, kReportLeftEdge, y, match.date);
    }
}

void CRepItem_FixWeek::DrawTeamALine(ReportDc& dc, const RoundLayout& layout, const PlacedMatch& match, int y, int line,
                                     const RowRange& drawn) const {
    // Each of the match's lines in turn, where the part draws it.
    int at = 0;
    const auto next = [&] {
        const bool draws = at >= drawn.first && at < drawn.end.value_or(std::numeric_limits<int>::max());
        ++at;
        return draws;
    };
    for (std::size_t i = 0; i < match.dateLines.size(); ++i)
        if (next())
            DrawTextClipped(dc, kReportLeftEdge, y + static_cast<int>(i) * line, match.dateLines[i],
                            kReportContentWidth);
    at = layout.dateLines;
    y += layout.dateLines * line;
    const auto name = [&](const FittedText& fitted, int team, int x) {
        DrawFitted(dc, x, y, fitted);
        RecordTeamRect(*m_Shown, team, x, x + fitted.width, y, line);
    };
    if (layout.lanesAbove) {
        // The lanes two word spaces apart above the names; without them, the "v" between the names.
        if (!m_OmitLanes) {
            if (next()) {
                DrawTextClipped(dc, kReportLeftEdge, y, match.laneA);
                DrawTextClipped(dc, kReportLeftEdge + TextWidth(dc, match.laneA) + layout.nameGap, y, match.laneB);
            }
            y += line;
        }
        if (next()) name(match.nameA, match.fixture->m_TeamA, kReportLeftEdge);
        y += line;
        if (m_OmitLanes) {
            if (next()) DrawTextClipped(dc, kReportLeftEdge, y, QStringLiteral("v"));
            y += line;
        }
        if (next()) name(match.nameB, match.fixture->m_TeamB, kReportLeftEdge);
        return;
    }
    const int nameX = layout.laneEnd + layout.nameGap;
    if (next()) {
        DrawTextRightAligned(dc, layout.laneEnd, y, match.laneA);
        name(match.nameA, match.fixture->m_TeamA, nameX);
    }
    y += line;
    if (next()) {
        DrawTextRightAligned(dc, layout.laneEnd, y, m_OmitLanes ? QStringLiteral("v") : match.laneB);
        name(match.nameB, match.fixture->m_TeamB, nameX);
    }
}

void CRepItem_FixWeek::WriteHTML(HtmlWriter& html) {
    // The list is written whole by the item that starts it, whichever parts the pages broke it into.
    if (m_Round == 0 || !m_Shown || m_Generated) return;
    ShownLeague& shown = *m_Shown;
    const int columns = Columns(shown);
    int byes = 0;
    int written = 0;
    bool first = true;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (first) {
            first = false;
            html.Markup(u"<CENTER><TABLE WIDTH=99%>\n");
            html.Markup(u"<TR>");
            BuildLanesForVenueOf(shown, *fixture);
            if (fixture->m_VenueId != 0) {
                WriteHtmlCellLeft(html, m_HeaderFont, HeadingText(*fixture));
                WriteHtmlCellRight(
                    html, m_HeaderFont,
                    VenueNameOf(shown, *fixture)
                        .value_or(QStringLiteral("%1 %2").arg(QStringLiteral("Unknown"), QStringLiteral("Venue"))));
            } else {
                WriteHtmlCellCentre(html, m_HeaderFont, HeadingText(*fixture));
            }
            html.Markup(u"</TR>");
            html.Markup(u"</TABLE></CENTER>\n");
            html.Markup(QStringLiteral("<CENTER><TABLE WIDTH=99% COLS=%1>\n").arg(2 * columns));
        }
        if (UnsetPositionRound(*fixture)) continue;
        if (fixture->IsByeMatch()) {
            ++byes;
            continue;
        }
        if (written % columns == 0) html.Markup(u"<TR>");
        QString sideA = TeamName(shown, fixture->m_TeamA);
        QString sideB = TeamName(shown, fixture->m_TeamB);
        if (!m_OmitLanes) {
            sideA += QLatin1Char(' ') + LaneText(FirstLaneOfMatch(shown, *fixture, byes));
            sideB = LaneText(SecondLaneOfMatch(shown, *fixture, byes)) + QLatin1Char(' ') + sideB;
        }
        WriteHtmlCellRight(html, m_DetailFont, sideA);
        WriteHtmlCellLeft(html, m_DetailFont, sideB);
        if (++written % columns == 0) html.Markup(u"</TR>\n");
    }
    if (first) return;
    if (written % columns != 0) {
        // Each match fills two cells, one a side.
        for (int missing = columns - written % columns; missing > 0; --missing) html.Markup(u"<TD></TD><TD></TD>\n");
        html.Markup(u"</TR>\n");
    }
    html.Markup(u"</TABLE></CENTER>\n");
}

QString CRepItem_FreeWeek::Text() const {
    return QStringLiteral("%1 - %2   %3")
        .arg(QStringLiteral("Free Date"), m_Date.Format(QStringLiteral("%a %d %b %Y")), m_Reason);
}

void CRepItem_FreeWeek::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::FixturesByWeekHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FixturesByWeekDets);
}

int CRepItem_FreeWeek::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    return ReportLineStep(kFreeDatePercent, m_HeaderFont);
}

void CRepItem_FreeWeek::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    // The reason a secretary typed keeps within the margins.
    DrawTextClipped(dc, kReportLeftEdge, m_Y, Text(), kReportContentWidth);
}

void CRepItem_FreeWeek::WriteHTML(HtmlWriter& html) {
    html.Markup(u"<CENTER><TABLE WIDTH=99%>\n");
    html.Markup(u"<TR>");
    WriteHtmlCellCentre(html, m_HeaderFont, Text());
    html.Markup(u"</TR>");
    html.Markup(u"</TABLE></CENTER>\n");
}
