#include "reports/lists/AccountsRowItem.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "league/FontSlot.h"
#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

namespace {

constexpr int kRowPercent = 125;
// The widest amount a column is kept for: seven whole figures, beyond any league's books.
constexpr std::int64_t kWidestAmount = 999999999;
constexpr int kAmountWholeWidth = 7;

}  // namespace

void AccountsRowItem::EnsureFont(ReportDc& dc) {
    if (m_Font.m_TextHeight != 0) return;
    CopyDefaultFont(m_Font, m_FontSlot);
    m_Font.BuildFont(dc);
}

void AccountsRowItem::SelectFont(ReportDc& dc) const {
    SelectReportFont(dc, m_Font, m_Font.m_Height, kFontCreateFailedMessage);
}

int AccountsRowItem::RowHeight() const {
    return ReportLineStep(kRowPercent, m_Font);
}

void AccountsRowItem::DrawAt(ReportDc& dc, int x, int y, const QString& text, COLORREF colour, bool rightAligned,
                             int maxWidth) const {
    dc.SetTextColour(colour);
    if (rightAligned)
        DrawTextRightAligned(dc, x, y, text, maxWidth);
    else
        DrawTextClipped(dc, x, y, text, maxWidth);
}

int AccountsRowItem::DrawExpensesHeading(ReportDc& dc, int y, int incomeRight, int expensesRight, bool draw) const {
    const QString expenses = QStringLiteral("Expenses");
    const int room = expensesRight - incomeRight - TextWidth(dc, QStringLiteral(" "));
    // The heading's lines, where it stands and the room it is fitted to (0: drawn whole).
    struct Heading {
        int lines = 1;
        int y = 0;
        int room = 0;
    };
    // Beside the income's heading where it keeps its narrowest form there; else on the line below, whole.
    auto beside = [&]() -> std::optional<Heading> {
        if (NarrowestWidth(dc, expenses) > room) return std::nullopt;
        return Heading{1, y, room};
    };
    auto below = [&] { return Heading{2, y + RowHeight(), 0}; };
    const Heading heading = FirstFormThatHolds(beside, below);
    if (draw) DrawAt(dc, expensesRight, heading.y, expenses, m_Font.m_Colour, true, heading.room);
    return heading.lines;
}

int AccountsRowItem::IncomeRight(ReportDc& dc, int stored, int expensesRight) const {
    CFontData detail;
    if (!CopyDefaultFont(detail, FontSlot::GeneralDetail)) detail = m_Font;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, detail, detail.m_Height, QString());
    const int room = TextWidth(dc, FormatMoney(kWidestAmount, kAmountWholeWidth)) + TextWidth(dc, QStringLiteral(" "));
    return std::min(stored, expensesRight - room);
}

int AccountsRowItem::HeightAboveDetail(ReportDc& dc, int rows) const {
    CFontData detail;
    if (!CopyDefaultFont(detail, FontSlot::GeneralDetail)) detail = m_Font;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, detail, detail.m_Height, QString());
    detail.m_TextHeight = -dc.GetTextMetrics().height;
    return (rows - 1) * RowHeight() + StepClearingCell(RowHeight(), m_Font.m_TextHeight, FontLeading(detail));
}
