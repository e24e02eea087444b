#include "reports/lists/CRepItem_AccTot.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/Money.h"
#include "platform/ReportDc.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/RowBreak.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"

CRepItem_AccTot::CRepItem_AccTot() : AccountsRowItem(RepItemKind::AccTot, FontSlot::GeneralDetail) {}

namespace {

constexpr int kWeekX = 720;
constexpr int kRoundBalanceX = 2160;
constexpr int kBroughtForwardX = 4320;
constexpr int kSubTotalX = 4320;
constexpr int kCarriedForwardX = 7200;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;
constexpr int kTotalWidth = 7;
constexpr int kCarriedWidth = 8;

// A balance as it prints: whole, its amount padded to line up with the others; wider than the line (a large
// size), without the blanks that pad its amount, so that "Balance C/F        0.00" does not run past the margin.
QString WithinTheLine(ReportDc& dc, const QString& whole) {
    return FirstFormThatHolds(
        [&]() -> std::optional<QString> {
            if (TextWidth(dc, whole) > kReportContentWidth) return std::nullopt;
            return whole;
        },
        [&] { return whole.simplified(); });
}

// A text of the balances' line, where it stands and on which of the lines the balances take (from 0).
struct BalanceField {
    int x;
    QString text;
    COLORREF colour;
    int line = 0;
};

// The forms the balances' line may print in, in the selected font: each field at its stored place where it
// keeps a blank clear of the next and the last ends within the margin; else the fields one after another
// two blanks apart, a field that would pass the margin starting a line of its own, which always prints.
class BalanceForms {
public:
    BalanceForms(ReportDc& dc, std::vector<BalanceField> fields) : m_Dc(dc), m_Fields(std::move(fields)) {}

    std::optional<std::vector<BalanceField>> AtTheirPlaces() const {
        const int blank = TextWidth(m_Dc, QStringLiteral(" "));
        for (std::size_t i = 0; i < m_Fields.size(); ++i) {
            const int end = m_Fields[i].x + TextWidth(m_Dc, m_Fields[i].text);
            const int next = i + 1 < m_Fields.size() ? m_Fields[i + 1].x - blank : kReportRightEdge;
            if (end > next) return std::nullopt;
        }
        return m_Fields;
    }
    std::vector<BalanceField> OneAfterAnother() const {
        const int gap = 2 * TextWidth(m_Dc, QStringLiteral(" "));
        std::vector<BalanceField> placed;
        int x = kReportLeftEdge;
        int line = 0;
        for (const BalanceField& field : m_Fields) {
            // A field wider than the line even condensed parts between its words, its amount whole.
            const QString text = WithinTheLine(m_Dc, field.text);
            const std::vector<QString> pieces = FirstFormThatHolds(
                [&]() -> std::optional<std::vector<QString>> {
                    if (NarrowestWidth(m_Dc, text) > kReportContentWidth) return std::nullopt;
                    return std::vector<QString>{text};
                },
                [&] { return WordLines(m_Dc, text, kReportContentWidth); });
            for (const QString& piece : pieces) {
                const int width = std::min(TextWidth(m_Dc, piece), kReportContentWidth);
                if (x > kReportLeftEdge && x + width > kReportRightEdge) {
                    x = kReportLeftEdge;
                    ++line;
                }
                placed.push_back({x, piece, field.colour, line});
                x += width + gap;
            }
        }
        return placed;
    }

private:
    ReportDc& m_Dc;
    std::vector<BalanceField> m_Fields;
};

COLORREF RedWhenNegative(std::int64_t amount) {
    return amount < 0 ? AccountsRowItem::kRed : AccountsRowItem::kBlack;
}

// The balances' line of a total as it prints in the selected font: its texts, where they stand and on which line.
std::vector<BalanceField> Balances(ReportDc& dc, const CRepItem_AccTot& total) {
    const std::int64_t balance = total.m_IncomeTotal - total.m_ExpenseTotal;
    const QString balanceText = QStringLiteral("Balance");
    if (total.m_IsGrandTotal) {
        // The season's balance moves left of its place only as far as keeps it within the margin; wider than
        // the line even condensed, it parts between its words.
        const QString text =
            WithinTheLine(dc, QStringLiteral("%1 %2").arg(balanceText, FormatMoney(balance, kTotalWidth)));
        const BalanceForms alone(dc, {{kBroughtForwardX, text, RedWhenNegative(balance)}});
        return FirstFormThatHolds(
            [&]() -> std::optional<std::vector<BalanceField>> {
                if (NarrowestWidth(dc, text) > kReportContentWidth) return std::nullopt;
                const int width = std::min(TextWidth(dc, text), kReportContentWidth);
                return std::vector<BalanceField>{
                    {std::max(kReportLeftEdge, std::min(kBroughtForwardX, kReportRightEdge - width)), text,
                     RedWhenNegative(balance)}};
            },
            [&] { return alone.OneAfterAnother(); });
    }
    const BalanceForms forms(
        dc,
        {{kWeekX, QStringLiteral("%1 %2").arg(QStringLiteral("Week")).arg(total.m_Round, 2), AccountsRowItem::kBlack},
         {kRoundBalanceX, QStringLiteral("%1 %2").arg(balanceText, FormatMoney(balance, kTotalWidth)),
          RedWhenNegative(balance)},
         {kBroughtForwardX,
          QStringLiteral("%1 %2 %3")
              .arg(balanceText, QStringLiteral("B/F"), FormatMoney(total.m_BroughtForward, kTotalWidth)),
          RedWhenNegative(total.m_BroughtForward)},
         {kCarriedForwardX,
          QStringLiteral("%1 %2 %3")
              .arg(balanceText, QStringLiteral("C/F"), FormatMoney(total.m_CarriedForward, kCarriedWidth)),
          RedWhenNegative(total.m_CarriedForward)}});
    return FirstFormThatHolds([&] { return forms.AtTheirPlaces(); }, [&] { return forms.OneAfterAnother(); });
}

}  // namespace

