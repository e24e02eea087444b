#pragma once

#include <QString>
#include <cstdint>

#include "league/FontSlot.h"
#include "reports/WorkedOut.h"
#include "reports/lists/AccountsRowItem.h"

// One posting of the accounts statement, or the season's total of one item type: incomes in black in
// the income column, expenses in red in the expenses column.
class CRepItem_AccItem : public AccountsRowItem {
public:
    static constexpr WORD kTypeTotalRound = 999;

    CRepItem_AccItem();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    // The item type's description, or "Unknown Item" when its kind has no type of that id.
    QString Description() const;
    // Whether the last drawing put the row's texts a line each, where they could not keep their columns on one;
    // for what tells the row's forms apart from outside, never for drawing. Not stored.
    bool DrewALineEach() const { return *m_DrewALineEach; }
    // The item type's number and description: "001 : Sponsorship".
    QString Label() const;

    WORD m_ItemType = 0;  // id of the item type
    QString m_Comment;    // the posting's; empty on a type total
    BOOL m_Income = FALSE;
    WORD m_Round = 0;           // kTypeTotalRound on a type total
    std::int64_t m_Amount = 0;  // hundredths; a type total may pass what one amount holds

private:
    struct RowLayout;
    // The row in the first of its forms that holds, in the selected font.
    RowLayout LayOut(ReportDc& dc) const;

    WorkedOut<bool> m_DrewALineEach;
};
