#include "reports/lists/CRepItem_HcapTable.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "league/HcpSettings.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_HcapTable::CRepItem_HcapTable(BYTE category)
    : LeagueDetailsItem(RepItemKind::HcapTable), m_Category(category) {}

namespace {

constexpr int kFirstAverage = 50;
constexpr int kLastAverage = 224;
// The height is counted for one average more than are drawn, which leaves a little room below.
constexpr int kLastCountedAverage = kLastAverage + 1;
constexpr int kEntryLeft = 1080;
constexpr int kEntryStep = 1440;
constexpr int kEntryHalfWidth = 720;
constexpr int kEntryRightLimit = 10800;
constexpr int kUnknownCategoryHeight = -200;
// Entry lines are spaced more widely for the height than the drawing steps by.
constexpr int kCountedLinePercent = 125;
// Every average the table lists stands for a bowler with a full record.
constexpr WORD kGamesBehindHim = 999;

struct Row {
    int row;  // HcpCategory
    const char16_t* label;
};

std::optional<Row> RowOf(BYTE category) {
    switch (category) {
        case CRepItem_HcapTable::kJunior:
            return Row{HcpCategory::Junior, u"Junior"};
        case CRepItem_HcapTable::kFemale:
            return Row{HcpCategory::Female, u"Female"};
        case CRepItem_HcapTable::kMale:
            return Row{HcpCategory::Male, u"Male"};
        case CRepItem_HcapTable::kCombined:
            return Row{HcpCategory::Combined, u"All Bowlers"};
        default:
            return std::nullopt;
    }
}

// How the entries stand across the page: so many to a line, one step apart.
struct EntryColumns {
    int across = 0;
    int step = kEntryStep;
};

// Walks the entries as they are placed across the page, `columns.across` to a line; `entry` gets each one's x and line
// (from 0). Returns the number of times the placement started a new line.
template <typename Visit>
int PlaceEntries(int count, const EntryColumns& columns, Visit&& entry) {
    int line = 0;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns.across;
        entry(i, kEntryLeft + column * columns.step, line);
        if (column == columns.across - 1) ++line;
    }
    return line;
}

// The entries' stored columns: seven to a line, as many as start half a step inside the right limit.
EntryColumns StoredColumns() {
    int across = 1;
    while (kEntryLeft + across * kEntryStep + kEntryHalfWidth <= kEntryRightLimit) ++across;
    return {across, kEntryStep};
}

// The stored columns where the widest entry keeps an em clear of the next and the last ends within the margin; else
// columns an entry and an em wide, as many as the line holds, one at the least.
EntryColumns ColumnsFor(int widest, int em) {
    const EntryColumns stored = StoredColumns();
    auto atTheStoredColumns = [&]() -> std::optional<EntryColumns> {
        if (widest + em > stored.step || kEntryLeft + (stored.across - 1) * stored.step + widest > kReportRightEdge)
            return std::nullopt;
        return stored;
    };
    auto anEntryAndAnEmWide = [&] {
        const int step = std::max(stored.step, widest + em);
        return EntryColumns{std::max(1, (kReportRightEdge - kEntryLeft - widest) / step + 1), step};
    };
    return FirstFormThatHolds(atTheStoredColumns, anEntryAndAnEmWide);
}

// The heading's clauses on as few lines as hold them whole within the margin, each clause that is wider than the line
// on one of its own.
std::vector<QString> HeadingLines(ReportDc& dc, const QString& heading) {
    const int room = kReportRightEdge - kEntryLeft;
    auto onOneLine = [&]() -> std::optional<std::vector<QString>> {
        if (TextWidth(dc, heading) > room) return std::nullopt;
        return std::vector<QString>{heading};
    };
    auto clauseByClause = [&] {
        std::vector<QString> lines;
        for (const QString& clause : heading.split(QStringLiteral(",  "))) {
            const QString joined = lines.empty() ? clause : lines.back() + QStringLiteral(",  ") + clause;
            if (!lines.empty() && TextWidth(dc, joined + u',') <= room)
                lines.back() = joined;
            else
                lines.push_back(clause);
        }
        // Every line but the last closes its clause with the comma the split took.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) lines[i] += u',';
        return lines;
    };
    return FirstFormThatHolds(onOneLine, clauseByClause);
}

}  // namespace

