#pragma once

#include <QFont>
#include <QRect>

#include "platform/DialogTemplate.h"

// Dialog units are measured on the dialog's font: a horizontal unit is a quarter of its average
// character width, a vertical unit an eighth of its height.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

// The font a dialog is shown in: the desktop's user-interface face at the template's point size (plus
// the growth below).
QFont DialogFont(const DialogTemplate& dialogTemplate);
// Points added to the size of every dialog font from now on (0, the start: the template's own size),
// so that the dialogs can be shown, and tested, at a larger reading size.
void SetDialogFontGrowth(int points);
int DialogFontGrowth();
// Average width of the 52 letters, rounded, and the font's height.
DialogBaseUnits BaseUnitsOf(const QFont& font);
// value * numerator / denominator, rounded half away from zero.
int MulDivRound(int value, int numerator, int denominator);
int HorizontalPixels(int units, const DialogBaseUnits& base);
int VerticalPixels(int units, const DialogBaseUnits& base);
QRect ToPixels(const DlgRect& rect, const DialogBaseUnits& base);
