#pragma once

#include <array>

#include "platform/Dialog.h"

// "Select Fields to Export" (template 240): the player fields a CSV export writes, in the user's order
// (a field may be chosen twice), and whether every value is quoted.
class CDlg_Get_Export_Data_Fields : public Dialog {
public:
    static constexpr int kTemplateId = 240;
    static constexpr int kIdChosen = 1001;
    static constexpr int kIdOffered = 1002;
    static constexpr int kIdAdd = 1105;
    static constexpr int kIdRemove = 1771;
    static constexpr int kIdUseDoubleQuotes = 1021;
    static constexpr int kMaxFields = 35;
    static constexpr int kDatabaseFields = 21;

    CDlg_Get_Export_Data_Fields();

    BOOL m_DatabaseMode = FALSE;
    int m_OfferedCount = kMaxFields;
    std::array<int, kMaxFields> m_Fields{};
    int m_FieldCount = 0;
    BOOL m_UseDoubleQuotes = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    void AddSelected();
    void RemoveSelected();
};
