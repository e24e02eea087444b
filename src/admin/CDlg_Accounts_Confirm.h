#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/Types.h"

// "Confirm Item Correct": shows a posting before it goes into the ledger; OK posts it, Cancel does not.
class CDlg_Accounts_Confirm : public Dialog {
public:
    static constexpr int kTemplateId = 167;
    static constexpr int kIdRoundLabel = 1189;
    static constexpr int kIdRound = 1188;
    static constexpr int kIdDescription = 1190;
    static constexpr int kIdAmount = 1191;
    static constexpr int kIdCommentLabel = 1192;
    static constexpr int kIdComment = 1193;

    CDlg_Accounts_Confirm();

    QString m_Description;  // the item type's
    QString m_AmountText;   // as the page shows it
    QString m_Comment;
    BOOL m_Income = FALSE;
    int m_Round = 0;

protected:
    void OnInitDialog() override;
};
