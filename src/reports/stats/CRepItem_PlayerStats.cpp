#include "reports/stats/CRepItem_PlayerStats.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "evaluation/Rankings.h"
#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "league/Competition.h"
#include "league/NameTables.h"
#include "league/PlayerAverage.h"
#include "league/PlayerFilters.h"
#include "league/PlayerStatus.h"
#include "platform/ReportDc.h"
#include "platform/UiHost.h"
#include "reports/CRepItem_Heading.h"
#include "reports/HtmlWriter.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/SexFilter.h"
#include "reports/stats/LegacyTables.h"
#include "reports/stats/RankedColumns.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/FieldDirection.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownCompetition.h"
#include "shown/ShownLeague.h"

CRepItem_PlayerStats::CRepItem_PlayerStats() : CRepItem(RepItemKind::PlayerStats) {}

namespace {

constexpr BYTE kByTeamBit = 0x80;
constexpr BYTE kTwoColumnsBit = 0x40;
constexpr BYTE kFilterMask = 0x0F;

// Plain twips.
constexpr int kTwoColumnLine = -240;
constexpr int kThreeColumnLine = -200;
constexpr int kNameRectWidth = 2000;
constexpr int kAverageTenths = 10;

using ColumnX = CRepItem_PlayerStats::ColumnX;

// In three columns the "Pins" caption stands a little left of its figures.
constexpr ColumnX kThreeColumns[3] = {
    {720, 2448, 3024, 3456, 3600, 3888}, {4116, 5844, 6420, 6852, 6996, 7284}, {7584, 9312, 9888, 10320, 10464, 10752}};
constexpr ColumnX kTwoColumns[2] = {{720, 3744, 4464, 5112, 5112, 5616}, {5904, 8928, 9648, 10296, 10296, 10800}};
// One across, for a font too large for more: the name from the margin, the figures where the second of
// two columns has them.
constexpr ColumnX kOneColumn[1] = {{720, 8928, 9648, 10296, 10296, 10800}};

// The step the table's lines were set out with: closer in three columns.
int SetOutLine(int across) {
    return across >= 3 ? kThreeColumnLine : kTwoColumnLine;
}

const ColumnX* SetOutColumns(int across) {
    if (across >= 3) return kThreeColumns;
    return across == 2 ? kTwoColumns : kOneColumn;
}

// The room a name has on its line: up to the first text drawn after it, which ends at nextEnd, and
// a blank before it where the text has none of its own; a long name is shortened rather than run
// through the figures.
int RoomBeforeText(ReportDc& dc, int nameX, int nextEnd, const QString& next) {
    const QString spaced = next.startsWith(QLatin1Char(' ')) ? next : QLatin1Char(' ') + next;
    // At least one twip: a width of 0 would mean no limit at all.
    return std::max(1, nextEnd - dc.GetTextExtent(spaced).width() - nameX);
}

// A team list's name as drawn: the captain's "*" before it, and a name that could move its neighbours
// isolated, so that the mark stands at its left as it does for any other name rather than being read into
// the name's run.
QString MarkedName(const CTeam& team, const CPlayer& player) {
    const QString mark = team.m_Captain == player.m_Number ? QStringLiteral("*") : QString();
    return mark + FieldOfLine(player.m_FullName, NeedsIsolating(player.m_FullName));
}

const char16_t* const kEmptyCell = u"<TD> </TD>\n";

// The captions of a column's figures, beside its name or its team's name, each on the line of its figures
// (`lines` below `y`, `step` apart). Each ends where its figures end and keeps a blank's room after the
// caption before it on its line: where the columns stand closer than the captions are wide, a caption is
// narrowed rather than run into its neighbour.
void DrawCaptions(ReportDc& dc, const ColumnX& x, int y, bool handicapColumn,
                  const CRepItem_PlayerStats::FigureLineOf& lines, int step) {
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    int previousEnd = 0;
    int previousLine = 0;
    auto caption = [&](int end, int line, const QString& text) {
        if (line != previousLine) previousEnd = 0;
        // The first of a line needs no limit: the name before it keeps its own room.
        CRepItem::DrawTextRightAligned(dc, end, y + line * step, text,
                                       previousEnd != 0 ? std::max(1, end - previousEnd - gap) : 0);
        previousEnd = end;
        previousLine = line;
    };
    if (handicapColumn) caption(x.handicap, lines[0], QStringLiteral("Hcp"));
    caption(x.average, lines[1], QStringLiteral("Avg"));
    caption(x.pinsCaption, lines[2], QStringLiteral("Pins"));
    caption(x.games, lines[3], QStringLiteral("Gms"));
}

void WriteTextCell(HtmlWriter& html, const QString& text) {
    WriteEnclosed(html, u"<TD>", text, u"</TD>\n");
}

// The legacy player statistics item lists its teams or its bowlers in generated copies of itself, two
// or three entries a row, then an empty row.
class PlayerStatsRows {
public:
    // `choose` is told the bowlers (with their names as printed) and teams the table lists before its rows
    // are made, so that the rows take the way it chooses.
    using Choose = std::function<void(const std::vector<std::pair<CPlayer*, QString>>&, const std::vector<CTeam*>&)>;
    PlayerStatsRows(ShownLeague& shown, const CRepItem_PlayerStats& item, ObjectList<CRepItem>& items, Choose choose)
        : m_Shown(shown), m_Item(item), m_Items(items), m_Choose(std::move(choose)) {}

