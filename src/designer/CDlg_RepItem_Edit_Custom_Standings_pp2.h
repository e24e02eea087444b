#pragma once

#include "designer/ItemEditing.h"
#include "platform/PropertyPage.h"

class CRepItem_CustomStandings;

// "Fonts and Colours" (template 143): the custom standings' two fonts and the colours of the first
// three positions, written into the item at once.
class CDlg_RepItem_Edit_Custom_Standings_pp2 : public PropertyPage {
public:
    static constexpr int kTemplateId = 143;
    static constexpr int kIdColourGroup = 1094;
    static constexpr int kIdFirst = 1087;
    static constexpr int kIdSecond = 1085;
    static constexpr int kIdThird = 1086;
    static constexpr int kIdFirstName = 1091;
    static constexpr int kIdSecondName = 1092;
    static constexpr int kIdThirdName = 1093;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdDetailFont = 1089;
    static constexpr int kIdHeaderText = 1083;
    static constexpr int kIdDetailText = 1084;

    CDlg_RepItem_Edit_Custom_Standings_pp2();

    CRepItem_CustomStandings* m_pItem = nullptr;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    static const DialogTemplate& FontsColoursTemplate();
    void ShowColours();
    void ChoosePositionColour(COLORREF& colour);

    ReportFontButton m_HeaderFont;
    ReportFontButton m_DetailFont;
};
