#pragma once

#include <QString>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_LateGames;

// "Outstanding Games" (template 153): the heading, its alignment, whether it always prints, and the two
// fonts. Works on the item itself: the fonts change at once, the rest on OK; the item's Edit keeps the
// backup.
class CDlg_RepItem_Edit_Outstanding_Games : public Dialog {
public:
    static constexpr int kTemplateId = 153;
    static constexpr int kIdHeadingLabel = 1083;
    static constexpr int kIdHeading = 1154;
    static constexpr int kIdAlign = 1155;
    static constexpr int kIdAlwaysPrint = 1156;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1110;
    static constexpr int kIdDetailFont = 1152;
    static constexpr int kIdDetailFontText = 1111;

    explicit CDlg_RepItem_Edit_Outstanding_Games(CRepItem_LateGames& item);

    CRepItem_LateGames* m_pItem;
    BOOL m_AlwaysPrint = FALSE;
    QString m_Title;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& OutstandingTemplate();

    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
