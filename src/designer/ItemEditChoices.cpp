/*
 * Supplies the shared choice lists and moves values between them and the items, with the row
 * number serving as the stored value; row order is therefore part of the saved data.
 */
#include "designer/ItemEditChoices.h"

#include "platform/DataExchange.h"
#include "platform/Dialog.h"

const QStringList& SexChoices() {
    static const QStringList choices{QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Junior"),
                                     QStringLiteral("All")};
    return choices;
}

const QStringList& CategoryChoices() {
    static const QStringList choices{QStringLiteral("Unclassified"), QStringLiteral("Category A"),
                                     QStringLiteral("Category B"), QStringLiteral("Category C")};
    return choices;
}

const QStringList& BasisChoices() {
    static const QStringList choices{QStringLiteral("Scratch"), QStringLiteral("Handicap")};
    return choices;
}

const QStringList& AlignmentChoices() {
    static const QStringList choices{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
    return choices;
}

// Old rows are cleared first so that a second call adds no duplicates, and selection follows
// filling because SelectStored checks against the row count.
void ShowChoices(Dialog& dialog, int id, const QStringList& choices, int stored) {
    DlgItem list = dialog.Item(id);
    list.ResetContent();
    for (const QString& choice : choices) list.AddString(choice);
    SelectStored(dialog, id, stored);
}

void SelectStored(Dialog& dialog, int id, int stored) {
    DlgItem list = dialog.Item(id);
    // In a list of four rows, 3 selects the last one and 4 selects none.
    list.SetCurSel(stored >= 0 && stored < list.GetCount() ? stored : -1);
}

int ChosenRow(Dialog& dialog, int id) {
    return dialog.Item(id).GetCurSel();
}

bool TakeNumber(Dialog& dialog, int id, unsigned& value, unsigned min, unsigned max) {
    // A separate exchange reads this one edit, leaving the dialog's other fields alone.
    DataExchange dx(dialog, true);
    unsigned taken = value;
    dx.Text(id, taken, min, max);
    if (dx.Failed()) return false;
    value = taken;
    return true;
}
