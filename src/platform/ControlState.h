#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/CTime.h"
#include "platform/DialogTemplate.h"

// What a list row carries besides its text: a number, or a pointer to the record it stands for.
using ItemData = std::uintptr_t;

struct ListRow {
    QString text;
    QStringList subItems;  // list view: the texts of columns 1 and up
    ItemData data = 0;
    bool selected = false;
};

struct ListColumn {
    QString heading;
    int width = 0;  // pixels
    unsigned align = Style::kLeft;
};

// The live state of one control. Each kind uses the fields that concern it.
struct ControlState {
    QString text;  // label, button and edit text; a combo box's shown text
    // Group box: the title's shorter forms, in the order a title too wide for the room on its line takes
    // them (a bowler's name with its forename shortened); the last one, where even it does not fit
    // condensed, is cut with "…". Empty: the title has no other form.
    QStringList shorterForms;
    int check = 0;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    int limit = 0;  // edit: most characters typing may give; 0 = no limit
    // Edit: the selected characters, [selStart, selEnd); equal, they are the caret.
    int selStart = 0;
    int selEnd = 0;
    DlgRect rect;
    // Lists: rows in shown order, the current row (the selection of single-selection lists and combo
    // boxes, the caret of the others), tab stops in dialog units, the width of a multi-column list box's
    // columns in pixels, and a list view's columns.
    std::vector<ListRow> rows;
    int current = -1;
    std::vector<int> tabStops;
    int columnWidth = 0;
    std::vector<ListColumn> columns;
    // Progress bar.
    int rangeMin = 0;
    int rangeMax = 100;
    int pos = 0;
    // Date picker: the value and its display format ("dd-MMM-yyyy": d, dd, ddd, dddd, M, MM, MMM,
    // MMMM, yy, yyyy and literal text).
    CTime time;
    QString dateFormat;
};

// The one order of sorted lists: case-insensitive, code unit by code unit, so that logic can work
// out where a row lands.
int CompareListText(const QString& a, const QString& b);