    int PerRow() const {
        if (m_Item.m_Way->across != 0) return m_Item.m_Way->across;
        return m_Item.m_TwoColumns ? 2 : CRepItem_PlayerStats::kMaxRowEntries;
    }

    CRepItem_PlayerStats* Append() {
        auto* row = m_Items.Emplace<CRepItem_PlayerStats>();
        row->CopyFrom(m_Item);
        row->m_Shown = &m_Shown;
        row->m_Generated = TRUE;
        row->m_RowCount = 0;
        row->m_RowIds = {};
        return row;
    }

    // Team numbers row by row; the floating substitutes, shown as a team, as team 0.
    void ByTeam() {
        std::vector<std::pair<WORD, CTeam*>> listed;
        for (int i = 0; i < m_Shown.m_NumTeams && i < m_Shown.m_Teams.GetCount(); ++i) {
            CTeam* team = m_Shown.m_Teams.GetAt(i);
            if (!team->m_Folded) listed.emplace_back(team->m_Number, team);
        }
        if (m_Shown.m_FloatingSubsAsTeam && m_Shown.m_pFloatingSubsTeam)
            listed.emplace_back(0, m_Shown.m_pFloatingSubsTeam.get());
        std::vector<std::pair<CPlayer*, QString>> bowlers;
        std::vector<CTeam*> teams;
        for (const auto& [id, team] : listed) {
            teams.push_back(team);
            for (CPlayer* player : team->HumanMembers())
                if (player) bowlers.emplace_back(player, MarkedName(*team, *player));
        }
        m_Choose(bowlers, teams);
        CRepItem_PlayerStats* row = nullptr;
        for (const auto& [id, team] : listed) {
            if (!row || row->m_RowCount == PerRow()) row = Append();
            row->m_RowIds[static_cast<std::size_t>(row->m_RowCount++)] = id;
        }
        Append();
    }

    // The bowlers by average, running down the first column, then the next.
    void ByPlayer() {
        // Every status bit: the list's own filter picks the bowlers below, so that "everyone" also holds a
        // bowler stored without a male, female or junior bit.
        RankPlayersByAverage(m_Shown, OwnCompetition(m_Shown), OwnCompetition(m_Shown), CountActivePlayers(m_Shown),
                             kEveryStatus, 0, 0);
        const int filter = m_Item.m_SexFilter & kSexFilterBits;
        const WORD sexMask = SexFilterMask(filter);
        const std::vector<CPlayer*> listed = PlayersInRankOrder(m_Shown, [&](const CPlayer& player) {
            return PlayerFilters::IsActive(player) && (filter >= kSexFilterAll || (player.m_Status & sexMask));
        });
        std::vector<std::pair<CPlayer*, QString>> bowlers;
        for (CPlayer* player : listed) bowlers.emplace_back(player, player->m_FullName);
        m_Choose(bowlers, {});
        const auto [length, start] = SplitIntoColumns(static_cast<int>(listed.size()), PerRow());
        for (int j = 0; j < length[0]; ++j) {
            CRepItem_PlayerStats* row = Append();
            for (std::size_t c = 0; c < static_cast<std::size_t>(PerRow()); ++c) {
                if (j >= length[c]) continue;
                row->m_RowIds[c] = listed[static_cast<std::size_t>(start[c] + j)]->m_Number;
                row->m_RowCount = static_cast<int>(c) + 1;
            }
        }
        Append();
    }

private:
    static constexpr WORD kEveryStatus = 0xFFFF;
    static constexpr BYTE kSexFilterBits = 0x0F;

    ShownLeague& m_Shown;
    const CRepItem_PlayerStats& m_Item;
    ObjectList<CRepItem>& m_Items;
    Choose m_Choose;
};

}  // namespace

void CRepItem_PlayerStats::Serialize(Archive& ar) {
    SerializeKind(ar);
    if (ar.IsStoring()) {
        // Team by team lists every bowler, so the filter is not written; the item keeps its own.
        const BYTE filter = m_ByTeam ? 0 : (m_SexFilter & kFilterMask);
        ar << static_cast<BYTE>((m_ByTeam ? kByTeamBit : 0) | (m_TwoColumns ? kTwoColumnsBit : 0) | filter);
    } else {
        BYTE flags = 0;
        ar >> flags;
        m_ByTeam = (flags & kByTeamBit) ? TRUE : FALSE;
        m_TwoColumns = (flags & kTwoColumnsBit) ? TRUE : FALSE;
        m_SexFilter = flags & kFilterMask;
    }
    ar.Io(m_Basis);
}

