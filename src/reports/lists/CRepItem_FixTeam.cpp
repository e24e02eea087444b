#include "reports/lists/CRepItem_FixTeam.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/MatchLanes.h"
#include "reports/lists/VenueBeside.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_FixTeam::CRepItem_FixTeam() : CRepItem(RepItemKind::FixTeam) {}

namespace {

constexpr int kRowPercent = 115;
// The middle of the match: the lanes stand kLaneGap either side of it, a "v" ends kVersusOffset right of
// it and a position round centres on it; the first team's name ends and the second's starts kNameGap
// either side of it, or further where the lane numbers need it.
constexpr int kMiddle = 6480;
constexpr int kLaneGap = 90;
constexpr int kVersusOffset = 36;
constexpr int kNameGap = 360;
// Room kept free between a name and the next thing on its line.
constexpr int kSlotGap = 144;

// The taller of the two fonts' lines.
int LineHeight(const CFontData& a, const CFontData& b) {
    return std::min(ReportLineStep(kRowPercent, a), ReportLineStep(kRowPercent, b));
}

// The round and date of a match, "Rnd 75 Tue 03 Feb 26 at 07:30 PM", in its three parts.
struct WhenParts {
    QString round;
    QString date;
    QString time;  // empty where the list leaves the time out

    QString DateAndTime() const { return time.isEmpty() ? date : date + QLatin1Char(' ') + time; }
    QString Whole() const { return round + QLatin1Char(' ') + DateAndTime(); }
};

WhenParts WhenOf(const CFixture& fixture, BOOL omitTime) {
    return {QStringLiteral("%1 %2").arg(QStringLiteral("Rnd")).arg(fixture.m_Round, 2),
            fixture.m_DateDue.Format(QStringLiteral("%a %d %b %y")),
            omitTime ? QString() : fixture.m_DateDue.Format(QStringLiteral("at %I:%M %p"))};
}

// The round and date above the match, on as few lines as keep the date whole: on one line where it fits beside
// the venue; else the round on the first line, beside the venue, and the date with its time on the next; else
// the time on a line of its own too, which always prints. In the context's selected font.
struct WhenAbove {
    std::vector<QString> lines;
    int firstRoom = 0;  // the room the venue leaves the first line
    std::optional<CRepItem::FittedText> venue;
    bool venueBelow = false;
};
WhenAbove LayOutWhenAbove(ReportDc& dc, const WhenParts& parts, const std::optional<QString>& venue, int line) {
    // A blank apart at the least, so that at a large size the round never reads on into the venue.
    const int gap = std::max(kSlotGap, TextWidth(dc, QStringLiteral(" ")));
    auto laid = [&](std::vector<QString> lines) {
        WhenAbove when{std::move(lines), line, std::nullopt, false};
        if (venue) {
            const VenueBeside beside = FitVenueBeside(dc, when.lines.front(), *venue, line, gap);
            when.venue = beside.venue;
            when.firstRoom = beside.textRoom;
            when.venueBelow = beside.below;
            // Beside the round alone the venue would be cut where below the date it keeps whole.
            if (when.lines.size() > 1 && beside.venue.text != *venue) {
                when.venue = CRepItem::FitText(dc, *venue, line);
                when.firstRoom = line;
                when.venueBelow = true;
            }
        }
        return when;
    };
    auto holds = [&](const WhenAbove& when) {
        for (std::size_t i = 0; i < when.lines.size(); ++i)
            if (!FitCondensed(dc, when.lines[i], i == 0 ? when.firstRoom : line)) return false;
        return true;
    };
    auto heldOrNone = [&](std::vector<QString> lines) -> std::optional<WhenAbove> {
        WhenAbove when = laid(std::move(lines));
        if (!holds(when)) return std::nullopt;
        return when;
    };
    auto onOneLine = [&] { return heldOrNone({parts.Whole()}); };
    auto dateBelow = [&] { return heldOrNone({parts.round, parts.DateAndTime()}); };
    auto aPartALine = [&] {
        std::vector<QString> lines = {parts.round, parts.date};
        if (!parts.time.isEmpty()) lines.push_back(parts.time);
        return laid(std::move(lines));
    };
    return FirstFormThatHolds(onOneLine, dateBelow, aPartALine);
}

QString PositionRoundText(const CFixture& fixture) {
    return QStringLiteral("%1 - %2").arg(QStringLiteral("Position Round"), fixture.m_PositionRoundScratch
                                                                               ? QStringLiteral("Scratch")
                                                                               : QStringLiteral("Handicap"));
}

}  // namespace

