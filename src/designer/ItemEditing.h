#pragma once

#include <QString>
#include <functional>

#include "platform/Dialog.h"
#include "platform/Types.h"
#include "reports/CRepItem.h"

class CFontData;
class ShownLeague;

// What every report item's edit dialog shares: the two editing protocols, the font buttons and
// "Apply fonts to all these report items".

// Edit in place with a backup: the dialog works on the item itself (its controls may write at once);
// anything but OK puts the whole item back as it was. Item needs a default constructor and CopyFrom.
template <typename Item>
int EditInPlaceWithBackup(Item& item, const std::function<int()>& runDialog) {
    Item backup;
    backup.CopyFrom(item);
    const int result = runDialog();
    if (result != IDOK) item.CopyFrom(backup);
    return result;
}

// Copy, edit, copy back: the dialog works on a copy, which reaches the item after OK only.
template <typename Item>
int EditWorkingCopy(Item& item, const std::function<int(Item& copy)>& runDialog) {
    Item copy;
    copy.CopyFrom(item);
    const int result = runDialog(copy);
    if (result == IDOK) item.CopyFrom(copy);
    return result;
}

// A font button and the read-only text beside it that describes the font. Attach in the dialog's
// constructor; Show when the dialog opens. A press runs the font chooser on the font at once (not on
// OK) and shows the description again, whether the chooser was confirmed or not; the button keeps its
// label. The font is looked up at every press, so it may belong to an item the dialog changes.
class ReportFontButton {
public:
    void Attach(Dialog& dialog, int buttonId, int descriptionId, std::function<CFontData&()> font);
    // Sets the button's label and shows the font's description.
    void Show(const QString& label);
    // Shows the description again (after the font changed another way).
    void Refresh();

private:
    Dialog* m_Dialog = nullptr;
    int m_ButtonId = 0;
    int m_DescriptionId = 0;
    std::function<CFontData&()> m_Font;
};

// The font's description as the font buttons show it.
QString FontDescription(const CFontData& font);

// "Apply fonts to all these report items", after OK: copies the header and detail font into every item
// of the edited item's kind listed in the open layout editor (the edited item among them). Nothing
// happens when no editor is open. Item names the class of that kind and its two fonts.
template <typename Item>
void ApplyFontsToAllOfKind(const ShownLeague* shown, const Item& edited);

// The open layout editor's working copies, or null.
ObjectList<CRepItem>* OpenReportEditList(const ShownLeague* shown);

template <typename Item>
void ApplyFontsToAllOfKind(const ShownLeague* shown, const Item& edited) {
    ObjectList<CRepItem>* list = OpenReportEditList(shown);
    if (!list) return;
    for (CRepItem* row : *list) {
        if (!row || row->m_Kind != edited.m_Kind) continue;
        auto* item = dynamic_cast<Item*>(row);
        if (!item || item == &edited) continue;
        item->m_HeaderFont.Copy(edited.m_HeaderFont);
        item->m_DetailFont.Copy(edited.m_DetailFont);
    }
}