void CRepItem_PlayerStats::CopyFrom(const CRepItem_PlayerStats& other) {
    CopySettings(*this, other);
}

void CRepItem_PlayerStats::Prepare(ShownLeague& shown, ObjectList<CRepItem>& items, ReportDc* layingOutFor) {
    m_Way = Way{};
    m_CaptionSize = 0;
    m_PageRoom = 0;
    m_Widest.reset();
    PlayerStatsRows rows(shown, *this, items, [&](const Listed& bowlers, const std::vector<CTeam*>& teams) {
        if (layingOutFor && m_Shown) ChooseWay(*layingOutFor, bowlers, teams);
    });
    if (m_ByTeam)
        rows.ByTeam();
    else
        rows.ByPlayer();
}

void CRepItem_PlayerStats::Edit() {
    MessageBox(
        QStringLiteral("%1 %2").arg(QStringLiteral("Unsupported! Replaced by"), QStringLiteral("Custom Player Stats")),
        MB_OK);
}

CTeam* CRepItem_PlayerStats::SlotTeam(int slot) const {
    if (!m_Shown || slot < 0 || slot >= std::min(m_RowCount, kMaxRowEntries)) return nullptr;
    const WORD id = m_RowIds[static_cast<std::size_t>(slot)];
    if (CTeam* team = id != 0 ? m_Shown->FindTeam(id) : nullptr) return team;
    return m_Shown->m_pFloatingSubsTeam.get();
}

bool CRepItem_PlayerStats::ShowsHandicap() const {
    if (m_Shown->m_HandicapLeague && m_Shown->m_ScratchLeague) return m_Basis != 0;
    return m_Shown->m_HandicapLeague != FALSE;
}

bool CRepItem_PlayerStats::ShowsHandicapColumn() const {
    return ShowsHandicap() && !m_Shown->m_TeamHandicap;
}

CRepItem_PlayerStats::Cells CRepItem_PlayerStats::CellsOf(CPlayer& player) const {
    const ShownLeague& shown = *m_Shown;
    const bool handicap = ShowsHandicap();
    // The handicap still rests on the entering average.
    const bool entering = !(player.m_Status & PlayerStatus::IgnoreEnteringAverage) &&
                          !shown.m_EnteringAverageCutoffReached && player.m_EnteringAverage != 0 &&
                          player.m_GamesH < shown.m_GamesWithEnteringAverage;
    const auto tenths = static_cast<int>(player.CalcAverage(CompetitionOf(handicap), shown.m_GamesWithEnteringAverage) *
                                         kAverageTenths);
    const QChar category = player.m_AverageCategory < kCategoryLetters.size()
                               ? kCategoryLetters[player.m_AverageCategory]
                               : QLatin1Char(' ');
    Cells cells;
    cells.handicap = QString::number(player.m_Handicap);
    cells.mark = entering ? QLatin1Char('e') : QLatin1Char(' ');
    cells.average = QStringLiteral(" %1%2.%3").arg(category).arg(tenths / kAverageTenths).arg(tenths % kAverageTenths);
    cells.pins = QString::number(handicap ? player.m_PinsH : player.m_PinsS);
    cells.games = QString::number(handicap ? player.m_GamesH : player.m_GamesS);
    return cells;
}

int CRepItem_PlayerStats::LineStep() const {
    return LegacyLineStep(m_Shown, SetOutLine(Columns()));
}

CFontData CRepItem_PlayerStats::CaptionFont(int size) const {
    const CFontData font = LegacyItemFont(m_Shown);
    return size == 0 ? font : FontAtSize(font, size);
}

int CRepItem_PlayerStats::CaptionStep(int size) const {
    return LegacyLineStep(CaptionFont(size), SetOutLine(Columns()));
}

int CRepItem_PlayerStats::CaptionsHeight(int size) const {
    return LinesARow() * CaptionStep(size);
}

void CRepItem_PlayerStats::ChooseCaptionSize(ReportDc& dc) {
    m_CaptionSize = 0;
    m_PageRoom = CRepItem_Heading::PageRoomBelow(dc, *m_Shown);
    const CFontData font = LegacyItemFont(m_Shown);
    // A font given by its whole cell keeps its captions at it.
    if (font.m_Height >= 0) return;
    // A page breaks the table between its bowlers (by team, between a team's members), never inside a bowler's
    // lines: the captions leave room below them for his lines whole, however tall.
    const int bowler = LinesARow() * LineStep();
    const int size =
        CaptionSizeLeavingRoom(-font.m_Height, [&](int tried) { return CaptionsHeight(tried) + bowler >= m_PageRoom; });
    m_CaptionSize = size == -font.m_Height ? 0 : size;
}

int CRepItem_PlayerStats::LinesARow() const {
    return m_Way->secondLine ? 1 + std::max(1, m_Way->figureLines) : 1;
}

