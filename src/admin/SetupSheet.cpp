/*
 * Lays out the tabbed set-up dialogs: one function builds the template with its OK button, the
 * other fills and places the sheet.
 */
#include "admin/SetupSheet.h"

#include "platform/Dialog.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"

namespace {
constexpr int kSheetX = 4;
constexpr int kSheetY = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonMargin = 7;
}  // namespace

void CreateSetupSheet(Dialog& dialog, PropertySheet& sheet,
                      std::initializer_list<std::pair<PropertyPage*, QString>> tabs) {
    for (const auto& tab : tabs) sheet.AddPage(*tab.first);
    sheet.Create(dialog, kSheetX, kSheetY);
    int index = 0;
    // Tab n takes the text of the nth pair, so both loops must run in the same order.
    for (const auto& tab : tabs) sheet.SetTabText(index++, tab.second);
}

DialogTemplate SetupSheetTemplate(int id, int cx, int cy) {
    // For a 300 by 200 template the button lands at x 125, y 179.
    return DialogTemplate(id, QStringLiteral("Dialog"), cx, cy)
        .DefButton(IDOK, QStringLiteral("OK"), (cx - kButtonWidth) / 2, cy - kButtonHeight - kButtonMargin,
                   kButtonWidth, kButtonHeight);
}
