#pragma once

#include "platform/PropertyPage.h"

class ShownLeague;
class CRepItem_CustomStandings;

// "Content" (template 144): which standings the table shows, as four boxes, and "Set Default Report".
// A league with one competition has its basis forced when the page opens; one box always stays ticked.
class CDlg_RepItem_Edit_Custom_Standings_pp3 : public PropertyPage {
public:
    static constexpr int kTemplateId = 144;
    static constexpr int kIdBasisName = 1079;
    static constexpr int kIdHandicap = 1075;
    static constexpr int kIdScratch = 1076;
    static constexpr int kIdPyramidHandicap = 1077;
    static constexpr int kIdPyramidScratch = 1078;
    static constexpr int kIdSetDefault = 1868;
    // Set with a combined basis: from the pyramid pair, or from the handicap and scratch pair.
    static constexpr WORD kPyramidCombinedBits = 0x0300;
    static constexpr WORD kPlainCombinedBits = 0x0F00;

    CDlg_RepItem_Edit_Custom_Standings_pp3();

    CRepItem_CustomStandings* m_pItem = nullptr;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& ContentTemplate();
    ShownLeague* Doc() const;
    bool Pyramid() const;
    void SetBasis(int basis, WORD extraBits = 0);
    void ShowBasis();
    void OnBoxClicked(bool pyramidBox);
    void OnSetDefault();
};
