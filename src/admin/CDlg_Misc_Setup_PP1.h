#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

// "League Officers": names and telephones of the four officers, and the teams of the secretary and the
// treasurer, kept by team number.
class CDlg_Misc_Setup_PP1 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kOfficers = 4;  // President, Vice Pres., Secretary, Treasurer
    static constexpr std::array<int, kOfficers> kIdName{1334, 1336, 1338, 1339};
    static constexpr std::array<int, kOfficers> kIdPhone{1335, 1337, 1018, 1340};
    static constexpr int kIdSecretaryTeam = 1029;
    static constexpr int kIdTreasurerTeam = 1030;

    CDlg_Misc_Setup_PP1();

    std::array<QString, kOfficers> m_Name;
    std::array<QString, kOfficers> m_Phone;
    std::array<int, 2> m_TeamRow{-1, -1};

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    QString& NameSetting(int officer) const;
    QString& PhoneSetting(int officer) const;
};
