#pragma once

#include <QString>
#include <array>

#include "platform/Dialog.h"

class CPlayer;

// A bowler's contact details, read-only (template 239, caption "Dialog"): name, address, postcode,
// phones and date of birth. The caller sets m_pPlayer, a work player; opening clears the "no date"
// markers of its birth date.
class CDlg_Display_Player_Details : public Dialog {
public:
    static constexpr int kTemplateId = 239;
    static constexpr int kIdTitle = 1228;
    static constexpr int kFields = 9;
    static constexpr std::array<int, kFields> kIdLabel{1431, 1432, 1433, 1434, 1435, 1436, 1437, 1438, 1439};
    static constexpr std::array<int, kFields> kIdValue{1770, 1771, 1772, 1773, 1774, 1775, 1776, 1777, 1778};
    static constexpr int kIdBirthDate = 1778;

    CDlg_Display_Player_Details();

    CPlayer* m_pPlayer = nullptr;

    // The date of birth as the dialog shows it: " " when there is none, "Invalid DateTime" when the
    // three fields make no calendar date.
    static QString BirthDateText(int day, int month, int year);

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& PlayerDetailsTemplate();
};
