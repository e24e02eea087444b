#include "reports/lists/CRepItem_HcapTable.h"

#include <optional>

#include "league/HcpSettings.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "shown/ShownLeague.h"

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

// Walks the entries as they are placed across the page, seven to a line; `entry` gets each one's x
// and line (from 0). Returns the number of times the placement started a new line.
template <typename Visit>
int PlaceEntries(int count, Visit&& entry) {
    int x = kEntryLeft;
    int line = 0;
    for (int i = 0; i < count; ++i) {
        entry(i, x, line);
        x += kEntryStep;
        if (x + kEntryHalfWidth > kEntryRightLimit) {
            x = kEntryLeft;
            ++line;
        }
    }
    return line;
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

int CRepItem_HcapTable::GetHeight(ReportDc& dc) {
    if (!RowOf(m_Category)) return kUnknownCategoryHeight;
    EnsureDetailFont(dc);
    const int wraps = PlaceEntries(kLastCountedAverage - kFirstAverage + 1, [](int, int, int) {});
    const int lines = 2 + wraps + 1;
    return lines * ReportLineStep(kCountedLinePercent, m_DetailFont);
}

void CRepItem_HcapTable::Draw(ReportDc& dc, const PrintInfo&) {
    if (!RowOf(m_Category) || !m_Shown) return;
    const ShownLeague& shown = *m_Shown;
    KeepFontAndColour keep(dc);
    EnsureDetailFont(dc);
    EnsureHeaderFont(dc);
    SelectFont(dc, m_HeaderFont);
    DrawTextClipped(dc, kEntryLeft, m_Y, HeadingText());
    const int top = m_Y + LineStep(m_HeaderFont);
    SelectFont(dc, m_DetailFont);
    const int step = LineStep(m_DetailFont);
    PlaceEntries(kLastAverage - kFirstAverage + 1, [&](int i, int x, int line) {
        const int average = kFirstAverage + i;
        const int handicap = HcpSettings::HandicapFromAverage(shown, average, m_Category, kGamesBehindHim);
        DrawTextClipped(dc, x, top + line * step, QStringLiteral("%1 : %2").arg(average).arg(handicap));
    });
}