CRepItem_PlayerStats::FigureLineOf CRepItem_PlayerStats::FigureLines() const {
    FigureLineOf lines{};
    if (!m_Way->secondLine || !m_Shown) return lines;
    // The figures drawn, in order, shared out over the lines, the first line the larger share.
    const std::size_t first = ShowsHandicapColumn() ? 0 : 1;
    const std::size_t count = lines.size() - first;
    const auto parts = static_cast<std::size_t>(std::max(1, m_Way->figureLines));
    std::size_t part = 0;
    for (std::size_t f = 0; f < count; ++f) {
        while (part + 1 < parts && f >= ((part + 1) * count + parts - 1) / parts) ++part;
        lines[first + f] = static_cast<int>(part);
    }
    return lines;
}

bool CRepItem_PlayerStats::CarryCaptions(bool opensPage) {
    *m_CarriesCaptions = opensPage && m_Generated && !m_ByTeam && m_RowCount > 0;
    return *m_CarriesCaptions;
}

int CRepItem_PlayerStats::GetHeight(ReportDc&) {
    // A name on a line of its own has its figures on the lines below; a team's its captions.
    const int lines = LinesARow();
    if (!m_ByTeam) {
        if (!m_Generated) return CaptionsHeight(m_CaptionSize);
        if (m_RowCount == 0) return 0;
        return MemberLinesHeight(m_Members->first, m_Members->end.value_or(lines));
    }
    if (!m_Generated || m_RowCount == 0) return 0;
    const int longest = LongestRoster();
    return TeamRowHeight(m_Members->first, m_Members->end.value_or(longest * lines), longest);
}

int CRepItem_PlayerStats::LongestRoster() const {
    int longest = 0;
    for (int slot = 0; slot < Columns(); ++slot)
        if (CTeam* team = SlotTeam(slot)) longest = std::max(longest, team->CountHumanMembers());
    return longest;
}

int CRepItem_PlayerStats::TeamRowHeight(int first, int end, int longest) const {
    return MemberLinesHeight(first, end) + (end >= longest * LinesARow() ? LineStep() : 0);
}

int CRepItem_PlayerStats::MemberLinesHeight(int first, int end) const {
    // A ranked row has the captions above it only where it opens a page.
    return OpeningHeight(first, end) - (m_ByTeam || *m_CarriesCaptions ? 0 : CaptionsHeight(m_CaptionSize));
}

int CRepItem_PlayerStats::OpeningHeight(int first, int end) const {
    return (end - first + (RepeatsName(first) ? 1 : 0)) * LineStep() + CaptionsHeight(m_CaptionSize);
}

bool CRepItem_PlayerStats::RepeatsName(int first) const {
    // Heights run negative.
    return first % LinesARow() != 0 && CaptionsHeight(m_CaptionSize) + 2 * LineStep() >= m_PageRoom;
}

bool CRepItem_PlayerStats::BreaksOnlyTallerThanAPage() const {
    if (!m_Generated || !m_Shown || m_RowCount == 0 || m_PageRoom == 0) return true;
    if (!m_ByTeam) return OpeningHeight(m_Members->first, m_Members->end.value_or(LinesARow())) >= m_PageRoom;
    const int longest = LongestRoster();
    return TeamRowHeight(m_Members->first, m_Members->end.value_or(longest * LinesARow()), longest) >= m_PageRoom;
}

std::unique_ptr<CRepItem> CRepItem_PlayerStats::BreakOff(ReportDc&, int room) {
    if (!m_Generated || !m_Shown || m_RowCount == 0) return nullptr;
    // A ranked row is one member's lines high, its bowlers side by side.
    const int longest = m_ByTeam ? LongestRoster() : 1;
    const int perMember = LinesARow();
    const int first = m_Members->first;
    const int end = m_Members->end.value_or(longest * perMember);
    auto height = [&](int to) { return m_ByTeam ? TeamRowHeight(first, to, longest) : MemberLinesHeight(first, to); };
    auto fitsRoom = [&](int to) { return height(to) >= room; };
    if (fitsRoom(end)) return nullptr;
    // The most whole members whose part fits.
    auto nextMember = [perMember](int at) { return (at / perMember + 1) * perMember; };
    int fits = first;
    for (int at = nextMember(first); at < end && fitsRoom(at); at = nextMember(at)) fits = at;
    // A member whose lines no page holds below the captions keeps those of his that fit; one a page holds moves
    // to the next whole. A part that would keep his name alone, to name him again on the next page, keeps none.
    const int memberEnd = std::min(end, nextMember(first));
    if (fits == first && OpeningHeight(first, memberEnd) < m_PageRoom)
        for (int at = first + 1; at < memberEnd && fitsRoom(at); ++at)
            if (at % perMember != 1 || !RepeatsName(at)) fits = at;
    if (fits == first) return nullptr;
    return CarryRowsOn(*this, fits, [](CRepItem_PlayerStats& item) -> RowRange& { return *item.m_Members; });
}

