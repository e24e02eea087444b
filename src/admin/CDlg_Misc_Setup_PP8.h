#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Average Buster": a separate competition of points for bowling over or under average by units of pins.
class CDlg_Misc_Setup_PP8 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdUnits = 1851;
    static constexpr int kIdScoredPerGame = 1564;
    static constexpr int kIdPointsOver = 1852;
    static constexpr int kIdPointsEqual = 1853;
    static constexpr int kIdPointsUnder = 1854;
    static constexpr int kMaxUnits = 100;

    CDlg_Misc_Setup_PP8();

    int m_Units = 0;
    BOOL m_ScoredPerGame = FALSE;
    int m_PointsEqual = 0;
    int m_PointsOver = 0;
    int m_PointsUnder = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
