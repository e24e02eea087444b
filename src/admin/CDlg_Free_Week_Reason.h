#pragma once

#include <QString>

#include "platform/Dialog.h"

// The reason of a free date (template 179) and whether it goes after the selected date.
class CDlg_Free_Week_Reason : public Dialog {
public:
    static constexpr int kTemplateId = 179;
    static constexpr int kIdReason = 1002;
    static constexpr int kIdInsertAfter = 1021;

    CDlg_Free_Week_Reason();

    QString m_Reason;
    BOOL m_InsertAfter = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& ReasonTemplate();
};
