#pragma once

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_best;

// "Best Games/Series" (template 152). Works on the item itself: the five lists and the fonts change it
// at once, the range and the number on OK; the item's Edit keeps the backup and sets the range shown.
class CDlg_RepItem_Edit_Best : public Dialog {
public:
    static constexpr int kTemplateId = 152;
    static constexpr int kIdScoreKind = 1029;
    static constexpr int kIdSex = 1030;
    static constexpr int kIdGame = 1031;
    static constexpr int kIdColumns = 1032;
    static constexpr int kIdTeams = 1130;
    static constexpr int kIdNumberLabel = 1153;
    static constexpr int kIdNumber = 1002;
    static constexpr int kIdFromLabel = 1057;
    static constexpr int kIdFrom = 1126;
    static constexpr int kIdToLabel = 1058;
    static constexpr int kIdTo = 1127;
    static constexpr int kIdCurrentRoundOnly = 1128;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1110;
    static constexpr int kIdDetailFont = 1152;
    static constexpr int kIdDetailFontText = 1111;

    explicit CDlg_RepItem_Edit_Best(CRepItem_best& item);

    CRepItem_best* m_pItem;
    int m_CurrentRound = 1;
    unsigned m_FromRound = 1;
    unsigned m_ToRound = 1;
    BOOL m_CurrentRoundOnly = FALSE;
    unsigned m_NumberToList = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& BestTemplate();
    void OnCurrentRoundOnly();

    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
