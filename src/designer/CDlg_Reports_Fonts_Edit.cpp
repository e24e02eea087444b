/*
 * Changes the league's default report fonts in place and can give them to the current layout. Each
 * action runs through Change, which serializes the stored fonts before and after the step and sets
 * m_Changed when the bytes differ. The list choice reaches OnEditSpecificFont through m_FontSlot,
 * which OnSelchangeSlot keeps in step. The caller sets m_Shown before the dialog is run; with no
 * league the actions do nothing.
 */
#include "designer/CDlg_Reports_Fonts_Edit.h"

#include <QByteArray>

#include "league/CFontData.h"
#include "league/FontSlot.h"
#include "league/NameTables.h"
#include "platform/Archive.h"
#include "reports/CRepForm.h"
#include "reports/CRepItem.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "shown/ShownLeague.h"

CDlg_Reports_Fonts_Edit::CDlg_Reports_Fonts_Edit() : Dialog(FontsTemplate()) {
    OnSelChange(kIdSlotList, [this] { OnSelchangeSlot(); });
    OnClicked(kIdEditSpecific, [this] { OnEditSpecificFont(); });
    OnClicked(kIdSetAllHeader, [this] { OnSetAllHeaderFonts(); });
    OnClicked(kIdSetAllDetail, [this] { OnSetAllDetailFonts(); });
    OnClicked(kIdApply, [this] { OnApply(); });
}

const DialogTemplate& CDlg_Reports_Fonts_Edit::FontsTemplate() {
    static const DialogTemplate t = DialogTemplate(kTemplateId, QStringLiteral("Dialog"), 236, 96)
                                        .Button(kIdSetAllHeader, QStringLiteral("Button1"), 7, 7, 80, 14)
                                        .Button(kIdSetAllDetail, QStringLiteral("Button2"), 7, 25, 80, 14)
                                        .Button(kIdApply, QStringLiteral("Button3"), 7, 43, 80, 14)
                                        .Combo(kIdSlotList, 95, 7, 134, 160, Style::kSorted)
                                        .Button(kIdEditSpecific, QStringLiteral("Button4"), 95, 25, 80, 14)
                                        .DefButton(IDOK, QStringLiteral("OK"), 179, 75, 50, 14);
    return t;
}

CFontData& CDlg_Reports_Fonts_Edit::Slot(int slot) {
    auto& font = m_Shown->m_pFontSlots[static_cast<std::size_t>(slot)];
    if (!font) font = std::make_unique<CFontData>();
    return *font;
}

void CDlg_Reports_Fonts_Edit::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Edit Default Fonts"));
    SetItemText(kIdSetAllHeader, QStringLiteral("Set All Hddr Fonts"));
    SetItemText(kIdSetAllDetail, QStringLiteral("Set All Dets Fonts"));
    SetItemText(kIdApply, QStringLiteral("Apply"));
    SetItemText(kIdEditSpecific, QStringLiteral("Edit Specific Font"));
    DlgItem list = Item(kIdSlotList);
    // Listing starts at kFirstListedSlot, so slots 0 and 1 cannot be chosen here. The combo sorts
    // its names, so the slot number is kept as item data.
    for (int slot = kFirstListedSlot; slot < FontSlot::kCount; ++slot) {
        const int row = list.AddString(kFontSlotNames[static_cast<std::size_t>(slot)]);
        list.SetItemData(row, static_cast<ItemData>(slot));
    }
    list.SetCurSel(0);
    // Called by hand to set m_FontSlot from the selected row: the first name in sorted order need
    // not belong to kFirstListedSlot.
    OnSelchangeSlot();
}

void CDlg_Reports_Fonts_Edit::OnSelchangeSlot() {
    DlgItem list = Item(kIdSlotList);
    const int row = list.GetCurSel();
    if (row >= 0) m_FontSlot = static_cast<int>(list.GetItemData(row));
}

QByteArray CDlg_Reports_Fonts_Edit::StoredFonts() {
    Archive ar;
    // Slot creates missing fonts during the first snapshot too, so filling an empty slot does not
    // itself count as a change.
    for (int slot = 0; slot < FontSlot::kCount; ++slot) Slot(slot).Serialize(ar);
    if (CRepForm* report = m_Shown->m_pCurrentReport) {
        report->m_HeadingFont.Serialize(ar);
        // The items a page break made are never stored, so what Apply gives them changes nothing kept.
        for (CRepItem* item : report->m_Items)
            if (!item->m_Generated) item->Serialize(ar);
    }
    return ar.Bytes();
}

template <typename Step>
void CDlg_Reports_Fonts_Edit::Change(Step step) {
    if (!m_Shown) return;
    // A chooser confirmed on the font it was given, or a group set to the fonts it already has, leaves
    // the league as it was saved: only a change of what is stored marks it modified.
    const QByteArray before = StoredFonts();
    step();
    // m_Changed is set but not cleared here: changing a font and then changing it back in a second
    // action still leaves it TRUE.
    if (StoredFonts() != before) m_Changed = TRUE;
}

void CDlg_Reports_Fonts_Edit::OnEditSpecificFont() {
    Change([this] { ChooseReportFont(Slot(m_FontSlot)); });
}

template <typename Slots>
void CDlg_Reports_Fonts_Edit::SetAllFonts(int source, const Slots& slots) {
    // The choice and the copies form one step, so a single pair of snapshots covers the whole
    // group.
    Change([&] {
        CFontData& general = Slot(source);
        ChooseReportFont(general);
        for (int slot : slots) Slot(slot).Copy(general);
    });
}

void CDlg_Reports_Fonts_Edit::OnSetAllHeaderFonts() {
    SetAllFonts(FontSlot::GeneralHeader, kHeaderFontSlots);
}

void CDlg_Reports_Fonts_Edit::OnSetAllDetailFonts() {
    SetAllFonts(FontSlot::GeneralDetail, kDetailFontSlots);
}

void CDlg_Reports_Fonts_Edit::OnApply() {
    // Change tests only the league, so the current layout is tested here before the step uses it.
    if (!m_Shown || !m_Shown->m_pCurrentReport) return;
    Change([this] {
        CRepForm& report = *m_Shown->m_pCurrentReport;
        // The heading takes the general header font; each item then sets its own fonts through
        // ApplyDefaultFonts.
        report.m_HeadingFont.Copy(Slot(FontSlot::GeneralHeader));
        for (CRepItem* item : report.m_Items) {
            // Items read from a file have no league until the next layout pass.
            item->m_Shown = m_Shown;
            item->ApplyDefaultFonts();
        }
    });
}