// The line as a measure works it out, for the drawing to walk. The round and date open it; where the
// teams' names cannot keep the forms that tell them apart beside them, they take a row of their own above
// the match, the venue beside them (or on a row of its own under them where they leave it too little).
struct CRepItem_FixTeam::LineLayout {
    WhenParts when;
    // The round and date as drawn: whole on the first line beside the match, or above it on as many lines as
    // keep the date whole.
    std::vector<QString> whenLines;
    // A team a line, below the round and date: each name from two word spaces after the wider of the lanes (or
    // the "v" the second team's line opens with where the lanes are left out), ending at laneEnd, with the rest of
    // the line.
    bool teamALine = false;
    // A team a line with the lanes on a line of their own above the names (or the "v" on a line between them where
    // the lanes are left out), each name with the whole line from the left margin.
    bool lanesAbove = false;
    int laneEnd = 0;
    int whenRoom = 0;  // the first line's room; 0: the round and date whole
    int matchRow = 0;  // rows of the detail font above the match
    std::optional<FittedText> venue;
    int venueRow = 0;
    QString laneA;  // empty where the list leaves the lanes out
    QString laneB;
    int laneGap = kLaneGap;
    int nameGap = kNameGap;
    int roomA = 0;  // the slots of the teams' names, and of a position round's text
    int roomB = 0;
    int positionRoom = 0;
    FittedText nameA;
    FittedText nameB;
    FittedText positionRound;
};

void CRepItem_FixTeam::ApplyDefaultFonts() {
    CopyDefaultFont(m_HeaderFont, FontSlot::FixturesByTeamHddr);
    CopyDefaultFont(m_DetailFont, FontSlot::FixturesByTeamDets);
}

const CFontData& CRepItem_FixTeam::FontOfTeam(int number) const {
    return m_TeamNumber == kNoParticularTeam || m_TeamNumber == number ? m_DetailFont : m_HeaderFont;
}

// Where the texts of the match stand and the room each has, with the round and date beside the match or
// above it. The context is left in the detail font.
void CRepItem_FixTeam::PlaceTexts(ReportDc& dc, bool whenAbove, const std::optional<QString>& venue,
                                  LineLayout& layout) const {
    const ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, QString()); };
    use(m_DetailFont);
    const int line = kReportRightEdge - kReportLeftEdge;
    const int startB = kMiddle + layout.nameGap;
    layout.venue.reset();
    layout.venueRow = 0;
    layout.matchRow = 0;
    layout.whenRoom = 0;
    layout.whenLines = {layout.when.Whole()};
    int left = kReportLeftEdge;
    int right = kReportRightEdge;
    if (!whenAbove) {
        // The first team's name starts after the date; the second shares what is left of the line with the
        // venue, which keeps at least half of it.
        left += dc.GetTextExtent(layout.whenLines.front()).width() + kSlotGap;
        if (venue) {
            const int secondLine = kReportRightEdge - startB;
            use(FontOfTeam(fixture.m_TeamB));
            const int nameB = fixture.m_PositionRound ? 0 : dc.GetTextExtent(TeamName(shown, fixture.m_TeamB)).width();
            use(m_DetailFont);
            layout.venue = FitText(dc, *venue, std::max(secondLine / 2, secondLine - nameB - kSlotGap));
            right -= layout.venue->width + kSlotGap;
        }
    } else {
        WhenAbove when = LayOutWhenAbove(dc, layout.when, venue, line);
        layout.whenLines = std::move(when.lines);
        layout.whenRoom = when.firstRoom;
        layout.venue = when.venue;
        layout.matchRow = static_cast<int>(layout.whenLines.size());
        // The venue on a line of its own under the round and date.
        if (when.venueBelow) layout.venueRow = layout.matchRow++;
    }
    layout.roomA = kMiddle - layout.nameGap - left;
    layout.roomB = right - startB;
    layout.positionRoom = 2 * std::min(kMiddle - left, right - kMiddle);
}

