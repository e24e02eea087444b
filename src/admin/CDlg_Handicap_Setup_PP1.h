#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Handicap": the handicap formula of each category row (Combined, Male, Female, Junior): percentage of
// the difference from a basis, with an optional maximum and minimum. The league's four arrays of these
// settings do not share one order of the rows; each cell writes the element its row names.
class CDlg_Handicap_Setup_PP1 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kRows = 4;  // HcpCategory order
    // Controls of row r are kRowIds + 10 * r plus these offsets.
    static constexpr int kRowIds = 1100;
    static constexpr int kInUse = 0;
    static constexpr int kPercent = 1;
    static constexpr int kBasis = 2;
    static constexpr int kMax = 3;
    static constexpr int kMaxOn = 4;
    static constexpr int kMin = 5;
    static constexpr int kMinOn = 6;
    static constexpr int kPercentLabel = 7;
    static constexpr int kMaxLabel = 8;
    static constexpr int kMinLabel = 9;
    static constexpr int Id(int row, int cell) { return kRowIds + 10 * row + cell; }

    struct Row {
        BOOL inUse = FALSE;
        int percent = 0;
        int basis = 0;
        int max = 0;
        BOOL maxOn = FALSE;
        int min = 0;
        BOOL minOn = FALSE;
    };

    CDlg_Handicap_Setup_PP1();

    std::array<Row, kRows> m_Rows;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // The enabling of the rows (UpdateRowEnabling).
    void RefreshEnabling() override;

private:
    static const DialogTemplate& PageTemplate();
    // Where each cell of a row lives in the league.
    BOOL& InUse(int row) const;
    WORD& Percent(int row) const;
    WORD& Max(int row) const;
    WORD& Min(int row) const;
};
