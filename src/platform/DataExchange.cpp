/*
 * Moves values between a dialog's controls and the caller's variables, one control per call, and
 * checks what was typed. The saving flag picks the direction: false shows the value in its
 * control, true reads the control back. Typed numbers are scanned, tested against the type and
 * then against the caller's range, if there is one. Text that does not fit the type is refused
 * before the variable changes; a value that breaks only a range or length is stored first and then
 * handed to RefuseTaken with the one before it. Refusals are counted, so a ranged overload can
 * tell whether the plain one accepted the text.
 */
#include "platform/DataExchange.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "platform/DecimalText.h"
#include "platform/Dialog.h"

namespace {

// Anything above this has overflowed every member type we exchange.
constexpr std::uint64_t kOverflow = 0xFFFFFFFFFFull;
// Fifteen significant digits survive the trip through a double, so 0.1 shows as "0.1"; seventeen
// would show 0.10000000000000001.
constexpr int kDoubleDigits = 15;

// Sign and magnitude stay apart so that each caller can apply its own type's limits, and so that
// "-0" can pass as an unsigned zero.
struct ScannedInteger {
    bool hasDigits = false;
    bool negative = false;
    bool overflow = false;
    std::uint64_t magnitude = 0;
};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Returns the index of the first character after the blanks and at most one sign: "  -12" gives 3
// with negative set. A sign with no digit after it is left for the caller to notice.
qsizetype SkipBlanksAndSign(const QString& text, bool& negative) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

ScannedInteger ScanInteger(const QString& text) {
    ScannedInteger result;
    qsizetype i = SkipBlanksAndSign(text, result.negative);
    // Stops at the first character that is not a digit, so "12 pins" reads as 12. Once past
    // kOverflow further digits are skipped rather than added, which keeps the magnitude from
    // wrapping round to a small, acceptable number.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        result.hasDigits = true;
        if (!result.overflow) {
            result.magnitude = result.magnitude * 10 + static_cast<std::uint64_t>(text[i].unicode() - u'0');
            result.overflow = result.magnitude > kOverflow;
        }
    }
    return result;
}

// The longest start of the text that reads as a decimal number: blanks, sign, digits with an optional
// decimal mark (a point or the locale's own), an optional exponent.
bool ScanDouble(const QString& text, double& value) {
    qsizetype i = 0;
    const std::optional<double> mantissa = ReadLeadingDecimal(text, &i);
    if (!mantissa) return false;
    value = *mantissa;
    // An exponent counts only if a digit follows it: "1.5e" stays 1.5, while "1.5e3" is converted
    // again as a whole and gives 1500.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            // The mantissa in full precision, for one conversion of the whole number.
            bool ok = false;
            const double scaled = (QString::number(*mantissa, 'g', 17) + text.mid(i, j - i)).toDouble(&ok);
            // An exponent too large for a double, as in "1e999", makes the text unreadable rather
            // than infinite.
            if (!ok) return false;
            value = scaled;
        }
    }
    return true;
}

QString RangeMessage(const QString& message, const QString& min, const QString& max) {
    return message.arg(min, max);
}

QString DoubleText(double value) {
    return QString::number(value, 'g', kDoubleDigits);
}

}  // namespace

// Whether the dialog is being left is read once here, so it stays the same for the whole exchange.
DataExchange::DataExchange(Dialog& dialog, bool saving)
    : m_Dialog(dialog), m_Saving(saving), m_Leaving(dialog.IsLeaving()) {}

DataExchange::DataExchange(Dialog& dialog, bool saving, int onlyId)
    : m_Dialog(dialog), m_Saving(saving), m_Leaving(dialog.IsLeaving()), m_OnlyId(onlyId) {}

QString DataExchange::ControlText(int id) const {
    return m_Dialog.Item(id).Text();
}

void DataExchange::SetControlText(int id, const QString& text) {
    m_Dialog.Item(id).SetText(text);
}

