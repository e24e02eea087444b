#include "reports/lists/CRepItem_FixWeek.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "league/CFixture.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/LayoutRounds.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/TeamNames.h"
#include "reports/TextFitting.h"
#include "reports/lists/MatchLanes.h"
#include "shown/ShownLeague.h"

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
    m_Round = rounds.NextFixtures();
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

// How wide each team name of a match may be drawn.
struct NameRooms {
    int first = 0;
    int second = 0;
};

// A round's list: where each column's lanes (or "v") stand, the first team's name ending nameGap before
// them and the second starting nameGap after, the lanes laneGap either side, and the room of every
// match's names.
struct RoundLayout {
    std::array<int, kMaxColumns> centre{};
    int nameGap = 0;
    int laneGap = 0;
    std::unordered_map<const CFixture*, NameRooms> rooms;
};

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
        if (UnsetPositionRound(*fixture) || fixture->IsByeMatch()) continue;
        const auto k = static_cast<std::size_t>(matchesOfRound[fixture->m_Round]++ % columns);
        widest.first[k] = std::max(widest.first[k], width(fixture->m_TeamA));
        widest.second[k] = std::max(widest.second[k], width(fixture->m_TeamB));
        widest.pair[k] = std::max(widest.pair[k], width(fixture->m_TeamA) + width(fixture->m_TeamB));
    }
    return widest;
}