QString CRepItem_PlayerStats::HandicapText(const Cells& cells) const {
    // By team the entering mark is drawn after the handicap.
    return m_ByTeam ? QStringLiteral("  ") + cells.handicap : QStringLiteral(" %1%2").arg(cells.mark, cells.handicap);
}

CRepItem_PlayerStats::WidestFigures CRepItem_PlayerStats::WidestOf(ReportDc& dc, const Listed& bowlers) const {
    WidestFigures widest;
    std::array<int, 4> widths{};
    for (const auto& [player, name] : bowlers) {
        const Cells cells = CellsOf(*player);
        const std::array<QString, 4> texts = {HandicapText(cells), cells.average, cells.pins, cells.games};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int width = dc.GetTextExtent(texts[i].trimmed()).width();
            if (width > widths[i]) {
                widths[i] = width;
                widest[i] = texts[i];
            }
        }
    }
    return widest;
}

int CRepItem_PlayerStats::ColumnRight(const std::vector<ColumnX>& columns, std::size_t k) const {
    return k + 1 < columns.size() ? columns[k + 1].name : kReportRightEdge;
}

std::vector<ColumnX> CRepItem_PlayerStats::PlaceColumns(ReportDc& dc, bool* fits) const {
    const int across = Columns();
    const ColumnX* setOut = SetOutColumns(across);
    std::vector<ColumnX> columns(setOut, setOut + across);
    if (fits) *fits = true;
    // Not measured for a font: as the table was set out.
    if (!m_Widest) return columns;
    const bool handicapColumn = ShowsHandicapColumn();
    const bool packed = m_Way->figureStretch != 0;
    const ReportFont full = dc.Font();
    const int gap = dc.GetTextExtent(QStringLiteral(" ")).width();
    // By team the entering mark stands after the handicap, in the room before the average.
    const int mark = m_ByTeam && handicapColumn ? dc.GetTextExtent(QStringLiteral("e")).width() : 0;
    // A ranked list's "Name" caption stands on the line of the figures' captions, unless they go below it.
    const int nameCaption = m_ByTeam || m_Way->secondLine ? 0 : dc.GetTextExtent(QStringLiteral("Name")).width() + gap;
    // The first caption is drawn whole; the others condense into their room as far as any text may.
    const std::array<QString, 4> captions = {QStringLiteral("Hcp"), QStringLiteral("Avg"), QStringLiteral("Pins"),
                                             QStringLiteral("Gms")};
    std::array<int, 4> widths{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const bool first = i == (handicapColumn ? 0u : 1u);
        widths[i] = first ? dc.GetTextExtent(captions[i]).width() : NarrowestWidth(dc, captions[i]);
    }
    if (packed) CondenseSelectedFont(dc, m_Way->figureStretch);
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = std::max(widths[i], dc.GetTextExtent((*m_Widest)[i].trimmed()).width());
    if (packed) dc.SelectFont(full);
    const FigureLineOf lineOf = FigureLines();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        ColumnX& x = columns[k];
        const int inset = packed ? 0 : x.pins - x.pinsCaption;
        std::vector<LegacyFigure> figures;
        std::vector<int> figureLine;
        auto add = [&](std::size_t i, LegacyFigure figure) {
            figures.push_back(figure);
            figureLine.push_back(lineOf[i]);
        };
        if (handicapColumn) add(0, {x.handicap, widths[0], mark});
        add(1, {x.average, widths[1], 0});
        add(2, {x.pins, widths[2] + inset, 0});
        add(3, {x.games, widths[3], 0});
        const int right = k + 1 < columns.size() ? columns[k + 1].name - gap : kReportRightEdge;
        // Each line of figures stands on its own between the column's name and its right.
        std::vector<int> ends;
        for (std::size_t first = 0; first < figures.size();) {
            std::size_t end = first;
            while (end < figures.size() && figureLine[end] == figureLine[first]) ++end;
            const std::vector<LegacyFigure> line(figures.begin() + static_cast<std::ptrdiff_t>(first),
                                                 figures.begin() + static_cast<std::ptrdiff_t>(end));
            std::optional<std::vector<int>> placed =
                PlaceLegacyFigures(line, first == 0 ? x.name + nameCaption : x.name, right, gap, packed);
            if (!placed) {
                if (fits) *fits = false;
                placed = PlaceLegacyFigures(line, std::numeric_limits<int>::min() / 2, right, gap, true);
            }
            ends.insert(ends.end(), placed->begin(), placed->end());
            first = end;
        }
        std::size_t f = 0;
        if (handicapColumn) x.handicap = ends[f++];
        x.average = ends[f++];
        x.pins = ends[f++];
        x.pinsCaption = x.pins - inset;
        x.games = ends[f++];
    }
    return columns;
}