void DataExchange::Refuse(int id, const QString& message) {
    if (Skip(id)) return;
    m_Failed = true;
    ++m_Refusals;
    // Keeps the first refused control only; 0 stands for none so far.
    if (m_RefusedId == 0) m_RefusedId = id;
    // A person leaving by Escape is not held back: the value is refused without a word, its member keeps
    // what it last accepted, and the exchange goes on with the others.
    if (m_Leaving) return;
    CurrentUiHost().MessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    m_Dialog.GoToField(id);
}

void DataExchange::Text(int id, QString& value, int maxChars) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, value);
        // The limit holds back typing only, so the length is tested again when saving. A maxChars
        // of 0 or less means no limit.
        if (maxChars > 0) m_Dialog.Item(id).SetLimitText(maxChars);
        return;
    }
    const QString before = value;
    value = ControlText(id);
    if (maxChars > 0 && value.size() > maxChars) RefuseTaken(id, kMsgEnterNoMoreChars.arg(maxChars), value, before);
}

// An empty result means the refusal has already been made, so callers just leave their value
// alone.
std::optional<int> DataExchange::ReadSigned(int id, const QString* rangeMessage) {
    const ScannedInteger scanned = ScanInteger(ControlText(id));
    if (!scanned.hasDigits) {
        Refuse(id, kMsgEnterInteger);
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is accepted as INT_MIN, but
    // "2147483648" is refused.
    const std::uint64_t limit = scanned.negative ? 1ull + INT_MAX : static_cast<std::uint64_t>(INT_MAX);
    if (scanned.overflow || scanned.magnitude > limit) {
        // A number too large for any member is still a number: with a range it is out of that range.
        Refuse(id, rangeMessage ? *rangeMessage : kMsgEnterInteger);
        return std::nullopt;
    }
    // Negated in 64 bits, because 2147483648 does not fit an int before its sign is applied.
    const std::int64_t signedValue = static_cast<std::int64_t>(scanned.magnitude);
    return static_cast<int>(scanned.negative ? -signedValue : signedValue);
}

void DataExchange::Text(int id, int& value) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, QString::number(value));
        return;
    }
    if (const std::optional<int> read = ReadSigned(id, nullptr)) value = *read;
}

void DataExchange::Text(int id, int& value, int min, int max) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, QString::number(value));
        return;
    }
    const QString rangeMessage = RangeMessage(kMsgEnterIntegerRange, QString::number(min), QString::number(max));
    const std::optional<int> read = ReadSigned(id, &rangeMessage);
    if (!read) return;
    const int before = value;
    // With a range of 0 to 300, a typed 301 is stored here and then refused, with before holding
    // the earlier value.
    value = *read;
    if (value < min || value > max) RefuseTaken(id, rangeMessage, value, before);
}

// A null min means no range. Only min is tested, so max must be given whenever min is.
void DataExchange::ExchangeUnsigned(int id, unsigned& value, const unsigned* min, const unsigned* max) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, QString::number(value));
        return;
    }
    const QString rangeMessage =
        min ? RangeMessage(kMsgEnterIntegerRange, QString::number(*min), QString::number(*max)) : QString();
    const ScannedInteger scanned = ScanInteger(ControlText(id));
    if (!scanned.hasDigits) {
        Refuse(id, kMsgEnterPositiveInteger);
        return;
    }
    // "-0" passes as 0, but "-5" is refused, as is a number above UINT_MAX.
    if ((scanned.negative && scanned.magnitude != 0) || scanned.overflow || scanned.magnitude > UINT_MAX) {
        Refuse(id, min ? rangeMessage : kMsgEnterPositiveInteger);
        return;
    }
    const unsigned before = value;
    value = static_cast<unsigned>(scanned.magnitude);
    if (min && (value < *min || value > *max)) RefuseTaken(id, rangeMessage, value, before);
}

void DataExchange::Text(int id, unsigned& value) {
    ExchangeUnsigned(id, value, nullptr, nullptr);
}

void DataExchange::Text(int id, unsigned& value, unsigned min, unsigned max) {
    ExchangeUnsigned(id, value, &min, &max);
}

