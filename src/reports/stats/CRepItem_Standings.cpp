#include "reports/stats/CRepItem_Standings.h"

#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/Standings.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/StandingsRule.h"
#include "platform/FixedDecimals.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"
#include "reports/HtmlContent.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/SplitSeason.h"
#include "reports/TeamNames.h"
#include "reports/stats/ColumnCell.h"
#include "reports/stats/LegacyTables.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

namespace {

// Plain twips from the item's top.
constexpr int kTitleCentre = 5760;
constexpr int kCaptionOffset = -360;
constexpr int kFirstRowOffset = -600;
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
QString StandingsTitle(const ShownLeague& shown, const QString& word, bool pointsHtml) {
    const int round = shown.m_CurrentRound;
    const int rounds = shown.m_NumRounds;
    if (!shown.m_SplitsActive) {
        if (shown.m_SeasonComplete && round == rounds) return QStringLiteral("Final %1 Standings.").arg(word);
        return (pointsHtml ? QStringLiteral("%1 Standings - Round %2/%3 ")
                           : QStringLiteral("%1 Standings - Round %2 / %3"))
            .arg(word)
            .arg(round)
            .arg(rounds);
    }
    const int split = shown.m_CurrentSplitIndex;
    if (CurrentSplitIsFinal(shown))
        return (pointsHtml ? QStringLiteral("Final %1 Standings. Split %2 / %3 ")
                           : QStringLiteral("Final %1 Standings. Split %2 of %3"))
            .arg(word)
            .arg(split)
            .arg(shown.m_NumSplits);
    return QStringLiteral("%1 Standings - Round %2 / %3. Split %4 / %5")
        .arg(word)
        .arg(round)
        .arg(rounds)
        .arg(split)
        .arg(shown.m_NumSplits);
}

QString PyramidTitle(const ShownLeague& shown, bool handicap) {
    if (shown.m_SeasonComplete) return QStringLiteral("Final Pyramid %1 Standings").arg(BasisWord(handicap));
    return QStringLiteral("Pyramid %1 Standings - Round %2 / %3")
        .arg(BasisWord(handicap))
        .arg(shown.m_CurrentRound)
        .arg(shown.m_NumRounds);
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
        const int positions = m_Shown.m_Teams.GetCount() - m_Shown.m_NumByeTeams;
        for (int position = 1; position <= positions; ++position) {
            CTeam* team = TeamAt(position);
            if (!team) {
                PostReportNotice(m_Handicap ? QStringLiteral("Internal Error. Incomplete Handicap team sequence")
                                            : QStringLiteral("Internal Error. Incomplete Scratch team sequence"));
                continue;
            }
            row(position, *team);
        }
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

void AddNameRect(CTeam& team, int left, int right, int y) {
    team.m_Rects.append(QRect(QPoint(left, y), QPoint(right, y + kRowStep)));
}

const CFontData& SlotFont(const ShownLeague& shown, int slot, const CFontData& fallback) {
    const CFontData* font = shown.m_pFontSlots[static_cast<std::size_t>(slot)].get();
    return font ? *font : fallback;
}

}  // namespace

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

int CRepItem_Standings::GetHeight(ReportDc&) {
    if (!m_Shown) return 0;
    const int divisionRows = m_Shown->m_DivisionBase >= 1 ? m_Shown->m_DivisionBase : 1;
    return -(kHeightMargin + kRowHeight * (m_Shown->m_NumTeams + kTitleAndCaptionRows + divisionRows));
}

void CRepItem_Standings::Edit() {
    MessageBox(
        QStringLiteral("%1 %2").arg(QStringLiteral("Unsupported! Replaced by"), QStringLiteral("Custom Standings")),
        MB_OK);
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
    table.Order();
    const bool handicap = table.Handicap();
    const int shift = handicap ? 0 : kScratchShift;

    const std::vector<Column>* layout = &kPointsDrawn;
    QString title;
    switch (m_StandingsKind) {
        case kPointsTable:
            title = StandingsTitle(shown, BasisWord(handicap), false);
            break;
        case kWonLost:
            layout = &kCombinedDrawn;
            title = StandingsTitle(shown, QStringLiteral("Combined"), false);
            break;
        default:
            layout = &kPyramidDrawn;
            title = PyramidTitle(shown, handicap);
            break;
    }
    DrawTitleCentred(dc, kTitleCentre, m_Y, title,
                     2 * std::min(kTitleCentre - kReportLeftEdge, kReportRightEdge - kTitleCentre));

    const bool pyramid = m_StandingsKind == kPyramid;
    const std::vector<Column> columns = table.Shown(*layout);
    auto xOf = [&](const Column& c) { return pyramid ? c.x : c.x + shift; };
    // A line of the table: the figures end at their columns, and the team's name has the room up to the
    // next text on the line, a blank short of it.
    auto line = [&](int y, const CTeam* team, const std::function<QString(const Column&)>& textOf) {
        const int blank = dc.GetTextExtent(QStringLiteral(" ")).width();
        for (const Column& c : columns) {
            const QString text = textOf(c);
            if (c.id != Id::Team) {
                DrawTextRightAligned(dc, xOf(c), y, text);
                continue;
            }
            // The pyramid table draws its positions first, to the right of the names: the room ends at the
            // nearest text that starts after the name does, wherever it stands in the drawing order.
            int end = kReportRightEdge;
            for (const Column& other : columns) {
                if (other.id == Id::Team) continue;
                const int left = xOf(other) - dc.GetTextExtent(textOf(other)).width();
                if (left > xOf(c)) end = std::min(end, left - blank);
            }
            DrawTeamName(dc, xOf(c), y, team, text, std::max(1, end - xOf(c)));
        }
    };
    line(m_Y + kCaptionOffset, nullptr, [&](const Column& c) { return table.Caption(c); });

    int y = m_Y + kFirstRowOffset;
    std::optional<BYTE> division;
    table.ForEachPosition([&](int position, CTeam& team) {
        if (m_StandingsKind == kPointsTable && shown.m_Divisions) {
            // The first division needs no gap above it.
            if (team.m_Division != division.value_or(1)) y += kRowStep;
            division = team.m_Division;
        }
        if (pyramid)
            AddNameRect(team, kPyramidNameX, kPyramidNameRectRight, y);
        else
            AddNameRect(team, kPointsDrawn.front().x + shift, kNameRectRight + shift, y);
        line(y, &team, [&](const Column& c) { return table.Text(c.id, team, position); });
        y += kRowStep;
    });
}

void CRepItem_Standings::WriteHTML(HtmlWriter& html) {
    if (!m_Shown) return;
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
        WriteHtmlDivCentre(html, header, StandingsTitle(shown, BasisWord(handicap), true));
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
    html.Text(pyramid ? PyramidTitle(shown, handicap) : StandingsTitle(shown, QStringLiteral("Combined"), false));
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
