#include "reports/lists/CRepItem_AccItem.h"

#include <algorithm>
#include <optional>

#include "league/CAccountItemType.h"
#include "league/Money.h"
#include "reports/RepItemKind.h"
#include "reports/ReportFontUse.h"
#include "reports/ReportGeometry.h"
#include "reports/text/TableGivesWay.h"
#include "reports/text/TextFitting.h"
#include "shown/ShownLeague.h"

CRepItem_AccItem::CRepItem_AccItem() : AccountsRowItem(RepItemKind::AccItem, FontSlot::GeneralDetail) {}

namespace {

constexpr int kItemX = 720;
constexpr int kCommentX = 4320;
constexpr int kIncomeRight = 9360;
constexpr int kExpensesRight = 10800;
constexpr int kAmountWidth = 8;

}  // namespace

QString CRepItem_AccItem::Description() const {
    if (m_Shown) {
        const ObjectList<CAccountItemType>& types = m_Income ? m_Shown->m_IncomeItemTypes : m_Shown->m_ExpenseItemTypes;
        for (const CAccountItemType* type : types)
            if (type->m_Id == m_ItemType) return type->m_Description;
    }
    return QStringLiteral("%1 %2").arg(QStringLiteral("Unknown"), QStringLiteral("Item"));
}

// The row as it prints: on one line, the description and the comment in their columns before the amount; or a
// line each, the description, the comment where there is one, then the amount.
struct CRepItem_AccItem::RowLayout {
    bool aLineEach = false;
    int amountRight = 0;
    int labelRoom = 0;
    int commentRoom = 0;
    int Lines(bool comment) const { return aLineEach ? (comment ? 3 : 2) : 1; }
};

namespace {

// A text's first word, up to its first blank after the start.
QString FirstWord(const QString& text) {
    const qsizetype blank = text.indexOf(u' ', 1);
    return blank < 0 ? text : text.left(blank);
}

}  // namespace

QString CRepItem_AccItem::Label() const {
    return QStringLiteral("%1 : ").arg(m_ItemType, 3, 10, QLatin1Char('0')) + Description();
}

CRepItem_AccItem::RowLayout CRepItem_AccItem::LayOut(ReportDc& dc) const {
    const int amountRight = m_Income ? IncomeRight(dc, kIncomeRight, kExpensesRight) : kExpensesRight;
    const QString amount = FormatMoney(m_Amount, kAmountWidth).trimmed();
    const int blank = TextWidth(dc, QStringLiteral(" "));
    // On one line where the description keeps its number and first word and the comment its first word, each a
    // blank clear of what follows it, the amount whole at its column.
    auto onOneLine = [&]() -> std::optional<RowLayout> {
        const int commentEnd = amountRight - TextWidth(dc, amount) - blank;
        RowLayout row{false, amountRight, (m_Comment.isEmpty() ? commentEnd : kCommentX - blank) - kItemX,
                      commentEnd - kCommentX};
        const QString labelStart =
            QStringLiteral("%1 : ").arg(m_ItemType, 3, 10, QLatin1Char('0')) + FirstWord(Description().trimmed());
        if (NarrowestWidth(dc, labelStart) > row.labelRoom) return std::nullopt;
        if (!m_Comment.isEmpty() && NarrowestWidth(dc, FirstWord(m_Comment.trimmed())) > row.commentRoom)
            return std::nullopt;
        return row;
    };
    auto aLineEach = [&] {
        const int room = kReportRightEdge - kItemX;
        return RowLayout{true, AmountAloneRight(dc, amount, amountRight), room, room};
    };
    return FirstFormThatHolds(onOneLine, aLineEach);
}

int CRepItem_AccItem::GetHeight(ReportDc& dc) {
    EnsureFont(dc);
    KeepFontAndColour keep(dc);
    SelectFont(dc);
    return LayOut(dc).Lines(!m_Comment.isEmpty()) * RowHeight();
}

void CRepItem_AccItem::Draw(ReportDc& dc, const PrintInfo&) {
    KeepFontAndColour keep(dc);
    EnsureFont(dc);
    SelectFont(dc);
    const RowLayout row = LayOut(dc);
    *m_DrewALineEach = row.aLineEach;
    const QString amount = FormatMoney(m_Amount, kAmountWidth);
    const COLORREF colour = m_Income ? kBlack : kRed;
    // The description and the comment keep to their room, the amount is whole.
    DrawAt(dc, kItemX, m_Y, Label(), kBlack, false, std::max(1, row.labelRoom));
    if (!row.aLineEach) {
        DrawAt(dc, kCommentX, m_Y, m_Comment, kBlack, false, std::max(1, row.commentRoom));
        DrawAt(dc, row.amountRight, m_Y, amount, colour, true);
        return;
    }
    int y = m_Y + RowHeight();
    if (!m_Comment.isEmpty()) {
        DrawAt(dc, kItemX, y, m_Comment, kBlack, false, row.commentRoom);
        y += RowHeight();
    }
    DrawAt(dc, row.amountRight, y, amount.trimmed(), colour, true);
}
