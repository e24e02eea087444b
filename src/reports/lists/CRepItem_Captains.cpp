#include "reports/lists/CRepItem_Captains.h"

#include <QRect>
#include <algorithm>
#include <optional>

#include "league/CPlayer.h"
#include "league/CTeam.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/BowlerNames.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TeamNames.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Captains::CRepItem_Captains() : CRepItem(RepItemKind::Captains) {}

namespace {

constexpr int kLinePercent = 115;
// Room kept free before the next column.
constexpr int kColumnGap = 144;
constexpr int kRectWidth = 2880;  // raw twips
// What stands before each of a captain's telephone numbers.
const QString kPhoneLabels[] = {QStringLiteral("Home : "), QStringLiteral("Work : "), QStringLiteral("Mobile : ")};

// How the item's teams stand: three across at the set columns; where a team's or a captain's name cannot
// keep the letters that tell it apart there, two across the page, then each team below the last, which
// always prints. An item that stands taller than a page so runs on over the pages a line at a time.
using Across = CRepItem_Captains::Across;
constexpr Across kAcrossWays[] = {{3, {720, 4320, 7920}}, {2, {720, 5760, 0}}, {1, {720, 0, 0}}};

// A column's room in the selected font: up to the next column's start, a blank clear of it, the last to the
// right margin.
int ColumnSlot(ReportDc& dc, const Across& across, int position) {
    const int x = across.x[static_cast<std::size_t>(position)];
    const int gap = std::max(kColumnGap, TextWidth(dc, QStringLiteral(" ")));
    const int end =
        position + 1 < across.columns ? across.x[static_cast<std::size_t>(position) + 1] - gap : kReportRightEdge;
    return end - x;
}

}  // namespace

CPlayer* CRepItem_Captains::CaptainOf(int column) const {
    const CTeam* team = m_pTeam[static_cast<std::size_t>(column)];
    if (!team || team->m_Folded || team->m_Captain == 0 || !m_Shown) return nullptr;
    return m_Shown->FindPlayer(team->m_Captain);
}

QStringList CRepItem_Captains::ColumnLines(int column) const {
    QStringList lines;
    const CTeam* team = m_pTeam[static_cast<std::size_t>(column)];
    if (!team) return lines;
    if (team->m_Folded) {
        lines << team->m_Name + QStringLiteral("   (Folded)");
        return lines;
    }
    lines << team->m_Name;
    if (team->m_Captain == 0) {
        lines << QStringLiteral("No Captain Designated");
        return lines;
    }
    const CPlayer* captain = CaptainOf(column);
    if (!captain) return lines;
    // In the league's name order, as every other list names a bowler.
    lines << captain->m_FullName;
    auto add = [&lines](const QString& text) {
        if (!text.isEmpty()) lines << text;
    };
    if (!captain->m_PhoneHome.isEmpty()) add(kPhoneLabels[0] + captain->m_PhoneHome);
    if (!captain->m_PhoneWork.isEmpty()) add(kPhoneLabels[1] + captain->m_PhoneWork);
    if (!captain->m_PhoneMobile.isEmpty()) add(kPhoneLabels[2] + captain->m_PhoneMobile);
    add(captain->m_Address1);
    add(captain->m_Address2);
    add(captain->m_Address3);
    QString last = captain->m_Address4;
    if (!last.isEmpty()) last += QStringLiteral("  ");
    add(last + captain->m_Postcode);
    return lines;
}

QStringList CRepItem_Captains::DrawnLines(ReportDc& dc, int column, int slot) const {
    const QStringList lines = ColumnLines(column);
    if (lines.size() <= 2) return lines;
    // A telephone number is never cut: where its line does not fit the column even condensed, the number
    // moves below its label, broken between its groups over lines where even the column cannot hold it.
    QStringList drawn = lines.mid(0, 2);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto label = std::find_if(std::begin(kPhoneLabels), std::end(kPhoneLabels),
                                        [&line](const QString& text) { return line.startsWith(text); });
        if (label == std::end(kPhoneLabels)) {
            drawn << line;
            continue;
        }
        const auto onItsLine = [&]() -> std::optional<QStringList> {
            if (NarrowestWidth(dc, line) > slot) return std::nullopt;
            return QStringList{line};
        };
        const auto belowItsLabel = [&] {
            QStringList below{label->trimmed()};
            for (const CRepItem::FittedText& part : NumberLines(dc, line.mid(label->size()), slot)) below << part.text;
            return below;
        };
        drawn << FirstFormThatHolds(onItsLine, belowItsLabel);
    }
    return drawn;
}

