#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "platform/Types.h"

// "Junior Categories" (template 242): the name and age range of one junior category. The caller sets
// the members and reads them back whatever closed the editor; OK closes only on a lower age below the
// upper one.
class CDlg_Junior_Category_Edit : public Dialog {
public:
    static constexpr int kTemplateId = 242;
    static constexpr int kIdName = 1001;
    static constexpr int kIdUpper = 1002;
    static constexpr int kIdLower = 1003;

    CDlg_Junior_Category_Edit();

    QString m_Name;
    BYTE m_Upper = 0;
    BYTE m_Lower = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& EditTemplate();
};
