/*
 * Walks the typed text once with an index and builds a normalised copy of the number, which Qt
 * then converts. The strict reader runs the lenient one and checks what is left from the position
 * it hands back, so both read the number itself by one rule.
 */
#include "platform/DecimalText.h"

#include <QLocale>

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

qsizetype DecimalMarkAt(const QString& text, qsizetype i) {
    if (i >= text.size()) return 0;
    if (text[i] == u'.') return 1;
    const QString mark = QLocale().decimalPoint();
    return !mark.isEmpty() && QStringView(text).mid(i, mark.size()) == mark ? mark.size() : 0;
}

std::optional<double> ReadLeadingDecimal(const QString& text, qsizetype* end) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    // Built with a point, whatever the mark typed, for the C-locale conversion.
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number += text[i++];
    bool digits = false;
    const auto takeDigits = [&] {
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            number += text[i];
            digits = true;
        }
    };
    takeDigits();
    if (const qsizetype mark = DecimalMarkAt(text, i)) {
        i += mark;
        number += u'.';
        takeDigits();
    }
    // Digits on either side of the mark count: ".5" passes, while "-" or "." alone stops here.
    if (!digits) return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    // Too many digits for a double also fail here; end is then left as it was.
    if (!ok) return std::nullopt;
    if (end) *end = i;
    return value;
}

std::optional<double> ReadDecimal(const QString& text) {
    qsizetype end = 0;
    const std::optional<double> value = ReadLeadingDecimal(text, &end);
    if (!value) return std::nullopt;
    for (; end < text.size(); ++end)
        if (!text[end].isSpace()) return std::nullopt;
    return value;
}