// The sub-total's line as it prints: "Sub Total" and the two totals at their columns; or a line each, where
// "Sub Total" cannot keep its narrowest form before the income total or the two totals cannot stand a blank
// apart, each total ending at its column where it stands within the margin so, else at the margin.
struct CRepItem_AccTot::TotalsLayout {
    bool aLineEach = false;
    int incomeRight = 0;
    int expensesRight = kExpensesRight;
    int subTotalX = 0;
    int subTotalRoom = 0;
    int Lines() const { return aLineEach ? 3 : 1; }
};

CRepItem_AccTot::TotalsLayout CRepItem_AccTot::LayOutTotals(ReportDc& dc) const {
    const int incomeRight = IncomeRight(dc, kIncomeRight, kExpensesRight);
    const QString subTotal = QStringLiteral("Sub Total");
    const QString income = FormatMoney(m_IncomeTotal, kTotalWidth).trimmed();
    const QString expenses = FormatMoney(m_ExpenseTotal, kTotalWidth).trimmed();
    const int blank = TextWidth(dc, QStringLiteral(" "));
    auto onOneLine = [&]() -> std::optional<TotalsLayout> {
        // "Sub Total" keeps a blank clear of the income total, moving left of its place where it must.
        const int incomeLeft = incomeRight - TextWidth(dc, income);
        const int subTotalEnd = incomeLeft - blank;
        const int subTotalX = std::max(kReportLeftEdge, std::min(kSubTotalX, subTotalEnd - TextWidth(dc, subTotal)));
        if (NarrowestWidth(dc, subTotal) > subTotalEnd - subTotalX ||
            incomeRight > kExpensesRight - TextWidth(dc, expenses) - blank)
            return std::nullopt;
        return TotalsLayout{false, incomeRight, kExpensesRight, subTotalX, subTotalEnd - subTotalX};
    };
    auto aLineEach = [&] {
        const int subTotalX =
            std::max(kReportLeftEdge, std::min(kSubTotalX, kReportRightEdge - TextWidth(dc, subTotal)));
        return TotalsLayout{true, AmountAloneRight(dc, income, incomeRight), kExpensesRight, subTotalX,
                            kReportRightEdge - subTotalX};
    };
    return FirstFormThatHolds(onOneLine, aLineEach);
}

