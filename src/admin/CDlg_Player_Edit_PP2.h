#pragma once

#include <array>

#include "admin/LiveEditing.h"
#include "platform/PropertyPage.h"

class CPlayer;

// "Contact Details": address, postcode, the three telephones and the two user fields.
class CDlg_Player_Edit_PP2 : public LiveEditing<PropertyPage> {
public:
    static constexpr int kTemplateId = 211;
    static constexpr int kIdForenameHeading = 1397;
    static constexpr int kIdSurnameHeading = 1398;
    static constexpr int kFields = 10;
    // Address 1 to 4, postcode, home, mobile and work telephones, user data 1 and 2.
    static constexpr std::array<int, kFields> kIdField{1400, 1401, 1402, 1403, 1404, 1246, 1247, 1248, 1417, 1418};

    CDlg_Player_Edit_PP2();

    CPlayer* m_pPlayer = nullptr;
    std::array<QString, kFields> m_Field;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    QString& Setting(int field) const;
};
