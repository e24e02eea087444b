#include "reports/lists/AccountsRowItem.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "league/FontSlot.h"
#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

namespace {

constexpr int kRowPercent = 125;
// The whole figures of the widest amount a column is kept for: seven, beyond any league's books, where the
// page holds them; fewer at a large size.
constexpr int kAmountFigures[] = {7, 6, 5, 4, 3, 2, 1};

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
    CFontData header;
    if (!CopyDefaultFont(header, FontSlot::GeneralHeader)) header = m_Font;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, header, header.m_Height, QString());
    const int heading = NarrowestWidth(dc, QStringLiteral("Income"));
    SelectReportFont(dc, detail, detail.m_Height, QString());
    const int blank = TextWidth(dc, QStringLiteral(" "));
    // The widest amount the two columns are kept for: seven whole figures, or at a size where the income
    // column would then pass the left margin, the most figures that keep it and its heading within it.
    const auto room = [&](int figures) {
        std::int64_t widest = 0;
        for (int figure = 0; figure < figures; ++figure) widest = widest * 10 + 9;
        return TextWidth(dc, FormatMoney(widest * 100 + 99, figures));
    };
    const auto holds = [&](int figures) {
        return expensesRight - room(figures) - blank - std::max(heading, room(figures)) >= kReportLeftEdge;
    };
    const int figures = FirstWayThatHolds(kAmountFigures, holds);
    return std::min(stored, expensesRight - room(figures) - blank);
}

int AccountsRowItem::DetailLeading(ReportDc& dc) const {
    CFontData detail;
    if (!CopyDefaultFont(detail, FontSlot::GeneralDetail)) detail = m_Font;
    KeepFontAndColour keep(dc);
    SelectReportFont(dc, detail, detail.m_Height, QString());
    detail.m_TextHeight = -dc.GetTextMetrics().height;
    return FontLeading(detail);
}

int AccountsRowItem::HeightAboveDetail(ReportDc& dc, int rows) const {
    return (rows - 1) * RowHeight() + StepClearingCell(RowHeight(), m_Font.m_TextHeight, DetailLeading(dc));
}

int AccountsRowItem::CellIntoDetailLeading(ReportDc& dc) const {
    return StepClearingCell(RowHeight(), m_Font.m_TextHeight) -
           StepClearingCell(RowHeight(), m_Font.m_TextHeight, DetailLeading(dc));
}

int AccountsRowItem::AmountAloneRight(ReportDc& dc, const QString& amount, int columnRight) {
    return TextWidth(dc, amount.trimmed()) <= columnRight - kReportLeftEdge ? columnRight : kReportRightEdge;
}
