#pragma once

#include <QString>

#include "platform/Dialog.h"

// The About box (template 100): the program's version and the revision it was built from, read
// from the "Source Revision" setting.
class CAboutDlg : public Dialog {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kIdRevision = 1843;

    CAboutDlg();

    QString m_Revision;

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& AboutTemplate();
};
