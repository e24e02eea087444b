#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "platform/DialogTemplate.h"

class Dialog;
class PropertyPage;
class PropertySheet;

// The tabbed set-up dialogs hold their sheet as a child at (4, 4) of their client area: the pages are
// added in the order given, the sheet is created, and each tab gets its text (the page templates carry
// placeholder captions).
void CreateSetupSheet(Dialog& dialog, PropertySheet& sheet,
                      std::initializer_list<std::pair<PropertyPage*, QString>> tabs);

// The template of such a dialog: nothing but its sheet and the OK button centred below it.
DialogTemplate SetupSheetTemplate(int id, int cx, int cy);
