#pragma once

#include "platform/Dialog.h"

// "Edit Line Details" (template 136): the four numbers of a rule. The caller presets them and reads
// them back after OK.
class CDlg_RepItem_Edit_Line : public Dialog {
public:
    static constexpr int kTemplateId = 136;
    static constexpr int kIdSpaceBeforeLabel = 1022;
    static constexpr int kIdSpaceBefore = 1002;
    static constexpr int kIdWidthLabel = 1023;
    static constexpr int kIdWidth = 1003;
    static constexpr int kIdSpaceAfterLabel = 1024;
    static constexpr int kIdSpaceAfter = 1004;
    static constexpr int kIdThicknessLabel = 1025;
    static constexpr int kIdThickness = 1005;

    static constexpr int kMaxSpaceBefore = 100;
    static constexpr int kMaxWidthPercent = 100;
    static constexpr int kMaxSpaceAfter = 65535;  // a stored WORD
    static constexpr int kMinThickness = 1;
    static constexpr int kMaxThickness = 4;

    CDlg_RepItem_Edit_Line();

    int m_SpaceBefore = 0;
    int m_WidthPercent = 0;
    int m_SpaceAfter = 0;
    int m_Thickness = 1;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& LineTemplate();
};
