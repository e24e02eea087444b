#pragma once

#include "admin/CDlg_Player_Edit_PP1.h"
#include "admin/CDlg_Player_Edit_PP2.h"
#include "admin/CDlg_Player_Edit_PP3.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"

class CPlayer;
class DocumentFlows;
class League;

// "Player Edit" (template 209): one bowler on three live pages, with no copy to fall back on: every way
// of closing keeps what was changed. The add-player flow shows "Repeat" and "Format Text".
class CDlg_Player_Edit : public Dialog {
public:
    static constexpr int kTemplateId = 209;
    static constexpr int kIdRepeat = 1021;
    static constexpr int kIdFormatText = 1022;

    // The document's flows: the pages add to its player database. The parent window of the original call
    // is not used: the dialog has none.
    explicit CDlg_Player_Edit(DocumentFlows& flows, void* parent = nullptr);

    League* m_League = nullptr;
    CPlayer* m_pPlayer = nullptr;
    BOOL m_HideRepeat = TRUE;
    BOOL m_Repeat = FALSE;
    BOOL m_FormatText = FALSE;

    PropertySheet m_Sheet;
    CDlg_Player_Edit_PP1 m_Page1;
    CDlg_Player_Edit_PP2 m_Page2;
    CDlg_Player_Edit_PP3 m_Page3;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
};
