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
constexpr std::array<int, CRepItem_Captains::kColumns> kColumnX = {720, 4320, 7920};
// Room kept free before the next column.
constexpr int kColumnGap = 144;
constexpr int kRectWidth = 2880;  // raw twips
// What stands before each of a captain's telephone numbers.
const QString kPhoneLabels[] = {QStringLiteral("Home : "), QStringLiteral("Work : "), QStringLiteral("Mobile : ")};

// A column's room: up to the next column's start, the last to the right margin.
int ColumnSlot(int column) {
    const int x = kColumnX[static_cast<std::size_t>(column)];
    const int end = column + 1 < CRepItem_Captains::kColumns
                        ? kColumnX[static_cast<std::size_t>(column) + 1] - kColumnGap
                        : kReportRightEdge;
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

QStringList CRepItem_Captains::DrawnLines(ReportDc& dc, int column) const {
    const QStringList lines = ColumnLines(column);
    if (lines.size() <= 2) return lines;
    // A telephone number is never cut: where its line does not fit the column even condensed, the number
    // moves below its label.
    QStringList drawn = lines.mid(0, 2);
    const int slot = ColumnSlot(column);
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
        const auto belowItsLabel = [&] { return QStringList{label->trimmed(), line.mid(label->size())}; };
        drawn << FirstFormThatHolds(onItsLine, belowItsLabel);
    }
    return drawn;
}

int CRepItem_Captains::RowHeight(const CFontData& font) const {
    return ReportLineStep(kLinePercent, font);
}

int CRepItem_Captains::GetHeight(ReportDc& dc) {
    // The team's line, the captain's lines (one at least), and a spare line below the longest column.
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    int most = 0;
    for (int column = 0; column < kColumns; ++column) {
        if (!m_pTeam[static_cast<std::size_t>(column)]) continue;
        const int captainLines = CaptainOf(column) ? static_cast<int>(DrawnLines(dc, column).size()) - 1 : 1;
        most = std::max(most, captainLines);
    }
    return RowHeight(m_HeaderFont) + (most + 1) * RowHeight(m_DetailFont);
}

void CRepItem_Captains::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    std::array<QStringList, kColumns> lines;
    std::size_t longest = 0;
    SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
    for (int column = 0; column < kColumns; ++column) {
        lines[static_cast<std::size_t>(column)] = DrawnLines(dc, column);
        longest = std::max<std::size_t>(longest, lines[static_cast<std::size_t>(column)].size());
    }
    SelectReportFont(dc, m_HeaderFont, m_HeaderFont.m_Height, kFontCreateFailedMessage);
    int row = RowHeight(m_HeaderFont);
    int y = m_Y;
    for (std::size_t line = 0; line < longest; ++line) {
        bool drawn = false;
        for (int column = 0; column < kColumns; ++column) {
            const QStringList& texts = lines[static_cast<std::size_t>(column)];
            if (line >= static_cast<std::size_t>(texts.size())) continue;
            const int x = kColumnX[static_cast<std::size_t>(column)];
            // Each line keeps to its column. The captain's name gives way by the bowler rule, his other
            // lines as any text.
            const int slot = ColumnSlot(column);
            if (line == 0)
                DrawTeamName(dc, x, y, m_pTeam[static_cast<std::size_t>(column)], texts[static_cast<qsizetype>(line)],
                             slot);
            else if (line == 1)
                DrawBowlerName(dc, x, y, CaptainOf(column), texts[static_cast<qsizetype>(line)], slot);
            else
                DrawTextClipped(dc, x, y, texts[static_cast<qsizetype>(line)], slot);
            drawn = true;
            // The right-click menu finds the team by its name, and the captain by his.
            const QRect rect(QPoint(x, y), QPoint(x + kRectWidth, y + row));
            if (line == 0) m_pTeam[static_cast<std::size_t>(column)]->m_Rects.append(rect);
            if (line == 1)
                if (CPlayer* captain = CaptainOf(column)) captain->m_Rects.append(rect);
        }
        if (drawn) y += row;
        if (line == 0) {
            SelectReportFont(dc, m_DetailFont, m_DetailFont.m_Height, kFontCreateFailedMessage);
            row = RowHeight(m_DetailFont);
        }
    }
}
