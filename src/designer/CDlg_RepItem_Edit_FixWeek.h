#pragma once

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_FixWeek;

// The fonts of "Fixtures for next round" (template 157), changed on the item at once; the item's Edit
// keeps the backup and applies the fonts to the other fixture items when asked.
class CDlg_RepItem_Edit_FixWeek : public Dialog {
public:
    static constexpr int kTemplateId = 157;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1083;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1084;
    static constexpr int kIdApplyFonts = 1021;

    explicit CDlg_RepItem_Edit_FixWeek(CRepItem_FixWeek& item);

    CRepItem_FixWeek* m_pItem;
    BOOL m_ApplyFontsCheck = FALSE;
    BOOL m_ApplyFontsToAll = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& FixWeekTemplate();

    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
};