// The round's list, measured in the selected font. With one column the lanes stay on the centre line and
// the names take the room beside them (after the date when split sessions print one). With more, each
// column spans its own part of the line, as wide as the widest pair of names it holds in any round needs,
// the room to spare shared out evenly (or, when the line is too short, the line shared in proportion to
// the need), so every round's columns stand where the others' do. A name's
// slot reaches to the next thing drawn on its line: between two columns the second team of one and the
// first team of the next share the space, each whole when both fit, else each keeps at least half of it.
// The first column starts at the left margin and the last ends at the right one.
RoundLayout LayOutRound(ReportDc& dc, ShownLeague& shown, int round, int columns, int dateWidth, bool omitLanes) {
    std::vector<const CFixture*> roundFixtures;
    for (const CFixture* fixture : shown.m_Fixtures)
        if (fixture->m_Round == round && !UnsetPositionRound(*fixture) && !fixture->IsByeMatch())
            roundFixtures.push_back(fixture);
    auto width = [&](int team) { return dc.GetTextExtent(TeamName(shown, team)).width(); };
    // The least a team's name needs: the room of the form that tells it from the league's other teams.
    auto toldRoom = [&](int number) {
        const CTeam* team = shown.FindTeam(number);
        return team ? TeamToldApartRoom(dc, *team, team->m_Name) : width(number);
    };
    RoundLayout layout;
    layout.nameGap = kNameGap;
    layout.laneGap = kLaneGap;
    if (columns == 1) {
        const int centre = kReportCentreLine;
        const int firstLeft = dateWidth > 0 ? kReportLeftEdge + dateWidth + kColumnGap : kReportLeftEdge;
        layout.centre[0] = centre;
        for (const CFixture* fixture : roundFixtures)
            layout.rooms[fixture] = {centre - kNameGap - firstLeft, kReportRightEdge - centre - kNameGap};
        return layout;
    }

    // Several columns to a line: the names come as close to the lanes as the widest lane number allows,
    // given room for two figures at least, so that rounds at venues of fewer lanes line up with the rest.
    // The two lanes stand two word spaces apart, and a name two word spaces from its lane: a word space
    // more than a name's own.
    const int space = dc.GetTextExtent(QStringLiteral(" ")).width();
    layout.laneGap = std::max(kNarrowLaneGap, space);
    int widestMiddle = dc.GetTextExtent(QStringLiteral("v")).width() / 2;
    if (!omitLanes) {
        widestMiddle = std::max(widestMiddle, layout.laneGap + dc.GetTextExtent(QStringLiteral("00")).width());
        int byes = 0;
        for (const CFixture* fixture : shown.m_Fixtures) {
            if (fixture->m_Round != round || UnsetPositionRound(*fixture)) continue;
            if (fixture->IsByeMatch()) {
                ++byes;
                continue;
            }
            for (const QString& lane : {LaneText(FirstLaneOfMatch(shown, *fixture, byes)),
                                        LaneText(SecondLaneOfMatch(shown, *fixture, byes))})
                widestMiddle = std::max(widestMiddle, layout.laneGap + dc.GetTextExtent(lane).width());
        }
    }
    layout.nameGap = widestMiddle + std::max(kLaneToName, 2 * space);
    const int gap = layout.nameGap;
    const int columnGap = std::max(kColumnGap, EmWidth(dc));
    const ColumnNames widest = WidestNamesByColumn(dc, shown, columns);
    const std::array<int, kMaxColumns>& widestFirst = widest.first;
    const std::array<int, kMaxColumns>& widestSecond = widest.second;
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
    int left = kReportLeftEdge;
    for (int c = 0; c < columns; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const int room = spans[k] - 2 * gap;
        // The pair centred in its column when it fits; else each side keeps at least half.
        const int first = widestFirst[k] + widestSecond[k] <= room
                              ? widestFirst[k] + (room - widestFirst[k] - widestSecond[k]) / 2
                              : std::min(widestFirst[k], std::max(room / 2, room - widestSecond[k]));
        layout.centre[k] = left + first + gap;
        left += spans[k] + columnGap;
    }

    for (std::size_t i = 0; i < roundFixtures.size(); ++i) {
        const auto column = i % static_cast<std::size_t>(columns);
        NameRooms& room = layout.rooms[roundFixtures[i]];
        if (column == 0) room.first = layout.centre[0] - gap - kReportLeftEdge;
        const bool lastOnLine = static_cast<int>(column) == columns - 1 || i + 1 == roundFixtures.size();
        if (lastOnLine) {
            room.second = kReportRightEdge - layout.centre[column] - gap;
            continue;
        }
        const int shared = layout.centre[column + 1] - layout.centre[column] - 2 * gap - columnGap;
        const int second = width(roundFixtures[i]->m_TeamB);
        const int next = width(roundFixtures[i + 1]->m_TeamA);
        room.second = std::max(shared / 2, shared - next);
        int& nextRoom = layout.rooms[roundFixtures[i + 1]].first;
        nextRoom = std::max(shared - shared / 2, shared - second);
        // Where both can print at least in the form that tells their teams apart, neither gets less.
        const int toldSecond = toldRoom(roundFixtures[i]->m_TeamB);
        const int toldNext = toldRoom(roundFixtures[i + 1]->m_TeamA);
        if (toldSecond + toldNext <= shared) {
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
    return layout;
}

void RecordTeamRect(const ShownLeague& shown, int number, int left, int right, int y, int height) {
    if (CTeam* team = number > 0 ? shown.FindTeam(static_cast<WORD>(number)) : nullptr)
        team->m_Rects.append(QRect(QPoint(left, y), QPoint(right, y + height)));
}

}  // namespace

QString CRepItem_FixWeek::HeadingText(const CFixture& first) const {
    const QString date =
        first.m_DateDue.Format(m_OmitTime ? QStringLiteral("%a %d %b %y") : QStringLiteral("%a %d %b %y at %I:%M %p"));
    QString text = QStringLiteral("%1 %2   ").arg(QStringLiteral("Round")).arg(m_Round) + date;
    if (first.m_PositionRound)
        text += QStringLiteral(" %1 %2 ").arg(QStringLiteral("Position"), QStringLiteral("Round")) +
                (first.m_PositionRoundScratch ? QStringLiteral("Scratch") : QStringLiteral("Handicap"));
    return text;
}

int CRepItem_FixWeek::GetHeight(ReportDc& dc) {
    if (m_Round == 0 || !m_Shown) return 0;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const int heading = ReportLineStep(kRowPercent, m_HeaderFont);
    for (const CFixture* fixture : m_Shown->m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (fixture->m_TeamA == 0 || fixture->m_TeamB == 0) return heading;
        break;
    }
    const int columns = Columns(*m_Shown);
    const int lines = (m_Shown->m_FixturesPerRound[m_Round] + columns - 1) / columns;
    return heading + lines * ReportLineStep(kRowPercent, m_DetailFont);
}

void CRepItem_FixWeek::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_Round == 0 || !m_Shown) return;
    ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    const int columns = Columns(shown);
    const int detailLine = ReportLineStep(kRowPercent, m_DetailFont);
    const QString dateFormat = m_OmitTime ? QStringLiteral("%a %d %b %y") : QStringLiteral("%a %d %b %y at %I:%M %p");
    const bool datePerMatch = columns == 1 && shown.m_SplitSessions;
    RoundLayout placed;
    // Hit rectangles are a row of text high, as the view tests them against the drawn page.
    const int rectHeight = ReportLineStep(kRowPercent, m_DetailFont);
    int y = m_Y;
    int byes = 0;
    int column = 0;
    bool first = true;
    for (const CFixture* fixture : shown.m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (first) {
            first = false;
            SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
            BuildLanesForVenueOf(shown, *fixture);
            // The round's heading and its venue share the line; the venue keeps at least half of it.
            const QString heading = HeadingText(*fixture);
            const int lineWidth = kReportRightEdge - kReportLeftEdge;
            int headingRoom = lineWidth;
            if (const auto venue = VenueNameOf(shown, *fixture)) {
                const int venueRoom =
                    std::max(lineWidth / 2, lineWidth - dc.GetTextExtent(heading).width() - kColumnGap);
                const FittedText shownVenue = FitText(dc, *venue, venueRoom);
                DrawFitted(dc, kReportRightEdge - shownVenue.width, y, shownVenue);
                headingRoom = lineWidth - shownVenue.width - kColumnGap;
            }
            DrawTextClipped(dc, kReportLeftEdge, y, heading, headingRoom);
            y += ReportLineStep(kRowPercent, m_HeaderFont);
            SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
            const int dateWidth = datePerMatch ? dc.GetTextExtent(fixture->m_DateDue.Format(dateFormat)).width() : 0;
            placed = LayOutRound(dc, shown, m_Round, columns, dateWidth, m_OmitLanes != 0);
        }
        if (UnsetPositionRound(*fixture)) continue;
        if (fixture->IsByeMatch()) {
            ++byes;
            continue;
        }
        const int c = placed.centre[static_cast<std::size_t>(column)];
        const NameRooms& room = placed.rooms[fixture];
        const FittedText nameA =
            FitTeamName(dc, shown.FindTeam(fixture->m_TeamA), TeamName(shown, fixture->m_TeamA), room.first);
        const FittedText nameB =
            FitTeamName(dc, shown.FindTeam(fixture->m_TeamB), TeamName(shown, fixture->m_TeamB), room.second);
        const int endA = c - placed.nameGap;
        const int startB = c + placed.nameGap;
        DrawFitted(dc, endA - nameA.width, y, nameA);
        RecordTeamRect(shown, fixture->m_TeamA, endA - nameA.width, endA, y, rectHeight);
        if (m_OmitLanes) {
            DrawTextCentred(dc, c, y, QStringLiteral("v"));
        } else {
            DrawTextRightAligned(dc, c - placed.laneGap, y, LaneText(FirstLaneOfMatch(shown, *fixture, byes)));
            DrawTextClipped(dc, c + placed.laneGap, y, LaneText(SecondLaneOfMatch(shown, *fixture, byes)));
        }
        DrawFitted(dc, startB, y, nameB);
        RecordTeamRect(shown, fixture->m_TeamB, startB, startB + nameB.width, y, rectHeight);
        if (datePerMatch) DrawTextClipped(dc, kReportLeftEdge, y, fixture->m_DateDue.Format(dateFormat));
        if (++column == columns) {
            column = 0;
            y += detailLine;
        }
    }
}

void CRepItem_FixWeek::WriteHTML(HtmlWriter& html) {
    if (m_Round == 0 || !m_Shown) return;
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
