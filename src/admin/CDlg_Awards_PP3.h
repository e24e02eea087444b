#pragma once

#include "platform/PropertyPage.h"

class League;
class CAwardData;

// "Edit Manual Awards Issued": the manual awards given in score entry, one line each; an award's
// category and game can be amended, or the award deleted. Rebuilt every time it is shown, so that
// categories committed on the other pages appear at once.
class CDlg_Awards_PP3 : public PropertyPage {
public:
    static constexpr int kTemplateId = 175;
    static constexpr int kIdList = 1001;
    static constexpr int kIdDelete = 1002;
    static constexpr int kIdEdit = 1003;
    static constexpr int kIdName = 1004;
    static constexpr int kIdDate = 1005;
    static constexpr int kIdCategory = 1006;
    static constexpr int kIdGame = 1007;
    static constexpr int kIdUpdate = 1008;

    CDlg_Awards_PP3();

    // An amendment not yet taken asks "Save Changes?" (Yes takes it, No drops it).
    void Settle();

    League* m_League = nullptr;

protected:
    void OnSetActive() override;
    bool OnKillActive() override;

private:
    void Rebuild();
    void FillCategories();
    void FillAwards();
    void ShowCurrent();
    void OnSelect();
    void OnEdit();
    void OnDelete();
    void OnUpdate();
    void OnChange();

    CAwardData* m_Current = nullptr;
    bool m_Changed = false;
};