bool CRepItem_PlayerStats::NamesHold(ReportDc& dc, const Listed& bowlers, const std::vector<CTeam*>& teams) const {
    bool fits = true;
    const std::vector<ColumnX> columns = PlaceColumns(dc, &fits);
    if (!fits) return false;
    const bool handicapColumn = ShowsHandicapColumn();
    // The room a name has in each column, beside the first figure of its line (or its captions).
    auto rooms = [&](const QString& next, const QString& handicapNext) {
        std::vector<int> room;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ColumnX& x = columns[k];
            room.push_back(m_Way->secondLine ? RoomBeforeText(dc, x.name, ColumnRight(columns, k), QString())
                                             : RoomBeforeText(dc, x.name, handicapColumn ? x.handicap : x.average,
                                                              handicapColumn ? handicapNext : next));
        }
        return *std::min_element(room.begin(), room.end());
    };
    for (const auto& [player, name] : bowlers) {
        const Cells cells = CellsOf(*player);
        const int room = rooms(cells.average, HandicapText(cells));
        if (dc.GetTextExtent(name).width() <= room) continue;
        if (!BowlerNameHolds(dc, *m_Shown, *player, name, room)) return false;
    }
    if (teams.empty()) return true;
    const int room = rooms(QStringLiteral("Avg"), QStringLiteral("Hcp"));
    for (CTeam* team : teams)
        if (dc.GetTextExtent(team->m_Name).width() > room && !TeamNameHolds(dc, *team, team->m_Name, room))
            return false;
    return true;
}

void CRepItem_PlayerStats::ChooseWay(ReportDc& dc, const Listed& bowlers, const std::vector<CTeam*>& teams) {
    LayoutMeasuring measuring(dc, *m_Shown);
    ReportDc& measure = measuring.Dc();
    SelectLegacyItemFont(measure, m_Shown);
    m_Widest = std::make_shared<const WidestFigures>(WidestOf(measure, bowlers));
    auto take = [&](const TableWay& way, int figureLines) {
        m_Way = Way{way.across, way.figureStretch, way.secondLine, figureLines};
    };
    auto figuresFit = [&] {
        bool fits = true;
        PlaceColumns(measure, &fits);
        return fits;
    };
    // The figures below a name on one line; where not even the narrowest keep inside it, on as many lines
    // as they need, down to one figure a line, which always prints.
    std::vector<int> figureLines;
    for (int count = 1; count <= static_cast<int>(FigureLineOf{}.size()) - (ShowsHandicapColumn() ? 0 : 1); ++count)
        figureLines.push_back(count);
    const Way taken = FirstWayThatHolds(
        figureLines,
        [&](int lines) {
            const TableWay way = ChooseTableWay(
                SetColumns(),
                [&](const TableWay& tried) {
                    take(tried, lines);
                    return NamesHold(measure, bowlers, teams);
                },
                [&](const TableWay& tried) {
                    take(tried, lines);
                    return figuresFit();
                });
            return Way{way.across, way.figureStretch, way.secondLine, lines};
        },
        [&](int, const Way& way) {
            m_Way = way;
            return figuresFit();
        });
    m_Way = taken;
    ChooseCaptionSize(measure);
}

void CRepItem_PlayerStats::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    ShowCompetition(*m_Shown, ShowsHandicap());
    if (m_Generated && m_RowCount == 0) return;
    if (m_ByTeam && !m_Generated) return;
    KeepFontAndColour keep(dc);
    // A figure's leading blanks must not paint over the end of the figure before it (a handicap right
    // up against the average after it).
    SavedDcState kept(dc);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    SelectLegacyItemFont(dc, m_Shown);
    if (m_ByTeam)
        DrawByTeam(dc);
    else
        DrawRanked(dc);
}

CRepItem_PlayerStats::RowPen CRepItem_PlayerStats::StartRows(ReportDc& dc) const {
    RowPen pen;
    pen.columns = PlaceColumns(dc);
    pen.handicapColumn = ShowsHandicapColumn();
    pen.line = LineStep();
    // A name on a line of its own has its figures (or the captions) on the lines below.
    pen.figureLine = m_Way->secondLine ? pen.line : 0;
    pen.figureLines = FigureLines();
    pen.full = dc.Font();
    return pen;
}

