#pragma once

#include "platform/Dialog.h"

// "New Schedule Rule" (template 216): how the fixtures go on after the league changed size, either
// as if the league had started at its new size (m_Sync) or from a round-1 schedule (m_Restart).
// Exactly one of the two is ticked; the caller reads m_Sync after OK.
class CDlg_New_Schedule_Rule : public Dialog {
public:
    static constexpr int kTemplateId = 216;
    static constexpr int kIdRestart = 1434;
    static constexpr int kIdSync = 1435;

    CDlg_New_Schedule_Rule();

    BOOL m_Sync = FALSE;
    BOOL m_Restart = TRUE;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& RuleTemplate();
    // The other box follows the one clicked, so that one rule is always chosen.
    void OnSync();
    void OnRestart();
};
