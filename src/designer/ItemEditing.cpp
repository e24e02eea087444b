/*
 * Connects a font button to its chooser and description text, fetching the font afresh through a
 * stored getter each time, and gives access to the layout editor's item list.
 */
#include "designer/ItemEditing.h"

#include "league/CFontData.h"
#include "reports/fontcolour/FontColourDialogs.h"
#include "shown/ShownLeague.h"

void ReportFontButton::Attach(Dialog& dialog, int buttonId, int descriptionId, std::function<CFontData&()> font) {
    m_Dialog = &dialog;
    m_ButtonId = buttonId;
    m_DescriptionId = descriptionId;
    m_Font = std::move(font);
    // The handler captures this, so the button object must stay at the same address for as long as
    // the dialog can deliver clicks.
    dialog.OnClicked(buttonId, [this] {
        ChooseReportFont(m_Font());
        Refresh();
    });
}

void ReportFontButton::Show(const QString& label) {
    if (!m_Dialog) return;
    m_Dialog->SetItemText(m_ButtonId, label);
    Refresh();
}

void ReportFontButton::Refresh() {
    if (m_Dialog) m_Dialog->SetItemText(m_DescriptionId, FontDescription(m_Font()));
}

QString FontDescription(const CFontData& font) {
    QString description;
    font.GetDescription(description);
    return description;
}

ObjectList<CRepItem>* OpenReportEditList(const ShownLeague* shown) {
    return shown ? shown->m_pReportEditList : nullptr;
}