void CRepItem_PlayerStats::DrawBowlerRow(ReportDc& dc, const RowPen& pen, std::size_t column, int y, CPlayer& player,
                                         const QString& name, const BowlerLines& lines) {
    const ColumnX& x = pen.columns[column];
    const Cells cells = CellsOf(player);
    const QString handicap = HandicapText(cells);
    const int room = m_Way->secondLine ? RoomBeforeText(dc, x.name, ColumnRight(pen.columns, column), QString())
                                       : RoomBeforeText(dc, x.name, pen.handicapColumn ? x.handicap : x.average,
                                                        pen.handicapColumn ? handicap : cells.average);
    auto drawn = [&](int line) { return line >= lines.from && line < lines.end; };
    if (drawn(0) || lines.nameAbove) {
        const int nameY = drawn(0) ? y : y + (lines.from - 1) * pen.line;
        DrawBowlerName(dc, x.name, nameY, &player, name, room);
        player.m_Rects.prepend(QRect(QPoint(x.name, nameY), QPoint(x.name + kNameRectWidth, nameY + pen.line)));
    }
    // The line of the bowler's each figure stands on: the name's, or one of those below it.
    auto lineOf = [&](std::size_t i) { return (pen.figureLine != 0 ? 1 : 0) + pen.figureLines[i]; };
    auto figures = [&](std::size_t i) { return y + pen.figureLine + pen.figureLines[i] * pen.line; };
    const bool condensed = m_Way->figureStretch != 0;
    if (condensed) CondenseSelectedFont(dc, m_Way->figureStretch);
    if (pen.handicapColumn && drawn(lineOf(0))) {
        DrawTextRightAligned(dc, x.handicap, figures(0), handicap);
        // The ranked list's handicap text carries the entering mark before it; by team it stands after.
        if (m_ByTeam && cells.mark != QLatin1Char(' '))
            DrawTextClipped(dc, x.handicap, figures(0), QString(cells.mark));
    }
    if (drawn(lineOf(1))) DrawTextRightAligned(dc, x.average, figures(1), cells.average);
    if (drawn(lineOf(2))) DrawTextRightAligned(dc, x.pins, figures(2), cells.pins);
    if (drawn(lineOf(3))) DrawTextRightAligned(dc, x.games, figures(3), cells.games);
    if (condensed) dc.SelectFont(pen.full);
}

void CRepItem_PlayerStats::SelectCaptionFont(ReportDc& dc) const {
    if (m_CaptionSize == 0) return;
    const CFontData font = CaptionFont(m_CaptionSize);
    SelectReportFont(dc, font, font.m_Height, QString());
    dc.SetTextColour(0);
}

void CRepItem_PlayerStats::DrawRanked(ReportDc& dc) {
    const RowPen pen = StartRows(dc);
    // The list's own item draws the captions, and so does a row under them again, its bowlers below them.
    int y = m_Y;
    if (!m_Generated || *m_CarriesCaptions) {
        KeepFontAndColour keep(dc);
        SelectCaptionFont(dc);
        const int step = CaptionStep(m_CaptionSize);
        for (int c = 0; c < Columns(); ++c) {
            const ColumnX& x = pen.columns[static_cast<std::size_t>(c)];
            DrawTextClipped(dc, x.name, m_Y, QStringLiteral("Name"));
            DrawCaptions(dc, x, m_Y + (m_Way->secondLine ? step : 0), pen.handicapColumn, pen.figureLines, step);
        }
        y += CaptionsHeight(m_CaptionSize);
    }
    if (!m_Generated) return;
    // A part of a row a page broke draws its own lines, below its bowlers' names again where it names them.
    const int first = m_Members->first;
    const BowlerLines lines{first, m_Members->end.value_or(std::numeric_limits<int>::max()), RepeatsName(first)};
    y += (lines.nameAbove ? pen.line : 0) - first * pen.line;
    for (int c = 0; c < Columns() && c < m_RowCount; ++c) {
        const auto column = static_cast<std::size_t>(c);
        const WORD id = m_RowIds[column];
        CPlayer* player = id != 0 ? m_Shown->FindPlayer(id) : nullptr;
        if (player) DrawBowlerRow(dc, pen, column, y, *player, player->m_FullName, lines);
    }
}

void CRepItem_PlayerStats::DrawTeamCaptions(ReportDc& dc, const RowPen& pen, std::size_t column, CTeam* team) {
    KeepFontAndColour keep(dc);
    SelectCaptionFont(dc);
    const ColumnX& x = pen.columns[column];
    const int captionsRoom = m_Way->secondLine ? RoomBeforeText(dc, x.name, ColumnRight(pen.columns, column), QString())
                             : pen.handicapColumn ? RoomBeforeText(dc, x.name, x.handicap, QStringLiteral("Hcp"))
                                                  : RoomBeforeText(dc, x.name, x.average, QStringLiteral("Avg"));
    if (team) DrawTeamName(dc, x.name, m_Y, team, team->m_Name, std::max(1, captionsRoom));
    const int step = CaptionStep(m_CaptionSize);
    DrawCaptions(dc, x, m_Y + (m_Way->secondLine ? step : 0), pen.handicapColumn, pen.figureLines, step);
}

