#pragma once

#include <QString>
#include <optional>

#include "platform/CTime.h"
#include "platform/Types.h"

class Dialog;

// The standard messages of a refused value.
inline const QString kMsgEnterInteger = QStringLiteral("Enter an integer.");
inline const QString kMsgEnterPositiveInteger = QStringLiteral("Enter a positive integer.");
inline const QString kMsgEnterIntegerRange = QStringLiteral("Enter an integer between %1 and %2.");
inline const QString kMsgEnterByte = QStringLiteral("Enter an integer between 0 and 255.");
inline const QString kMsgEnterNumber = QStringLiteral("Enter a number.");
inline const QString kMsgEnterNumberRange = QStringLiteral("Enter a number between %1 and %2.");
inline const QString kMsgEnterNoMoreChars = QStringLiteral("Enter no more than %1 characters.");

// One run of a dialog's DoDataExchange: either shows members in controls (loading) or takes controls
// into members (saving). Saving checks each value as it comes, in the order of the calls; the first
// refused value shows its message through the UI host, takes the focus with its text selected and stops
// the exchange, so the members after it keep their values (the calls after it do nothing).
//
// While the window is left by Escape or its close box (Dialog::IsLeaving), a refused value says nothing,
// keeps the value its member held, and the exchange goes on with the rest.
//
// Numbers are read as the start of the text: blanks, an optional sign, digits; what follows the
// digits is ignored ("12x" reads 12). No digits, or a number the member cannot hold, is refused. A
// range, when given, is checked after the value has been taken, so a number out of range is already
// in the member when its message shows.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving);
    // An exchange of the one control `onlyId`: the calls for every other control do nothing, so only
    // that control's value is taken, and only it can be refused.
    DataExchange(Dialog& dialog, bool saving, int onlyId);

    bool Saving() const { return m_Saving; }
    bool Failed() const { return m_Failed; }
    // The control whose value was refused, or 0 while nothing was.
    int RefusedId() const { return m_RefusedId; }
    Dialog& Owner() const { return m_Dialog; }

    // Text; with maxChars > 0 the edit takes no more characters as typed, and a longer text is refused
    // with "Enter no more than %1 characters.".
    void Text(int id, QString& value, int maxChars = 0);
    // Signed: "Enter an integer."; with a range, any number outside it, however large, gets the range's
    // message.
    void Text(int id, int& value);
    void Text(int id, int& value, int min, int max);
    // Unsigned: "Enter a positive integer."; a minus sign is refused too (with the range's message
    // when there is a range) and nothing is taken.
    void Text(int id, unsigned& value);
    void Text(int id, unsigned& value, unsigned min, unsigned max);
    // One byte: "Enter an integer between 0 and 255." for anything but 0 to 255.
    void Text(int id, BYTE& value);
    void Text(int id, BYTE& value, int min, int max);
    // Decimal numbers: "Enter a number.", "Enter a number between %1 and %2.".
    void Text(int id, double& value);
    void Text(int id, double& value, double min, double max);
    // A decimal number kept as its text, as typed: blank, or one number with a point or the locale's own
    // mark (platform/DecimalText.h); anything else is refused with "Enter a number." and not taken.
    void DecimalText(int id, QString& value);

    void Check(int id, BOOL& value);
    void Check(int id, bool& value);
    // The selected row of a combo box, list box or list view (-1: none).
    void Index(int id, int& index);
    // A combo box's text; loading selects the row of that text (ignoring case) or, in an editable
    // combo box without such a row, puts the text in its field.
    void ComboText(int id, QString& value);
    void Date(int id, CTime& value);

    // Refuses the control's value with a message of the dialog's own, as the standard checks do.
    void Refuse(int id, const QString& message);

private:
    // After a refusal the rest is skipped, unless the window is being left by Escape: then every other
    // value is still taken.
    bool Skip(int id) const { return (m_Failed && !m_Leaving) || (m_OnlyId != 0 && id != m_OnlyId); }
    // Refuses a value already taken into its member; leaving by Escape, the member gets back `before`.
    template <typename T>
    void RefuseTaken(int id, const QString& message, T& value, const T& before) {
        Refuse(id, message);
        if (m_Leaving) value = before;
    }
    QString ControlText(int id) const;
    void SetControlText(int id, const QString& text);
    void ExchangeUnsigned(int id, unsigned& value, const unsigned* min, const unsigned* max);
    // The control's text as an int, or refused: no number with "Enter an integer.", a number past an int
    // with the range's message when there is one.
    std::optional<int> ReadSigned(int id, const QString* rangeMessage);

    Dialog& m_Dialog;
    bool m_Saving;
    bool m_Leaving;    // the window is being left by Escape or its close box (Dialog::IsLeaving)
    int m_OnlyId = 0;  // 0: every control
    bool m_Failed = false;
    int m_RefusedId = 0;
    int m_Refusals = 0;
};
