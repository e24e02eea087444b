#pragma once

#include <QByteArray>

#include "platform/Dialog.h"
#include "platform/Types.h"

class CFontData;
class ShownLeague;

// "Edit Default Fonts" (template 261): the league's default report fonts, changed at once (there is no
// Cancel), and "Apply", which gives them to the current layout. m_Changed tells the opener whether a
// font or the layout changed as the league stores them, so the league is marked modified.
class CDlg_Reports_Fonts_Edit : public Dialog {
public:
    static constexpr int kTemplateId = 261;
    static constexpr int kIdSetAllHeader = 1856;
    static constexpr int kIdSetAllDetail = 1857;
    static constexpr int kIdApply = 1858;
    static constexpr int kIdSlotList = 1859;
    static constexpr int kIdEditSpecific = 1861;
    static constexpr int kFirstListedSlot = 2;

    CDlg_Reports_Fonts_Edit();

    ShownLeague* m_Shown = nullptr;
    int m_FontSlot = kFirstListedSlot;
    BOOL m_Changed = FALSE;  // out

protected:
    void OnInitDialog() override;

private:
    static const DialogTemplate& FontsTemplate();

    void OnSelchangeSlot();
    void OnEditSpecificFont();
    void OnSetAllHeaderFonts();
    void OnSetAllDetailFonts();
    void OnApply();
    // Chooses the general font of slot source and copies it into every slot of the group, whether the
    // chooser was confirmed or not.
    template <typename Slots>
    void SetAllFonts(int source, const Slots& slots);
    // The league's font of a slot; a slot the league lacks gets the default font first.
    CFontData& Slot(int slot);
    // The default fonts and the current layout's stored items as the league file holds them.
    QByteArray StoredFonts();
    // Runs a step on the fonts and notes whether it changed what the league stores.
    template <typename Step>
    void Change(Step step);
};
