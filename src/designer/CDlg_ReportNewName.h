#pragma once

#include <QString>

#include "platform/Dialog.h"

// "Name for copy of this report" (template 161): the name of a copy of the current layout. Any text is
// taken, an empty one and one another layout has included.
class CDlg_ReportNewName : public Dialog {
public:
    static constexpr int kTemplateId = 161;
    static constexpr int kIdName = 1002;

    CDlg_ReportNewName();

    QString m_Name;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& NewNameTemplate();
};