// Whether every name of the match keeps the form that tells its team from the league's others in its slot,
// and a position round's text keeps whole between its neighbours.
bool CRepItem_FixTeam::Holds(ReportDc& dc, const LineLayout& layout) const {
    const ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, QString()); };
    if (fixture.m_PositionRound) {
        use(m_HeaderFont);
        return FitCondensed(dc, PositionRoundText(fixture), layout.positionRoom).has_value();
    }
    auto holds = [&](WORD number, int room) {
        if (room <= 0) return false;
        use(FontOfTeam(number));
        const CTeam* team = shown.FindTeam(number);
        return !team || TeamNameHolds(dc, *team, team->m_Name, room);
    };
    return holds(fixture.m_TeamA, layout.roomA) && holds(fixture.m_TeamB, layout.roomB);
}

CRepItem_FixTeam::LineLayout CRepItem_FixTeam::LayOut(ReportDc& dc) const {
    LineLayout layout;
    ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    KeepFontAndColour keep(dc);
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, QString()); };
    use(m_DetailFont);
    layout.when = WhenOf(fixture, m_OmitTime);
    BuildLanesForVenueOf(shown, fixture);
    // The two lanes stand a blank apart at the least.
    const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
    layout.laneGap = std::max(kLaneGap, blank / 2);
    int middle = 0;  // how far the lanes, or the "v", reach from the middle
    if (m_OmitLanes) {
        const int versus = dc.GetTextExtent(QStringLiteral("v")).width();
        middle = std::max(kVersusOffset, versus - kVersusOffset);
    } else if (!fixture.m_PositionRound) {
        // The second lane is always the first plus one, whatever the table's next entry holds.
        const auto lane = FirstLaneOfMatch(shown, fixture, m_ByeMatchesBefore);
        layout.laneA = LaneText(lane);
        layout.laneB = LaneText(lane ? std::optional<int>(*lane + 1) : std::nullopt);
        int widest = dc.GetTextExtent(QStringLiteral("00")).width();
        for (const QString& text : {layout.laneA, layout.laneB})
            widest = std::max(widest, dc.GetTextExtent(text).width());
        middle = layout.laneGap + widest;
    }
    // The names keep their places where the lane numbers (of room for two figures at least, so that the
    // lines of a list stand alike) leave them two thirds of a blank, which the figures' and letters' sides
    // make most of a blank in ink; wider numbers push the names out a whole blank clear of them.
    layout.nameGap = middle + blank * 2 / 3 <= kNameGap ? kNameGap : middle + blank;
    const std::optional<QString> venue = VenueNameOf(shown, fixture);
    // The round and date beside the match where its names keep the forms that tell their teams apart; else
    // above it; else above it with a team a line below; else with the lanes on a line of their own above the
    // names, each name with the whole line, the most giving form, which always prints.
    auto placed = [&](bool whenAbove) {
        LineLayout line = layout;
        PlaceTexts(dc, whenAbove, venue, line);
        return line;
    };
    auto beside = [&]() -> std::optional<LineLayout> {
        LineLayout line = placed(false);
        if (!Holds(dc, line)) return std::nullopt;
        return line;
    };
    auto above = [&]() -> std::optional<LineLayout> {
        LineLayout line = placed(true);
        if (!Holds(dc, line)) return std::nullopt;
        return line;
    };
    auto aTeamALine = [&](bool lanesAbove) {
        LineLayout line = placed(true);
        int lanes = dc.GetTextExtent(QStringLiteral("v")).width();
        for (const QString& text : {line.laneA, line.laneB}) lanes = std::max(lanes, dc.GetTextExtent(text).width());
        line.teamALine = true;
        line.lanesAbove = lanesAbove;
        line.laneEnd = kReportLeftEdge + lanes;
        line.nameGap = 2 * blank;
        line.roomA = lanesAbove ? kReportContentWidth : kReportRightEdge - line.laneEnd - line.nameGap;
        line.roomB = line.roomA;
        line.positionRoom = kReportContentWidth;
        return line;
    };
    auto teamALine = [&]() -> std::optional<LineLayout> {
        LineLayout line = aTeamALine(false);
        if (!Holds(dc, line)) return std::nullopt;
        return line;
    };
    auto lanesAbove = [&] { return aTeamALine(true); };
    layout = FirstFormThatHolds(beside, above, teamALine, lanesAbove);
    if (fixture.m_PositionRound) {
        use(m_HeaderFont);
        layout.positionRound = FitText(dc, PositionRoundText(fixture), layout.positionRoom);
        return layout;
    }
    use(FontOfTeam(fixture.m_TeamA));
    layout.nameA = FitTeamName(dc, shown.FindTeam(fixture.m_TeamA), TeamName(shown, fixture.m_TeamA), layout.roomA);
    use(FontOfTeam(fixture.m_TeamB));
    layout.nameB = FitTeamName(dc, shown.FindTeam(fixture.m_TeamB), TeamName(shown, fixture.m_TeamB), layout.roomB);
    return layout;
}

