#pragma once

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <vector>

// The id of labels and frames that code never addresses; any number of controls may carry it.
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Static,       // a label
    GroupBox,     // a titled frame
    Edit,         // one line of text, or several with Style::kMultiLine
    CheckBox,     // ticks itself when clicked
    PushButton,   // IDOK and IDCANCEL run the dialog's OnOK and Dismiss
    ComboBox,     // a drop-down list, or with Style::kEditable a drop-down with a text field
    ListBox,      // rows of text with item data
    ListView,     // rows with columns (report style)
    ProgressBar,  // a range and a position
    DatePicker,   // a date shown in a format
};

// The kinds that hold rows: strings with item data, a current row, a selection.
inline constexpr auto kListKinds = {ControlKind::ListBox, ControlKind::ComboBox, ControlKind::ListView};
constexpr bool IsListKind(ControlKind kind) {
    return std::find(kListKinds.begin(), kListKinds.end(), kind) != kListKinds.end();
}

// Style flags of a control; each kind reads the flags that concern it.
namespace Style {
// Text alignment of labels and edits (one of).
inline constexpr unsigned kLeft = 0x0;
inline constexpr unsigned kCenter = 0x1;
inline constexpr unsigned kRight = 0x2;
inline constexpr unsigned kAlignMask = 0x3;
// Every kind.
inline constexpr unsigned kDisabled = 0x4;
inline constexpr unsigned kHidden = 0x8;
inline constexpr unsigned kNoTabStop = 0x10;  // Tab passes over it (labels and frames never take it)
// Edit.
inline constexpr unsigned kDigitsOnly = 0x100;  // typing keeps only the digits
inline constexpr unsigned kReadOnly = 0x200;
inline constexpr unsigned kMultiLine = 0x400;   // lines are separated by "\r\n" in the text
inline constexpr unsigned kWantReturn = 0x800;  // with kMultiLine: Enter starts a new line
// Check box: the text stands left of the box.
inline constexpr unsigned kLeftText = 0x1000;
// Push button: Enter presses it.
inline constexpr unsigned kDefaultButton = 0x2000;
// Push button that adds money or a record: once its click has acted, the focus goes back where it was
// before (where the next typing goes), or to the default button when that was a button, so Return
// presses the default button and never adds the same again.
inline constexpr unsigned kAdds = 0x80000;
// Combo box: the text can be typed as well as chosen.
inline constexpr unsigned kEditable = 0x4000;
// Combo box and list box: rows added with AddString take their place in alphabetical order.
inline constexpr unsigned kSorted = 0x8000;
// List box: a click toggles a row (kMultipleSel), or a click selects one row and a ctrl-click
// adds or removes one (kExtendedSel). List view: several rows with kExtendedSel, one otherwise.
inline constexpr unsigned kMultipleSel = 0x10000;
inline constexpr unsigned kExtendedSel = 0x20000;
// List box: rows flow into columns of the width set with SetColumnWidth.
inline constexpr unsigned kMultiColumn = 0x40000;
}  // namespace Style

// A rectangle in dialog units: x and width in quarters of the dialog font's average character
// width, y and height in eighths of its height.
struct DlgRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    bool operator==(const DlgRect&) const = default;
};

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    QString text;
    DlgRect rect;
    unsigned style = 0;
};

// A dialog's fixed description: its id, caption, size in dialog units, font, and one entry per
// control in tab order. Built once in code, usually as a function-local static:
//
//     static const DialogTemplate t = DialogTemplate(241, "Junior Categories", 239, 182)
//         .Label(IDC_STATIC, "Name", 7, 9, 40, 8)
//         .Edit(kIdName, 50, 7, 100, 12)
//         .DefButton(IDOK, "OK", 7, 161, 50, 14)
//         .Button(IDCANCEL, "Cancel", 182, 161, 50, 14);
class DialogTemplate {
public:
    DialogTemplate(int id, QString caption, int cx, int cy);

    DialogTemplate& Font(QString face, int pointSize);
    DialogTemplate& Add(ControlKind kind, int id, QString text, DlgRect rect, unsigned style = 0);

    DialogTemplate& Label(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& GroupBox(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& Edit(int id, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& CheckBox(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& Button(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& DefButton(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    // A push button that adds money or a record (Style::kAdds).
    DialogTemplate& AddButton(int id, QString text, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& Combo(int id, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& ListBox(int id, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& ListView(int id, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& Progress(int id, int x, int y, int cx, int cy, unsigned style = 0);
    DialogTemplate& DatePicker(int id, int x, int y, int cx, int cy, unsigned style = 0);

    int Id() const { return m_Id; }
    const QString& Caption() const { return m_Caption; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const QString& FontFace() const { return m_FontFace; }
    int FontPointSize() const { return m_FontPointSize; }
    const std::vector<ControlTemplate>& Controls() const { return m_Controls; }

private:
    int m_Id;
    QString m_Caption;
    int m_Width;
    int m_Height;
    QString m_FontFace = QStringLiteral("MS Shell Dlg");
    int m_FontPointSize = 8;
    std::vector<ControlTemplate> m_Controls;
};