QString CRepItem_HcapTable::HeadingText() const {
    const std::optional<Row> row = RowOf(m_Category);
    if (!row || !m_Shown) return QString();
    const ShownLeague& shown = *m_Shown;
    return QStringLiteral("%1 ").arg(QString::fromUtf16(row->label)) +
           QStringLiteral("%1 = %2% of %3,")
               .arg(QStringLiteral("Handicap"))
               .arg(HcpSettings::Percent(shown, row->row))
               .arg(HcpSettings::Basis(shown, row->row)) +
           QStringLiteral("  %1 = %2,").arg(QStringLiteral("Minimum")).arg(HcpSettings::Minimum(shown, row->row)) +
           QStringLiteral("  %1 = %2,").arg(QStringLiteral("Maximum")).arg(HcpSettings::Maximum(shown, row->row));
}

// The entry text of each average the table lists.
std::vector<QString> CRepItem_HcapTable::Entries() const {
    std::vector<QString> entries;
    if (!m_Shown) return entries;
    for (int average = kFirstAverage; average <= kLastAverage; ++average)
        entries.push_back(QStringLiteral("%1 : %2").arg(average).arg(
            HcpSettings::HandicapFromAverage(*m_Shown, average, m_Category, kGamesBehindHim)));
    return entries;
}

CRepItem_HcapTable::Table CRepItem_HcapTable::LayOut(ReportDc& dc) const {
    Table table;
    table.entries = Entries();
    SelectFont(dc, m_HeaderFont);
    table.heading = HeadingLines(dc, HeadingText());
    SelectFont(dc, m_DetailFont);
    int widest = 0;
    for (const QString& entry : table.entries) widest = std::max(widest, TextWidth(dc, entry));
    const EntryColumns columns = ColumnsFor(widest, EmWidth(dc));
    table.across = columns.across;
    table.step = columns.step;
    table.stored = table.heading.size() == 1 && columns.across == StoredColumns().across && columns.step == kEntryStep;
    return table;
}

int CRepItem_HcapTable::LinesGivingWay(ReportDc& dc) {
    if (!RowOf(m_Category) || !m_Shown) return 0;
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc);
    KeepFontAndColour keep(dc);
    const Table table = LayOut(dc);
    return table.stored ? 0 : table.Lines();
}

int CRepItem_HcapTable::GetHeight(ReportDc& dc) {
    if (!RowOf(m_Category)) return kUnknownCategoryHeight;
    EnsureDetailFont(dc);
    const int wraps = PlaceEntries(kLastCountedAverage - kFirstAverage + 1, StoredColumns(), [](int, int, int) {});
    const int counted = (2 + wraps + 1) * ReportLineStep(kCountedLinePercent, m_DetailFont);
    if (!m_Shown) return counted;
    EnsureHeaderFont(dc);
    KeepFontAndColour keep(dc);
    const Table table = LayOut(dc);
    const int lines = table.Lines();
    const int end = m_EndLine < 0 ? lines : std::min(m_EndLine, lines);
    // The lines drawn, and a line's room below the last of them; a part the table runs on after ends below the
    // cell of a face tall for its size instead, so that its letters keep above what follows, the page's foot
    // included.
    const int step = LineStep(m_DetailFont);
    int drawn = std::max(0, end - m_FirstLine) * step;
    if (m_FirstLine == 0) drawn += static_cast<int>(table.heading.size()) * StepBetween(m_HeaderFont, m_DetailFont);
    drawn += end == lines ? step : StepBelowFont(step, m_DetailFont) - step;
    // The whole table is counted as it always was, unless its heading or its lines take more.
    return m_FirstLine == 0 && m_EndLine < 0 ? std::min(counted, drawn) : drawn;
}

void CRepItem_HcapTable::Draw(ReportDc& dc, const PrintInfo&) {
    if (!RowOf(m_Category) || !m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc);
    const Table table = LayOut(dc);
    int top = m_Y;
    if (m_FirstLine == 0) {
        SelectFont(dc, m_HeaderFont);
        for (const QString& line : table.heading) {
            DrawTextClipped(dc, kEntryLeft, top, line, table.heading.size() > 1 ? kReportRightEdge - kEntryLeft : 0);
            top += StepBetween(m_HeaderFont, m_DetailFont);
        }
    }
    SelectFont(dc, m_DetailFont);
    const int step = LineStep(m_DetailFont);
    const int end = m_EndLine < 0 ? table.Lines() : m_EndLine;
    PlaceEntries(
        static_cast<int>(table.entries.size()), EntryColumns{table.across, table.step}, [&](int i, int x, int line) {
            if (line >= m_FirstLine && line < end)
                DrawTextClipped(dc, x, top + (line - m_FirstLine) * step, table.entries[static_cast<std::size_t>(i)]);
        });
}
