#pragma once

#include "platform/Dialog.h"
#include "platform/Types.h"

// The report colour chooser (template 146): the sixteen named report colours, listed alphabetically.
// m_Colour is preset by the caller and preselected when it is one of them; OK or a double click on a
// name takes that colour, and anything else leaves m_Colour as it was.
class CDlg_GetColour : public Dialog {
public:
    static constexpr int kTemplateId = 146;
    static constexpr int kIdList = 1001;

    CDlg_GetColour();

    COLORREF m_Colour = 0;

protected:
    void OnInitDialog() override;
    void OnOK() override;
};
