/*
 * Shows a junior report's fonts as rows of a button and a description, and lets each be replaced.
 * The template, the click handlers and the descriptions all run over the same font index, so a
 * row's place is also its place in the report's font array. A choice goes straight into the
 * report, which must therefore be set before the dialog opens.
 */
#include "admin/CDlg_Junior_Fonts.h"

#include <array>

#include "league/CJuniorReport.h"
#include "reports/fontcolour/FontColourDialogs.h"

namespace {

constexpr std::array<const char*, CJuniorReport::kFontCount> kButtonTexts = {"Title", "List Hddr", "List Dets",
                                                                             "Stats Hddr", "Stats Dets"};
constexpr int kRowStep = 20;

DialogTemplate BuildTemplate() {
    DialogTemplate t(CDlg_Junior_Fonts::kTemplateId, QStringLiteral("Fonts"), 242, 132);
    for (int i = 0; i < CJuniorReport::kFontCount; ++i) {
        // The index gives both ids and the position: font 2 has button 1003, label 1013 and y 47.
        // The offset of 10 keeps label ids clear of button ids only while there are at most ten
        // fonts.
        const int id = CDlg_Junior_Fonts::kIdFirstButton + i;
        const int y = 7 + i * kRowStep;
        t.Button(id, QString::fromLatin1(kButtonTexts[static_cast<std::size_t>(i)]), 7, y, 50, 14)
            .Label(id + CDlg_Junior_Fonts::kLabelOffset, QString(), 62, y + 3, 173, 8);
    }
    t.DefButton(IDOK, QStringLiteral("OK"), 96, 111, 50, 14);
    return t;
}

}  // namespace

CDlg_Junior_Fonts::CDlg_Junior_Fonts() : Dialog(FontsTemplate()) {
    for (int i = 0; i < CJuniorReport::kFontCount; ++i) OnClicked(kIdFirstButton + i, [this, i] { ChooseFont(i); });
}

const DialogTemplate& CDlg_Junior_Fonts::FontsTemplate() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

void CDlg_Junior_Fonts::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(QStringLiteral("Fonts"));
    ShowFonts();
}

void CDlg_Junior_Fonts::ChooseFont(int font) {
    auto& slot = m_pJuniorReport->m_Fonts[static_cast<std::size_t>(font)];
    // A chooser closed without a choice leaves the report as it was, an empty slot included.
    CFontData chosen = slot ? *slot : CFontData();
    if (!ChooseReportFont(chosen)) return;
    // The slot gets a new object and the old one is destroyed, so a pointer to the earlier font
    // must not be kept across this call.
    slot = std::make_unique<CFontData>(chosen);
    m_FontsChanged = TRUE;
    ShowFonts();
}

void CDlg_Junior_Fonts::ShowFonts() {
    for (int i = 0; i < CJuniorReport::kFontCount; ++i) {
        QString description;
        if (const CFontData* font = m_pJuniorReport->m_Fonts[static_cast<std::size_t>(i)].get())
            font->GetDescription(description);
        SetItemText(kIdFirstButton + i + kLabelOffset, description);
    }
}
