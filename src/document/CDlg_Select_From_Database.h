#pragma once

#include "platform/Dialog.h"

class CPlayer;
class CQuorvelDoc;

// The player database picker (template 213): the database's bowlers whose surname starts with the mask
// typed, without those already linked to a player of the league. The caller sets m_Doc, m_pPlayer (the
// player a chosen record is copied into) and m_Mode (0 add, 1 select for deletion). After IDOK either
// m_AddNew is set ("Add New Player": nothing copied) or m_pPlayer holds the chosen record.
class CDlg_Select_From_Database : public Dialog {
public:
    static constexpr int kTemplateId = 213;
    static constexpr int kIdList = 1000;
    static constexpr int kIdMask = 1001;
    static constexpr int kIdMaskLabel = 1002;
    static constexpr int kIdAddNew = 1003;
    static constexpr int kIdDisplay = 1004;
    static constexpr int kModeAdd = 0;
    static constexpr int kModeDelete = 1;

    CDlg_Select_From_Database();

    CQuorvelDoc* m_Doc = nullptr;
    CPlayer* m_pPlayer = nullptr;
    int m_Mode = kModeAdd;
    BOOL m_AddNew = FALSE;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& SelectFromDatabaseTemplate();
    void FillList();
    void OnAddNew();
    // Shows the chosen record read-only.
    void OnDisplayPlayer();
};