void DataExchange::Text(int id, BYTE& value) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, QString::number(value));
        return;
    }
    const ScannedInteger scanned = ScanInteger(ControlText(id));
    if (!scanned.hasDigits || (scanned.negative && scanned.magnitude != 0) || scanned.overflow ||
        scanned.magnitude > UCHAR_MAX) {
        Refuse(id, kMsgEnterByte);
        return;
    }
    value = static_cast<BYTE>(scanned.magnitude);
}

void DataExchange::Text(int id, BYTE& value, int min, int max) {
    const BYTE before = value;
    // An unchanged count after the inner call means the text was accepted. Without this test, text
    // refused there could be refused a second time for its range.
    const int refusals = m_Refusals;
    Text(id, value);
    if (m_Saving && !Skip(id) && m_Refusals == refusals && (value < min || value > max)) {
        RefuseTaken(id, RangeMessage(kMsgEnterIntegerRange, QString::number(min), QString::number(max)), value, before);
    }
}

void DataExchange::Text(int id, double& value) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, DoubleText(value));
        return;
    }
    // Scanned into a local, so text that is not a number leaves the member as it was.
    double read = 0;
    if (!ScanDouble(ControlText(id), read)) {
        Refuse(id, kMsgEnterNumber);
        return;
    }
    value = read;
}

void DataExchange::Text(int id, double& value, double min, double max) {
    const double before = value;
    const int refusals = m_Refusals;
    Text(id, value);
    if (m_Saving && !Skip(id) && m_Refusals == refusals && (value < min || value > max)) {
        RefuseTaken(id, RangeMessage(kMsgEnterNumberRange, DoubleText(min), DoubleText(max)), value, before);
    }
}

// The value stays text: ReadDecimal only judges it, and what is stored is exactly what was typed,
// blanks included. An empty or blank field is accepted.
void DataExchange::DecimalText(int id, QString& value) {
    if (Skip(id)) return;
    if (!m_Saving) {
        SetControlText(id, value);
        return;
    }
    const QString typed = ControlText(id);
    if (!typed.trimmed().isEmpty() && !ReadDecimal(typed)) {
        Refuse(id, kMsgEnterNumber);
        return;
    }
    value = typed;
}

void DataExchange::Check(int id, BOOL& value) {
    if (Skip(id)) return;
    if (m_Saving) {
        value = m_Dialog.Item(id).GetCheck();
    } else {
        // 0 and 2 are passed on as they are; anything else, such as 5 or -1, becomes 1.
        m_Dialog.Item(id).SetCheck(value == 0 || value == 2 ? value : 1);
    }
}

void DataExchange::Check(int id, bool& value) {
    BOOL check = value ? TRUE : FALSE;
    Check(id, check);
    // A check state of 2 also counts as true.
    if (m_Saving && !Skip(id)) value = check != 0;
}

void DataExchange::Index(int id, int& index) {
    if (Skip(id)) return;
    if (m_Saving) {
        index = m_Dialog.Item(id).GetCurSel();
    } else {
        m_Dialog.Item(id).SetCurSel(index);
    }
}

void DataExchange::ComboText(int id, QString& value) {
    if (Skip(id)) return;
    DlgItem combo = m_Dialog.Item(id);
    if (m_Saving) {
        value = combo.Text();
        return;
    }
    const int row = combo.FindStringExact(value);
    // IsValid comes first, so the control's template is not looked up for an invalid item.
    const bool editable =
        combo.IsValid() && (m_Dialog.ControlTemplateAt(m_Dialog.IndexOf(id)).style & Style::kEditable);
    // An editable combo box can show a value that is not among its rows, so its text is set after
    // the selection is cleared. Otherwise a missing value leaves row negative, and that is what
    // gets selected.
    if (row < 0 && editable) {
        combo.SetCurSel(-1);
        combo.SetText(value);
    } else {
        combo.SetCurSel(row);
    }
}

// No text is parsed here, so this exchange refuses nothing.
void DataExchange::Date(int id, CTime& value) {
    if (Skip(id)) return;
    if (m_Saving) {
        value = m_Dialog.Item(id).GetTime();
    } else {
        m_Dialog.Item(id).SetTime(value);
    }
}