int CRepItem_FixTeam::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_DetailFont);
    EnsureFontMeasured(dc, m_HeaderFont);
    // The match's line ends below the cell of a face tall for its size, so that its letters keep above what
    // follows, the page's foot included.
    const int match = std::min(StepBelowFont(ReportLineStep(kRowPercent, m_DetailFont), m_DetailFont),
                               StepBelowFont(ReportLineStep(kRowPercent, m_HeaderFont), m_HeaderFont));
    if (!m_Shown || !m_pFixture) return match;
    const LineLayout& layout = m_Layout.Keep(LayOut(dc));
    const int linesBelowFirst = layout.teamALine ? (layout.lanesAbove && !m_pFixture->m_PositionRound ? 2 : 1) : 0;
    return layout.matchRow * ReportLineStep(kRowPercent, m_DetailFont) +
           linesBelowFirst * LineHeight(m_DetailFont, m_HeaderFont) + match;
}

void CRepItem_FixTeam::DrawTeamALine(ReportDc& dc, const LineLayout& layout, int y) const {
    const ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage); };
    const int height = LineHeight(m_DetailFont, m_HeaderFont);
    if (fixture.m_PositionRound) {
        use(m_HeaderFont);
        DrawFitted(dc, kReportLeftEdge, y, layout.positionRound);
        return;
    }
    if (layout.lanesAbove) return DrawLanesAbove(dc, layout, y);
    const int nameX = layout.laneEnd + layout.nameGap;
    const std::array<std::pair<WORD, const FittedText*>, 2> sides = {
        {{fixture.m_TeamA, &layout.nameA}, {fixture.m_TeamB, &layout.nameB}}};
    const std::array<QString, 2> lanes = {layout.laneA, m_OmitLanes ? QStringLiteral("v") : layout.laneB};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const auto& [number, name] = sides[side];
        use(m_DetailFont);
        DrawTextRightAligned(dc, layout.laneEnd, y, lanes[side]);
        use(FontOfTeam(number));
        DrawFitted(dc, nameX, y, *name);
        if (CTeam* team = shown.FindTeam(number))
            team->m_Rects.append(QRect(QPoint(nameX, y), QPoint(nameX + name->width, y + height)));
        y += height;
    }
}

