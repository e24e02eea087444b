#include "reports/lists/CRepItem_FixWeek.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "league/FontSlot.h"
#include "league/RecordVersion.h"
#include "league/ShownLeague.h"
#include "platform/ReportDc.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/lists/MatchLanes.h"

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

void CRepItem_FixWeek::CopyFrom(const CRepItem_FixWeek& other) {
    // The marker is written as 1 whatever was read.
    CopySettingsExcept(*this, other, BaseCopy::KindAndPage, &CRepItem_FixWeek::m_StoredMarker);
}

namespace {

constexpr int kRowPercent = 115;
constexpr int kFreeDatePercent = 125;
constexpr int kNameGap = 360;
constexpr int kLaneGap = 72;
// The column anchors of one, two and three columns a line.
constexpr std::array<std::array<int, 3>, 4> kAnchors = {{{}, {5760}, {3120, 8400}, {2400, 5760, 9120}}};
// Room kept free between one column's second team and the next column's first.
constexpr int kColumnGap = 144;
// A line's outer names may reach into the page's margins, as they always could, but not off the paper.
constexpr int kOuterMargin = 360;

int Columns(const ShownLeague& doc) {
    const int columns = doc.m_FixtureColumns;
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

// The room of every team name of the round, measured in the selected font. A line's first and last
// names reach into the margins; between two columns the second team of one and
// the first team of the next share the space, each whole when both fit, else each keeps at least half
// of it and is shortened at its edge, so no name runs into the next.
std::unordered_map<const CFixture*, NameRooms> RoundNameRooms(ReportDc& dc, ShownLeague& doc, int round, int columns) {
    const auto& anchors = kAnchors[static_cast<std::size_t>(columns)];
    auto z = [&doc](int v) { return doc.ApplyZoom(v); };
    // Where the drawing puts the first team's end and the second team's start in a column.
    auto endOfFirst = [&](std::size_t column) { return z(anchors[column]) - z(kNameGap); };
    auto startOfSecond = [&](std::size_t column) { return z(anchors[column]) + z(kNameGap); };
    std::vector<const CFixture*> shown;
    for (const CFixture* fixture : doc.m_Fixtures)
        if (fixture->m_Round == round && !UnsetPositionRound(*fixture) && !IsByeMatch(doc, *fixture))
            shown.push_back(fixture);
    auto width = [&](int team) { return dc.GetTextExtent(TeamName(doc, team)).width(); };
    std::unordered_map<const CFixture*, NameRooms> rooms;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto column = static_cast<std::size_t>(static_cast<int>(i) % columns);
        NameRooms& room = rooms[shown[i]];
        if (column == 0) room.first = endOfFirst(0) - z(kOuterMargin);
        const bool lastOnLine = static_cast<int>(column) == columns - 1 || i + 1 == shown.size();
        if (lastOnLine) {
            room.second = z(kReportPageWidth - kOuterMargin) - startOfSecond(column);
            continue;
        }
        const int shared = endOfFirst(column + 1) - startOfSecond(column) - z(kColumnGap);
        const int second = width(shown[i]->m_TeamB);
        const int next = width(shown[i + 1]->m_TeamA);
        room.second = std::max(shared / 2, shared - next);
        rooms[shown[i + 1]].first = std::max(shared - shared / 2, shared - second);
    }
    return rooms;
}

void RecordTeamRect(const ShownLeague& doc, int number, int left, int right, int y, int height) {
    if (CTeam* team = number > 0 ? doc.FindTeam(static_cast<WORD>(number)) : nullptr)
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
    if (m_Round == 0 || !m_Doc) return 0;
    EnsureFontMeasured(dc, m_HeaderFont);
    EnsureFontMeasured(dc, m_DetailFont);
    const int zoom = ReportZoomPercent(m_Doc);
    const int heading = ReportLineStep(kRowPercent, m_HeaderFont, zoom);
    for (const CFixture* fixture : m_Doc->m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (fixture->m_TeamA == 0 || fixture->m_TeamB == 0) return heading;
        break;
    }
    const int columns = Columns(*m_Doc);
    const int lines = (m_Doc->m_FixturesPerRound[m_Round] + columns - 1) / columns;
    return heading + lines * ReportLineStep(kRowPercent, m_DetailFont, zoom);
}

void CRepItem_FixWeek::Draw(ReportDc& dc, const PrintInfo&) {
    if (m_Round == 0 || !m_Doc) return;
    ShownLeague& doc = *m_Doc;
    const int zoom = ReportZoomPercent(m_Doc);
    auto z = [this](int v) { return ReportZoom(m_Doc, v); };
    KeepFontAndColour keep(dc);
    const int columns = Columns(doc);
    const auto& anchors = kAnchors[static_cast<std::size_t>(columns)];
    const int detailLine = ReportLineStep(kRowPercent, m_DetailFont, zoom);
    std::unordered_map<const CFixture*, NameRooms> rooms;
    // Hit rectangles keep the unzoomed text height, as the view tests them against the drawn page.
    const int rectHeight = ReportLineStep(kRowPercent, m_DetailFont, kUnzoomedPercent);
    int y = m_Y;
    int byes = 0;
    int column = 0;
    bool first = true;
    for (const CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (first) {
            first = false;
            SelectReportFont(dc, m_HeaderFont, ZoomedFontHeight(m_HeaderFont, zoom), kFontCreateFailedMessage);
            DrawTextClipped(dc, kReportLeftEdge, y, HeadingText(*fixture));
            BuildLanesForVenueOf(doc, *fixture);
            if (const auto venue = VenueNameOf(doc, *fixture)) DrawTextRightAligned(dc, z(kReportRightEdge), y, *venue);
            y += ReportLineStep(kRowPercent, m_HeaderFont, zoom);
            SelectReportFont(dc, m_DetailFont, ZoomedFontHeight(m_DetailFont, zoom), kFontCreateFailedMessage);
            rooms = RoundNameRooms(dc, doc, m_Round, columns);
        }
        if (UnsetPositionRound(*fixture)) continue;
        if (IsByeMatch(doc, *fixture)) {
            ++byes;
            continue;
        }
        const int c = z(anchors[static_cast<std::size_t>(column)]);
        const NameRooms& room = rooms[fixture];
        const QString nameA = FitText(dc, TeamName(doc, fixture->m_TeamA), room.first);
        const QString nameB = FitText(dc, TeamName(doc, fixture->m_TeamB), room.second);
        const int endA = c - z(kNameGap);
        const int startB = c + z(kNameGap);
        DrawTextRightAligned(dc, endA, y, nameA);
        RecordTeamRect(doc, fixture->m_TeamA, endA - dc.GetTextExtent(nameA).width(), endA, y, rectHeight);
        if (m_OmitLanes) {
            DrawTextCentred(dc, c, y, QStringLiteral("v"));
        } else {
            DrawTextRightAligned(dc, c - z(kLaneGap), y, LaneText(FirstLaneOfMatch(doc, *fixture, byes)));
            DrawTextClipped(dc, c + z(kLaneGap), y, LaneText(SecondLaneOfMatch(doc, *fixture, byes)));
        }
        DrawTextClipped(dc, startB, y, nameB);
        RecordTeamRect(doc, fixture->m_TeamB, startB, startB + dc.GetTextExtent(nameB).width(), y, rectHeight);
        if (columns == 1 && doc.m_SplitSessions)
            DrawTextClipped(dc, z(kReportLeftEdge), y,
                            fixture->m_DateDue.Format(m_OmitTime ? QStringLiteral("%a %d %b %y")
                                                                 : QStringLiteral("%a %d %b %y at %I:%M %p")));
        if (++column == columns) {
            column = 0;
            y += detailLine;
        }
    }
}

void CRepItem_FixWeek::WriteHTML(HtmlWriter& html) {
    if (m_Round == 0 || !m_Doc) return;
    ShownLeague& doc = *m_Doc;
    const int columns = Columns(doc);
    int byes = 0;
    int written = 0;
    bool first = true;
    for (const CFixture* fixture : doc.m_Fixtures) {
        if (fixture->m_Round != m_Round) continue;
        if (first) {
            first = false;
            html.Markup(u"<CENTER><TABLE WIDTH=99%>\n");
            html.Markup(u"<TR>");
            BuildLanesForVenueOf(doc, *fixture);
            if (fixture->m_VenueId != 0) {
                WriteHtmlCellLeft(html, m_HeaderFont, HeadingText(*fixture));
                WriteHtmlCellRight(
                    html, m_HeaderFont,
                    VenueNameOf(doc, *fixture)
                        .value_or(QStringLiteral("%1 %2").arg(QStringLiteral("Unknown"), QStringLiteral("Venue"))));
            } else {
                WriteHtmlCellCentre(html, m_HeaderFont, HeadingText(*fixture));
            }
            html.Markup(u"</TR>");
            html.Markup(u"</TABLE></CENTER>\n");
            html.Markup(QStringLiteral("<CENTER><TABLE WIDTH=99% COLS=%1>\n").arg(2 * columns));
        }
        if (UnsetPositionRound(*fixture)) continue;
        if (IsByeMatch(doc, *fixture)) {
            ++byes;
            continue;
        }
        if (written % columns == 0) html.Markup(u"<TR>");
        QString sideA = TeamName(doc, fixture->m_TeamA);
        QString sideB = TeamName(doc, fixture->m_TeamB);
        if (!m_OmitLanes) {
            sideA += QLatin1Char(' ') + LaneText(FirstLaneOfMatch(doc, *fixture, byes));
            sideB = LaneText(SecondLaneOfMatch(doc, *fixture, byes)) + QLatin1Char(' ') + sideB;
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

// The free date's line is never zoomed.
int CRepItem_FreeWeek::GetHeight(ReportDc& dc) {
    EnsureFontMeasured(dc, m_HeaderFont);
    return ReportLineStep(kFreeDatePercent, m_HeaderFont, kUnzoomedPercent);
}

void CRepItem_FreeWeek::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    DrawTextClipped(dc, kReportLeftEdge, m_Y, Text());
}

void CRepItem_FreeWeek::WriteHTML(HtmlWriter& html) {
    html.Markup(u"<CENTER><TABLE WIDTH=99%>\n");
    html.Markup(u"<TR>");
    WriteHtmlCellCentre(html, m_HeaderFont, Text());
    html.Markup(u"</TR>");
    html.Markup(u"</TABLE></CENTER>\n");
}
