#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "league/FontSlot.h"
#include "reports/RowBreak.h"
#include "reports/WorkedOut.h"
#include "reports/lists/AccountsRowItem.h"

// A round's sub-total and balances in the accounts statement, or the season's total. The figures are
// those of the statement when it was built; sums of a season are kept wide.
class CRepItem_AccTot : public AccountsRowItem {
public:
    CRepItem_AccTot();

    int GetHeight(ReportDc& dc) override;
    void Draw(ReportDc& dc, const PrintInfo& info) override;

    WORD m_Round = 0;
    BOOL m_IsGrandTotal = FALSE;
    std::int64_t m_CarriedForward = 0;  // balance to date after the round (hundredths)
    std::int64_t m_BroughtForward = 0;  // the previous round row's carried-forward balance
    std::int64_t m_IncomeTotal = 0;
    std::int64_t m_ExpenseTotal = 0;

    // A total taller than the room a page leaves (a large size, its balances a line each) keeps the lines that
    // fit and carries the rest on in a part of its own; one a page holds moves to the next page whole.
    std::unique_ptr<CRepItem> BreakOff(ReportDc& dc, int room) override;
    bool BreaksOnlyTallerThanAPage() const override { return true; }
    // Draws every line again: the statement's lay-out calls it before it places the total afresh.
    void ShowWhole() { *m_Lines = RowRange{}; }
    // Whether this is a part of a total that a page broke, carrying its lines on.
    bool CarriesLinesOn() const { return m_Lines->first > 0; }
    void CopyFrom(const CRepItem_AccTot& other) { CopySettings(*this, other); }

    // Whether the last drawing put "Sub Total" and the two totals a line each, where they could not share one;
    // for what tells the row's forms apart from outside, never for drawing. Not stored.
    bool DrewALineEach() const { return *m_DrewALineEach; }

private:
    struct TotalsLayout;
    struct PlacedText;
    // The sub-total's line in the first of its forms that holds, in the selected font.
    TotalsLayout LayOutTotals(ReportDc& dc) const;
    // Every text of the total in the selected font, with its line.
    std::vector<PlacedText> LayOutTexts(ReportDc& dc) const;
    static int LineCount(const std::vector<PlacedText>& texts);

    // The lines this part of the total draws where a page breaks it; set by the lay-out, not stored.
    WorkedOut<RowRange> m_Lines;

    WorkedOut<bool> m_DrewALineEach;
};
