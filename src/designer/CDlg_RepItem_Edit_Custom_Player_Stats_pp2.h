#pragma once

#include "designer/ItemEditing.h"
#include "platform/PropertyPage.h"

class CRepItem_CustomPlayerStats;

// "Report Design" (template 150): bowlers per line, basis, team grouping, bowler selection, sort order
// and fonts of a custom player statistics table, each written into the item at once.
class CDlg_RepItem_Edit_Custom_Player_Stats_pp2 : public PropertyPage {
public:
    static constexpr int kTemplateId = 150;
    static constexpr int kIdPerLine = 1109;
    static constexpr int kIdBasis = 1030;
    static constexpr int kIdListByTeam = 1115;
    static constexpr int kIdSubsOnly = 1114;
    static constexpr int kIdTeamAverage = 1116;
    static constexpr int kIdTeamLine = 1032;
    static constexpr int kIdTeamGap = 1124;
    static constexpr int kIdMale = 1120;
    static constexpr int kIdFemale = 1121;
    static constexpr int kIdJunior = 1122;
    static constexpr int kIdSortOrder = 1031;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderText = 1110;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailText = 1111;
    static constexpr int kIdApplyToAll = 1021;
    static constexpr int kIdSetAsDefaults = 1113;
    // The stored team gap keeps seven bits.
    static constexpr int kMaxTeamGap = 127;

    CDlg_RepItem_Edit_Custom_Player_Stats_pp2();

    CRepItem_CustomPlayerStats* m_pItem = nullptr;
    BOOL* m_pApplyFontsToAll = nullptr;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& DesignTemplate();
    void EnableByListing();
    void OnPerLineChosen();
    void OnBasisChosen();
    void OnListByTeam();
    void OnSexBox();
    void OnTeamGapChanged();
    void OnSetAsDefaults();

    ReportFontButton m_HeaderFont;
    ReportFontButton m_DetailFont;
};