CRepItem_Captains::Across CRepItem_Captains::AcrossThatHolds(ReportDc& dc) const {
    if (!m_Shown) return kAcrossWays[0];
    LayoutMeasuring measuring(dc, *m_Shown);
    ReportDc& on = measuring.Dc();
    // Every team's name and every captain's keep the letters that tell them apart where the way puts them.
    const auto holds = [&](const Across& across) {
        for (int column = 0; column < kColumns; ++column) {
            const CTeam* team = m_pTeam[static_cast<std::size_t>(column)];
            if (!team) continue;
            const QStringList lines = ColumnLines(column);
            SelectReportFont(on, m_HeaderFont, m_HeaderFont.m_Height, QString());
            if (!TeamNameHolds(on, *team, lines[0], ColumnSlot(on, across, column % across.columns))) return false;
            const CPlayer* captain = CaptainOf(column);
            SelectReportFont(on, m_DetailFont, m_DetailFont.m_Height, QString());
            if (captain && lines.size() > 1 &&
                !BowlerNameHolds(on, measuring.OfLeague(), *captain, lines[1],
                                 ColumnSlot(on, across, column % across.columns)))
                return false;
        }
        return true;
    };
    return FirstWayThatHolds(kAcrossWays, holds);
}

int CRepItem_Captains::RowHeight(const CFontData& font) const {
    return ReportLineStep(kLinePercent, font);
}

std::vector<int> CRepItem_Captains::RowDetailLines(ReportDc& dc, const Across& across) const {
    // Each row of teams: the captain's lines of its longest column, one at least.
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    std::vector<int> most;
    for (int column = 0; column < kColumns; ++column) {
        const std::size_t row = static_cast<std::size_t>(column / across.columns);
        if (most.size() <= row) most.push_back(0);
        if (!m_pTeam[static_cast<std::size_t>(column)]) continue;
        const int slot = ColumnSlot(dc, across, column % across.columns);
        const int captainLines = CaptainOf(column) ? static_cast<int>(DrawnLines(dc, column, slot).size()) - 1 : 1;
        most[row] = std::max(most[row], captainLines);
    }
    // A row without a team takes no room.
    while (most.size() > 1 && !m_pTeam[static_cast<std::size_t>((most.size() - 1) * across.columns)]) most.pop_back();
    return most;
}

// Every line the item draws: each row's team line, its captains' lines, and a spare line below the longest
// column.
int CRepItem_Captains::GetHeight(ReportDc& dc) {
    int height = 0;
    int line = 0;
    for (int lines : RowDetailLines(dc, AcrossThatHolds(dc)))
        for (int k = 0; k < lines + 2; ++k, ++line)
            if (DrawsLine(line)) height += k == 0 ? RowHeight(m_HeaderFont) : RowHeight(m_DetailFont);
    return height;
}

int CRepItem_Captains::LinesGivingWay(ReportDc& dc, int room) {
    m_FirstLine = 0;
    m_EndLine = -1;
    // One item where a page holds the item; else a line an item.
    auto whole = [&]() -> std::optional<int> {
        if (GetHeight(dc) < room) return std::nullopt;
        return 0;
    };
    auto aLineAnItem = [&] {
        int lines = 0;
        for (int detail : RowDetailLines(dc, AcrossThatHolds(dc))) lines += detail + 2;
        return lines;
    };
    return FirstFormThatHolds(whole, aLineAnItem);
}

void CRepItem_Captains::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    const Across across = AcrossThatHolds(dc);
    *m_DrawnAcross = across.columns;
    const std::vector<int> rowLines = RowDetailLines(dc, across);
    int y = m_Y;
    int counted = 0;
    for (std::size_t teamRow = 0; teamRow < rowLines.size(); ++teamRow) {
        const int first = static_cast<int>(teamRow) * across.columns;
        const int last = std::min(kColumns, first + across.columns);
        std::array<QStringList, kColumns> lines;
        SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
        for (int column = first; column < last; ++column)
            lines[static_cast<std::size_t>(column)] = DrawnLines(dc, column, ColumnSlot(dc, across, column - first));
        // The team line, the captains' lines, and the spare line below them.
        for (int line = 0; line < rowLines[teamRow] + 2; ++line, ++counted) {
            if (!DrawsLine(counted)) continue;
            const CFontData& font = line == 0 ? m_HeaderFont : m_DetailFont;
            SelectReportFont(dc, font, font.m_Height, kFontCreateFailedMessage);
            const int row = RowHeight(font);
            for (int column = first; column < last; ++column) {
                const QStringList& texts = lines[static_cast<std::size_t>(column)];
                if (line >= texts.size()) continue;
                const int x = across.x[static_cast<std::size_t>(column - first)];
                // Each line keeps to its column. The captain's name gives way by the bowler rule, his other
                // lines as any text.
                const int slot = ColumnSlot(dc, across, column - first);
                if (line == 0)
                    DrawTeamName(dc, x, y, m_pTeam[static_cast<std::size_t>(column)], texts[line], slot);
                else if (line == 1)
                    DrawBowlerName(dc, x, y, CaptainOf(column), texts[line], slot);
                else
                    DrawTextClipped(dc, x, y, texts[line], slot);
                // The right-click menu finds the team by its name, and the captain by his.
                const QRect rect(QPoint(x, y), QPoint(x + kRectWidth, y + row));
                if (line == 0) m_pTeam[static_cast<std::size_t>(column)]->m_Rects.append(rect);
                if (line == 1)
                    if (CPlayer* captain = CaptainOf(column)) captain->m_Rects.append(rect);
            }
            y += row;
        }
    }
}
