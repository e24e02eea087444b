#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "league/League.h"
#include "platform/PropertyPage.h"

// "Robot/Vacancy Rules": how each of the four robot (vacancy) players scores.
class CDlg_Misc_Setup_PP4 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kRobots = LeagueRecords::kRobotCount;
    static constexpr std::array<int, kRobots> kIdLabel{1354, 1359, 1364, 1369};
    static constexpr std::array<int, kRobots> kIdKind{1029, 1030, 1031, 1032};
    static constexpr std::array<int, kRobots> kIdFirst{1357, 1360, 1365, 1370};
    static constexpr std::array<int, kRobots> kIdFirstHeading{1355, 1362, 1367, 1372};
    static constexpr std::array<int, kRobots> kIdSecond{1358, 1361, 1366, 1371};
    static constexpr std::array<int, kRobots> kIdSecondHeading{1356, 1363, 1368, 1373};
    static constexpr std::array<int, kRobots> kIdNotCounted{1021, 1022, 1023, 1024};
    static constexpr int kIdCannotGainPoints = 1025;
    static inline const QString kFlatScoreMessage =
        QStringLiteral("'Flat Score' robot handicap value is gross, so must be greater than or equal to the scratch");

    CDlg_Misc_Setup_PP4();

    struct Row {
        int kind = -1;
        unsigned first = 0;
        unsigned second = 0;
        BOOL notCounted = FALSE;
    };
    std::array<Row, kRobots> m_Rows;
    BOOL m_CannotGainPoints = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnSetActive() override;
    // A flat robot whose gross handicap value is below its scratch score keeps the tab shown, when its
    // kind or values were changed on this visit: the rules a league is given new fail the test, and a
    // secretary who only looks at them must be able to go on.
    bool OnKillActive() override;

private:
    // The rules whose kind or values were changed since the tab was last shown.
    std::array<bool, kRobots> m_ChangedThisVisit{};

    CRobot& Robot(int row) const { return *m_League->m_pRobot[row]; }
    void ShowRow(int row);
};
