#pragma once

#include <QString>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_Date;

// "Edit date report item" (template 134): format, alignment and spaces of the date line, with a
// preview of today in the chosen format. The item's Edit hands the values in and takes them back after
// OK; the font button works on the item's font itself, so a new font stays even after Cancel.
class CDlg_RepItem_Edit_Date : public Dialog {
public:
    static constexpr int kTemplateId = 134;
    static constexpr int kIdPreview = 1012;
    static constexpr int kIdFormat = 1013;
    static constexpr int kIdAlign = 1014;
    static constexpr int kIdFont = 1015;
    static constexpr int kIdFontText = 1185;
    static constexpr int kIdSpaceBeforeLabel = 1018;
    static constexpr int kIdSpaceBefore = 1016;
    static constexpr int kIdSpaceAfterLabel = 1019;
    static constexpr int kIdSpaceAfter = 1017;

    explicit CDlg_RepItem_Edit_Date(CRepItem_Date& item);

    CRepItem_Date* m_pItem;
    QString m_Preview;
    int m_SpaceBefore = 0;
    int m_SpaceAfter = 0;
    int m_Alignment = 0;
    int m_Format = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& DateTemplate();
    void ShowPreview();

    ReportFontButton m_FontButton;
};
