#pragma once

#include <array>

#include "platform/CTime.h"
#include "platform/Dialog.h"

// "Squad times" (template 256): how long after the first squad each later squad of a split session
// starts. Entry k of m_Delays belongs to squad k + 1; entry 0 is carried through unchanged.
class CDlg_Squad_Delay_Times : public Dialog {
public:
    static constexpr int kTemplateId = 256;
    static constexpr int kIdSize = 1834;
    static constexpr int kIdFirstStart = 1835;
    static constexpr int kIdGroup = 1836;
    static constexpr int kIdSquads = 1837;
    static constexpr int kIdSquadStart = 1838;
    static constexpr int kIdDays = 1839;
    static constexpr int kIdHours = 1840;
    static constexpr int kIdMinutes = 1841;
    static constexpr int kMaxSquads = 40;

    CDlg_Squad_Delay_Times();

    QString m_Text;
    int m_Lanes = 0;
    int m_Squads = 0;
    int m_Teams = 0;
    int m_CurrentSquad = 1;
    int m_CurrentDelay = 0;
    std::array<int, kMaxSquads> m_Delays{};
    CTime m_FirstSquadStart;
    int m_Days = 0;
    int m_Hours = 0;
    int m_Minutes = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SquadTemplate();
    void LoadDelay(int squad);
    // The delay typed, in minutes; false (with the edits left as they are) when one is not a number.
    bool ReadDelay();
    void ShowTimes();
    void OnSquadChange();
};
