#pragma once

#include "platform/Dialog.h"

class CJuniorReport;

// "Fonts" (template 243): the five fonts of the junior reports, each changed in place by its button.
// The caller gives m_pJuniorReport; the dialog has OK only.
class CDlg_Junior_Fonts : public Dialog {
public:
    static constexpr int kTemplateId = 243;
    // Buttons in font order (title, list heading, list detail, stats heading, stats detail); each
    // button's label has the button's id + kLabelOffset.
    static constexpr int kIdFirstButton = 1001;
    static constexpr int kLabelOffset = 10;

    CDlg_Junior_Fonts();

    CJuniorReport* m_pJuniorReport = nullptr;
    BOOL m_FontsChanged = FALSE;  // out: a font was chosen

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& FontsTemplate();

    void ChooseFont(int font);
    void ShowFonts();
};