void CRepItem_FixTeam::DrawLanesAbove(ReportDc& dc, const LineLayout& layout, int y) const {
    const ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage); };
    const int height = LineHeight(m_DetailFont, m_HeaderFont);
    // The lanes two blanks apart above the names; without them, the "v" between the names.
    if (!m_OmitLanes) {
        use(m_DetailFont);
        DrawTextClipped(dc, kReportLeftEdge, y, layout.laneA);
        DrawTextClipped(dc, kReportLeftEdge + TextWidth(dc, layout.laneA) + layout.nameGap, y, layout.laneB);
        y += height;
    }
    const std::array<std::pair<WORD, const FittedText*>, 2> sides = {
        {{fixture.m_TeamA, &layout.nameA}, {fixture.m_TeamB, &layout.nameB}}};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const auto& [number, name] = sides[side];
        use(FontOfTeam(number));
        DrawFitted(dc, kReportLeftEdge, y, *name);
        if (CTeam* team = shown.FindTeam(number))
            team->m_Rects.append(QRect(QPoint(kReportLeftEdge, y), QPoint(kReportLeftEdge + name->width, y + height)));
        y += height;
        if (side == 0 && m_OmitLanes) {
            use(m_DetailFont);
            DrawTextClipped(dc, kReportLeftEdge, y, QStringLiteral("v"));
            y += height;
        }
    }
}

void CRepItem_FixTeam::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown || !m_pFixture) return;
    const LineLayout layout = m_Layout.Take([&] { return LayOut(dc); });
    ShownLeague& shown = *m_Shown;
    const CFixture& fixture = *m_pFixture;
    KeepFontAndColour keep(dc);
    auto use = [&dc](const CFontData& font) { SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage); };
    use(m_DetailFont);
    const int row = ReportLineStep(kRowPercent, m_DetailFont);
    const int y = m_Y + layout.matchRow * row;
    for (std::size_t i = 0; i < layout.whenLines.size(); ++i)
        DrawTextClipped(dc, kReportLeftEdge, m_Y + static_cast<int>(i) * row, layout.whenLines[i],
                        i == 0 ? layout.whenRoom : kReportContentWidth);
    *m_TeamALine = layout.teamALine;
    *m_LanesAbove = layout.lanesAbove;
    *m_WhenLines = static_cast<int>(layout.whenLines.size());
    if (layout.teamALine) {
        DrawTeamALine(dc, layout, y);
    } else if (fixture.m_PositionRound) {
        use(m_HeaderFont);
        DrawFitted(dc, kMiddle - layout.positionRound.width / 2, y, layout.positionRound);
    } else {
        if (m_OmitLanes) {
            DrawTextRightAligned(dc, kMiddle + kVersusOffset, y, QStringLiteral("v"));
        } else {
            DrawTextRightAligned(dc, kMiddle - layout.laneGap, y, layout.laneA);
            DrawTextClipped(dc, kMiddle + layout.laneGap, y, layout.laneB);
        }
        const int height = LineHeight(m_DetailFont, m_HeaderFont);
        const int endA = kMiddle - layout.nameGap;
        const int startB = kMiddle + layout.nameGap;
        use(FontOfTeam(fixture.m_TeamA));
        DrawFitted(dc, endA - layout.nameA.width, y, layout.nameA);
        if (CTeam* team = shown.FindTeam(fixture.m_TeamA))
            team->m_Rects.append(QRect(QPoint(endA - layout.nameA.width, y), QPoint(endA, y + height)));
        use(FontOfTeam(fixture.m_TeamB));
        DrawFitted(dc, startB, y, layout.nameB);
        if (CTeam* team = shown.FindTeam(fixture.m_TeamB))
            team->m_Rects.append(QRect(QPoint(startB, y), QPoint(startB + layout.nameB.width, y + height)));
    }
    if (layout.venue) {
        use(m_DetailFont);
        DrawFitted(dc, kReportRightEdge - layout.venue->width, m_Y + layout.venueRow * row, *layout.venue);
    }
}
