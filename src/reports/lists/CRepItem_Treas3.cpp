#include "reports/lists/CRepItem_Treas3.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "league/CPaymentItem.h"
#include "league/CTeam.h"
#include "league/FontSlot.h"
#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_Treas3::CRepItem_Treas3(WORD round) : TreasurerItem(RepItemKind::Treas3, round) {}

namespace {

constexpr int kLeft = 720;
constexpr int kRight = 10800;
constexpr int kLineHeight = -240;

// A payment item's collection line as it prints in the selected font: its description and, on the same line,
// what is due ending at the right margin, the description giving way to it, where the description keeps its
// narrowest form there; else the due on the line below, condensed if it must be; else its words over the
// lines they take. The lines, each with its text and whether it ends at the right margin.
struct CollectionLine {
    QString text;
    bool rightAligned = false;
    int slot = 0;
};

std::vector<CollectionLine> CollectionLines(ReportDc& dc, const QString& description, const QString& due) {
    constexpr int kRoom = kReportRightEdge - kLeft;
    const int blank = TextWidth(dc, QStringLiteral(" "));
    return FirstFormThatHolds(
        [&]() -> std::optional<std::vector<CollectionLine>> {
            const int slot = kRoom - TextWidth(dc, due) - blank;
            if (NarrowestWidth(dc, description) > slot) return std::nullopt;
            return std::vector<CollectionLine>{{description, false, slot}, {due, true, 0}};
        },
        [&]() -> std::optional<std::vector<CollectionLine>> {
            if (NarrowestWidth(dc, due) > kRoom) return std::nullopt;
            return std::vector<CollectionLine>{{description, false, kRoom}, {QString(), false, 0}, {due, true, kRoom}};
        },
        [&] {
            std::vector<CollectionLine> lines{{description, false, kRoom}};
            for (const QString& words : WordLines(dc, due, kRoom)) {
                lines.push_back({QString(), false, 0});
                lines.push_back({words, false, kRoom});
            }
            return lines;
        });
}

// The rows a payment item's collection lines take: a line of no text moves on to the next row.
int RowsOf(const std::vector<CollectionLine>& lines) {
    return 1 + static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const CollectionLine& line) { return line.text.isEmpty(); }));
}

}  // namespace

int CRepItem_Treas3::CountPayingPlayers() const {
    int players = 0;
    for (const CTeam* team : m_Shown->m_Teams) {
        if (WithdrawnBefore(*team, m_Round) || team->m_OptionFlag3) continue;
        players += PayingMembers(*m_Shown, *team);
    }
    return players;
}

QString CRepItem_Treas3::CollectionText(std::int64_t due) {
    return QStringLiteral("%1 %2.            %3_________                        ______________")
        .arg(FormatMoney(due), QStringLiteral("Due"), QStringLiteral("Collected"));
}

int CRepItem_Treas3::GetHeight(ReportDc& dc) {
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    if (!m_Shown) return kLineHeight;
    const std::vector<const CPaymentItem*> payments = PaymentsDue(*m_Shown, m_Round);
    const int players = CountPayingPlayers();
    // The set height, a blank line and one line an item; more where the lines are taller or take more rows.
    KeepFontAndColour keep(dc);
    SelectFont(dc, m_HeaderFont);
    int rows = 1;
    for (const CPaymentItem* payment : payments)
        rows += RowsOf(CollectionLines(dc, payment->m_Description,
                                       CollectionText(static_cast<std::int64_t>(payment->m_Amount) * players)));
    return std::min((static_cast<int>(payments.size()) + 1) * kLineHeight, -rows * dc.GetTextMetrics().height);
}

void CRepItem_Treas3::Draw(ReportDc& dc, const PrintInfo&) {
    if (!m_Shown) return;
    KeepFontAndColour keep(dc);
    EnsureFont(dc, m_DetailFont, FontSlot::GeneralDetail);
    EnsureFont(dc, m_HeaderFont, FontSlot::GeneralHeader);
    const int players = CountPayingPlayers();
    SelectFont(dc, m_HeaderFont);
    const int step = dc.GetTextMetrics().height;
    int y = m_Y - step;
    for (const CPaymentItem* payment : PaymentsDue(*m_Shown, m_Round)) {
        const QString due = CollectionText(static_cast<std::int64_t>(payment->m_Amount) * players);
        for (const CollectionLine& line : CollectionLines(dc, payment->m_Description, due)) {
            if (line.text.isEmpty())
                y -= step;
            else if (line.rightAligned)
                DrawTextRightAligned(dc, kRight, y, line.text, line.slot);
            else
                DrawTextClipped(dc, kLeft, y, line.text, line.slot);
        }
        y -= step;
    }
}