// Every text of the item with the line it stands on (from 0) and its top below the item's top: the sub-total's
// lines a row apart, the balances' first line a text's height below the last of them and the rest a row apart.
struct CRepItem_AccTot::PlacedText {
    int line = 0;
    int top = 0;
    int x = 0;
    QString text;
    COLORREF colour = kBlack;
    bool rightAligned = false;
    int room = 0;
};

std::vector<CRepItem_AccTot::PlacedText> CRepItem_AccTot::LayOutTexts(ReportDc& dc) const {
    const TotalsLayout totals = LayOutTotals(dc);
    const QString income = FormatMoney(m_IncomeTotal, kTotalWidth);
    const QString expenses = FormatMoney(m_ExpenseTotal, kTotalWidth);
    const int step = RowHeight();
    const int lines = totals.Lines();
    auto lineOf = [&](int k) { return totals.aLineEach ? k : 0; };
    std::vector<PlacedText> texts;
    texts.push_back(
        {0, 0, totals.subTotalX, QStringLiteral("Sub Total"), kBlack, false, std::max(1, totals.subTotalRoom)});
    texts.push_back({lineOf(1), lineOf(1) * step, totals.incomeRight, totals.aLineEach ? income.trimmed() : income,
                     RedWhenNegative(m_IncomeTotal), true, 0});
    texts.push_back({lineOf(2), lineOf(2) * step, totals.expensesRight,
                     totals.aLineEach ? expenses.trimmed() : expenses, m_IncomeTotal < 0 ? kBlack : kRed, true, 0});
    const int below = (lines - 1) * step - dc.GetTextMetrics().height;
    for (const BalanceField& field : Balances(dc, *this))
        texts.push_back({lines + field.line, below + field.line * step, field.x, field.text, field.colour, false,
                         kReportRightEdge - field.x});
    return texts;
}

int CRepItem_AccTot::LineCount(const std::vector<PlacedText>& texts) {
    return texts.back().line + 1;
}

int CRepItem_AccTot::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    const int lines = LineCount(LayOutTexts(dc));
    return (m_Lines->end.value_or(lines) - m_Lines->first) * RowHeight();
}

std::unique_ptr<CRepItem> CRepItem_AccTot::BreakOff(ReportDc& dc, int room) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    const int lines = LineCount(LayOutTexts(dc));
    const std::optional<int> fits = RowsThatFit(*m_Lines, m_Lines->end.value_or(lines), room,
                                                [&](int first, int end) { return (end - first) * RowHeight(); });
    if (!fits) return nullptr;
    return CarryRowsOn(*this, *fits, [](CRepItem_AccTot& item) -> RowRange& { return *item.m_Lines; });
}

void CRepItem_AccTot::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    *m_DrewALineEach = LayOutTotals(dc).aLineEach;
    const std::vector<PlacedText> texts = LayOutTexts(dc);
    // A part a page broke draws its own lines, its first at its top.
    const int first = m_Lines->first;
    const int end = m_Lines->end.value_or(LineCount(texts));
    int firstTop = 0;
    for (const PlacedText& placed : texts)
        if (placed.line == first) {
            firstTop = placed.top;
            break;
        }
    for (const PlacedText& placed : texts)
        if (placed.line >= first && placed.line < end)
            DrawAt(dc, placed.x, m_Y + placed.top - firstTop, placed.text, placed.colour, placed.rightAligned,
                   placed.room);
}
