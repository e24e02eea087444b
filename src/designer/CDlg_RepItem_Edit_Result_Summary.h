#pragma once

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_ResultSummary;

// "Result Summary " (template 156): the four fonts, the points the summary adds up and its layout. Works
// on the item itself: fonts at once, the rest on OK; the item's Edit keeps the backup.
class CDlg_RepItem_Edit_Result_Summary : public Dialog {
public:
    static constexpr int kTemplateId = 156;
    static constexpr int kIdHeaderFont = 1088;
    static constexpr int kIdHeaderFontText = 1083;
    static constexpr int kIdDetailFont = 1112;
    static constexpr int kIdDetailFontText = 1084;
    static constexpr int kIdWinFont = 1090;
    static constexpr int kIdWinFontText = 1085;
    static constexpr int kIdLoseFont = 1091;
    static constexpr int kIdLoseFontText = 1086;
    static constexpr int kIdHandicapLabel = 1159;
    static constexpr int kIdHandicap = 1021;
    static constexpr int kIdScratchLabel = 1161;
    static constexpr int kIdScratch = 1022;
    static constexpr int kIdPyramidHandicapLabel = 1160;
    static constexpr int kIdPyramidHandicap = 1023;
    static constexpr int kIdPyramidScratchLabel = 1162;
    static constexpr int kIdPyramidScratch = 1024;
    static constexpr int kIdLayout = 1029;

    explicit CDlg_RepItem_Edit_Result_Summary(CRepItem_ResultSummary& item);

    CRepItem_ResultSummary* m_pItem;
    BOOL m_Handicap = FALSE;
    BOOL m_Scratch = FALSE;
    BOOL m_PyramidHandicap = FALSE;
    BOOL m_PyramidScratch = FALSE;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& SummaryTemplate();

    ReportFontButton m_HeaderFontButton;
    ReportFontButton m_DetailFontButton;
    ReportFontButton m_WinFontButton;
    ReportFontButton m_LoseFontButton;
};
