#pragma once

#include <QString>

#include "designer/ItemEditing.h"
#include "platform/Dialog.h"

class CRepItem_Notes;

// "Secretary's Note" (template 147): the note's title and text, their alignment and fonts. Works on
// the note itself: alignment, centring and fonts change at once, the title and text on OK; the note's
// Edit keeps the backup.
class CDlg_RepItem_Edit_Note : public Dialog {
public:
    static constexpr int kTemplateId = 147;
    static constexpr int kIdTitleGroup = 1101;
    static constexpr int kIdTitleFont = 1088;
    static constexpr int kIdTitleFontText = 1097;
    static constexpr int kIdAlign = 1098;
    static constexpr int kIdTitle = 1002;
    static constexpr int kIdTextGroup = 1100;
    static constexpr int kIdTextFont = 1089;
    static constexpr int kIdTextFontText = 1099;
    static constexpr int kIdText = 1016;
    static constexpr int kIdCentreText = 1021;
    static constexpr int kMaxTextChars = 2048;

    explicit CDlg_RepItem_Edit_Note(CRepItem_Notes& item);

    CRepItem_Notes* m_pItem;
    BOOL m_CentreText = FALSE;
    QString m_Title;
    QString m_Text;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    static const DialogTemplate& NoteTemplate();

    ReportFontButton m_TitleFontButton;
    ReportFontButton m_TextFontButton;
};
