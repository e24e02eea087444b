#pragma once

#include <QString>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_SubHeading;

// "SubHeading" (template 155): the text, its alignment, the spaces around it and its font. Works on the
// item itself (the font at once, the rest on OK); the item's Edit keeps the backup.
class CDlg_RepItem_Edit_SubHeading : public Dialog {
public:
    static constexpr int kTemplateId = 155;
    static constexpr int kIdTextLabel = 1158;
    static constexpr int kIdText = 1002;
    static constexpr int kIdAlign = 1029;
    static constexpr int kIdSpaceBeforeLabel = 1018;
    static constexpr int kIdSpaceBefore = 1016;
    static constexpr int kIdSpaceAfterLabel = 1019;
    static constexpr int kIdSpaceAfter = 1017;
    static constexpr int kIdFont = 1088;
    static constexpr int kIdFontText = 1083;
    static constexpr unsigned kMaxSpace = 65535;  // a stored WORD

    explicit CDlg_RepItem_Edit_SubHeading(CRepItem_SubHeading& item);

    CRepItem_SubHeading* m_pItem;
    QString m_Text;
    unsigned m_SpaceAbove = 0;
    unsigned m_SpaceBelow = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& SubHeadingTemplate();

    ReportFontButton m_FontButton;
};
