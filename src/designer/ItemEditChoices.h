#pragma once

#include <QStringList>

#include "platform/Types.h"

class Dialog;

// The drop-down lists the item edit dialogs share. A row's index is the value the item stores.
const QStringList& SexChoices();        // SexFilter
const QStringList& CategoryChoices();   // 0 every bowler, 1 to 3 average category A to C
const QStringList& BasisChoices();      // ScoreBasis
const QStringList& AlignmentChoices();  // 0 left, 1 centre, 2 right

// Fills the list with the choices and selects the stored value's row. A value the list does not offer
// (a damaged or newer file) selects no row, so that nothing shows a choice the item does not hold.
void ShowChoices(Dialog& dialog, int id, const QStringList& choices, int stored);
// Selects the stored value's row, or none when the list has no such row.
void SelectStored(Dialog& dialog, int id, int stored);
// The chosen row into the stored value. With no row chosen (the stored value was not offered and the
// user picked none) the value stays as it was: a list never writes the -1 of an empty choice.
template <typename T>
void TakeChoice(Dialog& dialog, int id, T& stored);
// Whether the list has a row chosen, and which.
int ChosenRow(Dialog& dialog, int id);

// Takes one number edit alone, with the framework's message for text that is not a whole number from
// min to max. value changes only when the number is accepted.
bool TakeNumber(Dialog& dialog, int id, unsigned& value, unsigned min, unsigned max);

template <typename T>
void TakeChoice(Dialog& dialog, int id, T& stored) {
    const int row = ChosenRow(dialog, id);
    if (row >= 0) stored = static_cast<T>(row);
}
