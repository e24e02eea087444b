#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "Pyramid Points": the points of each finishing position, one character of m_PyramidPoints each, which
// games score them, and the most a match may adjust them by.
class CDlg_Misc_Setup_PP3 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kIdPositions = 1001;
    static constexpr int kIdPoints = 1002;
    static constexpr int kIdMaxAdjust = 1016;
    static constexpr int kIdPositionLabel = 1352;
    static constexpr int kIdPointsLabel = 1353;
    static constexpr std::array<int, 5> kIdScoreGame{1021, 1022, 1023, 1024, 1025};
    // The evaluation reads this stored character as no points.
    static constexpr int kStoredZero = 255;

    CDlg_Misc_Setup_PP3();

    int m_Points = 0;
    int m_MaxAdjust = 0;
    std::array<BOOL, 5> m_ScoreGame{};

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void ListPositions(int selected);
    void ShowPosition();
};