void CRepItem_PlayerStats::DrawByTeam(ReportDc& dc) {
    const RowPen pen = StartRows(dc);
    for (int slot = 0; slot < Columns(); ++slot) {
        const auto column = static_cast<std::size_t>(slot);
        // The first slot's captions stand even when its team cannot be found.
        if (slot > 0 && slot >= m_RowCount) break;
        CTeam* team = SlotTeam(slot);
        DrawTeamCaptions(dc, pen, column, team);
        if (!team) continue;

        // A part of a row a page broke draws its own member lines under the names and captions, below the name
        // of a bowler it carries on from the middle of his lines where it names him again.
        const int perMember = LinesARow();
        const int first = m_Members->first;
        const int end = m_Members->end.value_or(std::numeric_limits<int>::max());
        const int top = m_Y + CaptionsHeight(m_CaptionSize) + (RepeatsName(first) ? pen.line : 0);
        int from = 0;
        for (CPlayer* player : team->HumanMembers()) {
            if (!player) continue;
            const int memberFirst = from;
            from += perMember;
            if (from <= first || memberFirst >= end) continue;
            const BowlerLines lines{first - memberFirst, end - memberFirst, memberFirst < first && RepeatsName(first)};
            DrawBowlerRow(dc, pen, column, top + (memberFirst - first) * pen.line, *player, MarkedName(*team, *player),
                          lines);
        }
    }
}

void CRepItem_PlayerStats::WriteHTML(HtmlWriter& html) {
    if (!m_Shown) return;
    ShowCompetition(*m_Shown, ShowsHandicap());
    if (m_Generated && m_RowCount == 0) {
        html.Markup(u"</TABLE></CENTER>\n");
        return;
    }
    // A row a page broke is written whole by its first part.
    if (m_Members->first != 0) return;
    if (m_ByTeam)
        WriteByTeam(html);
    else
        WriteRanked(html);
}

void CRepItem_PlayerStats::WritePlayerCells(HtmlWriter& html, CPlayer* player) {
    const bool handicapColumn = ShowsHandicapColumn();
    if (!player) {
        for (int i = handicapColumn ? 5 : 4; i > 0; --i) html.Markup(kEmptyCell);
        return;
    }
    const Cells cells = CellsOf(*player);
    WriteTextCell(html, player->m_FullName);
    if (handicapColumn) WriteTextCell(html, QStringLiteral(" %1%2").arg(cells.mark, cells.handicap));
    WriteTextCell(html, cells.average);
    WriteTextCell(html, cells.pins);
    WriteTextCell(html, cells.games);
}

void CRepItem_PlayerStats::WriteRanked(HtmlWriter& html) {
    if (!m_Generated) {
        WriteLegacyTableStart(html, u"100%");
        html.Markup(u"<TR>\n");
        const bool handicapColumn = ShowsHandicapColumn();
        for (int c = 0; c < Columns(); ++c) {
            for (const char16_t* caption : {u"Name", u"Hcp", u"Avg", u"Pins", u"Gms"}) {
                if (!handicapColumn && caption == std::u16string_view(u"Hcp")) continue;
                html.Markup(u"<TD><B>\n");
                html.Markup(caption);
                html.Markup(u"</B>\n</TD>\n");
            }
        }
        html.Markup(u"</TR>\n");
        return;
    }
    html.Markup(u"<TR>\n");
    for (int c = 0; c < Columns(); ++c) {
        const WORD id = m_RowIds[static_cast<std::size_t>(c)];
        WritePlayerCells(html, c < m_RowCount && id != 0 ? m_Shown->FindPlayer(id) : nullptr);
    }
    html.Markup(u"</TR>\n");
}

void CRepItem_PlayerStats::WriteByTeam(HtmlWriter& html) {
    if (!m_Generated) {
        WriteLegacyTableStart(html, m_TwoColumns ? u"90%" : u"100%");
        return;
    }
    const bool handicapColumn = ShowsHandicapColumn();
    html.Markup(u"<TR>\n");
    std::size_t longest = 0;
    std::array<std::vector<CPlayer*>, kMaxRowEntries> members;
    for (int slot = 0; slot < Columns(); ++slot) {
        CTeam* team = SlotTeam(slot);
        if (!team) {
            for (int i = handicapColumn ? 5 : 4; i > 0; --i) html.Markup(kEmptyCell);
            continue;
        }
        members[static_cast<std::size_t>(slot)] = team->HumanMembers();
        longest = std::max(longest, members[static_cast<std::size_t>(slot)].size());
        WriteEnclosed(html, u"<TD><B>\n", team->m_Name, u"</B></TD>\n");
        if (handicapColumn) html.Markup(u"<TD><B>Hcp</B></TD>\n");
        html.Markup(u"<TD><B>Avg</B></TD>\n<TD><B>Pins</B></TD>\n<TD><B>Gms</B></TD>\n");
    }
    html.Markup(u"</TR>\n");
    for (std::size_t k = 0; k < longest; ++k) {
        html.Markup(u"<TR>\n");
        for (int slot = 0; slot < Columns(); ++slot) {
            const std::vector<CPlayer*>& slotMembers = members[static_cast<std::size_t>(slot)];
            WritePlayerCells(html, k < slotMembers.size() ? slotMembers[k] : nullptr);
        }
        html.Markup(u"</TR>\n");
    }
    html.Markup(u"<TR><TD>.</TD></TR>\n");
}
