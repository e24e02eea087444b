#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/CTime.h"
#include "platform/ControlState.h"
#include "platform/DialogTemplate.h"

class Dialog;

// A handle to one control of a dialog, got from Dialog::Item(id); cheap to copy, valid while the
// dialog lives. Every change made through it is programmatic: the host shows it, no handler hears of
// it. Operations a control's kind does not have are reported as programming errors and do nothing.
class DlgItem {
public:
    DlgItem(Dialog* dialog, int index) : m_Dialog(dialog), m_Index(index) {}

    bool IsValid() const { return m_Dialog && m_Index >= 0; }
    int Id() const;
    ControlKind Kind() const;

    // Text of a label, frame, button, check box or edit. A combo box's text is its text field when it
    // is editable; otherwise setting it selects the row of that text (ignoring case), or none.
    void SetText(const QString& text);
    QString Text() const;
    // A frame's title with the shorter forms it may take where the room on its line is too narrow for it
    // (ControlState::shorterForms); a new text alone has none.
    void SetText(const QString& text, const QStringList& shorterForms);
    QStringList ShorterForms() const;
    void SetInt(int value);
    // The text read as a whole number with optional blanks around it; 0 and *ok false when it is none.
    int GetInt(bool* ok = nullptr) const;

    void Enable(bool enable = true);
    bool IsEnabled() const;
    void Show(bool show = true);
    bool IsVisible() const;
    void SetFocus();
    DlgRect GetRect() const;
    void Move(const DlgRect& rect);

    // Check box: 0 clear, 1 ticked, 2 undetermined.
    void SetCheck(int check);
    int GetCheck() const;

    // Edit.
    void SetLimitText(int maxChars);
    int GetLimitText() const;
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const;
    // Selects the characters [start, end) of an edit; an end of -1, or past the text, selects to the end.
    void SetEditSel(int start, int end);
    std::pair<int, int> GetEditSel() const;

    // Rows of list boxes, combo boxes and list views. AddString puts the row at its alphabetical place
    // in a sorted list (Style::kSorted) and at the end otherwise; InsertString puts it at index (-1:
    // the end) and never sorts. Both return the row's index.
    int AddString(const QString& text);
    int InsertString(int index, const QString& text);
    // Returns the number of rows left, or -1 when there is no such row.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    QString GetRowText(int row) const;
    // The first row whose text equals text, ignoring case, or -1.
    int FindStringExact(const QString& text) const;
    void SetItemData(int row, ItemData data);
    ItemData GetItemData(int row) const;
    void SetItemDataPtr(int row, const void* pointer) { SetItemData(row, reinterpret_cast<ItemData>(pointer)); }
    template <typename T>
    T* GetItemDataPtr(int row) const {
        return reinterpret_cast<T*>(GetItemData(row));
    }

    // Selection. Single-selection lists and combo boxes have one selected row (-1: none); SetCurSel
    // on a multiple-selection list selects that row alone. A combo box shows the selected row's text.
    void SetCurSel(int row);
    int GetCurSel() const;
    void SetSel(int row, bool selected = true);
    bool GetSel(int row) const;
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;

    // List box: tab stops in dialog units for rows holding tabs; column width in pixels (kMultiColumn).
    void SetTabStops(const std::vector<int>& stops);
    void SetColumnWidth(int pixels);

    // List view: columns (width in pixels) and the text of a row's column (column 0 is the row text).
    int InsertColumn(int column, const QString& heading, int width, unsigned align = Style::kLeft);
    int GetColumnCount() const;
    void SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;

    // Progress bar; the position is kept inside the range.
    void SetRange(int low, int high);
    void SetPos(int pos);
    int GetPos() const;

    // Date picker.
    void SetTime(const CTime& time);
    CTime GetTime() const;
    void SetFormat(const QString& format);
    QString GetFormat() const;

private:
    ControlState* State() const;
    // The state when the control is of one of the kinds, else null after reporting the misuse.
    ControlState* StateFor(std::initializer_list<ControlKind> kinds, const char* operation) const;
    ListRow* Row(std::initializer_list<ControlKind> kinds, int row, const char* operation) const;
    bool IsSorted() const;
    bool IsMultipleSelection() const;
    void Changed(unsigned changes) const;

    Dialog* m_Dialog;
    int m_Index;
};
